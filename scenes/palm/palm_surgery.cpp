// Set-up of the palm surgery: the picture table built by one loop, the shared
// pieces wired to their pictures, the listeners and the first offer.
#include "scenes/palm/palm_surgery.h"

#include "app/layout.h"
#include "app/levels.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/common/surgery_frame.h"

using palm::Pic;

namespace {

constexpr int kSceneTag = 800;

}  // namespace

std::shared_ptr<eng::Scene> palmSurgery::createScene() { return eng::makeSceneWith<palmSurgery>(); }

bool palmSurgery::init() {
    if (!eng::Layer::init()) return false;
    surgery::startBannerPoll(this);
    setTag(kSceneTag);
    buildPictures();
    wireSharedPieces();
    surgery::installTouchHandlers(
        this, [this](const eng::Touch& t) { return onTouchBegan(t); },
        [this](const eng::Touch& t) { onTouchMoved(t); },
        [this](const eng::Touch& t) { onTouchEnded(t); });
    surgery::installBackKey(this, picture(palm::Pic::LevelButton));
    later(&palmSurgery::toolCome, 1, "toolCome");
    s_.toolStep = 1;
    s_.inputLock = 1;
    return true;
}

void palmSurgery::buildPictures() {
    for (const palm::PictureRow& row : palm::kPictureTable) {
        eng::NodePtr made = makeRow(row);
        if (row.placed) made->setPosition(row.place.laidOut());
        made->setScale(layout::scale(row.scale));
        made->setVisible(row.visible);
        made->setOpacity(row.opacity);
        addChild(made);
        nodes_[static_cast<size_t>(row.role)] = made.get();
    }
}

eng::NodePtr palmSurgery::makeRow(const palm::PictureRow& row) {
    switch (row.build) {
    case palm::Build::Bar: {
        auto bar = eng::ProgressBar::create(row.file);
        bar->setMidpoint({1, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(0);
        bar_ = bar.get();
        return bar;
    }
    case palm::Build::ClockLayer:
        return clock_.build();
    case palm::Build::Particles:
        return eng::ParticleSystem::create(row.file);
    case palm::Build::Animated: {
        auto robot = eng::Sprite::create(row.file);
        eng::Animation frames{{row.file, row.secondFrame, row.file}, 0.1f, 1};
        robot->runAction(eng::repeatForever(eng::animate(frames)));
        return robot;
    }
    case palm::Build::Picture:
        break;
    }
    return eng::Sprite::create(row.file);
}

void palmSurgery::wireSharedPieces() {
    carrier_.attach(node(Pic::Carrier), {{150, 193}, {150, 1200}});
    dustbin_.attach({node(Pic::DustbinBody), node(Pic::DustbinBack), node(Pic::DustbinFront)},
                    {{70, 165}, {-200, 165}});
    meter_.attach(node(Pic::ProgressBack), bar_);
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
