// The story screen's typewriter: one letter of the line being typed every
// 0.1 s (tabs stay transparent), the lines chained one after the other, and
// the voice clips that start half a second into each reveal.
#include "app/globals.h"
#include "engine/director.h"
#include "engine/trace.h"
#include "screens/level_story.h"

namespace {

constexpr float kTick = 0.1f;
constexpr float kVoiceDelay = 0.5f;

}  // namespace

eng::LetterLabel* levelStory::complaintLabel(int line) const {
    if (!levels::isLevel(whichHero) || line < 1 || line > story::kComplaintLines) return nullptr;
    return complaint_[whichHero - 1][line - 1];
}

eng::LetterLabel* levelStory::dialogueLabel(int line) const {
    if (dialoguePhase_ < 1 || dialoguePhase_ > story::kDialoguePhases || line < 1 || line > story::kDialogueLines)
        return nullptr;
    return dialogue_[dialoguePhase_ - 1][line - 1];
}

// Without a label (level or phase outside its table) the tick does nothing
// and stays scheduled.
template <class Done>
void levelStory::revealTick(eng::LetterLabel* label, const char* timerKey, Done lineDone) {
    if (!label) return;
    if (letterCounter_ < label->letterCount()) {
        eng::log("levelStory", "called");
        eng::Letter* letter = label->getLetter(letterCounter_);
        letter->setOpacity(letter->character() == U'\t' ? 0 : 255);
        ++letterCounter_;
        return;
    }
    letterCounter_ = 0;
    unschedule(timerKey);
    lineDone();
}

void levelStory::Method(float) {
    every(kTick, "type", &levelStory::type);
    once(kVoiceDelay, "storySound", &levelStory::storySound);
}

void levelStory::type(float) {
    revealTick(complaintLabel(1), "type", [this] { every(kTick, "type1", &levelStory::type1); });
}

void levelStory::type1(float) {
    revealTick(complaintLabel(2), "type1", [this] { every(kTick, "type2", &levelStory::type2); });
}

void levelStory::type2(float) {
    revealTick(complaintLabel(3), "type2", [this] {
        storyState_ = 2;
        once(0.5f, "doctorTreatment", &levelStory::doctorTreatment);
    });
}

void levelStory::storySound(float) {
    if (const char* voice = story::complaintVoice(whichHero))
        eng::Director::getInstance()->audio().playEffect(voice, false, 1, 0, 1);
}

void levelStory::storyMethod(float) {
    every(kTick, "storyType", &levelStory::storyType);
    once(kVoiceDelay, "storyAckSound", &levelStory::storyAckSound);
}

void levelStory::storyType(float) {
    revealTick(dialogueLabel(1), "storyType", [this] { every(kTick, "storyType1", &levelStory::storyType1); });
}

void levelStory::storyType1(float) {
    revealTick(dialogueLabel(2), "storyType1", [this] {
        if (dialoguePhase_ == 1) {
            dialoguePhase_ = 2;
            once(0.5f, "storyMethod", &levelStory::storyMethod);
        } else {
            dialoguePhase_ = 3;
        }
    });
}

// Its id is kept, so the skip button stops this clip.
void levelStory::storyAckSound(float) {
    if (const char* voice = story::dialogueVoice(dialoguePhase_))
        effectId_ = eng::Director::getInstance()->audio().playEffect(voice, false, 1, 0, 1);
}
