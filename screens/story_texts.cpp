#include "screens/story_texts.h"

namespace story {

namespace {

const char* const kComplaints[kLevels][kComplaintLines] = {
    {"\tI\thave\tinjured\tmy\tpalm.", "\tI\tneed\tsome\ttreatment.", ""},
    {"\tI\tneed\tsome\tprimary", "\ttreatment\tfor\tmy\thand.", ""},
    {"\tI\thave\tgot\tan\tinfection", "\tin\tstomach.\tI\tneed", "\tsome\tmedicine."},
    {"\tI\thave\tinjury\tin\tmy", "\thead.\tIt's\thurting.", ""},
    {"\tI\thave\tgot\ta\tstrain", "\tin\tmy\tneck.", "\tCan\tyou\thelp\tme?"},
    {"\tMy\twrists\tbones\tare\t", "\tcracked.\tHelp\tme\t!", ""},
    {"\tMy\tfinger\tis\tbroken.", "\tPlease\thelp\tme!", ""},
    {"\tI\tthink\tmy\tarms", "\tfractured.\tPlease\tcheck", "\tdoctor."},
    {"\tMy\tshoulders\tare\tpaining.", "\tTreat\tme\tsoon.", ""},
    {"\tDoctor\tplease\thelp\tme,", "\tmy\telbow\tis\tinjured!", ""},
};

const char* const kComplaintVoices[kLevels] = {
    "palm.mp3",  "hand.mp3",    "stomch.mp3", "head.mp3",      "neck.mp3",
    "wrist.mp3", "fingers.mp3", "arms.mp3",   "shoulders.mp3", "elbow.mp3",
};

const HeroSkeleton kHeroes[kLevels] = {
    {"red_hero_3.json", "red_hero_3.atlas", 1},
    {"spider_hero_8.json", "spider_hero_8.atlas", 0.3f},
    {"super_girl.json", "super_girl.atlas", 1},
    {"hero_2.json", "hero_2.atlas", 0.75f},
    {"super_girl_2.json", "super_girl_2.atlas", 0.3f},
    {"blue_hero_4.json", "blue_hero_4.atlas", 1},
    {"finger_hero_7.json", "finger_hero_7.atlas", 1},
    {"hero_1.json", "hero_1.atlas", 1},
    {"shoulder_hero_6.json", "shoulder_hero_6.atlas", 1},
    {"hero_5.json", "hero_5.atlas", 1},
};

const char* const kDialogue[kDialoguePhases][kDialogueLines] = {
    {"\tOk,I\twill\tcheck", "\tyou\tnow."},
    {"\tThank\tyou\t,", "\tDoctor\t!"},
};

const char* const kDialogueVoices[kDialoguePhases] = {"okiwillcheckyounow.mp3", "thankyou.mp3"};

}  // namespace

const char* complaintLine(int level, int line) {
    if (!isLevel(level) || line < 1 || line > kComplaintLines) return nullptr;
    return kComplaints[level - 1][line - 1];
}

const char* complaintVoice(int level) { return isLevel(level) ? kComplaintVoices[level - 1] : nullptr; }

const HeroSkeleton* heroSkeleton(int level) { return isLevel(level) ? &kHeroes[level - 1] : nullptr; }

const char* dialogueLine(int phase, int line) {
    if (phase < 1 || phase > kDialoguePhases || line < 1 || line > kDialogueLines) return nullptr;
    return kDialogue[phase - 1][line - 1];
}

const char* dialogueVoice(int phase) {
    return phase >= 1 && phase <= kDialoguePhases ? kDialogueVoices[phase - 1] : nullptr;
}

}  // namespace story
