// Set-up of the neck surgery: banner poll, tag, the picture and particle
// tables, the preloads, the first ToolCome and the input; and the small moves
// that the steps share.
#include "scenes/neck/neck_surgery.h"

#include "app/layout.h"
#include "app/levels.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "scenes/common/surgery_frame.h"
#include "scenes/common/tool_return.h"
#include "scenes/neck/neck_motions.h"

using namespace neck;

namespace {

constexpr int kSceneTag = 100;

// The names must match those used when playing, down to spaces and brackets, as with
// "ParticleSound1 (1).mp3" in burst.
constexpr const char* kPreloads[] = {
    "Amazing.mp3", "awesome.mp3", "beautiful.mp3", "clock_timer.mp3", "drop1.mp3", "earOpen.mp3",
    "excellent_app 3.mp3", "glassEnter 2.mp3", "great.mp3", "injection_levels.mp3", "mini_particles.mp3",
    "ParticleSound1 (1).mp3", "perfect.mp3", "pop_up_open 2 copy.mp3", "popup_close.mp3", "popup_on.mp3",
    "star_animation.mp3", "sugar_pouring.mp3", "syringe_injects copy.mp3", "tap_item-02.mp3",
    "tool_comes in-1.mp3", "tool_fly_back copy.mp3", "ToolsComingGoing.mp3", "touch_.mp3", "Toy_Collect copy.mp3",
    "trash copy.mp3", "Trimmer.mp3", "velcro.mp3", "welldone.mp3", "wonderful.mp3", "x_info.mp3", "x_ray_revel.mp3",
    "x_ray_scan.mp3", "Claping.mp3", "Laser_Sound copy.mp3", "laser2.mp3", "Wob_cotton_rub.mp3",
};

// Each clock wait's dial and label.
struct ClockPictures {
    ClockId which;
    Pic clock, label;
};
// buildPictures uses each row's id as an index into clocks_, which holds two entries; a third
// clock needs that array enlarged too.
constexpr ClockPictures kClockPictures[] = {
    {kFirstClock, Pic::Clock1, Pic::ClockLabel1},
    {kSecondClock, Pic::Clock2, Pic::ClockLabel2},
};

// The clocks' labels: blue, left-aligned.
eng::NodePtr makeClockLabel(const PictureRow& row) {
    // For a label row the file column supplies the text to show, not a picture name.
    auto label = eng::Label::createWithTTF(row.look.file, "Marker Felt.ttf", 40, eng::Size(), eng::HAlign::Left,
                                           eng::VAlign::Top);
    label->setTextColor({0, 0, 255, 255});
    return label;
}

// Gives a freshly built picture the motion its table row asks for; the carrier swaps two frames
// for as long as it exists.
void startMotion(eng::Node* node, Motion motion) {
    switch (motion) {
    case Motion::None: break;
    case Motion::CarrierFrames:
        node->runAction(
            eng::repeatForever(eng::animate(eng::Animation{{"Neck_tool_1.png", "Neck_tool_2.png"}, 0.1f, 1})));
        break;
    }
}

}  // namespace

std::shared_ptr<eng::Scene> Neck_Surgery::createScene() { return eng::makeSceneWith<Neck_Surgery>(); }

// The order matters: the pictures must exist before installInput, which hands the level button to
// the back key, and before the first ToolCome, which is due after 2 s.
bool Neck_Surgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    buildParticles();
    preloadSounds();
    toolComeAfter(2);
    // May follow the scheduling line because ToolCome reads the stage only when it fires.
    s_.stage = kSyringeOffer;
    installInput();
    return true;
}

void Neck_Surgery::buildPictures() {
    surgery::PictureHooks<PictureRow> hooks;
    hooks.makeOwn = makeClockLabel;
    hooks.startMotion = [](eng::Node* node, const PictureRow& row) { startMotion(node, row.motion); };
    // Fills pics_, so every pic() and sprite() look-up below has to come after it.
    surgery::buildPictureTable(this, pictureTable(), pics_, hooks);
    for (const ClockPictures& c : kClockPictures) {
        surgery::ClockLook look;
        look.tickSound = "clock_timer.mp3";
        // The cast to Label is unchecked; it holds because makeClockLabel is the hook that builds
        // the label rows.
        clocks_[static_cast<size_t>(c.which)].attach(sprite(c.clock), static_cast<eng::Label*>(pic(c.label)), look);
    }
    buttons_.level = pic(Pic::LevelButton);
    buttons_.moreGames = pic(Pic::MoreGamesButton);
    buttons_.next = pic(Pic::NextButton);
    buttons_.nextHero = levels::followingScene("Neck_Surgery");
}

void Neck_Surgery::buildParticles() {
    for (const ParticleRow& row : particleTable()) {
        auto system = eng::ParticleSystem::create(row.file);
        // Rows without a place get their position from burst when the effect is used.
        if (row.placed) system->setPosition(layout::point(row.x, row.y));
        // Axis stretches width and height by their own layout factors; Mean applies one common
        // scale, which keeps the effect's proportions. Other rows keep their natural size.
        if (row.scale == Scale::Axis) system->setScale(row.scaleX * layout::factorX(), row.scaleY * layout::factorY());
        if (row.scale == Scale::Mean) system->setScale(layout::scale(row.scaleX));
        system->setRotation(row.rotation);
        addChild(system, row.z);
        // By the usual particle-system convention -1 means no end, so the effect is switched on
        // and off by visibility alone, as burst does.
        system->setDuration(-1);
        system->setVisible(false);
        // fx_ keeps a bare pointer. The layer owns the system as its child, so the entry is valid
        // only while the system stays attached.
        fx_[static_cast<size_t>(row.role)] = system.get();
    }
}

void Neck_Surgery::preloadSounds() {
    for (const char* file : kPreloads) eng::Director::getInstance()->audio().preloadEffect(file);
}

void Neck_Surgery::installInput() {
    surgery::installTouchHandlers(
        this, [this](const eng::Touch& t) { return onTouchBegan(t); },
        [this](const eng::Touch& t) { onTouchMoved(t); }, [this](const eng::Touch& t) { onTouchEnded(t); });
    surgery::installBackKey(this, picture(neck::Pic::LevelButton));
}

// --- shared moves --------------------------------------------------------------------

eng::Sprite* Neck_Surgery::sprite(Pic role) const { return static_cast<eng::Sprite*>(pic(role)); }

void Neck_Surgery::toolComeAfter(float seconds) { scheduleOnce([this] { ToolCome(0); }, seconds, "ToolCome"); }

// The step to clear is not fixed here: ToolOut acts on the stage found when the time is up.
void Neck_Surgery::toolOutAfter(float seconds) { scheduleOnce([this] { ToolOut(0); }, seconds, "ToolOut"); }

// The offset is in design units: with both layout factors at 0.5, the pump's (-150, 110) becomes
// (-75, 55) from the finger.
void Neck_Surgery::placeAtFinger(Pic node, float dx, float dy) {
    pic(node)->setPosition(s_.touchPoint + eng::Vec2(dx * layout::factorX(), dy * layout::factorY()));
}

// Compares bounding boxes only. Transparent corners count as contact, and hidden pictures are not
// excluded, so callers check their own flags.
bool Neck_Surgery::meets(Pic a, Pic b) const {
    return pic(a)->getBoundingBox().intersectsRect(pic(b)->getBoundingBox());
}

// Builds one sequence that keeps the effect visible for 1 s. With praiseAfter 0.5 it waits, shows,
// praises after 0.5 s and hides after another 0.5 s; with 1 the praise falls just before the hide;
// with a negative value there is none.
void Neck_Surgery::burst(Fx role, eng::Vec2 at, float wait, float praiseAfter) {
    eng::ParticleSystem* system = fx(role);
    system->setPosition(at);
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::delay(wait));
    steps.push_back(eng::show());
    steps.push_back(playAction("ParticleSound1 (1).mp3"));
    if (praiseAfter >= 0 && praiseAfter < 1) {
        steps.push_back(eng::delay(praiseAfter));
        steps.push_back(eng::callFunc([this] { randomSound(); }));
        // Fills up the rest of the second, so the effect is hidden at the same time whatever the
        // praise delay.
        steps.push_back(eng::delay(1 - praiseAfter));
    } else {
        steps.push_back(eng::delay(1));
        // A value above 1 is not waited out: the praise still comes at 1 s.
        if (praiseAfter >= 1) steps.push_back(eng::callFunc([this] { randomSound(); }));
    }
    steps.push_back(eng::hide());
    system->runAction(eng::sequence(std::move(steps)));
}

// Tool and thumbnail run separate sequences, so thumbWait should be at least wait + 0.5 or the
// thumbnail appears before the tool has landed. The pump uses 1.6 and 2.1, the plucker 1 and 1.6.
void Neck_Surgery::flyBackToPlate(Pic tool, Pic thumb, float wait, float thumbWait, std::function<void()> rearm) {
    pic(tool)->runAction(eng::sequence(eng::delay(wait), eng::moveTo(0.5f, layout::point(145, 151)), eng::hide()));
    // An empty std::function throws when called, so callFunc is added only when there is something
    // to run.
    if (rearm)
        pic(thumb)->runAction(eng::sequence(eng::delay(thumbWait), eng::show(), eng::callFunc(std::move(rearm))));
    else
        pic(thumb)->runAction(eng::sequence(eng::delay(thumbWait), eng::show()));
}

void Neck_Surgery::slidePlateOut(Pic thumb, float wait) {
    for (Pic role : {Pic::Plate, thumb}) {
        eng::Node* node = pic(role);
        // The target is worked out now, not after the wait: a node that moves in the meantime
        // still ends 1000 left of where it stood at this call.
        node->runAction(eng::sequence(eng::delay(wait), eng::moveTo(1, node->getPosition() - eng::Vec2(1000, 0))));
    }
}

// A relative move, undone by carrierDown with the same distance. The calls must alternate, since
// two in a row would carry the picture twice as far.
void Neck_Surgery::carrierUp(Pic carrier) {
    pic(carrier)->runAction(eng::moveBy(1, {0, 1020 * layout::factorY()}));
}

void Neck_Surgery::carrierDown(Pic carrier) {
    pic(carrier)->runAction(eng::moveBy(1, {0, -1020 * layout::factorY()}));
}

// An absolute move, so repeating it does no more than the first call; 145 is also the x at which
// flyBackToPlate lands the tools.
void Neck_Surgery::thumbnailDown(Pic thumb, float y) {
    pic(thumb)->runAction(eng::moveTo(1, layout::point(145, y)));
}

void Neck_Surgery::park(Pic role) { pic(role)->runAction(parkAction()); }

void Neck_Surgery::parkRun(Pic first, int count) {
    for (int i = 0; i < count; ++i) park(nth(first, i));
}

void Neck_Surgery::returnToThumbnail(Pic tool, Pic thumb, eng::Vec2 to) {
    // Both halves of the return carry kReturnTag, so endReturn can cancel them without touching
    // other actions on the same pictures.
    surgery::returnTool(pic(tool), to, {}, {0.5f, "tool_fly_back copy.mp3", true})->setTag(kReturnTag);
    pic(thumb)->runAction(eng::sequence(eng::delay(0.5f), eng::show()))->setTag(kReturnTag);
}

// Loops because several returns may have piled up on one picture, all under the same tag.
void Neck_Surgery::endReturn(Pic role) {
    while (pic(role)->getActionByTag(kReturnTag)) pic(role)->stopActionByTag(kReturnTag);
}

bool Neck_Surgery::firstPickUp(Pic thumb) {
    // The thumbnail's opacity is the memory: 255 means not yet taken, and one step down to 254 is
    // hardly seen. The rule starts afresh when the opacity is set back to kFresh.
    if (pic(thumb)->getOpacity() != kFresh) return false;
    pic(thumb)->setOpacity(kUsed);
    return true;
}

void Neck_Surgery::takeInHand(Pic thumb, Pic tool, eng::Vec2& saved) {
    // Taken again while its return still runs: that flight would carry the
    // tool off and hide it in the hand, and show the thumbnail beside it.
    endReturn(tool);
    endReturn(thumb);
    // Must follow the endReturn above, or a pending show() would bring the thumbnail back.
    pic(thumb)->setVisible(false);
    pic(tool)->setVisible(true);
    pic(tool)->setPosition(s_.touchPoint);
    // Saves the thumbnail's place, not the tool's, so that the later return flight ends where the
    // thumbnail reappears.
    saved = pic(thumb)->getPosition();
}

void Neck_Surgery::showRun(Pic first, int count) {
    // Counts on from first with nth, so the pictures of a run must stay next to each other in Pic.
    for (int i = 0; i < count; ++i) pic(nth(first, i))->setVisible(true);
}
