// Animator: default state on enable, leave-before-enter order, bool, trigger and end-of-state transitions.
#include "engine/ui/Animator.h"

#include "engine/ui/UITestScene.h"

#include <string>
#include <vector>

namespace {
/// Records enter/exit calls into a shared log, like the state behaviours scenes attach.
class Recorder : public StateBehaviour {
public:
    // Keeps a reference and not a copy, so the log has to live as long as the behaviour can still
    // be called.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        log_.push_back("behaviour enter " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
        log_.push_back("behaviour exit " + s.name);
    }

private:
    std::vector<std::string>& log_;
};

/// Hides the animated object when its state is entered.
class HideOnEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        // This switches the object off while its animator is still inside Advance, in the middle
        // of a transition.
        animator.gameObject().SetActive(false);
    }
};
} // namespace

// Builds a panel that closes in steps: Open goes to Closing once panel_down is true, and Closing
// goes to Hidden by itself after its half second. States write to one log through their callbacks
// and through a Recorder, so a test can read the order across both.
class AnimatorTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        panel = GameObject::Create("Settings Panel");
        animator = panel->AddComponent<Animator>();
        // Open is added first and is the default state. Closing alone has a length; the other two
        // have 0.
        for (const char* name : {"Open", "Closing", "Hidden"}) {
            AnimatorState& s = animator->AddState(name, std::string(name) == "Closing" ? 0.5f : 0.0f);
            // Capturing the pointer by value is enough, since the names are string literals and
            // outlive the loop.
            s.onEnter = [this, name](Animator&) { log.push_back(std::string("enter ") + name); };
            s.onExit = [this, name](Animator&) { log.push_back(std::string("exit ") + name); };
            s.AddBehaviour<Recorder>(log);
        }
        animator->AddTransition("Open", "Closing").WhenBool("panel_down", true);
        animator->AddTransition("Closing", "Hidden").AtEnd();
        animator->Advance(0.0f); // the first frame enters the default state
    }
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, LeavesTheOldStateBeforeEnteringTheNewOne) {
    // Entered the default state on its first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Open", "behaviour enter Open"}));
    log.clear();
    animator->Advance(1.0f);
    EXPECT_TRUE(animator->IsInState("Open")) << "nothing asked it to move";
    animator->SetBool("panel_down", true);
    animator->Advance(0.1f);
    // The old state is left completely before the new one is entered, and within each step the
    // callback runs ahead of the behaviour.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Open", "behaviour exit Open", "enter Closing",
                                             "behaviour enter Closing"}));
    // The 0.1 s was spent in Open. A transition on a condition starts its target at 0, unlike the
    // one at the end of a state, which carries time over.
    EXPECT_EQ(animator->currentState().time, 0.0f);
}

TEST_F(AnimatorTest, EndOfStateTransitionWaitsForTheLengthAndCarriesTheRest) {
    animator->FindState("Hidden")->AddBehaviour<HideOnEnter>();
    std::vector<float> progress;
    // The callback gets progress and not seconds: 0.3 / 0.5 = 0.6, and then 0.6 / 0.5 = 1.2, held
    // at 1.
    animator->FindState("Closing")->onUpdate = [&progress](Animator&, float t) { progress.push_back(t); };
    animator->SetBool("panel_down", true);
    // A step of zero is enough to take the transition. Closing is entered without an update in
    // this step, so progress ends up with two values and not three.
    animator->Advance(0.0f);
    ASSERT_TRUE(animator->IsInState("Closing"));
    animator->Advance(0.3f);
    EXPECT_TRUE(animator->IsInState("Closing"));
    // 0.3 + 0.3 = 0.6 passes the length of 0.5, and the 0.1 left over is already on Hidden's
    // clock.
    animator->Advance(0.3f);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_NEAR(animator->currentState().time, 0.1f, 1e-5f);
    EXPECT_FALSE(panel->activeSelf()) << "the closing animation switched the panel off at its end";
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NEAR(progress[0], 0.6f, 1e-5f);
    EXPECT_EQ(progress[1], 1.0f) << "update sees the clamped end before the state is left";

    // Showing the panel again starts over at the default state, through the engine's own updates.
    animator->SetBool("panel_down", false);
    panel->SetActive(true);
    // Switching the panel on is enough to return to Open, before a frame has run.
    EXPECT_TRUE(animator->IsInState("Open"));
    Frame();
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(AnimatorTest, TriggersAreUsedOnceAndAnyStateTransitionsDoNotRestartTheirTarget) {
    animator->AddAnyStateTransition("Hidden").WhenTrigger("hide");
    animator->AddTransition("Hidden", "Open").WhenTrigger("show");
    animator->SetTrigger("hide");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    log.clear();
    // The any-state transition now leads from Hidden to Hidden, so it must be passed over.
    animator->SetTrigger("hide");
    animator->Advance(0.1f);
    EXPECT_TRUE(log.empty()) << "already hidden: no exit and re-enter";
    animator->ResetTrigger("hide"); // an unused trigger waits; this one must not send it back
    animator->SetTrigger("show");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Open"));
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Open")) << "the show trigger was used up";
    // An unknown state name leaves the current state as it is.
    animator->Play("Nowhere");
    EXPECT_TRUE(animator->IsInState("Open"));
}
