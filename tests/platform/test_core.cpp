/*
 * Runs small object trees through whole engine frames and compares what their components logged,
 * or where they ended up, with an expected result. Recorder components append to one shared log,
 * g_calls, which the fixture empties after resetting the engine. A test builds objects, steps
 * Frame by a sixtieth of a second and then reads the log, a Ref or a transform. Steps between
 * frames matter, because Destroy takes effect only at the end of a later frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace {
std::vector<std::string> g_calls;

// The name is put together when the callback runs, so a callback that comes before id is set logs
// an empty prefix.
class Recorder : public Component {
public:
    std::string id;
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        g_calls.clear();
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frame() { Engine::RunFrame(1.0f / 60); }
};

// Needs an active object: the two newest log entries must be the Awake and OnEnable that
// AddComponent has just run, since those are overwritten by position.
Recorder* AddRecorder(GameObject* g, const std::string& id) {
    auto* r = g->AddComponent<Recorder>();
    r->id = id;  // Awake already ran with an empty id; rename the first entry
    g_calls.back() = id + ".OnEnable";
    g_calls[g_calls.size() - 2] = id + ".Awake";
    return r;
}
}  // namespace

TEST_F(CoreTest, LifecycleRunsInOrderAndDestroyIsDeferredToTheEndOfTheFrame) {
    auto* g = GameObject::Create("a");
    AddRecorder(g, "a");
    Frame();
    // Called between frames, so the second frame still runs Update and LateUpdate on the object
    // before OnDisable and OnDestroy close the log.
    Destroy(g);
    EXPECT_TRUE(g->IsAlive()) << "a deferred destroy keeps the object until the end of the frame";
    Frame();
    std::vector<std::string> want = {"a.Awake",  "a.OnEnable",   "a.Start",     "a.Update",   "a.LateUpdate",
                                     "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(CoreTest, WeakReferencesReadAsNoneAfterDestroyAndAcrossSceneLoads) {
    SceneManager::RegisterScene("One", [] { GameObject::Create("inScene"); });
    SceneManager::RegisterScene("Two", [] {});
    SceneManager::LoadScene("One");
    Frame();
    Ref<GameObject> inScene = GameObject::Find("inScene");
    auto* keeper = GameObject::Create("keeper");
    keeper->DontDestroyOnLoad();
    Ref<GameObject> kept = keeper;
    ASSERT_TRUE(inScene);
    // Destroyed without a frame in between, unlike the scene's own object, which goes with its
    // scene.
    auto* now = GameObject::Create("now");
    Ref<GameObject> nowRef = now;
    DestroyImmediate(now);
    EXPECT_FALSE(nowRef) << "destroy at once reads as none straight away";
    SceneManager::LoadScene("Two");
    Frame();
    EXPECT_FALSE(inScene);
    EXPECT_TRUE(kept);
}

TEST_F(CoreTest, DestroyAfterADelayCountsScaledTime) {
    auto* g = GameObject::Create("late");
    Ref<GameObject> r = g;
    // Half a second is 30 frames. After 29 the clock stands at 29/60, about 0.483, and the 60
    // stopped frames add nothing. The two frames at the end bring it to 31/60, so rounding at
    // exactly 30/60 cannot decide the result.
    Destroy(g, 0.5f);
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(r);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(r) << "no time passes at time scale 0";
    Time::SetTimeScale(1);
    Frame();
    Frame();
    EXPECT_FALSE(r);
}

TEST_F(CoreTest, HierarchyOrderAndSiblingIndex) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", root->transform());
    GameObject::Create("a1", a->transform());
    // Added to a before root on purpose: the expected list starts with root, so it follows the
    // hierarchy and not the order of adding. The object a1 has no Recorder and never shows up.
    a->AddComponent<Recorder>()->id = "a";
    root->AddComponent<Recorder>()->id = "root";
    b->AddComponent<Recorder>()->id = "b";
    auto order = [&] {
        std::string s;
        for (auto* r : root->GetComponentsInChildren<Recorder>()) s += r->id + " ";
        return s;
    };
    EXPECT_EQ(order(), "root a b ");
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(order(), "root b a ");
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // An inactive child is left out by default but keeps its place in the tree, so passing true
    // still counts three.
    b->SetActive(false);
    EXPECT_EQ(order(), "root a ");
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
}

TEST_F(CoreTest, TransformReportsWorldPoseThroughParents) {
    auto* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({1, 2, 0});
    p->transform()->SetLocalRotation(90);
    auto* c = GameObject::Create("c", p->transform());
    // The parent's quarter turn takes the local offset (1, 0) to (0, 1), and adding the parent's
    // (1, 2) gives the world position (1, 3).
    c->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(c->transform()->position().x, 1, 1e-5);
    EXPECT_NEAR(c->transform()->position().y, 3, 1e-5);
    c->transform()->SetLocalRotation(-30);
    EXPECT_NEAR(c->transform()->localRotation(), 330, 1e-4) << "rotation is reported in 0..360";
    EXPECT_NEAR(c->transform()->rotation(), 60, 1e-4);
    // The way back from world to local: (5, 5) less the parent's (1, 2) is (4, 3), and turning
    // that by -90 degrees gives (3, -4).
    c->transform()->SetPosition({5, 5, 0});
    EXPECT_NEAR(c->transform()->localPosition().x, 3, 1e-5);
    EXPECT_NEAR(c->transform()->localPosition().y, -4, 1e-5);
}

TEST_F(CoreTest, InstantiateWakesTheTreeOncePlaced) {
    Vector3 seen{};
    struct Probe : Component {
        Vector3* out;
        void Awake() override { *out = transform()->position(); }
    };
    Template t("Thing", [&](GameObject* root) {
        auto* child = GameObject::Create("child", root->transform());
        // The pointer is filled in only after AddComponent returns, so Awake must not run while
        // the template is still building. Were it called at once, as for a plain object, it would
        // write through an unset pointer.
        child->AddComponent<Probe>()->out = &seen;
    });
    auto* parent = GameObject::Create("parent");
    GameObject* g = Instantiate(t, {3, 4, 0}, 0, parent->transform());
    EXPECT_EQ(g->name, "Thing");
    EXPECT_EQ(g->transform()->parent(), parent->transform());
    EXPECT_NEAR(seen.x, 3, 1e-5) << "Awake sees the placed position";
    EXPECT_NEAR(seen.y, 4, 1e-5);
}

TEST_F(CoreTest, FindByTagSkipsInactiveObjects) {
    auto* a = GameObject::Create("a");
    a->tag = "GameController";
    auto* b = GameObject::Create("b");
    b->tag = "GameController";
    // The object made first is the one switched off, so finding b shows that it was passed over.
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("GameController"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("GameController").size(), 1u);
}

// The frame's passes skip components that have no Update or LateUpdate of their own; the rest keep the order
// they were added in, one that inherits its Update is still updated, one added by a Start starts in that same
// pass, and a destroyed one drops out for good.
TEST_F(CoreTest, UpdatePassesKeepTheOrderOfAddingAndSkipOnlyWhatHasNoUpdate) {
    struct Heir : Recorder {};
    struct LateOnly : Component {
        void Start() override {
            g_calls.push_back("b.Start");
            // The new component joins the end of the list, which is why d.Start comes after
            // c.Start although d was added before c started.
            AddRecorder(gameObject(), "d");
        }
        void LateUpdate() override { g_calls.push_back("b.LateUpdate"); }
    };
    auto* g = GameObject::Create("g");
    auto* a = g->AddComponent<Heir>();
    a->id = "a";
    g->AddComponent<LateOnly>();
    AddRecorder(g, "c");
    // Drops the Awake and OnEnable entries, among them those Heir logged with an empty id, so the
    // expected list can begin at Start.
    g_calls.clear();
    Frame();
    std::vector<std::string> want = {"a.Start",      "b.Start",      "d.Awake",     "d.OnEnable", "c.Start",
                                     "d.Start",      "a.Update",     "c.Update",    "d.Update",   "a.LateUpdate",
                                     "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"};
    EXPECT_EQ(g_calls, want);
    // Only the component is destroyed, not its object. The next frame still runs it before it
    // goes, so that frame's entries are thrown away.
    Destroy(a);
    Frame();
    g_calls.clear();
    Frame();  // a's memory is gone by now: the passes must not reach it
    want = {"c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"};
    EXPECT_EQ(g_calls, want);
}
