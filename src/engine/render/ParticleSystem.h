// Particle effects: an emitter with a rate and bursts, particles with a lifetime, start ranges, gravity,
// drag, spin and colour and size over their life, drawn as textured quads in one mesh (one draw call).
// Particles live in a pool sized once; a frame allocates nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ParticleSystem : public Cloneable<ParticleSystem, RendererComponent> {
public:
    /// The message the system sends to every component of its object when it has stopped: emission
    /// over and the last particle gone (or cleared).
    static constexpr std::string_view kStoppedMessage = "OnParticleSystemStopped";

    enum class SimulationSpace { Local, World };
    enum class ShapeKind { Point, Circle, Box };

    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct Burst {
        /// Seconds into the emission cycle.
        float time = 0.0f;
        int count = 0;
        /// How many times it fires, interval seconds apart.
        int cycles = 1;
        float interval = 0.0f;
    };
    /// A colour that changes over a particle's life: keys at times 0..1, linear between them.
    struct ColorKey {
        float time = 0.0f;
        Color color = Color::white();
    };
    /// A multiplier that changes over a particle's life, keys at times 0..1.
    struct CurveKey {
        float time = 0.0f;
        float value = 1.0f;
    };

    // Emission.
    /// Seconds of one emission cycle.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    /// Particles alive at most; the pool is sized to it when the system plays.
    int maxParticles = 1000;

    // Where particles start and where they go.
    ShapeKind shape = ShapeKind::Point;
    /// Circle radius, or the box's half size, in units.
    Vector2 shapeSize{0.0f, 0.0f};
    /// Direction of travel in degrees (0 = right, 90 = up) and the spread around it.
    float direction = 90.0f;
    float spread = 0.0f;
    /// Circle only: travel outwards from the centre instead of along direction.
    bool radial = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Per particle at birth.
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{1.0f, 1.0f};
    Range startSize{0.1f, 0.1f};
    /// Degrees.
    Range startRotation{0.0f, 0.0f};
    /// Degrees per second.
    Range angularVelocity{0.0f, 0.0f};
    /// A random colour between the two (per channel mix by one draw)...
    Color startColorMin = Color::white();
    Color startColorMax = Color::white();
    /// ...or, when not empty, one of these.
    std::vector<Color> startColorPalette;

    // Over the particle's life.
    /// Units per second squared.
    Vector2 gravity{0.0f, 0.0f};
    /// Fraction of speed lost per second.
    float drag = 0.0f;
    std::vector<ColorKey> colorOverLifetime;
    std::vector<CurveKey> sizeOverLifetime;
    /// Turns per second of a paper-like flip (the quad's width swings with it); 0 = no flip.
    float flutterRate = 0.0f;
    /// Run on unscaled time (effects over a paused game).
    bool useUnscaledTime = false;

    /// The picture of one particle (null draws white squares); quads take its shape.
    std::shared_ptr<Sprite> sprite;
    /// Seeds this system's own generator (the global one stays untouched for seeded shuffles).
    void SetRandomSeed(std::uint32_t seed) { rng_ = seed != 0 ? seed : 1; }

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    /// Starts (or restarts) emitting from the beginning of the cycle.
    void Play();
    /// Stops emitting; live particles play out, then the stopped message goes out.
    void Stop();
    /// Removes every live particle (a stopped system then reports that it stopped).
    void Clear();
    /// Emits count particles now.
    void Emit(int count);
    /// Advances the system by dt seconds (Update calls it with the frame time).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current emission cycle.
    float time() const { return time_; }

    const Mesh* drawMesh() const override;

protected:
    void Awake() override;
    void Update() override;
    const Texture* ownTexture() const override {
        return sprite != nullptr ? sprite->texture().get() : nullptr;
    }

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        float size = 0.0f;
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
        float flutterPhase = 0.0f;
    };

    void Reserve();
    void Emit(int count, float backdate);
    void EmitOne(float backdate);
    void EmitForInterval(float from, float to);
    void Age(float dt);
    void ReportIfStopped();
    float Random01();
    float Draw(Range range) { return range.min + (range.max - range.min) * Random01(); }
    Color ColorAt(float t) const;
    float SizeAt(float t) const;
    void BuildMesh() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint32_t rng_;
    mutable Mesh mesh_;
    mutable bool meshDirty_ = true;
    mutable std::size_t indexedQuads_ = 0;
};
