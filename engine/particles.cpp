#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/decimal.h"
#include "engine/director.h"
#include "engine/echo.h"
#include "engine/file_read.h"
#include "engine/trace.h"
#include "engine/work_counts.h"

namespace eng {

namespace {

// A finish size of -1 means "the same as the start size".
constexpr float kSizeSameAsStart = -1;
constexpr float kPi = 3.14159265358979f;

// Particle randomness comes from each system's own stream, seeded from its
// file name, so bursts never disturb the game's random sequences.
uint32_t seedFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ? h : 1;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Color4F lerpColor(const Color4F& a, const Color4F& b, float t) {
    return {clamp01(lerp(a.r, b.r, t)), clamp01(lerp(a.g, b.g, t)), clamp01(lerp(a.b, b.b, t)),
            clamp01(lerp(a.a, b.a, t))};
}


float number(const PlistDict& dict, const char* key, float fallback) {
    auto it = dict.find(key);
    if (it == dict.end()) return fallback;
    const double v = it->second.asNumber(fallback);
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

}  // namespace

ParticleConfig particleConfigFromPlist(const PlistDict& dict) {
    ParticleConfig c;
    c.duration = number(dict, "duration", c.duration);
    const float maxParticles = number(dict, "maxParticles", static_cast<float>(c.maxParticles));
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, static_cast<float>(kMaxParticlesPerSystem)));
    c.life = std::max(0.0f, number(dict, "particleLifespan", c.life));
    c.lifeVar = number(dict, "particleLifespanVariance", c.lifeVar);
    c.angle = number(dict, "angle", c.angle);
    c.angleVar = number(dict, "angleVariance", c.angleVar);
    c.speed = number(dict, "speed", c.speed);
    c.speedVar = number(dict, "speedVariance", c.speedVar);
    c.startSize = std::max(0.0f, number(dict, "startParticleSize", c.startSize));
    const float endSize = number(dict, "finishParticleSize", c.endSize);
    c.endSize = endSize == kSizeSameAsStart ? c.startSize : std::max(0.0f, endSize);
    c.posVar = {number(dict, "sourcePositionVariancex", c.posVar.x), number(dict, "sourcePositionVariancey", c.posVar.y)};
    c.gravity = {number(dict, "gravityx", c.gravity.x), number(dict, "gravityy", c.gravity.y)};
    c.startColor = {number(dict, "startColorRed", c.startColor.r), number(dict, "startColorGreen", c.startColor.g),
                    number(dict, "startColorBlue", c.startColor.b), number(dict, "startColorAlpha", c.startColor.a)};
    c.endColor = {number(dict, "finishColorRed", c.endColor.r), number(dict, "finishColorGreen", c.endColor.g),
                  number(dict, "finishColorBlue", c.endColor.b), number(dict, "finishColorAlpha", c.endColor.a)};
    c.emissionRate = std::clamp(number(dict, "emissionRate", c.emissionRate), 0.0f, kMaxEmissionRate);
    if (auto it = dict.find("textureFileName"); it != dict.end()) c.textureFile = it->second.asString();
    return c;
}

namespace {

// Scenes start the same few effects over and over: a settled file whose
// stamp is unchanged is not read again, and a file read again is parsed again
// only when its bytes differ from the last parse. Failures are not kept, so
// each one is reported again.
struct ParsedEffect {
    std::string text;
    FileStamp stamp;
    ParticleConfig config;
};

std::optional<ParticleConfig> cachedEffect(const std::string& path, std::string& error) {
    static std::unordered_map<std::string, ParsedEffect> effects;
    auto it = effects.find(path);
    if (it != effects.end() && it->second.stamp.settled) {
        const std::optional<FileStamp> now = fileStamp(path);
        if (now && now->sameFile(it->second.stamp)) return it->second.config;
    }
    FileRead read = readFile(path);
    if (!read.ok()) {
        error = parsePlistFile(path).error;  // the reader's own message
        return std::nullopt;
    }
    if (it != effects.end() && it->second.text == read.bytes) {
        it->second.stamp = read.stamp;
        return it->second.config;
    }
    const PlistResult parsed = parsePlist(read.bytes);
    if (!parsed.ok) {
        error = parsed.error;
        return std::nullopt;
    }
    ParticleConfig config = particleConfigFromPlist(parsed.root);
    effects[path] = {std::move(read.bytes), read.stamp, config};
    return config;
}

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto system = std::make_shared<ParticleSystem>();
    system->file_ = file;
    system->countPictureEdit();
    system->random_ = seedFromName(file);
    std::string error;
    if (auto config = cachedEffect(Director::getInstance()->assets().fullPath(file), error)) {
        system->config_ = std::move(*config);
    } else {
        Director::getInstance()->assets().reportProblem("particles: " + echoed(file) + ": " + echoed(error, 200));
        system->config_.maxParticles = 0;  // an empty system: a node that shows nothing
    }
    const ParticleConfig& c = system->config_;
    float rate = c.emissionRate;
    if (rate <= 0) rate = c.life > 0 ? std::min(c.maxParticles / c.life, kMaxEmissionRate) : 0;
    system->emitRate_ = rate;
    const size_t capacity = static_cast<size_t>(std::max(0, system->config_.maxParticles));
    system->particles_.reserve(capacity);
    system->copy_.reserve(capacity);
    return system;
}

void ParticleSystem::traceOp(const char* op) const {
    if (!tracing()) return;  // a rub restarts its sparks every frame
    const Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    traceFields("particles", {TraceField::ofText("op", op), TraceField::ofText("file", file_),
                              TraceField::ofNumber("x", asWritten(world.x)), TraceField::ofNumber("y", asWritten(world.y))});
}

void ParticleSystem::resetSystem() {
    traceOp("reset");
    active_ = true;
    setFinished(false);
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    traceOp("stop");
    active_ = false;
}

float ParticleSystem::nextSigned() {
    // xorshift32: a value in [-1, 1].
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSystem::emitOne() {
    Particle p;
    p.life = config_.life + config_.lifeVar * nextSigned();
    const float angle = (config_.angle + config_.angleVar * nextSigned()) * kPi / 180;
    const float speed = config_.speed + config_.speedVar * nextSigned();
    p.pos = config_.sourcePosition + Vec2(config_.posVar.x * nextSigned(), config_.posVar.y * nextSigned());
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (p.life > 0) particles_.push(p);
}

namespace {

// The age of a slot outside the living range: never below a life, whatever
// the steps add.
constexpr float kNeverAlive = HUGE_VALF;

size_t roundUpToBlock(size_t n) { return (n + kParticleBlock - 1) / kParticleBlock * kParticleBlock; }

}  // namespace

void ParticleLanes::reserve(size_t capacity) {
    if (capacity * 2 <= room_) return;
    dropDead();
    std::vector<float> old = std::move(storage_);
    const size_t oldRoom = room_, count = end_;
    room_ = roundUpToBlock(capacity * 2);
    storage_.assign(room_ * kParticleLanes, 0.0f);
    std::fill(lane(kLaneAge), lane(kLaneAge) + room_, kNeverAlive);
    for (size_t l = 0; l < kParticleLanes; ++l)
        std::copy(old.begin() + l * oldRoom, old.begin() + l * oldRoom + count, lane(ParticleLane(l)));
}

void ParticleLanes::clear() {
    retire(begin_, end_);
    begin_ = end_ = dead_ = 0;
}

void ParticleLanes::retire(size_t from, size_t to) {
    std::fill(lane(kLaneAge) + from, lane(kLaneAge) + to, kNeverAlive);
}

void ParticleLanes::makeRoom() {
    dropDead();
    if (end_ == room_) reserve(size() + 1);  // only for a caller past the capacity
}

void ParticleLanes::appendLiving(std::vector<Particle>& out) const {
    for (size_t i = begin_; i < end_; ++i)
        if (!isDead(i))
            out.push_back({{lane(kLaneX)[i], lane(kLaneY)[i]},
                           {lane(kLaneVx)[i], lane(kLaneVy)[i]},
                           lane(kLaneLife)[i],
                           lane(kLaneAge)[i]});
}

// The dead move too (their numbers are never read), and so do the slots
// around the living range in its first and last block: a loop without
// branches or a tail runs several particles at a time.
void ParticleLanes::advance(float dt, Vec2 pull) {
    if (end_ == begin_) return;
    const size_t from = begin_ / kParticleBlock * kParticleBlock;
    dead_ += step_(lane(kLaneX) + from, room_, roundUpToBlock(end_) - from, dt, pull);
    while (dead_ > 0 && isDead(begin_)) {  // the oldest often die first
        lane(kLaneAge)[begin_++] = kNeverAlive;
        --dead_;
    }
    if (dead_ * 2 > end_ - begin_) dropDead();
}

void ParticleLanes::dropDead() {
    float* lanes[kParticleLanes];
    for (size_t l = 0; l < kParticleLanes; ++l) lanes[l] = lane(ParticleLane(l));
    size_t kept = 0;
    for (size_t i = begin_; i < end_; ++i) {
        if (isDead(i)) continue;
        for (float* values : lanes) values[kept] = values[i];
        ++kept;
    }
    retire(kept, end_);
    begin_ = 0;
    end_ = kept;
    dead_ = 0;
}

void ParticleSystem::advanceParticles(float dt) {
    workCounts().particleSteps += particles_.size();
    particles_.advance(dt, config_.gravity * dt);
}

const std::vector<Particle>& ParticleSystem::particles() const {
    copy_.clear();
    particles_.appendLiving(copy_);
    return copy_;
}

float ParticleSystem::sizeOf(const Particle& p) const {
    const float t = std::min(1.0f, p.age / p.life);
    return std::max(0.0f, lerp(config_.startSize, config_.endSize, t));
}

Color4F ParticleSystem::colorOf(const Particle& p) const {
    return lerpColor(config_.startColor, config_.endColor, std::min(1.0f, p.age / p.life));
}

void ParticleSystem::emit(float dt) {
    const bool running = config_.duration < 0 || elapsed_ < config_.duration;
    elapsed_ += dt;
    if (!running) {
        active_ = false;  // the duration ran out: the system finishes on its own
        return;
    }
    const size_t capacity = static_cast<size_t>(config_.maxParticles);
    if (particles_.size() >= capacity) return;
    emitCarry_ += emitRate_ * dt;
    if (emitCarry_ >= 1) emitDue(capacity);
}

void ParticleSystem::emitDue(size_t capacity) {
    while (emitCarry_ >= 1 && particles_.size() < capacity) {
        emitOne();
        emitCarry_ -= 1;
    }
    if (particles_.size() >= capacity) emitCarry_ = std::min(emitCarry_, 1.0f);
}

void ParticleSystem::update(float dt) {
    if (finished_) {  // nothing to move or bear: most systems of a scene, every frame
        if (autoRemove_ && getParent()) removeSelf();
        return;
    }
    updateRunning(dt);
}

void ParticleSystem::updateRunning(float dt) {
    if (active_ && !startTraced_) {
        traceOp("start");
        startTraced_ = true;
    }
    advanceParticles(dt);
    if (active_) emit(dt);
    setFinished(!active_ && particles_.empty());
    if (autoRemove_ && finished_ && getParent()) removeSelf();
}

// Safe from inside update(): the director walks the tree through weak
// references and holds the node it is updating; the guard covers direct calls.
void ParticleSystem::removeSelf() {
    const std::shared_ptr<Node> keepAlive = weak_from_this().lock();
    removeFromParent();
}

}  // namespace eng
