/*
 * Fixes the order in which component hooks run, from creation through frames to destruction, and
 * what happens when something fails or dies on the way. Probes write a line such as "p.Awake" into
 * one shared journal as their hooks run, and the tests compare that journal with the exact lines
 * expected after stepping frames. Because the journal is shared, it is emptied before each test
 * and again wherever earlier lines would get in the way. Other tests follow handles, callbacks,
 * messages and the scene entry through the same frames, with errors collected where they are
 * expected.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTest.h"
#include "Probe.h"
#include "engine/app/Application.h"
#include "engine/app/SceneEntry.h"

using namespace engine;
using yelvo::test::AddProbe;
using yelvo::test::EngineTest;
using yelvo::test::Journal;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    yelvo::test::RegisterProbe();
    Journal().clear();
  }
};

TEST_F(LifecycleTest, InstantiateRunsAwakeAndEnableDepthFirstOnActiveObjectsOnly) {
  // A template tree: P(p) ─ C1(c1), C2 inactive (c2) ─ G(g)
  auto tplOwned = GameObject::CreateDetached("P", false);
  // The reference has to be taken before the next line moves the owning pointer, which is null
  // afterwards.
  GameObject& tpl = *tplOwned;
  tpl.AttachAsChildOfNothing(std::move(tplOwned));
  AddProbe(tpl, "p");
  GameObject& c1 = GameObject::Create("C1", &tpl.transform());
  AddProbe(c1, "c1");
  GameObject& c2 = GameObject::Create("C2", &tpl.transform());
  AddProbe(c2, "c2");
  GameObject& g = GameObject::Create("G", &c2.transform());
  AddProbe(g, "g");
  c2.SetActive(false);
  EXPECT_TRUE(Journal().empty()) << "templates run no hooks";

  GameObject& clone = Instantiate(tpl);
  EXPECT_EQ(clone.name(), "P(Clone)");
  EXPECT_EQ(clone.Find("C1")->name(), "C1");
  // Each object finishes both Awake and OnEnable before its child begins. C2 is inactive, so
  // neither it nor G below it has a line.
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable"}));

  Journal().clear();
  Step();
  // Every Start of the frame comes before the first Update, so an Update may count on its
  // neighbours having started.
  EXPECT_EQ(Journal(), (Lines{"p.Start", "c1.Start", "p.Update", "c1.Update"}));

  Journal().clear();
  clone.Find("C2")->SetActive(true);  // the inactive child's Awake waited for its first activation
  EXPECT_EQ(Journal(), (Lines{"c2.Awake", "c2.OnEnable", "g.Awake", "g.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool spawned = false;
    void Update() override {
      // Update runs in both steps, and without this guard the second one would create another
      // object and add lines to the journal.
      if (spawned) return;
      spawned = true;
      GameObject& late = GameObject::Create("Late");
      // Adding a component to an active object runs Awake at once, before AddProbe has set the
      // label. Switching the object off first holds Awake back, so the journal reads "late.Awake".
      late.SetActive(false);
      AddProbe(late, "late");
      late.SetActive(true);
    }
  };
  GameObject& g = GameObject::Create("G");
  g.AddComponent<Spawner>();
  Step();
  // The new probe wakes inside the running frame but gets neither Start nor Update in it.
  EXPECT_EQ(Journal(), (Lines{"late.Awake", "late.OnEnable"}));
  Journal().clear();
  Step();
  EXPECT_EQ(Journal(), (Lines{"late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentStillAwakensButDoesNotUpdate) {
  GameObject& g = GameObject::Create("G");
  g.SetActive(false);
  auto& p = AddProbe(g, "p");
  // The component is switched off while its object is still inactive, so activation finds it
  // disabled: Awake runs, and OnEnable and Start wait until it is enabled.
  p.set_enabled(false);
  g.SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"p.Awake"}));
  Step();
  EXPECT_EQ(Journal(), (Lines{"p.Awake"}));
  p.set_enabled(true);
  Step();
  EXPECT_EQ(Journal(), (Lines{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyTimings) {
  struct Case {
    const char* name;
    int mode;  // 0 deferred, 1 immediate, 2 delayed 0.25 s
    bool aliveRightAfter;
    // At 0.1 s a frame a delay of 0.25 s has not run out after two frames (0.2 s) but has after
    // three (0.3 s). A deferred destroy takes effect within the next frame stepped.
    int framesUntilGone;  // frames stepped at 0.1 s until the handle is null
  } cases[] = {{"deferred", 0, true, 1}, {"immediate", 1, false, 0}, {"delayed", 2, true, 3}};
  for (const Case& c : cases) {
    GameObject& g = GameObject::Create(c.name);
    GameObject& child = GameObject::Create("child", &g.transform());
    auto& p = AddProbe(child, "p");
    // Handles are used because the plain references g and p dangle once the objects are gone,
    // while a handle can still be asked.
    Handle<GameObject> hg(&g);
    Handle<yelvo::test::Probe> hp(&p);
    if (c.mode == 0) Destroy(&g);
    if (c.mode == 1) DestroyImmediate(&g);
    if (c.mode == 2) Destroy(&g, 0.25f);
    EXPECT_EQ(static_cast<bool>(hg), c.aliveRightAfter) << c.name;
    int frames = 0;
    // The bound of 10 makes an object that never dies fail the count below instead of looping
    // forever.
    while (hg && frames < 10) {
      Step(1, 0.1f);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilGone) << c.name;
    EXPECT_FALSE(hp) << c.name << ": children go with their parent";
  }
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyHooks) {
  GameObject& g = GameObject::Create("G");
  AddProbe(g, "p");
  // The object is active, so adding the probe has already written Awake and OnEnable lines; they
  // are dropped to leave just the teardown.
  Journal().clear();
  DestroyImmediate(&g);
  EXPECT_EQ(Journal(), (Lines{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DeadHandleThrowsMissingReferenceThatTheFrameCatches) {
  GameObject& g = GameObject::Create("G");
  Handle<GameObject> h(&g);
  DestroyImmediate(&g);
  EXPECT_FALSE(h);
  EXPECT_EQ(h.Get(), nullptr);
  // A dead handle can be tested or read with Get without harm, but going through the arrow throws.
  EXPECT_THROW(h->name(), MissingReference);

  struct UsesDead : Component {
    Handle<GameObject> target;
    int updates = 0;
    void Update() override {
      // Counted before the throw, so the total shows that the component is still updated after it
      // has failed.
      ++updates;
      (void)target->name();  // throws every frame
    }
  };
  GameObject& user = GameObject::Create("User");
  auto& u = user.AddComponent<UsesDead>();
  u.target = h;
  yelvo::test::ExpectErrors quiet;
  Step(3);
  EXPECT_EQ(u.updates, 3) << "the frame goes on after the caught error";
  EXPECT_EQ(quiet.Count(), 3);
}

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopOthers) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject& g = GameObject::Create("G");
  // The thrower is added before the probe, so its Update comes first and the probe's line proves
  // that the frame went on.
  g.AddComponent<Thrower>();
  AddProbe(g, "after");
  yelvo::test::ExpectErrors quiet;
  Step();
  EXPECT_EQ(Journal().back(), "after.Update");
  EXPECT_NE(Debug::LastError().find("boom"), std::string::npos);
  EXPECT_NE(Debug::LastError().find("G"), std::string::npos) << "the log names the origin";
}

TEST_F(LifecycleTest, CallbackOfDestroyedOwnerIsSkipped) {
  GameObject& g = GameObject::Create("G");
  auto& p = AddProbe(g, "p");
  Action direct = Bind(&p, &yelvo::test::Probe::Poke);
  // The lambda holds a reference to p, which is valid only while p lives. Naming p as the owner is
  // what keeps the lambda from running after p is destroyed.
  Action lambda = Action::Owned(&p, "poke", [&p] { p.Poke(); });
  EXPECT_TRUE(direct.TryInvoke());
  EXPECT_TRUE(lambda.TryInvoke());
  EXPECT_EQ(p.hits, 2);
  // Binding again gives an equal callback, so lists can remove it by naming it.
  EXPECT_EQ(direct, Bind(&p, &yelvo::test::Probe::Poke));
  // The two do the same thing to the same probe, but a lambda with a key does not equal a bound
  // method, so a list cannot remove one by naming the other.
  EXPECT_FALSE(direct == lambda);
  DestroyImmediate(&g);
  EXPECT_FALSE(direct.TryInvoke());
  EXPECT_FALSE(lambda.TryInvoke());
  int n = 0;
  // A callback made with Forever has no owner whose death could silence it, so what it captures
  // must outlive it.
  EXPECT_TRUE(Action::Forever([&n] { ++n; }).TryInvoke());
  EXPECT_EQ(n, 1);
}

TEST_F(LifecycleTest, MessagesReachRegisteredMethodsByName) {
  GameObject& g = GameObject::Create("G");
  auto& p = AddProbe(g, "p");
  GameObject& child = GameObject::Create("C", &g.transform());
  auto& q = AddProbe(child, "q");
  g.SendMessage("PokeWith", EventData(5));
  // SendMessage stays on the object itself, so the child's probe is untouched. BroadcastMessage
  // also goes down: p rises from 5 to 6 and q from 0 to 1.
  EXPECT_EQ(p.hits, 5);
  EXPECT_EQ(q.hits, 0);
  g.BroadcastMessage("Poke", {});
  EXPECT_EQ(p.hits, 6);
  EXPECT_EQ(q.hits, 1);
  yelvo::test::ExpectErrors quiet;
  // The last argument asks for an error when nothing on the object answers to the name.
  g.SendMessage("NoSuchMethod", {}, true);
  EXPECT_EQ(quiet.Count(), 1);
}

TEST_F(LifecycleTest, SceneEntryStartsThenTicksEveryFrameAndHearsPause) {
  struct Entry : SceneEntry {
    std::vector<std::string> calls;
    void OnSceneStart() override { calls.push_back("start"); }
    // Half a millisecond is added before the cut to int, so 0.02f reads as 20 even if the product
    // falls just below it.
    void OnFrame(float dt) override { calls.push_back("frame " + std::to_string(static_cast<int>(dt * 1000 + 0.5f))); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
  };
  auto& e = GameObject::Create("Main").AddComponent<Entry>();
  Application::Get().SetSceneEntry(&e);
  Step(2, 0.02f);
  Application::Get().Pause(true);
  // Pausing while already paused is not reported again, so the calls below hold a single "pause".
  Application::Get().Pause(true);
  Application::Get().Pause(false);
  EXPECT_EQ(e.calls, (Lines{"start", "frame 20", "frame 20", "pause", "resume"}));
}

}  // namespace

// Most components of a screen (images, texts) have neither Update nor LateUpdate: the runtime finds that
// on their first frame and drops them from its list, while every component with either hook keeps
// getting it, in the order the components were enabled, also after the list is swept.
TEST_F(LifecycleTest, ComponentsWithoutFrameHooksLeaveTheListAndTheOthersKeepTheirOrder) {
  struct Still : Component {
    void Start() override { Journal().push_back("still.Start"); }
    void OnEnable() override { Journal().push_back("still.OnEnable"); }
  };
  struct LateOnly : Component {
    std::string label;
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
  };
  GameObject& g = GameObject::Create("G");
  std::vector<Still*> still;
  // A hundred hookless components stand before the first probe and another hundred before the
  // second, so dropping them has to close gaps both ahead of and between those that stay.
  for (int i = 0; i < 100; ++i) still.push_back(&g.AddComponent<Still>());
  AddProbe(g, "a");
  g.AddComponent<LateOnly>().label = "l";
  for (int i = 0; i < 100; ++i) still.push_back(&g.AddComponent<Still>());
  AddProbe(g, "b");
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    // Also removes the OnEnable lines written while the components were being added, so the first
    // frame begins with the Starts.
    Journal().clear();
    Step();
    Lines expected;
    if (frame == 0) {
      expected = Lines(100, "still.Start");
      expected.push_back("a.Start");
      expected.insert(expected.end(), 100, "still.Start");
      expected.push_back("b.Start");
    }
    // The late component was enabled between a and b, but its line follows b's, since LateUpdate
    // runs after every Update.
    expected.insert(expected.end(), {"a.Update", "b.Update", "l.LateUpdate"});
    EXPECT_EQ(Journal(), expected);
  }
  // A swept component still hears being switched off and on, and is not listed twice.
  Journal().clear();
  // Switching off leaves no line because this component has no OnDisable. Switching on gives one
  // OnEnable and no second Start.
  still.front()->set_enabled(false);
  still.front()->set_enabled(true);
  AddProbe(g, "c");  // named after its Awake and OnEnable
  Step();
  EXPECT_EQ(Journal(), (Lines{"still.OnEnable", "probe.Awake", "probe.OnEnable", "c.Start", "a.Update", "b.Update",
                              "c.Update", "l.LateUpdate"}));
}
