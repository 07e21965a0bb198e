#include "clinic_paths.h"
#include "tools/clinic-sim/session.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/orbisk.h"
#include "app/scene_registry.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/renderer.h"

namespace sim {
namespace {

// The globals as a new process has them, read before any run changes them.
const int kFreshHero = whichHero;
const int kFreshOpenCheck = open_check;

enum Phase { kBegan, kMoved, kEnded };

eng::Director* director() { return eng::Director::getInstance(); }

}  // namespace

std::string assetsFolder(const Options& options) {
    return options.assetsDir.empty() ? std::string(CLINIC_ASSETS_DIR) : options.assetsDir;
}

Session::Session(const Options& options, TraceWriter& trace)
    : options_(options), trace_(trace), seed_(options.seed) {}

Session::~Session() {
    director()->setTraceSink(nullptr);
    eng::Director::resetInstance();
    destroyGameApp();
    ads_.reset();
}

void Session::launch() {
    eng::Director::resetInstance();
    eng::Director* d = director();
    // The catalog's count starts again with its load: keep the last launch's.
    if (launched_) earlierAssetErrors_ += d->assets().problemCount();
    launched_ = true;
    // The sink goes in before the catalog is read, so its problems count. A
    // folder without the shared catalog still works: any picture it lacks is
    // reported when it is first asked for.
    d->setTraceSink(&trace_);
    d->assets().load(assetsFolder(options_));
    seed_ = options_.seed;
    eng::seedRandom(seed_);
    whichHero = kFreshHero;
    open_check = kFreshOpenCheck;
    fingerDown_ = false;
    d->setOpenGLView(std::make_shared<eng::View>(
        "clinic", eng::Size(static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight))));
    ads_ = std::make_unique<eng::SimulatedAdService>();
    if (!options_.noAds) {
        ads_->settings.bannerHeight = options_.bannerHeight;
        ads_->install(d->bridge(), Orbisk::kBridgeClass);
    }
    clinicLibraryEntryPoint(nullptr);
    gameApp()->initGLContextAttrs();
    gameApp()->applicationDidFinishLaunching();
    watchScene();
}

int Session::assetErrorCount() const {
    return earlierAssetErrors_ + director()->assets().problemCount();
}

void Session::setHero(int hero) { whichHero = hero; }

bool Session::startScene(const std::string& className) {
    std::shared_ptr<eng::Scene> scene = createSceneByName(className);
    if (!scene) return false;
    eng::Director* d = director();
    d->runWithScene(scene);
    watchScene();
    return true;
}

bool Session::advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (stopped()) return false;
        director()->mainLoop();
        watchScene();
        if (options_.afterFrame && !options_.afterFrame(*this)) stopped_ = true;
    }
    return !stopped();
}

bool Session::ended() const { return stopped_ || director()->hasEnded(); }

bool Session::stopped() const { return ended() || trace_.failed(); }

eng::Scene* Session::scene() const { return director()->getRunningScene(); }

eng::Size Session::designSize() const { return director()->getWinSize(); }

void Session::queueTouch(int phase, eng::Vec2 p) {
    eng::Director* d = director();
    eng::View* view = d->getOpenGLView();
    eng::Vec2 pixels = view ? view->designToView(p) : p;
    if (phase == kBegan) d->queueTouchBegan(pixels);
    else if (phase == kMoved) d->queueTouchMoved(pixels);
    else d->queueTouchEnded(pixels);
}

void Session::touchDown(eng::Vec2 p) {
    queueTouch(kBegan, p);
    fingerDown_ = true;
    finger_ = p;
}

void Session::touchMove(eng::Vec2 p) {
    queueTouch(kMoved, p);
    finger_ = p;
}

void Session::touchUp(eng::Vec2 p) {
    queueTouch(kEnded, p);
    fingerDown_ = false;
    finger_ = p;
}

void Session::keyBack() { director()->queueKeyReleased(eng::KeyCode::Back); }

void Session::background() {
    if (gameApp()) gameApp()->applicationDidEnterBackground();
}

void Session::foreground() {
    if (gameApp()) gameApp()->applicationWillEnterForeground();
}

void Session::reseed(uint32_t seed) {
    seed_ = seed;
    eng::seedRandom(seed);
}

// After every frame: the scene found last is nearly always still the running one.
void Session::watchScene() {
    const eng::Scene* running = scene();
    // A live scene at that address is that scene: no lock needed.
    if (running && (running != lastSceneAddress_ || lastScene_.expired())) noteScene();
}

void Session::noteScene() {
    eng::Scene* running = scene();
    lastScene_ = running->weak_from_this();
    lastSceneAddress_ = running;
    for (const auto& seen : scenes_)
        if (seen.lock().get() == running) return;
    aliveSceneCount();  // forget the released ones
    scenes_.push_back(lastScene_);
}

int Session::aliveSceneCount() {
    std::vector<std::weak_ptr<eng::Node>> alive;
    for (auto& seen : scenes_)
        if (!seen.expired()) alive.push_back(seen);
    scenes_ = std::move(alive);
    return static_cast<int>(scenes_.size());
}

int Session::nodeCount() const {
    eng::Scene* running = scene();
    return running ? static_cast<int>(eng::drawingOrder(running).size()) : 0;
}

}  // namespace sim
