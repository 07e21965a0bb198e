// Particle systems read from .plist descriptions (missing keys take defaults;
// a missing or corrupt file gives one error line and an empty system that
// still works as a node). They keep updating while hidden. Start, stop and
// reset are traced with the file and the world position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_step.h"
#include "engine/plist.h"

namespace eng {

// What a phone could draw of one system: a description asking for more is
// broken, and honouring it would only make every frame slow.
constexpr int kMaxParticlesPerSystem = 2000;
// Particles born a second, whatever the description says (with a lifetime
// near zero each birth is a frame's work for nothing).
constexpr float kMaxEmissionRate = 4000;

struct ParticleConfig {
    float duration = -1;  // -1: forever
    int maxParticles = 50;
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 360;
    float speed = 100, speedVar = 20;
    float startSize = 20, endSize = 5;
    Vec2 sourcePosition, posVar;
    Vec2 gravity;
    Color4F startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float emissionRate = 0;  // derived from maxParticles / life when 0
    std::string textureFile;
};

// A particle moves every frame; its size and colour follow from its age and
// are worked out only when asked (ParticleSystem::sizeOf, colorOf).
struct Particle {
    Vec2 pos, velocity;
    float life = 0, age = 0;
};

// The particles, one array per field, so that a frame's pass over them is a
// plain loop run several particles at a time. A particle whose life is over
// stays in the arrays, counted as dead, until the dead are many or a birth
// finds the end full: then the living are moved up, in order. Room for twice
// the capacity is taken once, so no birth allocates. The pass covers whole
// blocks; a slot outside the living range has an endless age, so it never
// counts as dying.
class ParticleLanes {
public:
    explicit ParticleLanes(ParticleStep step = particleStep()) : step_(step) {}
    size_t size() const { return end_ - begin_ - dead_; }
    bool empty() const { return size() == 0; }
    // Takes the room for up to capacity living particles.
    void reserve(size_t capacity);
    void clear();
    // Needs size() below the reserved capacity. Inline: a birth is a few stores.
    void push(const Particle& p) {
        if (end_ == room_) makeRoom();
        const size_t i = end_++;
        lane(kLaneX)[i] = p.pos.x;
        lane(kLaneY)[i] = p.pos.y;
        lane(kLaneVx)[i] = p.velocity.x;
        lane(kLaneVy)[i] = p.velocity.y;
        lane(kLaneLife)[i] = p.life;
        lane(kLaneAge)[i] = p.age;
    }
    // Appends the living particles, oldest first.
    void appendLiving(std::vector<Particle>& out) const;
    // Ages every particle by dt and moves it under gravity (pull = gravity x dt).
    void advance(float dt, Vec2 pull);

private:
    float* lane(ParticleLane l) { return storage_.data() + static_cast<size_t>(l) * room_; }
    const float* lane(ParticleLane l) const { return storage_.data() + static_cast<size_t>(l) * room_; }
    bool isDead(size_t i) const { return lane(kLaneAge)[i] >= lane(kLaneLife)[i]; }
    void dropDead();                      // moves the living to the front
    void makeRoom();                      // the end is full: drops the dead, or grows
    void retire(size_t from, size_t to);  // slots [from, to) leave the living range

    ParticleStep step_;
    std::vector<float> storage_;
    size_t room_ = 0, begin_ = 0, end_ = 0, dead_ = 0;
};

class ParticleSystem : public Node {
public:
    // Reads FILE from the asset folder; active from creation (as the game expects).
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    std::string typeName() const override { return "ParticleSystem"; }
    const std::string& pictureFile() const override { return file_; }
    const std::string& madeFrom() const override { return file_; }

    void setDuration(float d) { config_.duration = d; }
    float getDuration() const { return config_.duration; }
    void setStartColor(Color4F c) { config_.startColor = c; }
    void setEndColor(Color4F c) { config_.endColor = c; }
    // Once stopped (or its duration ended) and its last particle gone, the
    // system removes itself from its parent.
    void setAutoRemoveOnFinish(bool v) {
        autoRemove_ = v;
        countUpdateWishEdit();
    }
    void resetSystem();  // restarts emission (traced "reset")
    void stopSystem();   // stops emission (traced "stop")
    // False after stopSystem() and once the duration has run out (not traced).
    bool isActive() const { return active_; }
    const ParticleConfig& config() const { return config_; }
    // A copy of the living particles, made on each call (for drawing and tests).
    const std::vector<Particle>& particles() const;
    size_t particleCount() const { return particles_.size(); }
    // A particle's size and colour now: from the start values to the end
    // values over its life.
    float sizeOf(const Particle& p) const;
    Color4F colorOf(const Particle& p) const;

    // A finished system waits out of the update list until it is reset
    // (unless it is to remove itself); most systems of a scene are finished.
    bool wantsUpdate() const override { return !finished_ || autoRemove_; }
    void update(float dt) override;

private:
    void traceOp(const char* op) const;
    // Out of line, so that update() of a finished system is a test and a return.
    [[gnu::noinline]] void updateRunning(float dt);
    float nextSigned();  // the system's own stream, in [-1, 1]
    void emitOne();
    void emit(float dt);
    // The births emit(dt) found due; out of line, as most frames have none.
    [[gnu::noinline]] void emitDue(size_t capacity);
    void advanceParticles(float dt);
    void removeSelf();
    // Finishing or a reset changes wantsUpdate(): the director lists again.
    void setFinished(bool finished) {
        if (finished == finished_) return;
        finished_ = finished;
        countUpdateWishEdit();
    }

    std::string file_;
    ParticleConfig config_;
    ParticleLanes particles_;
    mutable std::vector<Particle> copy_;  // what particles() hands out
    bool active_ = true, autoRemove_ = false, startTraced_ = false;
    // Not active and nothing alive: an update has nothing to do until a reset.
    bool finished_ = false;
    float elapsed_ = 0, emitCarry_ = 0;
    float emitRate_ = 0;  // births a second, fixed with the description
    uint32_t random_ = 1;
};

// Fills a config from a parsed description; keys it lacks keep their defaults.
ParticleConfig particleConfigFromPlist(const PlistDict& dict);

}  // namespace eng
