// Set-up of the hand surgery: the picture table built by the common builder
// (close-ups into their own layers), the shared pieces wired to their pictures, the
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

// The order matters: wireSharedPieces looks up nodes that buildPictures has made, and the first
// offer needs both the carrier and the thumbnails.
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

void handSurgery::buildPictures() {
    surgery::PictureHooks<hand::PictureRow> hooks;
    // ClockLayer is the one row marked Make::Own, so the clock builds that node itself.
    hooks.makeOwn = [this](const hand::PictureRow&) -> eng::NodePtr { return clock_.build(); };
    hooks.startMotion = [](eng::Node* picture, const hand::PictureRow& row) {
        // Rows without a motion give nullptr, and nothing is run for them.
        if (eng::ActionPtr motion = hand::endlessMotion(row)) picture->runAction(std::move(motion));
    };
    const hand::RowSpan rows = hand::sceneRows();
    surgery::buildPictureTable(this, rows.rows, rows.count, nodes_, hooks);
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
    // The cast relies on the ProgressBar row being made with Make::Bar; changing that row's kind
    // would break it.
    meter_.attach(node(Pic::ProgressBack), static_cast<eng::ProgressBar*>(node(Pic::ProgressBar)));
    buttons_.moreGames = node(Pic::MoreGamesButton);
    buttons_.next = node(Pic::NextButton);
    buttons_.level = node(Pic::LevelButton);
    buttons_.nextHero = levels::followingScene("handSurgery");
}

// The cast is unchecked, so the role must be one whose row makes a sprite, not a layer, bar or
// particle system.
eng::Sprite* handSurgery::sprite(Pic role) const { return static_cast<eng::Sprite*>(node(role)); }

eng::ParticleSystem* handSurgery::particles(Pic role) const {
    return static_cast<eng::ParticleSystem*>(node(role));
}

// The touch point is in the scene's own space, so the picture's box must be in that space too.
bool handSurgery::hit(Pic role) const { return node(role)->getBoundingBox().containsPoint(s_.touchPoint); }

// Boxes are compared, not shapes, so pictures can meet at transparent corners.
bool handSurgery::meets(Pic a, Pic b) const {
    return node(a)->getBoundingBox().intersectsRect(node(b)->getBoundingBox());
}

// The timed methods take a float they ignore, so 0 is passed. The key names the timer.
void handSurgery::later(Timed method, float seconds, const char* key) {
    scheduleOnce([this, method] { (this->*method)(0); }, seconds, key);
}

// DelayHost is a hidden picture that serves only to carry such delays, apart from the actions of
// visible pictures.
void handSurgery::onHost(float seconds, std::function<void()> fn) {
    surgery::afterDelay(node(Pic::DelayHost), seconds, std::move(fn));
}

void handSurgery::hintAfter(float seconds, int dragHint) {
    surgery::afterDelay(node(Pic::HintHand), seconds, [this, dragHint] { HandOneWay(dragHint); });
}

void handSurgery::playEffect(const char* file) const { eng::Director::getInstance()->audio().playEffect(file); }

// Only the sound whose id was stored last is stopped; effects started through playEffect above
// leave no id and play out.
void handSurgery::stopEffect() const { eng::Director::getInstance()->audio().stopEffect(s_.effectId); }

void handSurgery::parkHintHand() { surgery::parkHint(node(Pic::HintHand)); }

void handSurgery::parkTapPointer() { surgery::parkHint(node(Pic::TapPointer)); }
