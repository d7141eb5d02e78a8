// Particle systems: counts over time for a burst and a rate, the cap, the stopped message once per stop,
// motion in local and world space, colour and size over life, and one draw call per emitter.
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// Counts the stopped messages its object receives.
class StopCounter : public Component {
public:
    int stops = 0;

protected:
    void OnMessage(std::string_view method) override {
        stops += method == ParticleSystem::kStoppedMessage ? 1 : 0;
    }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // Returns the system on an inactive object, so that a test can set its fields before
    // SetActive(true) starts it. The counter member points to the newest system's counter only.
    ParticleSystem* AddSystem(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false); // configured before it wakes and plays
        auto* system = object->AddComponent<ParticleSystem>();
        counter = object->AddComponent<StopCounter>();
        // With no continuous emission, particles come only from the bursts a test adds, unless it
        // sets a rate itself.
        system->rateOverTime = 0.0f;
        // A fixed seed makes the random values repeat from run to run.
        system->SetRandomSeed(7);
        return system;
    }
    void Run(float seconds) { harness.StepFor(seconds); }

    GameHarness harness;
    StopCounter* counter = nullptr;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheSystemReportsItStoppedOnce) {
    ParticleSystem* system = AddSystem("Burst");
    // Each burst is a time in seconds and a number of particles.
    system->bursts = {{0.0f, 50}, {0.5f, 20}};
    system->startLifetime = {0.8f, 0.8f};
    system->gameObject().SetActive(true);
    Run(1.0f / 60.0f);
    EXPECT_EQ(system->particleCount(), 50);
    Run(0.5f);
    EXPECT_EQ(system->particleCount(), 70) << "the second burst at half a second";
    Run(0.4f);
    // At about 0.92 s the 50 particles born at the start are past their 0.8 s, while the 20 born
    // at 0.5 s live until about 1.3 s.
    EXPECT_EQ(system->particleCount(), 20) << "the first burst has lived its 0.8 s";
    EXPECT_EQ(counter->stops, 0);
    Run(0.5f);
    EXPECT_EQ(system->particleCount(), 0);
    // Emission ended with the one-second cycle, but the system counts as playing until its last
    // particle is gone; only then is the message sent.
    EXPECT_FALSE(system->isPlaying());
    Run(1.0f);
    EXPECT_EQ(counter->stops, 1);

    system->Play();
    system->Emit(5);
    // Removing all particles does not stop a system that can still emit, so no message may follow.
    system->Clear();
    EXPECT_EQ(counter->stops, 1) << "still emitting";
    system->Stop();
    // No frame is run between Stop and this check, so the message has to be sent from within the
    // call.
    EXPECT_EQ(counter->stops, 2) << "stopped with nothing alive: at once";
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyForItsDurationAndLoopingKeepsASteadyCount) {
    ParticleSystem* once = AddSystem("Once");
    once->rateOverTime = 100.0f;
    // The lifetime exceeds the whole run, so nothing dies and the particle count equals the number
    // emitted: 100 x 0.5 = 50, then 100.
    once->startLifetime = {10.0f, 10.0f};
    once->gameObject().SetActive(true);
    Run(0.5f);
    EXPECT_NEAR(once->particleCount(), 50, 1);
    Run(1.5f);
    EXPECT_NEAR(once->particleCount(), 100, 1) << "emission ends with the one-second cycle";
    EXPECT_FALSE(once->isEmitting());

    ParticleSystem* looping = AddSystem("Loop");
    looping->rateOverTime = 100.0f;
    looping->looping = true;
    // In a steady state the count is the rate times the lifetime, 100 x 0.5 = 50. The cap is far
    // above that, and three seconds cover several cycles.
    looping->startLifetime = {0.5f, 0.5f};
    looping->maxParticles = 1000;
    looping->gameObject().SetActive(true);
    Run(3.0f);
    EXPECT_NEAR(looping->particleCount(), 50, 2);
    EXPECT_TRUE(looping->isEmitting());

    ParticleSystem* capped = AddSystem("Capped");
    capped->bursts = {{0.0f, 500}};
    // The burst asks for 500, but only as many particles as the cap allows are created.
    capped->maxParticles = 64;
    capped->startLifetime = {5.0f, 5.0f};
    capped->gameObject().SetActive(true);
    Run(0.1f);
    EXPECT_EQ(capped->particleCount(), 64);
}

TEST_F(ParticleSystemTest, ParticlesFallAndStayBehindInWorldSpaceButFollowInLocalSpace) {
    for (const auto space :
         {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        ParticleSystem* system = AddSystem("Fall");
        system->bursts = {{0.0f, 1}};
        // With no starting speed gravity alone moves the particle: half of -10 times one second
        // squared is -5. The tolerance of 0.2 leaves room for the error of moving in whole frames.
        system->startSpeed = {0.0f, 0.0f};
        system->startSize = {0.2f, 0.2f};
        system->startLifetime = {5.0f, 5.0f};
        system->gravity = {0.0f, -10.0f};
        system->simulationSpace = space;
        system->gameObject().SetActive(true);
        Run(1.0f);
        // The emitter moves after the particle was born and no frame follows, so bounds must use
        // the current position: in local space the centre goes along to 3, in world space it stays
        // at 0.
        system->transform().SetPosition({3.0f, 0.0f, 0.0f});
        const Bounds box = system->bounds();
        const float centreX = (box.min.x + box.max.x) * 0.5f;
        const float centreY = (box.min.y + box.max.y) * 0.5f;
        EXPECT_NEAR(centreY, -5.0f, 0.2f) << "half g t squared";
        EXPECT_NEAR(centreX, space == ParticleSystem::SimulationSpace::World ? 0.0f : 3.0f, 1e-3f);
        EXPECT_NEAR(box.max.x - box.min.x, 0.2f, 1e-4f);
        GameObject::Destroy(&system->gameObject());
        // The step lets the destruction finish, so the second pass does not run beside the first
        // system.
        harness.Step();
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirLifetimeKeys) {
    ParticleSystem* system = AddSystem("Fade");
    system->bursts = {{0.0f, 1}};
    system->startSpeed = {0.0f, 0.0f};
    system->startSize = {1.0f, 1.0f};
    system->startLifetime = {1.0f, 1.0f};
    // Equal lower and upper limits leave nothing to chance, so the expected colour is exact.
    system->startColorMin = system->startColorMax = {1.0f, 0.5f, 0.0f, 1.0f};
    // Key times are fractions of the lifetime, with values interpolated between them. Half way,
    // alpha is 0.5; the size keys reach 2 at exactly that point, which multiplies the start size
    // of 1.
    system->colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    system->sizeOverLifetime = {{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}};
    system->gameObject().SetActive(true);
    Run(0.5f);
    const Mesh& mesh = *system->drawMesh();
    // One living particle is one quad. Corners 0 and 2 are diagonal, so their distance in x is its
    // width.
    ASSERT_EQ(mesh.vertices.size(), 4U);
    EXPECT_NEAR(mesh.colors[0].a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mesh.colors[0].g, 0.5f);
    EXPECT_NEAR(mesh.vertices[2].x - mesh.vertices[0].x, 2.0f, 1e-4f) << "twice the start size at half life";
}

TEST_F(ParticleSystemTest, EachEmitterIsOneDrawCall) {
    HeadlessRenderer renderer;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* system = AddSystem("Emitter" + std::to_string(i));
        system->bursts = {{0.0f, 200}};
        system->startSpeed = {0.5f, 2.0f};
        system->spread = 360.0f;
        system->startLifetime = {2.0f, 2.0f};
        // Each emitter gets a texture of its own, so the batcher cannot merge them and three draw
        // calls are the least possible.
        system->sprite = Sprite::Create(std::make_shared<Texture>(8, 8, Color::white()));
        system->gameObject().SetActive(true);
    }
    // After 0.25 s all particles are still alive, because they last 2 s.
    Run(0.25f);
    renderer.RenderFrame(540, 960);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 3);
    for (const auto& draw : renderer.draws()) {
        // Six indices per particle, 1200 in all, show that the single call contains the whole
        // emitter.
        EXPECT_EQ(draw.batch.indexCount, 200U * 6U);
    }
}

} // namespace
