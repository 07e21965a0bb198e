/*
 * Runs a small clock whose state is two counters, a sound id and the face's opacity. The panel is
 * either built here or lent by the scene, and the scene's timer then drives the count through tick
 * until it answers false. Opening and closing only scale the layer, so they need one that was
 * built here.
 */
#include "scenes/common/timer_popup.h"

#include <cstdio>

#include "engine/action.h"
#include "engine/director.h"

namespace surgery {
namespace {

eng::Audio& audio() { return eng::Director::getInstance()->audio(); }

}  // namespace

std::shared_ptr<eng::Layer> ClockPopup::build(const ClockLook& look) {
    look_ = look;
    auto layer = eng::Layer::create();
    auto back = eng::Sprite::create(look.back);
    back->setPosition(look.centre.laidOut());
    back->setScale(layout::scale(1));
    layer->addChild(back);
    auto face = eng::Sprite::create(look.face);
    face->setPosition(look.centre.laidOut());
    face->setScale(layout::scale(1));
    face->setOpacity(255);
    layer->addChild(face);
    auto label = eng::Label::createWithTTF("0 0 : 00", look.font, look.fontSize, eng::Size(),
                                           eng::HAlign::Left, eng::VAlign::Top);
    label->setTextColor({0, 0, 255, 255});
    label->setPosition(look.centre.laidOut());
    label->setScale(layout::scale(1));
    layer->addChild(label);
    // Raw pointers: they hold only while the returned layer lives, so the caller must keep it.
    layer_ = layer.get();
    face_ = face.get();
    label_ = label.get();
    return layer;
}

void ClockPopup::attach(eng::Sprite* face, eng::Label* label, const ClockLook& look) {
    look_ = look;
    layer_ = nullptr;
    face_ = face;
    label_ = label;
    seconds_ = tenths_ = 0;
    soundId_ = 0;
}

void ClockPopup::open() const {
    audio().playEffect(look_.openSound);
    layer_->runAction(eng::scaleTo(0.5f, 1.0f));
}

bool ClockPopup::tick() {
    // Opacity 255 means the loop is not running yet; 254 keeps later ticks from starting a second
    // one.
    if (face_->getOpacity() == 255) {
        face_->setOpacity(254);
        soundId_ = audio().playEffect(look_.tickSound, true);
    }
    if (seconds_ > 5) {
        face_->setOpacity(255);
        seconds_ = tenths_ = 0;
        audio().stopEffect(soundId_);
        audio().playEffect(look_.ringSound);
        return false;
    }
    // Tick 1 shows "0 0 : 0 1", tick 9 shows "0 0 : 1 0"; after 54 ticks seconds_ is 6 and the
    // next tick rings.
    const int t = tenths_;
    tenths_ = t + 1;
    if (t == 8) {
        tenths_ = 0;
        ++seconds_;
    }
    char text[32];
    std::snprintf(text, sizeof text, "0 0 : %d %d", seconds_, tenths_);
    label_->setString(text);
    audio().resumeEffect(soundId_);
    return true;
}

void ClockPopup::closeAfter(float wait) const {
    // Captured by value, so the callback does not need this object after the wait.
    const char* sound = look_.closeSound;
    layer_->runAction(eng::sequence(
        eng::delay(wait),
        eng::spawn(eng::scaleTo(0.5f, 0.0f), eng::callFunc([sound] { audio().playEffect(sound); }))));
}

}  // namespace surgery
