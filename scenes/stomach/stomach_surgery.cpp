// Set-up of the stomach surgery: banner poll, tag, the picture table, the timer
// popup, the first offer and hint, and the input listeners.
#include "scenes/stomach/stomach_surgery.h"

#include "engine/action.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/stomach/stomach_common.h"

using namespace stomach;

namespace {
// Builds the scene in a fixed order: the picture table fills pics_, the popup labels go onto the
// popup layer found there, and only then do the first offer, the hint and the input start. The
// helpers below serve the step files and read the same pics_ and touchPoint_.
constexpr int kSceneTag = 300;
constexpr float kPopupFontSize = 42;
}  // namespace

std::shared_ptr<eng::Scene> StomachSurgery::createScene() { return eng::makeSceneWith<StomachSurgery>(); }

bool StomachSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    toolIN(kOfferLaser);
    handoneway(kHintLaserOntoGadget);
    installTouchListener();
    // Reads pics_, which holds null pointers until buildPictures has run.
    surgery::installBackKey(this, picture(stomach::Pic::LevelButton));
    return true;
}

void StomachSurgery::buildPictures() {
    surgery::PictureHooks<PictureRow> hooks;
    hooks.startMotion = [](eng::Node* picture, const PictureRow& row) { startMotion(picture, row.motion); };
    surgery::buildPictureTable(this, pictureTable(), pics_, hooks);
    // This slot holds a layer, so pic(), which casts to a sprite, must not be used for it. The
    // labels need the pointer set first.
    timerPopup_ = static_cast<eng::Layer*>(pics_[static_cast<size_t>(Pic::TimerPopup)]);
    buildPopupLabels();
}

void StomachSurgery::buildPopupLabels() {
    size_t i = 0;
    for (const PopupLabelRow& row : popupLabelTable()) {
        auto label = eng::Label::createWithTTF(row.text, row.font, kPopupFontSize, eng::Size(),
                                               eng::HAlign::Center, eng::VAlign::Top);
        label->setTextColor(row.colour);
        label->setPosition(P(row.x, row.y));
        label->setScale(layout::scale());
        timerPopup_->addChild(label, 0);
        // A plain pointer for later access; slot 0 is the count label because its row comes first.
        popupLabels_[i++] = label.get();
    }
}

void StomachSurgery::installTouchListener() {
    auto listener = eng::TouchListener::create();
    // Together with onTouchBegan returning true, this keeps touches from listeners behind the
    // scene.
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    addTouchListener(listener);
}

// --- helpers the steps share ---------------------------------------------------------

void StomachSurgery::parkHint() {
    eng::Sprite* hand = pic(Pic::HintHand);
    // Stopped before the move, or a running hint could drag the hand back.
    hand->stopAllActions();
    hand->setVisible(false);
    hand->setPosition(parkingPoint());
}

void StomachSurgery::placeTip(eng::Vec2 offset) {
    // The offset is scaled per axis: with factors of 0.5, (-80, 20) becomes (-40, 10).
    pic(Pic::TipSensor)
        ->setPosition(touchPoint_ + eng::Vec2(offset.x * layout::factorX(), offset.y * layout::factorY()));
}

bool StomachSurgery::tipMeets(Pic target) const {
    return pic(Pic::TipSensor)->getBoundingBox().intersectsRect(pic(target)->getBoundingBox());
}

void StomachSurgery::burstAt(eng::Vec2 where) {
    // Must come before the placing, since burst_ starts as a null pointer.
    particleTouch();
    burst_->setPosition(where);
}

void StomachSurgery::after(float seconds, std::function<void()> fn) {
    runAction(eng::sequence(eng::delay(seconds), eng::callFunc(std::move(fn))));
}

std::vector<eng::Sprite*> StomachSurgery::fallingItems() const {
    std::vector<eng::Sprite*> out;
    // Items already released fail to lock and are skipped; the returned pointers own nothing.
    for (const Faller& f : fallers_)
        if (auto node = f.node.lock()) out.push_back(static_cast<eng::Sprite*>(node.get()));
    return out;
}
