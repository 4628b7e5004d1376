/*
 * Pins down the rules of the event bus: calling order, equality of listeners, and what happens
 * when listeners change the list, dispatch again, throw or lose their owner during its use. Named
 * listeners write to one shared journal, and the tests dispatch, then compare what Take returns.
 * Further tests cover EventTarget, which registers on the same bus for a component, and the
 * EventCounter helper. The bus is a singleton, so tests that loop over cases empty it before
 * registering again.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/EventTarget.h"
#include "core/UserEventType.h"
#include "core/CoreTest.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "support/EventCounter.h"

namespace {
using Orv::EventListener;
using Orv::EventManager;

// Differs from the enumeration values 6 and 1021 that are dispatched further down.
constexpr int kTag = 4242;

// A listener object whose handler journals its name and runs an optional reaction.
struct Named {
  std::string name;
  std::vector<std::string>* journal;
  std::function<void()> react;
  void On(int, const engine::EventData&) {
    // Written before the reaction runs, so the name is in the journal even if the reaction throws
    // or dispatches again.
    journal->push_back(name);
    if (react) react();
  }
  // Builds a new listener at each call. Two of them compare equal because object and handler are
  // the same, which is what lets a test remove a listener with a second L().
  EventListener L() { return engine::Bind(this, &Named::On); }
};

class EventBusTest : public yelvo::test::CoreTest {
 public:  // the tables of cases reach in

  EventManager& bus() { return EventManager::Instance(); }
  std::vector<std::string> journal;
  // All four point at the one journal, so it shows the order of calls across listeners.
  Named a{"A", &journal, {}}, b{"B", &journal, {}}, c{"C", &journal, {}}, d{"D", &journal, {}};
  void Dispatch() { bus().DispatchEvent(kTag); }
  // Empties the journal as well, so the next check sees just the calls made since this one.
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

// Many expectations below rest on this reversed order.
TEST_F(EventBusTest, CallsFromTheLastRegisteredToTheFirst) {
  bus().AddEventListener(kTag, a.L());
  bus().AddEventListener(kTag, b.L());
  bus().AddEventListener(kTag, c.L());
  Dispatch();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventBusTest, PayloadAndTagReachTheListener) {
  int seenTag = 0;
  std::string seen;
  bus().AddEventListener(kTag, EventListener::Forever(
                                   [&](int t, const engine::EventData& e) {
                                     seenTag = t;
                                     seen = e.ToString();
                                   },
                                   "payload"));
  bus().DispatchEvent(kTag, true);
  EXPECT_EQ(seenTag, kTag);
  // A bool payload prints with a capital letter.
  EXPECT_EQ(seen, "True");
}

TEST_F(EventBusTest, EqualListenersAreHeldOncePerTagAndIndependentlyAcrossTags) {
  bus().AddEventListener(kTag, a.L());
  bus().AddEventListener(kTag, a.L());  // built again from the same object and handler
  EXPECT_EQ(bus().ListenerCount(kTag), 1);
  // The same listener under a second tag is an entry of its own, so removing it from kTag below
  // leaves this one working.
  bus().AddEventListener(kTag + 1, a.L());
  Dispatch();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A"}));
  bus().RemoveEventListener(kTag, a.L());
  Dispatch();
  bus().DispatchEvent(kTag + 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(bus().HasList(kTag));  // an emptied list stays
}

TEST_F(EventBusTest, EmptyListenerAndUnknownTagsDoNothing) {
  bus().AddEventListener(kTag, EventListener());
  EXPECT_EQ(bus().ListenerCount(kTag), 0);
  bus().RemoveEventListener(777, a.L());
  bus().DispatchEvent(777);
  // Neither removing from nor dispatching to an unknown tag creates a list for it.
  EXPECT_FALSE(bus().HasList(777));
}

// Changes made by a listener during a dispatch. Registered A, B, C (called C, B, A); `who` reacts.
struct ChangeCase {
  const char* what;
  char who;
  std::function<void(EventBusTest&)> change;
  // The calls expected in the dispatch that makes the change, and in the one after it.
  std::vector<std::string> first, second;
};

// A listener removed before its turn is skipped in the running dispatch, and one added during it
// waits for the next. Removing a listener that has already run changes only the next dispatch.
TEST_F(EventBusTest, ListChangesDuringADispatch) {
  const std::vector<ChangeCase> cases = {
      {"B removes itself", 'B', [](EventBusTest& t) { t.bus().RemoveEventListener(kTag, t.b.L()); },
       {"C", "B", "A"}, {"C", "A"}},
      {"B removes the later C", 'B', [](EventBusTest& t) { t.bus().RemoveEventListener(kTag, t.c.L()); },
       {"C", "B", "A"}, {"B", "A"}},
      // The walk of the live list would call C a second time here; each listener runs at most once.
      {"C removes the earlier A", 'C', [](EventBusTest& t) { t.bus().RemoveEventListener(kTag, t.a.L()); },
       {"C", "B"}, {"C", "B"}},
      {"C removes both earlier ones", 'C',
       [](EventBusTest& t) {
         // C runs first, so A and B are both still waiting and neither may be called.
         t.bus().RemoveEventListener(kTag, t.a.L());
         t.bus().RemoveEventListener(kTag, t.b.L());
       },
       {"C"}, {"C"}},
      {"B adds D", 'B', [](EventBusTest& t) { t.bus().AddEventListener(kTag, t.d.L()); },
       {"C", "B", "A"}, {"D", "C", "B", "A"}},
      {"B removes and re-adds A", 'B',
       [](EventBusTest& t) {
         // The re-added A counts as new: it misses the running dispatch and moves to the end of
         // the list. The list is then B, C, A, which the next dispatch calls as A, C, B.
         t.bus().RemoveEventListener(kTag, t.a.L());
         t.bus().AddEventListener(kTag, t.a.L());
       },
       {"C", "B"}, {"A", "C", "B"}},
      {"C wipes the bus", 'C', [](EventBusTest& t) { t.bus().RemoveAllListener(); }, {"C"}, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    bus().RemoveAllListener();
    journal.clear();
    // Reactions from the previous case refer to locals of that loop pass, which no longer exist,
    // so they are dropped before anything is dispatched.
    for (Named* n : {&a, &b, &c, &d}) n->react = nullptr;
    Named* who = tc.who == 'A' ? &a : tc.who == 'B' ? &b : &c;
    bool once = false;
    who->react = [&] {
      // The change is made in the first dispatch only; the second one must show its lasting effect
      // without a further change.
      if (once) return;
      once = true;
      tc.change(*this);
    };
    bus().AddEventListener(kTag, a.L());
    bus().AddEventListener(kTag, b.L());
    bus().AddEventListener(kTag, c.L());
    Dispatch();
    EXPECT_EQ(Take(), tc.first);
    Dispatch();
    EXPECT_EQ(Take(), tc.second);
  }
}

// The outer dispatch calls C and B, B starts an inner one that calls C, B and A, and then the
// outer one goes on with its own A.
TEST_F(EventBusTest, NestedDispatchOfTheSameTagRunsToCompletionFirst) {
  bool nested = false;
  b.react = [&] {
    // Without this flag B would start a new dispatch at each call and recurse without end.
    if (nested) return;
    nested = true;
    Dispatch();
  };
  bus().AddEventListener(kTag, a.L());
  bus().AddEventListener(kTag, b.L());
  bus().AddEventListener(kTag, c.L());
  Dispatch();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C", "B", "C", "B", "A", "A"}));
}

// Both enumerations become plain integers on one bus, so a listener added by name hears a dispatch
// by number: UPDATE_TIMER is 1021 and UPDATE_ADITEM is 6.
TEST_F(EventBusTest, EnumerationTagsShareTheBus) {
  bus().AddEventListener(UserEventType::UPDATE_TIMER, a.L());
  bus().AddEventListener(CustomEvent::EventTypeVal::UPDATE_ADITEM, b.L());
  bus().DispatchEvent(1021);
  bus().DispatchEvent(6);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A", "B"}));
  bus().RemoveEventListener(UserEventType::UPDATE_TIMER, a.L());
  EXPECT_EQ(bus().ListenerCount(1021), 0);
  // These pin the numeric values, so that an enumerator inserted ahead of them cannot shift them
  // unnoticed.
  EXPECT_EQ(static_cast<int>(UserEventType::HOTPATCH_CHECK), 1142);
  EXPECT_EQ(static_cast<int>(CustomEvent::EventTypeVal::OnRefreshCookbookBubble), 115);
}

// A component that hears the bus through its EventTarget base.
class Hearer : public Orv::EventTarget {
 public:
  // Has to be set before the first dispatch, because the handlers use it without a check.
  std::vector<std::string>* journal = nullptr;
  void OnFirst(int, const engine::EventData&) { journal->push_back("first"); }
  void OnSecond(int, const engine::EventData&) { journal->push_back("second"); }
  void OnTick(float) { journal->push_back("tick"); }
};

// The bus itself would accept both handlers, since they differ. The target keeps one listener per
// tag and ignores the second, which is why removal needs only the tag.
TEST_F(EventBusTest, EventTargetKeepsItsFirstListenerPerTag) {
  auto& go = engine::GameObject::Create("hearer");
  auto& h = go.AddComponent<Hearer>();
  h.journal = &journal;
  h.AddEventListener(kTag, engine::Bind(&h, &Hearer::OnFirst));
  h.AddEventListener(kTag, engine::Bind(&h, &Hearer::OnSecond));
  Dispatch();
  EXPECT_EQ(Take(), (std::vector<std::string>{"first"}));
  h.RemoveEventListener(kTag);
  Dispatch();
  EXPECT_TRUE(Take().empty());
  h.RemoveEventListener(kTag);  // nothing left: nothing happens
}

TEST_F(EventBusTest, ClearRemovesTheTargetsListenersAndTimersOnly) {
  auto& go = engine::GameObject::Create("hearer");
  auto& h = go.AddComponent<Hearer>();
  h.journal = &journal;
  h.AddEventListener(kTag, engine::Bind(&h, &Hearer::OnFirst));
  h.Schedule(engine::Bind(&h, &Hearer::OnTick), 0, -1, -1);
  bus().AddEventListener(kTag, a.L());
  h.Clear();
  Dispatch();
  // A timer that survived Clear would write "tick" to the journal in these updates.
  Orv::TimeManager::Instance().Update(0.1f);
  Orv::TimeManager::Instance().Update(0.1f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A"}));
  EXPECT_FALSE(Orv::TimeManager::Instance().HasOwnerEntry(&h));
}

// The component is registered directly on the bus. After its object is destroyed the handler must
// not run, because it would touch a dead component, and the count shows that the dispatch also
// dropped the entry.
TEST_F(EventBusTest, ListenersOfADestroyedOwnerAreSkippedAndDropped) {
  auto& go = engine::GameObject::Create("hearer");
  auto& h = go.AddComponent<Hearer>();
  h.journal = &journal;
  bus().AddEventListener(kTag, engine::Bind(&h, &Hearer::OnFirst));
  bus().AddEventListener(kTag, a.L());
  engine::DestroyImmediate(&go);
  Dispatch();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(bus().ListenerCount(kTag), 1);
}

// The tests' event counter is made inside loops and helpers: one gone must leave no listener that
// would write into its freed memory at the next raising.
TEST_F(EventBusTest, ATestsEventCounterTakesItsListenerWithItWhenItGoes) {
  // If a round left its listener behind, the count in the next round would be 2 and not 1.
  for (int round = 0; round < 3; ++round) {
    yelvo::test::EventCounter counter(kTag);
    Dispatch();
    EXPECT_EQ(counter.count, 1) << "round " << round;
    EXPECT_EQ(bus().ListenerCount(kTag), 1);
  }
  EXPECT_EQ(bus().ListenerCount(kTag), 0);
  Dispatch();
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedWithItsEventAndTheOthersStillRun) {
  struct Case {
    const char* where;
    Named* thrower;  // listeners run C, B, A: C first, B in the middle, A last
  };
  const Case cases[] = {{"first", &c}, {"middle", &b}, {"last", &a}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.where);
    bus().RemoveAllListener();
    // Otherwise the thrower of the previous case would throw again and a second error would be
    // logged.
    for (Named* n : {&a, &b, &c}) n->react = nullptr;
    k.thrower->react = [] { throw std::runtime_error("listener broke"); };
    bus().AddEventListener(kTag, a.L());
    bus().AddEventListener(kTag, b.L());
    bus().AddEventListener(kTag, c.L());
    yelvo::test::ExpectErrors quiet;
    Dispatch();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C", "B", "A"}));
    // Checked before the second dispatch, which makes the listener throw and log once more.
    EXPECT_EQ(quiet.Count(), 1);
    EXPECT_NE(engine::Debug::LastError().find("listener broke"), std::string::npos);
    EXPECT_NE(engine::Debug::LastError().find(std::to_string(kTag)), std::string::npos) << "names the event";
    Dispatch();  // the thrower stays registered
    EXPECT_EQ(Take().size(), 3u);
  }
}

}  // namespace
