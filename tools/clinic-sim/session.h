// One run of the game hosted as the platform would host it: the launch, the
// frames of the simulated clock, input given in design space, background and
// foreground. It also watches which scenes are still alive, so the monkey can
// tell a leak.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ad_service_sim.h"
#include "engine/node.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace sim {

class Session {
public:
    Session(const Options& options, TraceWriter& trace);
    // Tears the game down: the sink is removed first, so the release of the
    // last scene is not traced.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The launch (also a relaunch): fresh engine, trace sink, assets, seed,
    // view, ad service, library entry point, surface attributes, launch hook.
    // The game's globals start as in a new process.
    void launch();
    // Sets whichHero (the --hero option).
    void setHero(int hero);
    // Replaces the running scene at once by CLASS's scene, before the next
    // frame; false for an unknown class.
    bool startScene(const std::string& className);

    // Advances frames (one mainLoop each, then Options::afterFrame); false
    // once the run has stopped: the game ended the application, a write
    // failed, or the hook stopped it (no frame runs after that).
    bool advance(int frames = 1);
    // The game has ended the application, or the per-frame hook stopped the run.
    bool ended() const;
    // The game has ended the application or the trace can no longer be
    // written: nothing more is played.
    bool stopped() const;
    eng::Scene* scene() const;
    eng::Size designSize() const;

    // Input, queued for the next frame; points in design space (y up).
    void touchDown(eng::Vec2 p);
    void touchMove(eng::Vec2 p);
    void touchUp(eng::Vec2 p);
    void keyBack();
    bool fingerIsDown() const { return fingerDown_; }
    eng::Vec2 finger() const { return finger_; }

    void background();
    void foreground();
    // Reseeds the engine's random sources; the monkey starts from the last seed.
    void reseed(uint32_t seed);
    uint32_t seed() const { return seed_; }

    // Scenes that have run and are still alive (held by anyone).
    int aliveSceneCount();
    // Nodes in the running scene.
    int nodeCount() const;
    TraceWriter& trace() { return trace_; }
    // Error events that were asset errors (pictures, catalogs, particle
    // files), over every launch of this session.
    int assetErrorCount() const;
    // The simulated ad service of the current launch (null before one).
    const eng::SimulatedAdService* ads() const { return ads_.get(); }

private:
    void watchScene();
    void noteScene();
    void queueTouch(int phase, eng::Vec2 p);

    const Options& options_;
    TraceWriter& trace_;
    std::unique_ptr<eng::SimulatedAdService> ads_;
    std::vector<std::weak_ptr<eng::Node>> scenes_;
    // The scene found last: nearly every frame it is still the running one.
    std::weak_ptr<eng::Node> lastScene_;
    const eng::Scene* lastSceneAddress_ = nullptr;
    uint32_t seed_;
    bool launched_ = false;
    bool stopped_ = false;  // by Options::afterFrame
    int earlierAssetErrors_ = 0;
    bool fingerDown_ = false;
    eng::Vec2 finger_;
};

// The asset folder a run uses: --assets or the project's assets/.
std::string assetsFolder(const Options& options);

}  // namespace sim
