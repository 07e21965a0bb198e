// Set-up of the hand surgery: the picture table built by one loop (close-ups
// into their own layers), the shared pieces wired to their pictures, the
// listeners and the first offer; and the small helpers every step uses.
#include "scenes/hand/hand_surgery.h"

#include "app/layout.h"
#include "app/levels.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/hints.h"
#include "scenes/common/scene_touch.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/hand/hand_motions.h"

using hand::Pic;

namespace {

constexpr int kSceneTag = 1100;

}  // namespace

std::shared_ptr<eng::Scene> handSurgery::createScene() { return eng::makeSceneWith<handSurgery>(); }

bool handSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    wireSharedPieces();
    later(&handSurgery::toolCome, 1, "toolCome");
    surgery::installTouchHandlers(
        this, [this](const eng::Touch& t) { return onTouchBegan(t); },
        [this](const eng::Touch& t) { onTouchMoved(t); },
        [this](const eng::Touch& t) { onTouchEnded(t); });
    surgery::installBackKey(this, picture(hand::Pic::LevelButton));
    return true;
}

void handSurgery::buildPictures() { addRows(this, hand::sceneRows()); }

void handSurgery::addRows(eng::Node* parent, hand::RowSpan rows) {
    for (size_t i = 0; i < rows.count; ++i) {
        const hand::PictureRow& row = rows.rows[i];
        eng::NodePtr made = makeRow(row);
        if (row.placed) made->setPosition(row.place.laidOut());
        if (row.scaleX == row.scaleY)
            made->setScale(layout::scale(row.scaleX));
        else
            made->setScale(row.scaleX * layout::factorX(), row.scaleY * layout::factorY());
        if (row.anchored) made->setAnchorPoint({row.anchorX, row.anchorY});
        made->setRotation(row.rotation);
        made->setVisible(row.visible);
        made->setOpacity(row.opacity);
        if (row.tag != -1) made->setTag(row.tag);
        if (eng::ActionPtr motion = hand::endlessMotion(row)) made->runAction(std::move(motion));
        parent->addChild(made);
        nodes_[static_cast<size_t>(row.role)] = made.get();
    }
}

eng::NodePtr handSurgery::makeRow(const hand::PictureRow& row) {
    switch (row.build) {
    case hand::Build::Bar: {
        auto bar = eng::ProgressBar::create(row.file);
        bar->setMidpoint({1, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(0);
        return bar;
    }
    case hand::Build::CloseUp: {
        auto layer = eng::Layer::create();
        addRows(layer.get(), row.children);
        return layer;
    }
    case hand::Build::ClockLayer:
        return clock_.build();
    case hand::Build::Particles:
        return eng::ParticleSystem::create(row.file);
    case hand::Build::Animated: {
        auto robot = eng::Sprite::create(row.file);
        eng::Animation frames{{row.file, row.secondFrame, row.file}, 0.1f, 1};
        robot->runAction(eng::repeatForever(eng::animate(frames)));
        return robot;
    }
    case hand::Build::Picture:
        break;
    }
    return eng::Sprite::create(row.file);
}

void handSurgery::wireSharedPieces() {
    surgery::CarrierRoute carrier;
    carrier.down = {151, 194};
    carrier.up = {151, 1200};
    carrier.showOnCome = true;
    carrier.hideWhenUp = true;
    carrier_.attach(node(Pic::Carrier), carrier);
    dustbin_.attach({node(Pic::BinBack), node(Pic::BinFront)},
                    {{91.199333f, 163.15509f, -20, 0}, hand::kBinWaiting});
    meter_.attach(node(Pic::ProgressBack), static_cast<eng::ProgressBar*>(node(Pic::ProgressBar)));
    buttons_.moreGames = node(Pic::MoreGamesButton);
    buttons_.next = node(Pic::NextButton);
    buttons_.level = node(Pic::LevelButton);
    buttons_.nextHero = levels::followingScene("handSurgery");
}

eng::Sprite* handSurgery::sprite(Pic role) const { return static_cast<eng::Sprite*>(node(role)); }

eng::ParticleSystem* handSurgery::particles(Pic role) const {
    return static_cast<eng::ParticleSystem*>(node(role));
}

bool handSurgery::hit(Pic role) const { return node(role)->getBoundingBox().containsPoint(s_.touchPoint); }

bool handSurgery::meets(Pic a, Pic b) const {
    return node(a)->getBoundingBox().intersectsRect(node(b)->getBoundingBox());
}

void handSurgery::later(Timed method, float seconds, const char* key) {
    scheduleOnce([this, method] { (this->*method)(0); }, seconds, key);
}

void handSurgery::onHost(float seconds, std::function<void()> fn) {
    surgery::afterDelay(node(Pic::DelayHost), seconds, std::move(fn));
}

void handSurgery::hintAfter(float seconds, int dragHint) {
    surgery::afterDelay(node(Pic::HintHand), seconds, [this, dragHint] { HandOneWay(dragHint); });
}

void handSurgery::playEffect(const char* file) const { eng::Director::getInstance()->audio().playEffect(file); }

void handSurgery::stopEffect() const { eng::Director::getInstance()->audio().stopEffect(s_.effectId); }

void handSurgery::parkHintHand() { surgery::parkHint(node(Pic::HintHand)); }

void handSurgery::parkTapPointer() { surgery::parkHint(node(Pic::TapPointer)); }
