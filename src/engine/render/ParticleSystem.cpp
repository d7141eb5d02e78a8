// Emission, motion and the quad mesh of a particle system.
#include "engine/render/ParticleSystem.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Simulates particles and turns them into a mesh of quads. Update passes the frame time to
// Simulate, which ages the live particles, emits new ones through EmitForInterval and EmitOne, and
// marks the mesh as out of date; drawMesh rebuilds it when next asked. Two flags carry the life of
// an effect: emitting_ ends with Stop or with a cycle that doesn't loop, while playing_ lasts
// until the last particle is gone too, and then the stopped message goes out.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

/// Each system draws from its own sequence; successive systems get different seeds.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 0x9E3779B9U;
    seed = seed * 1664525U + 1013904223U;
    // Zero must not get out: the xorshift in Random01 would stay at zero for ever.
    return seed != 0 ? seed : 1;
}
} // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) {}

// Copies the settings but none of the running state: the copy has no particles, is not playing and
// gets a seed of its own. A new setting must be added to this list, or copies silently fall back
// to its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Cloneable<ParticleSystem, RendererComponent>(other), duration(other.duration), looping(other.looping),
      playOnAwake(other.playOnAwake), rateOverTime(other.rateOverTime), bursts(other.bursts),
      maxParticles(other.maxParticles), shape(other.shape), shapeSize(other.shapeSize),
      direction(other.direction), spread(other.spread), radial(other.radial),
      simulationSpace(other.simulationSpace), startLifetime(other.startLifetime),
      startSpeed(other.startSpeed), startSize(other.startSize), startRotation(other.startRotation),
      angularVelocity(other.angularVelocity), startColorMin(other.startColorMin),
      startColorMax(other.startColorMax), startColorPalette(other.startColorPalette), gravity(other.gravity),
      drag(other.drag), colorOverLifetime(other.colorOverLifetime), sizeOverLifetime(other.sizeOverLifetime),
      flutterRate(other.flutterRate), useUnscaledTime(other.useUnscaledTime), sprite(other.sprite),
      rng_(NextSeed()) {}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (playing_ || !particles_.empty()) {
        FrameScheduler::RequestFrame(); // the effect moves on by itself until its last particle is gone
    }
}

// Makes room for the full pool up front, at four vertices and six indices per quad, so that
// emitting and rebuilding don't reallocate in mid-effect. A negative maxParticles counts as 0.
void ParticleSystem::Reserve() {
    const auto capacity = static_cast<std::size_t>(std::max(0, maxParticles));
    particles_.reserve(capacity);
    mesh_.vertices.reserve(capacity * 4);
    mesh_.uv.reserve(capacity * 4);
    mesh_.colors.reserve(capacity * 4);
    mesh_.triangles.reserve(capacity * 6);
}

// Live particles from an earlier run are kept; only the cycle clock and the fraction of a particle
// still owed start again.
void ParticleSystem::Play() {
    Reserve();
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    ReportIfStopped();
}

void ParticleSystem::Clear() {
    particles_.clear();
    meshDirty_ = true;
    ReportIfStopped();
}

// Works without Play: Simulate moves particles on even when playing_ is false, but then no stopped
// message follows.
void ParticleSystem::Emit(int count) {
    Reserve();
    Emit(count, 0.0f);
    meshDirty_ = true;
}

void ParticleSystem::ReportIfStopped() {
    if (playing_ && !emitting_ && particles_.empty()) {
        // Cleared before the message is sent, so it goes out once per run and a receiver that
        // calls Play again isn't overruled afterwards.
        playing_ = false;
        gameObject().SendMessage(kStoppedMessage);
    }
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1U << 24);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || (!playing_ && particles_.empty())) {
        return;
    }
    // Ageing comes before emission, so that newborn particles are not moved by the whole of dt;
    // EmitOne gives them just their own share.
    Age(dt);
    if (emitting_) {
        float from = time_;
        float to = time_ + dt;
        // Splits a step that crosses the end of the cycle. With duration 1, time_ 0.9 and dt 0.3,
        // it emits for 0.9 to 1, then for 0 to 0.2, and time_ becomes 0.2. Without looping,
        // emission ends at duration. A duration of 0 skips the loop, so emission runs until Stop.
        while (to >= duration && duration > 0.0f) {
            EmitForInterval(from, duration);
            if (!looping) {
                emitting_ = false;
                to = duration;
                break;
            }
            from = 0.0f;
            to -= duration;
        }
        if (emitting_) {
            EmitForInterval(from, to);
        }
        time_ = to;
    }
    meshDirty_ = true;
    ReportIfStopped();
}

void ParticleSystem::EmitForInterval(float from, float to) {
    const float span = to - from;
    if (span < 0.0f) {
        return;
    }
    // The fraction is carried over, so low rates still add up: at 10 per second, a span of 0.25
    // gives 2.5, which emits 2 and keeps 0.5, and the next such span emits 3.
    rateCarry_ += rateOverTime * span;
    const int fromRate = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(fromRate);
    for (int i = 0; i < fromRate; ++i) {
        // Births spread over the interval, so a slow frame does not emit a clump.
        EmitOne(span * (static_cast<float>(i) + 0.5f) / static_cast<float>(fromRate));
    }
    for (const Burst& burst : bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // Includes the start but not the end, so a burst on the border between two steps fires
            // once. With a positive duration, a burst timed at or after it doesn't fire.
            if (at >= from && at < to) {
                Emit(burst.count, to - at);
            }
        }
    }
}

void ParticleSystem::Emit(int count, float backdate) {
    for (int i = 0; i < count; ++i) {
        EmitOne(backdate);
    }
}

void ParticleSystem::EmitOne(float backdate) {
    // At the limit the birth is dropped, not put off until there is room.
    if (particles_.size() >= static_cast<std::size_t>(std::max(0, maxParticles))) {
        return;
    }
    Particle p;
    Vector2 offset;
    // The spread is centred on direction: 90 with a spread of 30 gives 75 to 105 degrees.
    float angle = (direction + (Random01() - 0.5f) * spread) * kDegrees;
    if (shape == ShapeKind::Circle) {
        const float around = Random01() * 2.0f * std::numbers::pi_v<float>;
        // The square root spreads births evenly over the area. A draw of 0.25 lands at half the
        // radius, and the disc inside that holds a quarter of the area.
        const float distance = shapeSize.x * std::sqrt(Random01());
        offset = {std::cos(around) * distance, std::sin(around) * distance};
        if (radial) {
            angle = around;
        }
    } else if (shape == ShapeKind::Box) {
        offset = {(Random01() * 2.0f - 1.0f) * shapeSize.x, (Random01() * 2.0f - 1.0f) * shapeSize.y};
    }
    const float speed = Draw(startSpeed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.position = offset;
    // From here on a world-space particle no longer follows the emitter, since Age doesn't look at
    // the transform.
    if (simulationSpace == SimulationSpace::World) {
        const Vector3 world = transform().TransformPoint({offset.x, offset.y, 0.0f});
        const Vector3 heading = transform().LocalToWorld().ApplyVector({p.velocity.x, p.velocity.y, 0.0f});
        p.position = {world.x, world.y};
        p.velocity = {heading.x, heading.y};
    }
    p.rotation = Draw(startRotation);
    p.angularVelocity = Draw(angularVelocity);
    p.size = Draw(startSize);
    if (!startColorPalette.empty()) {
        // Random01 stays below 1, but the float product can still round up to the palette size,
        // hence the limit to the last entry.
        const auto index =
            std::min(startColorPalette.size() - 1,
                     static_cast<std::size_t>(Random01() * static_cast<float>(startColorPalette.size())));
        p.color = startColorPalette[index];
    } else {
        p.color = Color::Lerp(startColorMin, startColorMax, Random01());
    }
    // BuildMesh divides by the lifetime, so it must not be zero.
    p.lifetime = std::max(0.001f, Draw(startLifetime));
    p.flutterPhase = Random01() * 2.0f * std::numbers::pi_v<float>;
    particles_.push_back(p);
    if (backdate > 0.0f) {
        // Born part-way through the frame: catch up with the time since.
        Particle& born = particles_.back();
        // Straight travel only: gravity, drag and spin start with the next Age.
        born.position = born.position + born.velocity * backdate;
        born.age = backdate;
    }
}

void ParticleSystem::Age(float dt) {
    // Clamped so that strong drag on a long step stops a particle instead of reversing it: drag 5
    // with dt 0.3 would give -0.5.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is cheap but doesn't keep the order. The
            // index stays put so that the moved particle is aged as well.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

// Expects keys in ascending time and holds the end colours outside them. With keys at 0.2 and 0.6,
// t = 0.3 mixes in a quarter of the second.
Color ParticleSystem::ColorAt(float t) const {
    if (colorOverLifetime.empty()) {
        return Color::white();
    }
    if (t <= colorOverLifetime.front().time) {
        return colorOverLifetime.front().color;
    }
    for (std::size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const ColorKey& b = colorOverLifetime[i];
        if (t <= b.time) {
            const ColorKey& a = colorOverLifetime[i - 1];
            const float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return colorOverLifetime.back().color;
}

// The same lookup as ColorAt, for a size factor; no keys means 1.
float ParticleSystem::SizeAt(float t) const {
    if (sizeOverLifetime.empty()) {
        return 1.0f;
    }
    if (t <= sizeOverLifetime.front().time) {
        return sizeOverLifetime.front().value;
    }
    for (std::size_t i = 1; i < sizeOverLifetime.size(); ++i) {
        const CurveKey& b = sizeOverLifetime[i];
        if (t <= b.time) {
            const CurveKey& a = sizeOverLifetime[i - 1];
            const float span = b.time - a.time;
            return Mathf::Lerp(a.value, b.value, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return sizeOverLifetime.back().value;
}

void ParticleSystem::BuildMesh() const {
    const std::size_t count = particles_.size();
    mesh_.vertices.resize(count * 4);
    mesh_.uv.resize(count * 4);
    mesh_.colors.resize(count * 4);
    // A quad's indices depend only on its place, so just the added ones are written. Growing from
    // 2 quads to 3 writes 8, 9, 10, 8, 10, 11.
    if (indexedQuads_ < count) {
        mesh_.triangles.resize(count * 6);
        for (std::size_t q = indexedQuads_; q < count; ++q) {
            const int base = static_cast<int>(q * 4);
            int* t = &mesh_.triangles[q * 6];
            t[0] = base, t[1] = base + 1, t[2] = base + 2, t[3] = base, t[4] = base + 2, t[5] = base + 3;
        }
    } else {
        mesh_.triangles.resize(count * 6);
    }
    // Must follow the count down as well, or quads regained after a shrink would keep the zeros
    // that resize fills in.
    indexedQuads_ = count;

    const Vector4 uv = sprite != nullptr ? sprite->uvRect() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    // A particle's size is its width; the height follows the sprite, so a 64 by 32 picture gives
    // 0.5.
    const float aspect = sprite != nullptr && sprite->rect().width > 0.0f
                             ? sprite->rect().height / sprite->rect().width
                             : 1.0f;
    const float flutter = flutterRate * 2.0f * std::numbers::pi_v<float>;
    // World-space particles are stored in the world; the renderer applies the transform, so undo it.
    const bool world = simulationSpace == SimulationSpace::World;
    const Affine2D toLocal = world ? transform().LocalToWorld().Inverse() : Affine2D{};
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& p = particles_[i];
        const float t = p.age / p.lifetime;
        // The flip swings the width between a quarter and the whole, so a quad never vanishes
        // edge-on.
        const float halfWidth =
            0.5f * p.size * SizeAt(t) *
            (flutter != 0.0f ? 0.25f + 0.75f * std::fabs(std::cos(p.flutterPhase + p.age * flutter)) : 1.0f);
        const float halfHeight = 0.5f * p.size * SizeAt(t) * aspect;
        const float cosR = std::cos(p.rotation * kDegrees);
        const float sinR = std::sin(p.rotation * kDegrees);
        // The corners (-w, -h), (-w, h), (w, h), (w, -h), turned by the particle's rotation.
        const float cw = cosR * halfWidth, sw = sinR * halfWidth, ch = cosR * halfHeight,
                    sh = sinR * halfHeight;
        const Vector2 corners[4] = {
            {-cw + sh, -sw - ch}, {-cw - sh, -sw + ch}, {cw - sh, sw + ch}, {cw + sh, sw - ch}};
        const Color colour = p.color * ColorAt(t);
        Vector3* v = &mesh_.vertices[i * 4];
        for (int k = 0; k < 4; ++k) {
            const Vector3 point{p.position.x + corners[k].x, p.position.y + corners[k].y, 0.0f};
            v[k] = world ? toLocal.Apply(point) : point;
            mesh_.colors[i * 4 + static_cast<std::size_t>(k)] = colour;
        }
        Vector2* u = &mesh_.uv[i * 4];
        // Must keep the order of the corners above, or the picture would be turned or mirrored.
        u[0] = {uv.x, uv.y}, u[1] = {uv.x, uv.w}, u[2] = {uv.z, uv.w}, u[3] = {uv.z, uv.y};
    }
    // The lists were changed in place, often at the same address and size, so without this
    // Mesh::bounds could return the old box.
    mesh_.MarkChanged();
}

// Repeated calls between changes share one build. The pointer is to this system's own mesh, which
// the next build overwrites.
const Mesh* ParticleSystem::drawMesh() const {
    if (meshDirty_) {
        BuildMesh();
        meshDirty_ = false;
    }
    return &mesh_;
}
