// Scene objects: lifecycle order, activation, destruction, cloning and survival across loads.
#include "engine/core/Scene.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Checks when scene objects and their components get lifecycle calls, and what survives
// destruction, cloning and scene loads. Recorder components append "tag:event" strings to this
// shared list, and the tests compare its contents or its tail. Time moves only through
// harness.Step(), which runs the deferred work: Start, Update, removal of destroyed objects and
// queued scene loads.
std::vector<std::string> g_events;

// Tagged "a", it logs "a:Awake", "a:OnEnable" and so on. Updates are counted instead of logged, so
// stepping frames does not push lifecycle events away from the end of the list. A clone copies the
// tag, so its events read like the original's.
class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    std::string tag_;
    int updates = 0;

protected:
    void Awake() override { g_events.push_back(tag_ + ":Awake"); }
    void OnEnable() override { g_events.push_back(tag_ + ":OnEnable"); }
    void OnDisable() override { g_events.push_back(tag_ + ":OnDisable"); }
    void Start() override { g_events.push_back(tag_ + ":Start"); }
    void Update() override { ++updates; }
    void OnDestroy() override { g_events.push_back(tag_ + ":OnDestroy"); }
    void OnMessage(std::string_view method) override { g_events.push_back(tag_ + ":" + std::string(method)); }
};

class SceneTest : public ::testing::Test {
protected:
    // The list is global and outlives each test, so whatever an earlier test logged has to be
    // dropped first.
    void SetUp() override { g_events.clear(); }
    GameHarness harness;
};
} // namespace

TEST_F(SceneTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // On an active object AddComponent runs Awake and OnEnable before it returns, while Start
    // waits for the next step.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    harness.Step();
    EXPECT_EQ(g_events.back(), "a:Start");
    // Start and the first Update fall in the same step, so the count is already 1.
    EXPECT_EQ(r->updates, 1);
    harness.Step();
    EXPECT_EQ(r->updates, 2);
    // Destroy only marks the object; the pointer stays usable until the step below removes it.
    GameObject::Destroy(go);
    EXPECT_EQ(SceneManager::ActiveScene().objectCount(), 1u) << "destruction waits for the end of the frame";
    EXPECT_TRUE(go->isDestroyed());
    harness.Step();
    EXPECT_EQ(SceneManager::ActiveScene().Find("A"), nullptr);
    // OnDisable comes directly before OnDestroy, so they are the last two entries.
    EXPECT_EQ(g_events[g_events.size() - 2], "a:OnDisable");
    EXPECT_EQ(g_events.back(), "a:OnDestroy");
}

TEST_F(SceneTest, InactiveObjectsDeferAwakeAndSkipUpdates) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    // Only the parent is switched off. The child's own flag stays on, but it is inactive in the
    // hierarchy, so its component is not awoken until the parent returns.
    parent->SetActive(false);
    auto* r = child->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_events.empty());
    harness.Step();
    EXPECT_EQ(r->updates, 0);
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    // Awake has already run, so this deactivation brings OnDisable.
    EXPECT_EQ(g_events.back(), "c:OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(SceneTest, DisabledComponentGetsNoUpdate) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    harness.Step();
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    harness.Step();
    EXPECT_EQ(r->updates, 1);
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildrenAndDetachesFromGrandparent) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    leaf->AddComponent<Recorder>("leaf");
    // The leaf goes with its parent, leaving one object out of three, and the root must lose the
    // destroyed child from its list.
    GameObject::Destroy(mid);
    harness.Step();
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_EQ(SceneManager::ActiveScene().objectCount(), 1u);
    EXPECT_EQ(g_events.back(), "leaf:OnDestroy");
}

TEST_F(SceneTest, InstantiateClonesHierarchyAndComponents) {
    GameObject* tpl = GameObject::Create("Piece");
    tpl->transform().SetLocalPosition({1, 2, 3});
    GameObject* child = GameObject::Create("Shadow", &tpl->transform());
    child->AddComponent<Recorder>("tpl");
    tpl->SetActive(false);
    // The recorder was added while the template was active and has logged events since; clearing
    // them lets the later check for an empty list speak for the clone alone.
    g_events.clear();

    GameObject* copy = GameObject::Instantiate(*tpl);
    EXPECT_NE(copy, tpl);
    // The clone takes over the template's inactive flag, which is why nothing in it wakes until
    // SetActive(true).
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    Transform* copiedChild = copy->transform().Find("Shadow");
    ASSERT_NE(copiedChild, nullptr);
    auto* r = copiedChild->gameObject().GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, child->GetComponent<Recorder>());
    EXPECT_EQ(r->tag_, "tpl");
    EXPECT_TRUE(g_events.empty()) << "an inactive clone is not awoken";
    copy->SetActive(true);
    EXPECT_EQ(g_events.front(), "tpl:Awake");
}

TEST_F(SceneTest, SurvivorsOutliveSceneLoadsOthersDie) {
    // Filled in when the scene's builder runs, not when it is registered, so it is null until
    // "First" is loaded.
    GameObject* keeper = nullptr;
    SceneManager::Register("First", [&](Scene&) {
        keeper = GameObject::Create("Manager");
        keeper->AddComponent<Recorder>("keeper");
        GameObject::DontDestroyOnLoad(keeper);
        GameObject::Create("Gate")->AddComponent<Recorder>("gate");
    });
    SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
    SceneManager::LoadSceneImmediately("First");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "First");
    ASSERT_NE(SceneManager::ActiveScene().Find("Gate"), nullptr);

    // LoadScene only queues the change, unlike LoadSceneImmediately, so the old scene is still
    // active on the next line.
    SceneManager::LoadScene("MainMenu");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "First") << "the load happens at the end of the frame";
    harness.Step();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_EQ(SceneManager::ActiveScene().Find("Gate"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene().Find("Menu"), nullptr);
    // The same object, not a copy, is now held by the persistent scene.
    EXPECT_EQ(SceneManager::PersistentScene().Find("Manager"), keeper);
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "gate:OnDestroy"), g_events.end());
    EXPECT_EQ(std::find(g_events.begin(), g_events.end(), "keeper:OnDestroy"), g_events.end());
    // The load comes at the end of the frame, after the clock has moved, so the time since it is
    // still zero.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

TEST_F(SceneTest, UnknownSceneKeepsTheCurrentOne) {
    SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("Menu"); });
    SceneManager::LoadSceneImmediately("MainMenu");
    // No builder is registered under this name; the load must leave both the active scene and its
    // objects alone.
    SceneManager::LoadSceneImmediately("Nowhere");
    EXPECT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_NE(SceneManager::ActiveScene().Find("Menu"), nullptr);
}

TEST_F(SceneTest, SendMessageReachesEveryComponentOfTheObject) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("one");
    go->AddComponent<Recorder>("two");
    // Drops the Awake and OnEnable entries so that only the messages remain, in the order the
    // components were added.
    g_events.clear();
    go->SendMessage("MessageMethod");
    EXPECT_EQ(g_events, (std::vector<std::string>{"one:MessageMethod", "two:MessageMethod"}));
}

TEST_F(SceneTest, DelayedCallsOwnedByADestroyedComponentAreDropped) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    int ran = 0;
    // The third argument is the owner, whose destruction cancels the call. The ownerless call
    // below adds 10, so a total of 11 would show that the dropped one ran too.
    DelayedCalls::Invoke([&] { ++ran; }, 0.05f, r);
    DelayedCalls::Invoke([&] { ran += 10; }, 0.05f);
    GameObject::Destroy(go);
    harness.Step(10);
    EXPECT_EQ(ran, 10);
}
