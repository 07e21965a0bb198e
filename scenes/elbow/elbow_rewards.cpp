// Success bursts, the timer popup and its count, and the celebration at the
// end. Bursts stay in the scene until it goes.
#include <string>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/elbow/elbow_common.h"
#include "scenes/elbow/elbow_surgery.h"

using namespace elbow;
using namespace eng;

namespace {
constexpr int kBurstZ = 15;
constexpr int kLastCount = 60;
// One count per tick takes 60 × 0.15 = 9 seconds to reach kLastCount.
constexpr float kTick = 0.15f;
}  // namespace

// Sets no position, so callers that need one go through burstAt. The scene owns the burst once it
// is added; okicon_ is a plain pointer to the latest one, and the next burst replaces it.
void VelmoArm::particleTouch() {
    auto burst = ParticleSystem::create("okicon.plist");
    burst->setScale(layout::scale());
    burst->setDuration(0.5f);
    addChild(burst, kBurstZ);
    okicon_ = burst.get();
    playSound("ParticleSound1.mp3");
}

// The popup waits off to the side at scale 0, so it can be moved into place at once without being
// seen. After the wait, atOpen runs alongside the scaling, at the start of the opening and not at
// its end.
void VelmoArm::openTimerPopup(float wait, std::function<void()> atOpen) {
    Node* popup = picture(Pic::TimerPopup);
    popup->setPosition(P(0, 0));
    popup->runAction(sequence(delay(wait), spawn(scaleTo(0.5f, 1), callFunc(std::move(atOpen)))));
}

// Counting starts at once, while the labels appear 0.3 seconds later, so the first number seen may
// already be past 0.
void VelmoArm::counterComplete() {
    after(0.3f, [this] {
        for (Label* l : labels_) l->setVisible(true);
    });
    timerCount_ = 0;
    // The name is the key that countNumber uses to stop itself, so both must match.
    schedule([this] { countNumber(kTick); }, kTick, "countNumber");
}

// Tick 60 writes "60"; tick 61 finds the limit reached, stops the schedule and closes the popup.
void VelmoArm::countNumber(float /*dt*/) {
    Label* count = labels_[1];
    if (timerCount_ < kLastCount) {
        count->setScale(layout::scale());
        ++timerCount_;
        count->setString(std::to_string(timerCount_));
        return;
    }
    unschedule("countNumber");
    labels_[3]->setString("0");
    count->setString("00");
    // The labels are not children of the popup, so shrinking it would leave them on screen.
    for (Label* l : labels_) l->setVisible(false);
    stopAllSounds();
    picture(Pic::TimerPopup)->runAction(sequence(delay(0.5f), scaleTo(0.5f, 0)));
}

void VelmoArm::celebrate() {
    const float pulse = layout::scale();
    // Builds a fresh action at each call, because one action object can't drive several nodes at
    // once. With a layout scale of 2 the pulse runs between 1.8 and 2.
    auto pulseForever = [pulse] {
        return repeatForever(sequence(scaleTo(0.5f, 0.9f * pulse), scaleTo(0.5f, pulse)));
    };
    for (Pic button : {Pic::NextButton, Pic::MoreGamesButton, Pic::LevelButton})
        picture(button)->runAction(sequence(delay(2), pulseForever()));
    Node* next = picture(Pic::NextButton);
    // Everything is captured by value, since celebrate has returned long before this runs.
    after(1, [this, next, pulseForever] {
        auto party = ParticleSystem::create("full_screen.plist");
        party->setScale(layout::scale());
        party->setPosition(picture(Pic::NewGadget4)->getPosition());
        party->setDuration(1.5f);
        addChild(party);
        okicon_ = party.get();
        playSound("Claping.mp3");
        next->setVisible(true);
        next->runAction(pulseForever());
    });
}
