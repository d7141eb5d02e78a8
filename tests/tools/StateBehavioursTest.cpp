// Behaviours on animator states: hiding, destroying (at once or after the state's length, the object or
// its parent), messages to every component, and the receivers of messages and of a particle effect's stop.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "support/GameHarness.h"
#include "tools/DeactivateOnEnter.h"
#include "tools/DeactivateOnExit.h"
#include "tools/DestroyOnAnimationEnd.h"
#include "tools/DestroyOnEnter.h"
#include "tools/DestroyOnExit.h"
#include "tools/MethodOnExit.h"
#include "tools/MethodOnMessage.h"
#include "tools/MethodOnStart.h"
#include "tools/ParticleSystemMethodOnStop.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// Notes when its object is destroyed.
class DestroyProbe : public Component {
public:
    // Keeps a reference to the caller's flag, so the result can still be read once the component
    // itself is gone.
    explicit DestroyProbe(bool& destroyed) : destroyed_(destroyed) {}

protected:
    void OnDestroy() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

// Shared setup for the tests: each builds its objects inactive, attaches what it needs, then
// activates the object to start the animator in Show.
class StateBehavioursTest : public ::testing::Test {
protected:
    /// An object under a parent with an animator of two states, "Show" (1.5 s) and "Idle", and a "next"
    /// trigger from Show to Idle.
    Animator* Animated(const char* name = "Popup") {
        parent = GameObject::Create("Parent");
        GameObject* object = GameObject::Create(name, &parent->transform());
        // Inactive until the test has added its behaviours and listeners; otherwise Show could be
        // entered before they are there to react.
        object->SetActive(false);
        // Cleared on every call because one test builds several objects in a row and both flags
        // are shared between them.
        objectGone = parentGone = false;
        object->AddComponent<DestroyProbe>(objectGone);
        parent->AddComponent<DestroyProbe>(parentGone);
        auto* animator = object->AddComponent<Animator>();
        animator->AddState("Show", 1.5f);
        animator->AddState("Idle");
        animator->AddTransition("Show", "Idle").WhenTrigger("next");
        return animator;
    }
    GameHarness harness;
    GameObject* parent = nullptr;
    bool objectGone = false;
    bool parentGone = false;
};

// The delay runs from entering Show and is not cancelled by the move to Idle. The steps add up to
// 0.5 + 0.9 = 1.4 s plus one frame, just short of the 1.5 s length, and the next 0.2 s carries the
// time past it.
TEST_F(StateBehavioursTest, DestroyOnAnimationEndWaitsTheStatesLengthEvenWhenTheStateIsLeftSooner) {
    Animator* animator = Animated();
    animator->FindState("Show")->AddBehaviour<DestroyOnAnimationEnd>();
    animator->gameObject().SetActive(true);
    harness.StepFor(0.5f);
    animator->SetTrigger("next");
    harness.Step();
    ASSERT_TRUE(animator->IsInState("Idle"));
    harness.StepFor(0.9f);
    EXPECT_FALSE(objectGone) << "1.4 s after entering";
    harness.StepFor(0.2f);
    EXPECT_TRUE(objectGone) << "gone 1.5 s after entering";
    EXPECT_FALSE(parentGone);
}

TEST_F(StateBehavioursTest, DestroyingBehavioursTakeTheirTargetAtOnceAndIgnoreOtherTargetValues) {
    struct Case {
        ScriptTargetType target;
        bool onExit;
        bool objectGone;
        bool parentGone;
    };
    // Each row gives the target, whether the behaviour acts on leaving, and which of the two
    // objects should be gone. Destroying the parent takes the animated child with it, so that row
    // expects both. The value 7 matches no handled target and must destroy nothing.
    const Case cases[] = {{ScriptTargetType::ThisObject, false, true, false},
                          {ScriptTargetType::Parent, false, true, true},
                          {ScriptTargetType::ThisObject, true, true, false},
                          {static_cast<ScriptTargetType>(7), false, false, false}};
    for (const Case& c : cases) {
        Animator* animator = Animated();
        if (c.onExit) {
            animator->FindState("Show")->AddBehaviour<DestroyOnExit>().scriptTargetType = c.target;
        } else {
            animator->FindState("Show")->AddBehaviour<DestroyOnEnter>().scriptTargetType = c.target;
        }
        animator->gameObject().SetActive(true);
        if (c.onExit) {
            // The exit cases first spend a frame in Show, which proves that entering alone
            // destroys nothing. The trigger is then set, and the shared step below makes the
            // transition.
            harness.Step();
            EXPECT_FALSE(objectGone) << "not before leaving";
            animator->SetTrigger("next");
        }
        harness.Step();
        const std::string what =
            std::to_string(static_cast<int>(c.target)) + (c.onExit ? " on exit" : " on enter");
        EXPECT_EQ(objectGone, c.objectGone) << what;
        EXPECT_EQ(parentGone, c.parentGone) << what;
        // Clears away what the case left alive. The extra step lets the old probes report their
        // destruction now, before the next Animated call resets the flags they write to.
        if (!parentGone) {
            GameObject::Destroy(parent);
            harness.Step();
        }
    }
}

TEST_F(StateBehavioursTest, DeactivatingBehavioursHideTheAnimatedObject) {
    Animator* onEnter = Animated("Enter");
    onEnter->FindState("Show")->AddBehaviour<DeactivateOnEnter>();
    onEnter->gameObject().SetActive(true);
    // Checked without a step in between: Show is entered during SetActive itself, so the object is
    // already hidden again when that call returns.
    EXPECT_FALSE(onEnter->gameObject().activeSelf());

    Animator* onExit = Animated("Exit");
    onExit->FindState("Show")->AddBehaviour<DeactivateOnExit>();
    onExit->gameObject().SetActive(true);
    // A frame spent in Show leaves the object visible; only the transition to Idle hides it.
    harness.Step();
    EXPECT_TRUE(onExit->gameObject().activeSelf());
    onExit->SetTrigger("next");
    harness.Step();
    EXPECT_FALSE(onExit->gameObject().activeSelf());
}

TEST_F(StateBehavioursTest, MessagesReachTheReceiverAndAreIgnoredWithoutOne) {
    Animator* silent = Animated("Silent");
    silent->FindState("Show")->AddBehaviour<MethodOnStart>();
    silent->gameObject().SetActive(true); // nobody listens: nothing happens, nothing breaks
    harness.Step();
    EXPECT_TRUE(silent->IsInState("Show"));

    Animator* animator = Animated("Listening");
    animator->FindState("Show")->AddBehaviour<MethodOnStart>();
    animator->FindState("Show")->AddBehaviour<MethodOnExit>();
    int calls = 0;
    // The listener is added before activation because the entering message is sent during
    // SetActive, as the count of 1 right after it shows.
    animator->gameObject().AddComponent<MethodOnMessage>()->onMessage.AddListener([&] { ++calls; });
    animator->gameObject().SetActive(true);
    EXPECT_EQ(calls, 1) << "on entering";
    animator->SetTrigger("next");
    harness.Step();
    EXPECT_EQ(calls, 2) << "on leaving";
}

// Follows an effect through two full runs and counts the stop callbacks, which should come once
// per run and not on every frame after the particles are gone.
TEST_F(StateBehavioursTest, ParticleEffectStopRunsTheActionListOncePerStop) {
    GameObject* object = GameObject::Create("Confetti");
    object->SetActive(false);
    auto* particles = object->AddComponent<ParticleSystem>();
    // With no continuous emission, the burst of 10 at the start is the only source. Its particles
    // live 0.5 s, so none is left after the first second.
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, 10}};
    particles->startLifetime = {0.5f, 0.5f};
    int stops = 0;
    object->AddComponent<ParticleSystemMethodOnStop>()->onStop.AddListener([&] { ++stops; });
    object->SetActive(true);
    harness.StepFor(1.0f);
    EXPECT_EQ(particles->particleCount(), 0);
    // The stop count is read only after 2.5 s in all, so the test does not fix the exact moment of
    // the callback, only that it came once.
    harness.StepFor(1.5f);
    EXPECT_EQ(stops, 1);
    // Playing again must arm the callback anew; the second run brings the total to 2.
    particles->Play();
    harness.StepFor(2.0f);
    EXPECT_EQ(stops, 2);
}

} // namespace
