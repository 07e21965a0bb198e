// Set-up of the palm surgery: the picture table built by the common builder,
// the shared pieces wired to their pictures, the listeners and the first offer.
#include "scenes/palm/palm_surgery.h"

#include "app/layout.h"
#include "app/levels.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/surgery_frame.h"

using palm::Pic;

namespace {

// Builds the scene and puts it in its starting state. init fills nodes_ from the picture table,
// hands pointers out of it to the carrier, dustbin, meter and buttons, then installs the touch and
// back-key handlers and schedules the first offer. The small helpers at the end serve the step
// code, which finds its pictures by role.
constexpr int kSceneTag = 800;

}  // namespace

std::shared_ptr<eng::Scene> palmSurgery::createScene() { return eng::makeSceneWith<palmSurgery>(); }

bool palmSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    // Must follow buildPictures: the pieces take their pointers from nodes_, which holds nulls
    // until then.
    wireSharedPieces();
    surgery::installTouchHandlers(
        this, [this](const eng::Touch& t) { return onTouchBegan(t); },
        [this](const eng::Touch& t) { onTouchMoved(t); },
        [this](const eng::Touch& t) { onTouchEnded(t); });
    surgery::installBackKey(this, picture(palm::Pic::LevelButton));
    later(&palmSurgery::toolCome, 1, "toolCome");
    s_.toolStep = 1;
    // Stage 0 is already the plucker's waiting stage, so this lock alone keeps a touch from
    // picking it up before the offer.
    s_.inputLock = 1;
    return true;
}

void palmSurgery::buildPictures() {
    surgery::PictureHooks<palm::PictureRow> hooks;
    hooks.makeOwn = [this](const palm::PictureRow&) -> eng::NodePtr { return clock_.build(); };
    surgery::buildPictureTable(this, palm::kPictureTable, nodes_, hooks);
}

void palmSurgery::wireSharedPieces() {
    carrier_.attach(node(Pic::Carrier), {{150, 193}, {150, 1200}});
    dustbin_.attach({node(Pic::DustbinBody), node(Pic::DustbinBack), node(Pic::DustbinFront)},
                    {{70, 165}, {-200, 165}});
    // The cast is unchecked: the table has to create a progress bar for this role. The same holds
    // for sprite and particles below.
    meter_.attach(node(Pic::ProgressBack), static_cast<eng::ProgressBar*>(node(Pic::ProgressBar)));
    buttons_.moreGames = node(Pic::MoreGamesButton);
    buttons_.next = node(Pic::NextButton);
    buttons_.level = node(Pic::LevelButton);
    buttons_.nextHero = levels::followingScene("palmSurgery");
}

eng::Sprite* palmSurgery::sprite(Pic role) const { return static_cast<eng::Sprite*>(node(role)); }

eng::ParticleSystem* palmSurgery::particles(Pic role) const {
    return static_cast<eng::ParticleSystem*>(node(role));
}

bool palmSurgery::meets(Pic a, Pic b) const {
    return node(a)->getBoundingBox().intersectsRect(node(b)->getBoundingBox());
}

void palmSurgery::later(void (palmSurgery::*method)(), float seconds, const char* key) {
    scheduleOnce([this, method] { (this->*method)(); }, seconds, key);
}

void palmSurgery::playEffect(const char* file) const {
    eng::Director::getInstance()->audio().playEffect(file);
}
