/*
 * Turns level, phase and line numbers that count from 1 into table entries, taking one off each
 * index after the range check. Complaints, voices and heroes come from the level table, the
 * dialogue from the arrays here.
 */
#include "screens/story_texts.h"

namespace story {

namespace {

// A tab is a letter to the typewriter: it uses up a tick but stays transparent, so the 9
// characters of the last line take 9 ticks.
const char* const kDialogue[kDialoguePhases][kDialogueLines] = {
    {"\tOk,I\twill\tcheck", "\tyou\tnow."},
    {"\tThank\tyou\t,", "\tDoctor\t!"},
};

const char* const kDialogueVoices[kDialoguePhases] = {"okiwillcheckyounow.mp3", "thankyou.mp3"};

}  // namespace

const char* complaintLine(int level, int line) {
    const levels::Level* row = levels::level(level);
    if (!row || line < 1 || line > kComplaintLines) return nullptr;
    return row->complaint[line - 1];
}

const char* complaintVoice(int level) {
    const levels::Level* row = levels::level(level);
    return row ? row->voice : nullptr;
}

const HeroSkeleton* heroSkeleton(int level) {
    const levels::Level* row = levels::level(level);
    return row ? &row->hero : nullptr;
}

const char* dialogueLine(int phase, int line) {
    if (phase < 1 || phase > kDialoguePhases || line < 1 || line > kDialogueLines) return nullptr;
    return kDialogue[phase - 1][line - 1];
}

const char* dialogueVoice(int phase) {
    return phase >= 1 && phase <= kDialoguePhases ? kDialogueVoices[phase - 1] : nullptr;
}

}  // namespace story
