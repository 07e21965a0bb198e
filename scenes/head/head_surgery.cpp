// Set-up of the head surgery: banner poll, tag, the picture table (by the
// common builder, in its binding order), the first offer and the listeners;
// and the small moves the steps share.
#include "scenes/common/scene_touch.h"
#include "scenes/head/head_surgery.h"

#include "app/layout.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/praise.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/head/head_steps.h"

using head::Pic;
using namespace eng;

namespace {

constexpr int kSceneTag = 900;
const Vec2 kParking{2000, 2000};

Vec2 P(float x, float y) { return layout::point(x, y); }

// The motions repeat until the node's actions are stopped, so a stopAllActions on such a picture
// ends its motion too.
void startMotion(Node* node, head::Motion motion) {
    switch (motion) {
    case head::Motion::None: break;
    case head::Motion::CarrierFrames:
        // 0.01 s a frame: faster than a frame, so the engine skips by time.
        node->runAction(repeatForever(animate(
            Animation{{"mini_robbot2_quenor.png", "mini_robbot1_quenor.png", "mini_robbot2_quenor.png"}, 0.01f, 1})));
        break;
    case head::Motion::RingPulse:
        // One pulse takes a second: half a second to 1.5 times the layout scale, half a second to
        // 2.0.
        node->runAction(
            repeatForever(sequence(scaleTo(0.5f, layout::scale(1.5f)), scaleTo(0.5f, layout::scale(2.0f)))));
        break;
    }
}

}  // namespace

std::shared_ptr<Scene> Head_Surgery::createScene() { return makeSceneWith<Head_Surgery>(); }

// The order matters: buildPictures fills nodes_, which the first offer and the back key's
// LevelButton lookup read through picture().
bool Head_Surgery::init() {
    if (!Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    plateCome(head::kOfferLaser);
    installTouchListener();
    surgery::installBackKey(this, picture(head::Pic::LevelButton));
    return true;
}

void Head_Surgery::buildPictures() {
    surgery::PictureHooks<head::PictureRow> hooks;
    hooks.startMotion = [](Node* node, const head::PictureRow& row) { startMotion(node, row.motion); };
    surgery::buildPictureTable(this, head::pictureTable(), nodes_, hooks);
}

void Head_Surgery::installTouchListener() {
    surgery::installTouchHandlers(
        this, [this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
        [this](const Touch& t) { onTouchEnded(t); }, surgery::Swallowing::On);
}

// --- helpers the steps share ----------------------------------------------------

Sprite* Head_Surgery::sprite(Pic role) const { return static_cast<Sprite*>(pic(role)); }

// The cast is unchecked: the table row of Pic::Bar must make a ProgressBar. The same holds for the
// spray particles below.
ProgressBar* Head_Surgery::bar() const { return static_cast<ProgressBar*>(pic(Pic::Bar)); }

ParticleSystem* Head_Surgery::sprayParticles() const {
    return static_cast<ParticleSystem*>(pic(Pic::SprayParticles));
}

// Compares bounding boxes only; visibility and opacity play no part, so a picture faded to 0 can
// still be met.
bool Head_Surgery::meets(Pic a, Pic b) const {
    return pic(a)->getBoundingBox().intersectsRect(pic(b)->getBoundingBox());
}

bool Head_Surgery::meetsRect(Pic a, Rect r) const { return pic(a)->getBoundingBox().intersectsRect(r); }

// A carried piece goes in at the bin's mouth, or wherever the player drops its
// centre on the bin they see.
bool Head_Surgery::overBin(Pic carried) const {
    return meetsRect(carried, head::binMouth()) ||
           pic(Pic::DustbinBack)->getBoundingBox().containsPoint(pic(carried)->getPosition());
}

// The offset is added to the touch point without layout scaling: with the finger at (400, 600),
// the spray's (-45, -132) puts the sensor at (355, 468).
void Head_Surgery::placeSensor(float dx, float dy) { pic(Pic::Sensor)->setPosition(touchPoint_ + Vec2(dx, dy)); }

// The glide loop has to stop first, or it would go on moving the hand after it is parked.
void Head_Surgery::park() {
    Node* hand = pic(Pic::HintHand);
    hand->stopAllActions();
    hand->setVisible(false);
    hand->setPosition(kParking);
}

// Visibility is set as well as the place, because placing the gadget or a helmet piece hides the
// plate.
void Head_Surgery::showPlate() {
    pic(Pic::Plate)->setVisible(true);
    pic(Pic::Plate)->setPosition(P(131.999313f, 64.000214f));
}

// Drags may call this on every move: the first call turns the state to 2, and later ones return at
// once until a new offer sets it back to 1.
void Head_Surgery::sendCarrier(int goCase) {
    if (s_.offerState != 1) return;
    s_.offerState = 2;
    plateGo(static_cast<float>(goCase));
}

// The two half seconds match, so the thumbnail appears as the tool vanishes. Pick-ups that go
// through onPlate need a visible thumbnail, so they are refused while it is still hidden. Stopping
// old actions first keeps an earlier return from hiding or showing either picture late.
void Head_Surgery::backToPlate(Pic inHand, Pic thumbnail) {
    pic(inHand)->stopAllActions();
    pic(inHand)->runAction(sequence(moveTo(0.5f, P(141.599304f, 72.112907f)), hide()));
    pic(thumbnail)->stopAllActions();
    pic(thumbnail)->runAction(sequence(delay(0.5f), show()));
}

// Callers hand over plain design points, not results of P(). Only the latest burst is remembered.
void Head_Surgery::burst(const char* file, Vec2 designPoint) {
    lastBurst_ = surgery::addBurst(this, {file, {designPoint.x, designPoint.y}, 1});
}

// Even a wait of 0 goes through the scheduler instead of calling toolEndParticle directly.
void Head_Surgery::praiseAfter(float seconds) {
    scheduleOnce([this] { toolEndParticle(0); }, seconds, "toolEndParticle");
}

unsigned Head_Surgery::playSound(const char* file, bool loop) const {
    return Director::getInstance()->audio().playEffect(file, loop);
}

// State holds a single loop id, so a step must store the id playSound returned before this can
// stop its sound.
void Head_Surgery::stopLoop() { Director::getInstance()->audio().stopEffect(s_.loopId); }
