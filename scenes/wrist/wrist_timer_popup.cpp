// The timer popup: a dark veil and a clock face that grow in after a long
// step, count from 1 to 60 at one number every 0.15 s while the clock sound
// loops, and shrink away. It only entertains: the next step comes on its own
// timer, and touches go on reaching the scene.
#include <string>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "scenes/wrist/wrist_common.h"
#include "scenes/wrist/wrist_surgery.h"

using namespace wrist;
using namespace eng;

namespace {
constexpr float kTickSeconds = 0.15f;
constexpr int kLastCount = 59;
constexpr size_t kCountLabel = 1;
constexpr size_t kTensLabel = 3;
}  // namespace

void WristSurgery::startTimerPopup(bool openSound) {
    timerHolder_->setPosition(P(0, 0));
    timerHolder_->runAction(sequence(delay(1.5f), spawn(scaleTo(0.5f, 1), callFunc([this, openSound] {
                                                            if (openSound) playSound("pop_up_open.mp3");
                                                            counterComplete();
                                                            playSound("clock_timer.mp3", true);
                                                        }))));
}

void WristSurgery::counterComplete() {
    after(0.3f, [this] {
        for (Label* label : timerLabels_) label->setVisible(true);
    });
    schedule([this] { countNumber(kTickSeconds); }, kTickSeconds, "countNumber");
}

void WristSurgery::countNumber(float /*dt*/) {
    Label* count = timerLabels_[kCountLabel];
    if (timerCount_ > kLastCount) {
        unschedule("countNumber");
        timerLabels_[kTensLabel]->setString("0");
        count->setString("00");
        timerCount_ = 60;
        for (Pic done : {Pic::Bandage1, Pic::Bandage2, Pic::OintmentBlob1, Pic::OintmentBlob2, Pic::Injury1,
                         Pic::Injury2})
            pic(done)->setVisible(false);
        for (Label* label : timerLabels_) label->setVisible(false);
        stopAllSounds();  // this ends the looping clock sound
        timerHolder_->runAction(sequence(delay(0.5f), scaleTo(0.5f, 0)));
        return;
    }
    count->setScale(layout::scale());
    ++timerCount_;
    count->setString(std::to_string(timerCount_));
}
