// The road of a slot build on the fixture's towns: the build start with and without a timer, the first
// free skin, the reveal or the skin chooser, the build timer and its button, the skin buttons, the quick
// build pop-up's prices and close paths, and the area pop-up after a story.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <functional>
#include <set>
#include <utility>

#include "core/CmdSequence.h"
#include "core/ConditionCtrl.h"
#include "core/GameConst.h"
#include "engine/ui/CanvasGroup.h"
#include "tasks/taskline/TownTaskModel.h"
#include "core/CustomEvent.h"
#include "engine/base/Singleton.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "engine/ui/Text.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "story/VxStoryEngine.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/Glinting.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "story/tutorial/GuideManager.h"
#include "home/BackBtnViewLogic.h"
#include "home/MainPopManager.h"
#include "support/OpenView.h"
#include "town/AreaCompleteLogic.h"
#include "town/CosplayBuildInfo.h"
#include "town/PolygonTouchMrg.h"
#include "town/QuickBuildViewLogic.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/SlotCosplayBtnTouch.h"
#include "town/TownCamera.h"
#include "town/TownMapTest.h"
#include "town/TownSlotHandles.h"
#include "ui/SpriteNumberLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// Listeners and the Events recorder take event ids as plain ints, so the enum value is cast once
// here.
constexpr int kUnlock = static_cast<int>(UserEventType::SLOT_UNLOCK_COMPLETE);

// Two clocks are driven apart from each other: PassSeconds shifts the game's time through
// adjustTime, Tick runs frames. A count-down test needs both, the shift first and then enough
// frames for the timer to notice it. Cases that share one test call Fresh between them, so that no
// save or time shift of one case reaches the next.
class TownSlotBuildTest : public TownMapTest {
 protected:
  // The build timer's prefabs, clips and digit font come from the real pack, so a change to those
  // layouts is tested here too. The base fixture is set up before anything is copied or laid out.
  void SetUp() override {
    TownMapTest::SetUp();
    for (const char* rel : {"Prefab/Town/CosplayBuildInfo.json", "Prefab/Town/CosplayPosImage.json",
                            "Anim/Town/build_btn_time_in.json", "Anim/Town/build_btn_finish_in.json",
                            "Anim/Town/build_btn_finish_idle.json", "Anim/Town/build_btn_finish_tap.json",
                            "Prefab/SpriteNumber/FontSpriteNum.json"})
      CopyFromPack(rel);
    Layout("r2_cafe_2_2", Look("r2_cafe_2", true));
  }
  // These are statics and singletons that outlive a test. Without the reset the next test would
  // start with a shifted clock, a free quick build, a disabled slot or a chooser record it did not
  // cause. They are cleared before the base fixture takes the town down.
  void TearDown() override {
    TownSlotManager::townClearOffer = nullptr;
    CosplayChoseViewLogic::lastData.reset();
    Orv::TimeManager::adjustTime = 0;
    GuideManager::Instance().QuickBuideFree = false;
    GuideManager::Instance().DisableSlotId = 0;
    GuideManager::Instance().playCmd.reset();
    TownMapTest::TearDown();
  }
  // ASSERT_TRUE leaves just this helper when the file can't be read: the failure is reported with
  // the path, nothing is written, and the calling SetUp or test goes on.
  void CopyFromPack(const std::string& rel) {
    std::string text;
    ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
    Write(rel, text);
  }
  // Skin rows of slot 2001 (consume type, isShowNoOwn) before the tables load.
  void CafeSkins(const std::vector<std::pair<int, int>>& rows) {
    // The list opens with a row of slot 2002, so each following row can start with a comma and an
    // empty `rows` still gives valid JSON. Skin ids count from 1 in the order given: {{1,1},{3,1}}
    // becomes skin 1 with consume type 1 and skin 2 with consume type 3. Call it before Fresh,
    // which has the tables read again.
    std::string out = R"({"id":1,"slotID":2002})";
    for (size_t i = 0; i < rows.size(); ++i)
      out += ",{\"id\":" + std::to_string(i + 1) + ",\"slotID\":2001,\"consumeType\":" + std::to_string(rows[i].first) +
             ",\"isShowNoOwn\":" + std::to_string(rows[i].second) + "}";
    StoryTable("Cosplay2", out);
  }
  // Joins the keys of the slot's saved commands with commas. An empty string means either a slot
  // without a record or a record without commands, so tests that care about the difference check
  // GetSlotVOById as well.
  std::string SavedKeys(int slot) {
    std::string out;
    if (const TownSlotVO* vo = Town().GetSlotVOById(slot))
      for (const auto& p : vo->cmdData) out += (out.empty() ? "" : ",") + p.key;
    return out;
  }
  // The names of the objects directly under the slot's anchor, in child order. The slot must have
  // an anchor on the loaded map. Inactive children are listed too.
  std::vector<std::string> Children(int slot) {
    std::vector<std::string> out;
    for (const auto& c : Slots().GetSlotTransformBySlotID(slot)->children()) out.push_back(c->name());
    return out;
  }
  // The story manager's town camera, standing at `at`; slot focus moves it.
  static TownCamera& AddTownCamera(engine::Vector3 at) {
    engine::GameObject& camObj = engine::GameObject::Create("town_camera");
    engine::Camera& camera = camObj.AddComponent<engine::Camera>();
    // The camera's size equals the base size set below, so the zoom factor is 1 and slot buttons
    // keep their plain scale.
    camera.orthographicSize = 4.0f;
    TownCamera& townCam = camObj.AddComponent<TownCamera>();
    townCam.orthographicSizeBase = 4.0f;
    VxStoryManager::Instance().m_townCamera = &camObj;
    VxStoryManager::Instance().mCamera = &camera;
    camObj.transform().set_position(at);
    return townCam;
  }
  // The distance on the map plane. z is left out, because a camera and a slot differ there without
  // being apart on the map.
  static float Apart(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // Each step advances the game's time before the application's frame, so components that update
  // in that frame see the new time. With the default step Tick(12) is 1.2 seconds of frames.
  static void Tick(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  // A new start: nothing saved, the map built again.
  void Fresh() {
    // The save has to be empty before Build, which reads it: a slot saved by the case before would
    // come back with its old status and commands.
    engine::PlayerPrefs::DeleteAll();
    engine::Singleton<StoryDataManager>::Destroy();  // the skin tables are read again
    Orv::TimeManager::adjustTime = 0;
    Build(2);
  }
  // Moves the clock without running a frame. Nothing reacts until the next Tick, so a test can
  // choose how much time is gone when the timer looks again.
  static void PassSeconds(int64_t s) { Orv::TimeManager::adjustTime += s; }
  // Finds the timer by its object name under the slot's anchor. Null means that none was made or
  // that it has been destroyed, which is how the tests check that a finished timer is gone.
  CosplayBuildInfo* Timer(int slot) {
    for (const auto& c : Slots().GetSlotTransformBySlotID(slot)->children())
      if (c->name() == "CosplayBuildInfo") return c->GetComponent<CosplayBuildInfo>();
    return nullptr;
  }
};

// The payloads of SLOT_UNLOCK_COMPLETE: "slot <id>" for the bare slot id, "record <task>,<slot>,<source>".
struct UnlockEvents {
  UnlockEvents() {
    Orv::EventManager::Instance().AddEventListener(
        kUnlock, Orv::EventListener::Forever(
                     [this](int, const engine::EventData& d) {
                       // The record form is tried first. A payload that does not convert to it is
                       // read as the bare slot id, so the prefix of the text tells which of the
                       // two forms was sent.
                       if (auto r = UnLockSlotCompleteData::FromEventData(d))
                         seen.push_back("record " + std::to_string(r->TaskId) + "," + std::to_string(r->SlotId) + "," +
                                        std::to_string(static_cast<int>(r->openSource)));
                       else
                         seen.push_back("slot " + std::to_string(d.AsInt()));
                     },
                     "TownSlotBuildTest.UnlockEvents"));
  }
  std::vector<std::string> seen;
};

// With no time to wait, BuildSlotLogic saves the free skin at once and fills the completion record
// without sending the event. With a timer it saves the scaffold and sends the bare slot id. A slot
// without a record also sends the bare id, so whoever waits for the unlock is not left hanging.
TEST_F(TownSlotBuildTest, StartingABuild) {
  struct Case {
    const char* name;
    std::optional<int> timer;  // none: the task is not received
    int slot;
    // The answer of the townClearOffer hook. True means the clearing takes the build over, and
    // then neither a status, a command nor an event may come from BuildSlotLogic.
    bool clearingTakesIt;
    SlotBuildStatus status;
    const char* keys;
    std::vector<std::string> events;
    // The task id expected in unLockSlotCompleteData afterwards: 7 when the record is filled for a
    // later reveal, -1 on the ways that send the bare slot id, and -5, the marker set before the
    // call, when the record must stay untouched.
    int recordTask;
  };
  const Case cases[] = {
      {"no timer", 0, 2001, false, SlotBuildStatus::SBS_COSPLAYED, "r2_cafe_1", {}, 7},
      {"task not received", std::nullopt, 2001, false, SlotBuildStatus::SBS_COSPLAYED, "r2_cafe_1", {}, 7},
      {"timer", 60, 2001, false, SlotBuildStatus::SBS_BUILDING, "r2_cafe_scaffold", {"slot 2001"}, -1},
      {"no record", 0, 2777, false, SlotBuildStatus::SBS_UNBUILD, "", {"slot 2777"}, -1},
      {"taken by the clearing", 60, 2001, true, SlotBuildStatus::SBS_UNBUILD, "", {}, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // An empty map leaves task 7 out of the received tasks, which is a different road from a
    // received task with a timer of 0, though both have to end with the free skin.
    ReceiveTasksWithTimers(c.timer ? std::map<int, int>{{7, *c.timer}} : std::map<int, int>{});
    TownSlotManager::townClearOffer = [&](int, int, bool) { return c.clearingTakesIt; };
    // -5 is a value that no case produces itself, so a record the build did not touch can be told
    // from one it reset to -1.
    Slots().unLockSlotCompleteData.SetValue(-5, -5, BuildSlotOpenSource::DEFAULT);
    UnlockEvents events;
    Slots().BuildSlotLogic(c.slot, 7, BuildSlotOpenSource::TASK);
    EXPECT_EQ(events.seen, c.events);
    EXPECT_EQ(Slots().unLockSlotCompleteData.TaskId, c.recordTask);
    const TownSlotVO* vo = Town().GetSlotVOById(c.slot);
    // Slot 2777 has no row in the town's tables and so no record. The checks below would read
    // through a null pointer.
    if (c.slot == 2777) {
      EXPECT_EQ(vo, nullptr);
      continue;
    }
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->BuildStatus, c.status);
    EXPECT_EQ(SavedKeys(c.slot), c.keys);
    if (c.status == SlotBuildStatus::SBS_BUILDING) {
      EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_scaffold"}) << "the scaffold shows at once";
      EXPECT_EQ(vo->timerTaskId, 7);
    }
    if (c.status == SlotBuildStatus::SBS_COSPLAYED) {
      EXPECT_EQ(Children(2001), std::vector<std::string>{"Plot"}) << "the free skin is saved, not played";
      EXPECT_EQ(Slots().unLockSlotCompleteData.SlotId, 2001);
      EXPECT_EQ(Slots().unLockSlotCompleteData.openSource, BuildSlotOpenSource::TASK);
    }
  }
}

// Skin ids follow the row order, so the expected key names the chosen row. In {1, 3, 0, 0} the
// first two rows are passed over and row 3 gives r2_cafe_3. A lone row is taken whatever its
// consume type, and with several rows and none free nothing is saved.
TEST_F(TownSlotBuildTest, TheFirstFreeSkin) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> rows;  // consume type, isShowNoOwn
    const char* keys;
  };
  const Case cases[] = {
      {"a single priced row is taken", {{1, 1}}, "r2_cafe_1"},
      {"the first row that is not sold", {{1, 1}, {3, 1}, {0, 1}, {0, 1}}, "r2_cafe_3"},
      {"an exchange skin counts as free", {{2, 1}, {4, 1}}, "r2_cafe_2"},
      {"none free", {{1, 1}, {2, 1}, {3, 1}}, ""},
      {"no rows", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows are written before Fresh, because Fresh destroys the story data and the rebuilt map
    // reads the new table.
    CafeSkins(c.rows);
    Fresh();
    // Empties what the rebuilt slot may already hold, so the keys checked below can come from this
    // one call and from nothing else.
    Town().ClearCmdData(2001);
    Slots().DoUnlockSlotFirstFreeCosplay(2001);
    EXPECT_EQ(SavedKeys(2001), c.keys);
  }
}

// The number of skin rows and the force flag decide. One row reveals skin 1, two rows reveal skin
// 2, and three open the chooser. Forcing opens the chooser from two rows on, and with a single row
// it neither reveals nor opens anything.
TEST_F(TownSlotBuildTest, ShowingTheBuiltSlot) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> rows;
    bool force;
    bool reveals;      // the automatic skin's reveal, ending in the completion record
    bool chooser;
    // BuildSlotLogic has already saved free skin 1, so r2_cafe_1 stays in the cases that reveal
    // nothing. In the single-row reveal the same key comes out because skin 1 is the one revealed.
    const char* finalKeys;
  };
  const Case cases[] = {
      {"two rows reveal the second", {{0, 1}, {1, 1}}, false, true, false, "r2_cafe_2"},
      {"one rated row among two reveals the second", {{0, 0}, {1, 1}}, false, true, false, "r2_cafe_2"},
      {"a single rated row reveals skin 1", {{0, 1}}, false, true, false, "r2_cafe_1"},
      {"three rows open the chooser", {{0, 0}, {1, 0}, {1, 0}}, false, false, true, "r2_cafe_1"},
      {"a forced chooser", {{0, 1}, {1, 1}}, true, false, true, "r2_cafe_1"},
      {"fewer than two rows and forced: nothing to choose", {{0, 1}}, true, false, false, "r2_cafe_1"},
  };
  Layout("r2_cafe_3", Look("r2_cafe_3", false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CafeSkins(c.rows);
    Fresh();
    ReceiveTasksWithTimers({{7, 0}});
    Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
    // The trace is cleared after the build start, so the call counted at the end of the case
    // belongs to BuildSlotView and the frames after it.
    Orv::CallTrace::Clear();
    CosplayChoseViewLogic::lastData.reset();
    UnlockEvents events;
    // The camera starts 5 units beside the slot's focus point. A reveal therefore has a clear way
    // to go, and a camera that nobody moves stays within the 0.1 tolerance checked below.
    const engine::Vector3 start = Slots().GetSlotFocusPos(2001) + engine::Vector3{5, 0, 0};
    TownCamera& cam = AddTownCamera(start);
    Slots().BuildSlotView(2001, c.force, BuildSlotOpenSource::TASK);
    Tick(10);
    // The last number of the record is the open source as an int, here BuildSlotOpenSource::TASK,
    // which was handed to both the build start and the view.
    EXPECT_EQ(events.seen, c.reveals ? std::vector<std::string>{"record 7,2001,1"} : std::vector<std::string>{});
    EXPECT_EQ(SavedKeys(2001), c.finalKeys);
    EXPECT_EQ(Apart(cam.transform().position(), start) > 0.1f, c.reveals) << "the reveal brings the camera over";
    // An assertion and not an expectation, because the fields of lastData are read next. The
    // chooser must also stay closed in the cases that do not ask for it.
    ASSERT_EQ(CosplayChoseViewLogic::lastData != nullptr, c.chooser);
    if (c.chooser && CosplayChoseViewLogic::lastData) {
      EXPECT_EQ(CosplayChoseViewLogic::lastData->slotId, 2001);
      EXPECT_TRUE(CosplayChoseViewLogic::lastData->isFocus);
      EXPECT_EQ(CosplayChoseViewLogic::lastData->openType, 1);
      EXPECT_EQ(CosplayChoseViewLogic::lastData->openSource, BuildSlotOpenSource::TASK);
    }
    if (c.reveals) {
      // The to-task buttons are asked to refresh once per reveal. A second call would mean that
      // the end of the reveal ran twice.
      EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.SetSlotCosplayBtnVisibleToTask").size(), 1u);
    }
  }
}

// Two ways in which BuildSlotView must not report an unlock: the slot has no record, which is
// logged as one error, or its build is still running.
TEST_F(TownSlotBuildTest, ShowingASlotWithoutRecordOrUnderConstruction) {
  Build(2);
  {
    ExpectErrors quiet;
    Events events({kUnlock});
    Slots().BuildSlotView(2777, false, BuildSlotOpenSource::TASK);
    EXPECT_EQ(quiet.Count(), 1) << "the missing record is logged";
    EXPECT_TRUE(events.seen.empty());
  }
  ReceiveTasksWithTimers({{7, 60}});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  // The recorder is created after the build start, because that start sends the unlock event
  // itself and would otherwise be counted here.
  Events events({kUnlock});
  Slots().BuildSlotView(2001, false, BuildSlotOpenSource::DEFAULT);
  Tick(10);
  EXPECT_TRUE(events.seen.empty()) << "a build under way only shows its scaffold";
  EXPECT_EQ(Children(2001), (std::vector<std::string>{"r2_cafe_scaffold", "CosplayBuildInfo"}))
      << "and its count-down, which the scaffold's replay cleared";
}

// Follows one 60 second build from its first digits to the finished sign. The clock is moved to
// one second before the end, then over it, and frames are run after each move so the timer can
// react.
TEST_F(TownSlotBuildTest, TheBuildTimerCountsDownAndCompletes) {
  Build(2);
  ReceiveTasksWithTimers({{7, 60}});
  // The recorder notes "id:payload". These two events tell that a build's status changed, with the
  // task id, and that the wait for the build is over, with the slot id. The start of the build and
  // the count-down itself must send neither.
  Events events({static_cast<int>(CustomEvent::EventTypeVal::SLOT_BUILD_STATUS_UPDATE),
                 static_cast<int>(UserEventType::AWAIT_SLOT_BUILDOVER)});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({5, 3, 0});  // away from the origin, as on a map
  Slots().CreateSlotBuildTimerBySlotId(2001);
  CosplayBuildInfo* info = Timer(2001);
  ASSERT_NE(info, nullptr);
  // Asking for a timer a second time returns the one that is there. A second object would count
  // down beside the first and could complete the build twice.
  EXPECT_EQ(Slots().CreateSlotBuildTimer(2001), &info->gameObject()) << "one timer per slot";
  EXPECT_EQ(info->transform().localScale().x, 0.5f);
  auto* digits = info->m_numLogic.Get();
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->numberString, "01:00");
  EXPECT_EQ(PolygonTouchMrg::Instance().cosplayBuildInfo.Get(), info);
  SlotBuildBtnTouch* btn = info->m_slotBuildBtnTouch.Get();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->m_buildType, SlotBuildType::TIME);

  // 59 of the 60 seconds pass at once, so the digits must read 00:01 and the build must still be
  // open. This is the last value before the end.
  PassSeconds(59);
  Tick(12);
  EXPECT_EQ(digits->numberString, "00:01");
  EXPECT_TRUE(events.seen.empty());
  PassSeconds(1);
  Tick(12);
  EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_BUILDED) << "0 left completes the build";
  // At least two events must be there before they are read by index. The order matters as well:
  // the status update for the task comes before the release for the slot.
  ASSERT_GE(events.seen.size(), 2u);
  EXPECT_EQ(events.seen[0], "26:7");
  EXPECT_EQ(events.seen[1], "1044:2001");
  // The sign's clips still have to play after the build is complete. More frames let them end, and
  // their end adds the third and last event.
  Tick(12);
  EXPECT_EQ(btn->m_buildType, SlotBuildType::FINISH);
  EXPECT_TRUE(btn->FinishInfo->gameObject().activeSelf());
  EXPECT_FALSE(btn->BuildingInfo->gameObject().activeSelf());
  EXPECT_EQ(events.seen.back(), "1044:2001") << "the finished sign's clips end with the wait's release";
  EXPECT_EQ(events.seen.size(), 3u);
  // The grown sign takes the taps on it, and only those (the picker's query finds its collider).
  auto* sign = btn->FinishInfo->gameObject().GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(sign, nullptr);
  const engine::Vector3 centre = btn->FinishInfo->transform().position();
  struct Tap {
    float dx, dy;
    bool hits;
  };
  // Offsets from the sign's centre in world units. The points up to 0.2 beside the centre lie on
  // the sign, 1.5 to the right and 1.2 below lie off it, so a collider that is missing, too small
  // or far too large fails.
  for (const Tap& t : {Tap{0, 0, true}, Tap{0.2f, 0.15f, true}, Tap{-0.2f, -0.15f, true}, Tap{1.5f, 0, false}, Tap{0, -1.2f, false}}) {
    SCOPED_TRACE(std::to_string(t.dx) + "," + std::to_string(t.dy));
    std::vector<engine::PolygonCollider2D*> hits(8, nullptr);
    // `n` is the number of colliders written into the buffer, and the search below stops there, as
    // the remaining places are still null. The mask -1 has all bits set, so no layer is left out.
    const int n = engine::Physics2D::OverlapPointNonAlloc({centre.x + t.dx, centre.y + t.dy}, hits, -1);
    EXPECT_EQ(std::find(hits.begin(), hits.begin() + n, sign) != hits.begin() + n, t.hits);
  }
}

// The count-down refreshes its digits again and again, and a refresh would put them back on the
// town's layer. While a tutorial plays that would drop them behind its overlay, so the refresh has
// to leave the layer alone and still change the number.
TEST_F(TownSlotBuildTest, TheDigitsKeepTheGuidesLayerWhileATutorialPlays) {
  Build(2);
  ReceiveTasksWithTimers({{7, 600}});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  CosplayBuildInfo* info = Timer(2001);
  ASSERT_NE(info, nullptr);
  Orv::SpriteNumberLogic* digits = info->m_numLogic.Get();
  ASSERT_NE(digits, nullptr);
  const int townLayer = engine::LayerMask::NameToLayer("TownView");
  const int guideLayer = engine::LayerMask::NameToLayer("Guide");
  // A std::function, because the lambda calls itself for the children and so needs a name and type
  // it can capture.
  std::function<void(engine::GameObject&, std::set<int>&)> collect = [&](engine::GameObject& g, std::set<int>& out) {
    out.insert(g.layer());
    for (const auto& c : g.children()) collect(*c, out);
  };
  // Gathers the layers of the digits object and everything below it. A set with one element proves
  // that no child was left behind on another layer.
  auto layers = [&] {
    std::set<int> out;
    collect(digits->gameObject(), out);
    return out;
  };
  EXPECT_EQ(layers(), std::set<int>{townLayer});

  // A tutorial lifts the digits onto its own layer, over its overlay; the refreshes while it plays leave them
  // there, and count on.
  digits->gameObject().set_layer(guideLayer);
  // A playCmd that is set is what marks a tutorial as playing. The empty sequence is enough, since
  // its content is not needed here.
  GuideManager::Instance().playCmd = std::make_shared<Orv::CmdSequence>();
  PassSeconds(10);
  // 2.5 seconds of frames, so the digits are refreshed more than once after the layer was changed.
  // A layer that survived just the first refresh would not pass.
  Tick(25);
  EXPECT_NE(digits->numberString, "10:00") << "the count-down goes on";
  EXPECT_EQ(digits->gameObject().layer(), guideLayer);

  GuideManager::Instance().playCmd.reset();
  Tick(12);
  EXPECT_EQ(layers(), std::set<int>{townLayer}) << "back with the town once the tutorial is over";
}

// From one hour on the text gains an hour part and is drawn at 0.7 of its size to fit the plate.
// 3599 seconds is the last short text. 7325 is 2 * 3600 + 2 * 60 + 5 and gives 02:02:05.
TEST_F(TownSlotBuildTest, TimeTextsOnBothSidesOfAnHour) {
  struct Case {
    int64_t seconds;
    const char* text;
    float scale;
  };
  const Case cases[] = {{60, "01:00", 1.0f}, {3599, "59:59", 1.0f}, {3600, "01:00:00", 0.7f}, {7325, "02:02:05", 0.7f}, {0, "00:00", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(CosplayBuildInfo::TimeText(c.seconds), c.text);
    EXPECT_EQ(CosplayBuildInfo::TimeScale(c.seconds), c.scale);
  }
}

// A tap on the finished sign removes the timer and saves the slot's free skin, but leaves the
// reveal to a later step. The status must be in the stored save as well as in memory, or the sign
// would come back at the next start.
TEST_F(TownSlotBuildTest, TheFinishedSignSkinsTheSlotAndGoes) {
  Build(2);
  ReceiveTasksWithTimers({{7, 30}});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  PassSeconds(30);
  Tick(25);
  SlotBuildBtnTouch* btn = Timer(2001)->m_slotBuildBtnTouch.Get();
  ASSERT_EQ(btn->m_buildType, SlotBuildType::FINISH);
  // Listening starts after the build has finished, so the list holds what the tap causes: the
  // click report first and the stop of the slot's glinting at the end.
  Events events({static_cast<int>(UserEventType::STOP_SLOT_GLINTING), Orv::EventManager::EVENT_CLICK_BUTTON});
  btn->OnTouchDown();
  btn->OnTouchUp();
  Tick(10);
  EXPECT_EQ(events.seen.front(), "90000003:SlotBuildType");
  EXPECT_EQ(events.seen.back(), "1061:");
  EXPECT_EQ(Timer(2001), nullptr) << "the timer is gone";
  const TownSlotVO* vo = Town().GetSlotVOById(2001);
  EXPECT_EQ(vo->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1") << "the free skin waits for the reveal";
  // Read from PlayerPrefs and not from the model, to prove that the new status was written out. 3
  // is how SBS_COSPLAYED is stored.
  EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2001)))["BuildStatus"], 3);
}

// A build whose time ran out before the game closed waits for its tap after the next start: the town comes back
// from the save, maybe still hidden behind the loading screen for a while, and its finished sign still grows to
// its size once the town shows.
TEST_F(TownSlotBuildTest, AFinishedBuildWaitsForItsTapAfterARestart) {
  // The second round builds the town under an inactive host. Clips cannot run there, so the sign's
  // growth has to be made good when the host is switched on.
  for (const bool hiddenWhileLoading : {false, true}) {
    SCOPED_TRACE(hiddenWhileLoading);
    Fresh();
    ReceiveTasksWithTimers({{7, 30}});
    Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
    Slots().CreateSlotBuildTimerBySlotId(2001);
    PassSeconds(30);
    Tick(25);
    ASSERT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_BUILDED);

    Host().gameObject().SetActive(!hiddenWhileLoading);
    // Build and not Fresh: the save and the shifted clock both have to survive, as the build is
    // over just because the 30 seconds stay passed.
    Build(2);  // the next start, on the same save
    Tick(10);
    Host().gameObject().SetActive(true);
    Tick(10);
    CosplayBuildInfo* info = Timer(2001);
    ASSERT_NE(info, nullptr) << "the finished sign is back";
    SlotBuildBtnTouch* btn = info->m_slotBuildBtnTouch.Get();
    ASSERT_EQ(btn->m_buildType, SlotBuildType::FINISH);
    // Full size on both axes shows that the growing clip reached its end. A sign stuck at its
    // small starting size would be invisible and would leave no area to tap.
    const engine::Vector3 size = btn->FinishInfo->transform().localScale();
    EXPECT_EQ(size.x, 1.0f);
    EXPECT_EQ(size.y, 1.0f);
    EXPECT_TRUE(btn->FinishInfo->gameObject().activeInHierarchy());
    auto* sign = btn->FinishInfo->gameObject().GetComponent<engine::PolygonCollider2D>();
    const engine::Vector3 centre = btn->FinishInfo->transform().position();
    std::vector<engine::PolygonCollider2D*> hits(8, nullptr);
    const int n = engine::Physics2D::OverlapPointNonAlloc({centre.x, centre.y}, hits, -1);
    EXPECT_NE(std::find(hits.begin(), hits.begin() + n, sign), hits.begin() + n) << "the sign takes a tap";

    btn->OnTouchDown();
    btn->OnTouchUp();
    Tick(10);
    EXPECT_EQ(Timer(2001), nullptr);
    EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED) << "the tap completes the build";
  }
}

// Two stages are checked apart. A story, the touch switch or the open chooser stop the press
// itself. A slot disabled by the tutorial still takes the press and reports its click, but the tap
// then opens nothing.
TEST_F(TownSlotBuildTest, BuildButtonGates) {
  struct Case {
    const char* name;
    bool story, ignore, disabled;
    SlotManagerMode mode;
    bool pressed, acted;
  };
  const Case cases[] = {
      {"a plain tap opens the pop-up", false, false, false, SlotManagerMode::SMM_NORMAL, true, true},
      {"while a story plays", true, false, false, SlotManagerMode::SMM_NORMAL, false, false},
      {"town touch switched off", false, true, false, SlotManagerMode::SMM_NORMAL, false, false},
      {"the chooser is open", false, false, false, SlotManagerMode::SMM_COSPLAY_CHOSE, false, false},
      {"the tutorial disabled the slot", false, false, true, SlotManagerMode::SMM_NORMAL, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ReceiveTasksWithTimers({{7, 600}});
    Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
    Slots().CreateSlotBuildTimerBySlotId(2001);
    Tick(1);
    SlotBuildBtnTouch* btn = Timer(2001)->m_slotBuildBtnTouch.Get();
    ASSERT_NE(btn, nullptr);
    // The gates are set after the timer exists, so they act on the tap and not on the start of the
    // build. The touch switch is sent with its value in every case, which also turns it on again
    // after the case that switched it off.
    VxStoryManager::Instance().isStorying = c.story;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, c.ignore);
    Slots()._slotMode = c.mode;
    GuideManager::Instance().DisableSlotId = c.disabled ? 2001 : 0;
    Events clicks({Orv::EventManager::EVENT_CLICK_BUTTON});
    btn->OnTouchDown();
    EXPECT_EQ(btn->isSelected, c.pressed);
    btn->OnTouchUp();
    Tick(5);
    EXPECT_EQ(clicks.seen.size(), c.pressed ? 1u : 0u);
    // isShowQuickBuildView is true while the button may open the pop-up and turns false once it
    // has asked for one, hence the negation.
    EXPECT_EQ(!btn->isShowQuickBuildView, c.acted) << "the pop-up was asked for";
    // Put back before the next case, whose build starts before these values are set again and
    // would otherwise run during a story or in the chooser's mode.
    VxStoryManager::Instance().isStorying = false;
    Slots()._slotMode = SlotManagerMode::SMM_NORMAL;
  }
}

// A prop timer over a slot that shows its building completes without the build step; over a slot that shows
// only the scaffold of its build, the finished sign's tap runs the build step, which gives it its building.
TEST_F(TownSlotBuildTest, APropTimerTasksFinishedSignBuildsOnlyASlotWithoutItsBuilding) {
  struct Case {
    const char* name;
    bool built;
    // How often the tap on the finished sign may call the build step: 0 over a slot that already
    // shows its building, 1 over a bare scaffold.
    size_t buildSteps;
  };
  for (const Case& c : {Case{"over a building", true, 0}, Case{"over a bare scaffold", false, 1}}) {
    SCOPED_TRACE(c.name);
    Fresh();
    ReceiveTasksWithTimers({{7, 30}});
    // The helper receives task 7 as a plain timer task, so its type is changed here, before either
    // way of starting the build looks at it.
    ObjectManager::GetInstance().townTaskModel->GetTownTaskVO(7)->TaskType = TownTaskType::PROP_TIMER;
    if (c.built) {
      // The slot's building, then the prop timer started over it.
      Slots().CreateSlotSimpleCmd(2001, 1, SlotAtionCmd::Slot_CosplayStatic);
      Slots().PropTimerLogic(2001, 7);
    } else {
      // The task line's build step: the scaffold in place of anything the slot showed.
      Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
    }
    Town().CompleteBuilding(2001);
    Slots().CreateSlotBuildTimerBySlotId(2001);
    Tick(2);
    Orv::CallTrace::Clear();
    // Calls the click logic directly, past the touch gates and the press animation, because what
    // counts here is what the finished state does.
    TownSlotBuildTest::Timer(2001)->m_slotBuildBtnTouch->_onClickLogic();
    // The trace names slot, task and source. The tap builds with task 0, so the start above, which
    // used task 7, could not be taken for it even if the trace had not been cleared.
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotLogic(2001,0,1)").size(), c.buildSteps);
  }
}

TEST_F(TownSlotBuildTest, APropTimerBuildCompletesWithoutTheBuildStep) {
  Build(2);
  ReceiveTasksWithTimers({{7, 30}});
  // The build is started in the town model itself and not through BuildSlotLogic. The one traced
  // call can therefore come from the tap on the finished sign alone.
  Town().StartBuildingByTask(2001, 7, true);
  Town().CompleteBuilding(2001);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  Tick(2);
  TownSlotBuildTest::Timer(2001)->m_slotBuildBtnTouch->_onClickLogic();
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotManager.BuildSlotLogic(2001,0,1)").size() == 1u)
      << "a timer task that is not received is no prop task";
}

TEST_F(TownSlotBuildTest, EveryLiveBuildButtonCompletesOnTheEvent) {
  Build(2);
  // Slot 2002 lies in an area that is not loaded at first. The area has to be opened and the part
  // list taken again before the slot has an anchor to carry a timer.
  Map().GOOpenTownMapAreaBySlotID(2002, true);
  Slots().InitMapPartList(nullptr);
  ReceiveTasksWithTimers({{7, 600}, {8, 600}});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  Slots().BuildSlotLogic(2002, 8, BuildSlotOpenSource::TASK);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  Slots().CreateSlotBuildTimerBySlotId(2002);
  Tick(1);
  // The event names no slot, so both buttons must answer it. Their builds have 600 seconds left,
  // which rules out that the clock finished them.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::DestoryQuickBuildComplete);
  Tick(1);
  for (int slot : {2001, 2002}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Town().GetSlotVOById(slot)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
    EXPECT_EQ(Timer(slot), nullptr);
  }
}

// Slot 2001 has three skin rows and slot 2002 has two, since the button depends on that number.
// The test walks one button through locked, shown, hidden and shown again, then tries the two-row
// slot in skin mode and in to-task mode.
TEST_F(TownSlotBuildTest, SkinButtons) {
  StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":2,"slotID":2001},{"id":3,"slotID":2001},{"id":1,"slotID":2002},)"
                         R"({"id":2,"slotID":2002})");
  Build(2);
  Town().GetSlotVOById(2001)->curCosplayId = 1;
  // Skin mode puts buttons on the slots listed as rendered, so the slot has to be entered here by
  // hand.
  PolygonTouchMrg::Instance().renderSlotIDList = {2001};
  // Locked: no skin owned yet.
  Slots().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  EXPECT_EQ(Slots().GetSlotMonoDataBySlotID(2001)->cosplayPosImageTran.Get(), nullptr);
  EXPECT_EQ(Slots().ShownCosplayBtnCount(), 0) << "the decoration view says nothing can be decorated yet";
  Skins().SaveCosplaySlot(2001, 1, true);
  // The last argument is the skin's reveal state. Skin 1 has been shown, skin 2 has not, and that
  // is what turns the bubble into its "new" picture further down.
  Skins().SaveCosplaySlot(2001, 2, false);
  Slots().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  engine::GameObject* btn = Slots().GetSlotMonoDataBySlotID(2001)->cosplayPosImageTran.Get();
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(Slots().ShownCosplayBtnCount(), 1) << "the decoration view asks for a tap on it";
  auto* touch = btn->GetComponent<SlotCosplayBtnTouch>();
  EXPECT_EQ(touch->spriteBG->sprite.name(), "ui_cosplay_bubble_new") << "skin 2 waits for its reveal";
  EXPECT_TRUE(touch->cosplayObj->activeSelf());
  EXPECT_FALSE(touch->toTaskObj->activeSelf());
  Slots().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  int buttons = 0;
  // The comparison adds 1 for each child with the button's name, so a second button under the
  // anchor would give 2.
  for (const auto& c : Slots().GetSlotTransformBySlotID(2001)->children()) buttons += c->name() == "CosplayPosImage";
  EXPECT_EQ(buttons, 1) << "no second button";

  // Hidden buttons go back to the pool and come out again.
  Slots().SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  EXPECT_FALSE(btn->activeSelf());
  EXPECT_EQ(Slots().ShownCosplayBtnCount(), 0);
  EXPECT_EQ(Slots().GetSlotMonoDataBySlotID(2001)->cosplayPosImageTran.Get(), nullptr);
  Slots().SetCosplayMode(SlotManagerMode::SMM_COSPLAY);
  // The same pointer as before: the hidden button was kept and reused, not destroyed and created
  // anew.
  EXPECT_EQ(Slots().GetSlotMonoDataBySlotID(2001)->cosplayPosImageTran.Get(), btn);

  // Two skin rows: shown only when locks are ignored (to-task mode).
  Map().GOOpenTownMapAreaBySlotID(2002, true);
  Slots().InitMapPartList(nullptr);
  Skins().SaveCosplaySlot(2002, 1, true);
  Town().GetSlotVOById(2002)->curCosplayId = 1;
  // The arguments after the slot are visible, ignore the locks, and the task id, with -1 for no
  // task. With the locks respected, a slot of two skin rows gets no button.
  Slots().SetSlotCosplayBtnVisible(2002, true, false, -1);
  EXPECT_EQ(Slots().GetSlotMonoDataBySlotID(2002)->cosplayPosImageTran.Get(), nullptr);
  Slots()._slotMode = SlotManagerMode::SMM_TOTASK;
  Slots().SetSlotCosplayBtnVisible(2002, true, true, 9);
  auto* task = Slots().GetSlotMonoDataBySlotID(2002)->cosplayPosImageTran->GetComponent<SlotCosplayBtnTouch>();
  EXPECT_EQ(task->taskID, 9);
  EXPECT_TRUE(task->toTaskObj->activeSelf());
  EXPECT_EQ(task->spriteToTask->sprite.name(), "ui_totask_star");
}

// A building with two looks wears the one a mail or task gives it at once and never gets a skin button, so
// the decoration view may not tell the player that no building has other looks while it stands on screen.
TEST_F(TownSlotBuildTest, TheDecorationHintKnowsABuildingThatWearsItsNewLookAtOnce) {
  // The decoration view's layout is copied and indexed before the view is shown, as the view
  // manager has to find it.
  CopyFromPack("Prefab/Skins/CosplayView.json");
  Index();
  StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":1,"slotID":2002},{"id":2,"slotID":2002})");
  Build(2);
  Map().GOOpenTownMapAreaBySlotID(2002, true);
  Slots().InitMapPartList(nullptr);
  Skins().SaveCosplaySlot(2001, 1, true);
  // Two slots on screen for the hint to weigh: 2001 wears its single skin, and 2002, which has two
  // looks, wears none yet.
  Town().GetSlotVOById(2001)->curCosplayId = 1;
  Town().GetSlotVOById(2002)->curCosplayId = 0;
  PolygonTouchMrg::Instance().renderSlotIDList = {2001, 2002};
  // Opens the view, gives it a frame to fill in its hint, reads the text and closes it again, so
  // each call sees a newly opened view. A missing view or label comes back as "(no hint)", which
  // fails as a readable difference in the texts.
  const auto hintOnOpening = [this] {
    ExpectErrors quiet;  // no reward rows in this town
    engine::GameObject* obj =
        Orv::ViewManager::Instance().ShowView<CosplayViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
    Tick(1);
    CosplayViewLogic* view = obj ? obj->GetComponent<CosplayViewLogic>() : nullptr;
    std::string text = view && view->HintText.Get() ? view->HintText->text : "(no hint)";
    if (view) view->DoColse();
    Tick(1);
    return text;
  };
  EXPECT_EQ(hintOnOpening(), LocalizedLang::GetUIValueByKey("Decoration_hint_none")) << "the kiosk wears nothing yet";
  Skins().SaveCosplaySlot(2002, 2, true);  // the kiosk's new look from the mail, the only skin on its record
  Town().GetSlotVOById(2002)->curCosplayId = 2;
  EXPECT_EQ(hintOnOpening(), LocalizedLang::GetUIValueByKey("Decoration_hint_worn"));
  EXPECT_EQ(Slots().ShownCosplayBtnCount(), 0) << "still no button over a building with two looks";
}

TEST_F(TownSlotBuildTest, ToTaskIcons) {
  StoryTable("Cosplay2", R"({"id":1,"slotID":2001},{"id":2,"slotID":2001},{"id":3,"slotID":2001},{"id":1,"slotID":2002})");
  Build(2);
  SlotCosplayBtnTouch& b = engine::GameObject::Create("b").AddComponent<SlotCosplayBtnTouch>();
  // Short names in place of the real sprites, so the answer shows directly which of the three
  // fields was chosen.
  b.clearSprite = "clear";
  b.starSprite = "star";
  b.boxSprite = "box";
  // Slot ids 2901 and 2916 both take the clearing icon, and 2917 is the first id past that range.
  // Other slots go by their skin rows: three rows give the box field, one row or none the star.
  const std::pair<int, const char*> cases[] = {{2901, "clear"}, {2916, "clear"}, {2917, "star"}, {2001, "box"}, {2002, "star"}};
  for (const auto& [slot, icon] : cases) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(b.ToTaskIcon(slot), icon);
  }
}

// The pack's buttons over slots each carry a mark on their plate: the to-task buttons (the skin button's
// three icons as its layout names them) and the build timer's finished sign. A plain disc over a slot
// reads as an empty bubble, a plain green block on a scaffold as part of the building. The mark is what
// differs clearly from the plate's own colour (the commonest one inside its rim).
TEST(TownSlotBuildArt, ButtonsOverSlotsShowAMarkOnTheirPlate) {
  auto layout = [](const char* file) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/data/Prefab/Town/") + file, text)) << file;
    return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
  };
  std::vector<std::pair<std::string, std::string>> icons;  // what it is, its picture
  const nlohmann::json skinButton = layout("CosplayPosImage.json");
  for (const char* field : {"clearSprite", "starSprite", "boxSprite"})
    icons.emplace_back(field, skinButton.at("components").at(0).at("fields").at(field).get<std::string>());
  const nlohmann::json timer = layout("CosplayBuildInfo.json");
  // The timer's layout nests two levels: the button, then its faces. The finished sign is the face
  // named Finish, and its picture is the sprite of its first component.
  for (const auto& button : timer.value("children", nlohmann::json::array()))
    for (const auto& face : button.value("children", nlohmann::json::array()))
      if (face.value("name", "") == "Finish")
        icons.emplace_back("finished sign", face.at("components").at(0).at("fields").at("sprite").get<std::string>());
  ASSERT_EQ(icons.size(), 4u) << "three to-task icons and the finished sign";
  for (const auto& [what, icon] : icons) {
    SCOPED_TRACE(what + " " + icon);
    const auto picture = engine::Texture2D::FromFile(YELVO_SOURCE_DIR "/data/Atlas/town/" + icon + ".png");
    ASSERT_NE(picture, nullptr);
    const float cx = picture->width / 2.0f, cy = picture->height / 2.0f;
    // 0.7 of half the shorter side leaves the rim out. In a picture of 100 by 100 pixels the
    // circle has a radius of 35, so a dark outline is not counted as a mark.
    const float inner = 0.7f * std::min(cx, cy);
    std::vector<engine::Color32> inside;
    std::map<uint32_t, int> counts;
    // Packs red, green and blue into one number to count equal colours. Alpha is left out, as the
    // nearly opaque pixels that get this far should count as the same colour.
    auto key = [](engine::Color32 c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; };
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) {
        const engine::Color32 c = picture->GetPixel32(x, y);
        // The half pixel moves the test to the pixel's centre. Pixels with an alpha below 200 are
        // soft edges or holes and would add mixed colours to the count.
        if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > inner || c.a < 200) continue;
        inside.push_back(c);
        ++counts[key(c)];
      }
    ASSERT_FALSE(inside.empty()) << "a plate inside its rim";
    // The plate's colour is taken from the picture and not fixed here, so a plate may be
    // recoloured without changing the test.
    const uint32_t disc = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first;
    const int dr = (disc >> 16) & 0xFF, dg = (disc >> 8) & 0xFF, db = disc & 0xFF;
    size_t marked = 0;
    // Adds the differences of the three channels. From (200,200,200) to (180,180,180) is exactly
    // 60 and still counts as the plate, to (170,170,170) is 90 and counts as the mark.
    for (const engine::Color32 c : inside) marked += std::abs(c.r - dr) + std::abs(c.g - dg) + std::abs(c.b - db) > 60;
    // More than a tenth of the plate must be marked: with 1000 pixels inside the rim at least 101.
    // A few stray pixels do not pass as a mark.
    EXPECT_GT(marked * 10, inside.size()) << marked << " of " << inside.size() << " pixels inside the rim are marked";
  }
}

// A slot's skin button (its bubble in skin mode, its to-task disc) stands on top of the slot: its lowest
// picture's foot is at or above the drawn top of every look of that slot, so it never hides the building or
// the tree's crown. The button keeps its size on the screen while the town camera zooms (0.8 to 1.6 times
// its size at the base zoom in world units), so this holds at either end of the zoom too. At the base zoom
// the foot stands on the tallest look, a few pixels above it, not floating over the clear rows of a picture.
TEST(TownSlotBuildArt, ASkinButtonStandsOnTopOfItsSlotsLooks) {
  const auto read = [](const std::string& rel) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/data/") + rel, text)) << rel;
    return nlohmann::json::parse(text, nullptr, false);
  };
  // (bottom, top) of the drawn rows of a sprite centred on 0: a sliced sprite fills its size, a picture only
  // its rows that are not fully clear.
  const auto drawnSpan = [](const nlohmann::json& fields) -> std::pair<float, float> {
    // A draw mode other than 0 stretches the sprite to its stated size, so the picture's own rows
    // say nothing about its height and the size is halved around the centre.
    if (fields.value("drawMode", 0) != 0 && fields.contains("size")) {
      const float h = fields.at("size").at(1).get<float>();
      return {-h / 2, h / 2};
    }
    const auto picture =
        engine::Texture2D::FromFile(YELVO_SOURCE_DIR "/data/Atlas/town/" + fields.value("sprite", "") + ".png");
    if (!picture) return {0.0f, 0.0f};
    // Starts with an empty span: high stays -1 when no pixel is drawn, and such a picture then
    // counts as a point at 0.
    int low = picture->height, high = -1;  // drawn rows, 0 the bottom one
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x)
        if (picture->GetPixel32(x, y).a > 0) {
          low = std::min(low, y), high = std::max(high, y);
          break;
        }
    if (high < 0) return {0.0f, 0.0f};
    // Measures from the picture's middle at 100 pixels per unit. With a height of 200 and rows 20
    // to 179 drawn the span is -0.8 to 0.8. The +1 takes the upper edge of the top row.
    return {(low - picture->height / 2.0f) / 100.0f, (high + 1 - picture->height / 2.0f) / 100.0f};
  };
  // Calls seen(bottom, top) with the local heights of the drawn rows of every sprite under the node.
  std::function<void(const nlohmann::json&, float, float, const std::function<void(float, float)>&)> sprites =
      [&](const nlohmann::json& node, float y, float scale, const std::function<void(float, float)>& seen) {
        const nlohmann::json transform = node.value("transform", nlohmann::json::object());
        // The parent's scale applies to the child's offset, and the child's own scale only to what
        // lies at or below it. Under a parent of scale 0.5 a child at y = 2 stands at 1.
        const float at = y + scale * transform.value("pos", std::vector<float>{0, 0, 0})[1];
        const float s = scale * transform.value("scale", std::vector<float>{1, 1, 1})[1];
        for (const auto& c : node.value("components", nlohmann::json::array()))
          if (c.value("type", "") == "SpriteRenderer") {
            const auto [bottom, top] = drawnSpan(c.at("fields"));
            seen(at + s * bottom, at + s * top);
          }
        for (const auto& child : node.value("children", nlohmann::json::array())) sprites(child, at, s, seen);
      };
  // The lowest foot of all the button's pictures. The huge starting value stays when no sprite was
  // found, and the assertion below catches that.
  float foot = 1e9f;
  sprites(read("Prefab/Town/CosplayPosImage.json"), 0, 1, [&](float bottom, float) { foot = std::min(foot, bottom); });
  ASSERT_LT(foot, 1e9f) << "the button's pictures";
  std::map<int, std::string> themes;  // slot id -> the names of its looks begin with this
  for (int town : {1, 2}) {
    const nlohmann::json table = read("Config/Story/TownSlotList" + std::to_string(town) + ".json");
    for (const auto& row : table.at("list")) themes[row.at("id").get<int>()] = row.at("themePre").get<std::string>();
  }
  // The highest drawn point among a slot's looks and its scaffold. After the theme a digit or
  // exactly "scaffold" must follow: for r2_cafe_ the names r2_cafe_1 and r2_cafe_scaffold count,
  // r2_cafe_sign_1 would not, so a longer theme with the same beginning stays out. Without a match
  // the result is -1e9.
  const auto lookTop = [&](const std::string& theme) {
    float top = -1e9f;
    for (const auto& entry : std::filesystem::directory_iterator(YELVO_SOURCE_DIR "/data/Prefab/Town/Slots")) {
      const std::string name = entry.path().stem().string();
      if (name.rfind(theme, 0) != 0 || name.size() == theme.size() ||
          !(std::isdigit(static_cast<unsigned char>(name[theme.size()])) || name.substr(theme.size()) == "scaffold"))
        continue;
      sprites(read("Prefab/Town/Slots/" + name + ".json"), 0, 1, [&](float, float t) { top = std::max(top, t); });
    }
    return top;
  };
  // Walks the whole map layout, because a SlotMonoList may sit on any node, and hands on each slot
  // entry it holds.
  std::function<void(const nlohmann::json&, const std::function<void(const nlohmann::json&)>&)> entries =
      [&](const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& seen) {
        for (const auto& c : node.value("components", nlohmann::json::array()))
          if (c.value("type", "") == "SlotMonoList")
            for (const auto& e : c.at("fields").at("SlotMonoDataList")) seen(e);
        for (const auto& child : node.value("children", nlohmann::json::array())) entries(child, seen);
      };
  size_t checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(YELVO_SOURCE_DIR "/data/Prefab/Town")) {
    const std::string name = file.path().filename().string();
    if (name.rfind("TownMap_", 0) != 0 || file.path().extension() != ".json") continue;
    entries(read("Prefab/Town/" + name), [&](const nlohmann::json& e) {
      const int slot = e.at("slotID").get<int>();
      if (!themes.count(slot)) return;
      const float top = lookTop(themes[slot]);
      if (top < -1e8f) return;  // a slot without a look of its own
      ++checked;
      const float at = e.at("cosplayImgLocalPosition").at(1).get<float>();
      // The button's position stays and its size follows the zoom, so the foot's offset is
      // multiplied. With the button at 3.0, a foot of -0.05 and looks up to 2.90, the foot stands
      // at 2.96, 2.95 and 2.92, all above the looks.
      for (const float zoom : {0.8f, 1.0f, 1.6f})
        EXPECT_GE(at + zoom * foot, top - 1e-4f) << name << " slot " << slot << " at zoom " << zoom;
      // 0.06 units are 6 pixels of a picture at scale 1. Together with the check at zoom 1.6 this
      // also bounds the foot itself: one further than about 0.1 below the button's origin cannot
      // satisfy both.
      EXPECT_LE(at + foot - top, 0.06f) << name << " slot " << slot << ": the button floats above its looks";
    });
  }
  // Keeps the test from passing on nothing, for example when no map layout matched or no slot had
  // a look.
  EXPECT_GT(checked, 20u) << "the slots of both towns";
}

// In skin mode a planted slot (slot type 8: the garden's tree, the flower bed) shows a plant in its bubble, a
// green crown over a narrow stem, not a house: a house's walls run as wide at its foot as under its roof.
TEST(TownSlotBuildArt, APlantedSlotsSkinIconIsAPlant) {
  const auto picture = engine::Texture2D::FromFile(YELVO_SOURCE_DIR "/data/Atlas/town/ui_cosplay_qipao_8.png");
  ASSERT_NE(picture, nullptr);
  // Empty rows below the glyph are not stored, while gaps inside it are kept as 0. The empty rows
  // above it are dropped after the loop, so index 0 is the glyph's foot and the last entry its
  // top.
  std::vector<int> widths;  // opaque pixels per row, bottom row first
  int green = 0, opaque = 0;
  for (int y = 0; y < picture->height; ++y) {
    int row = 0;
    for (int x = 0; x < picture->width; ++x) {
      const engine::Color32 c = picture->GetPixel32(x, y);
      if (c.a < 200) continue;
      ++row, ++opaque;
      // Adds 1 when green leads both red and blue by more than 30, so grey, white and yellowish
      // pixels are not taken for leaves.
      green += c.g > c.r + 30 && c.g > c.b + 30;
    }
    if (row > 0 || !widths.empty()) widths.push_back(row);
  }
  while (!widths.empty() && widths.back() == 0) widths.pop_back();
  ASSERT_GT(widths.size(), 10u) << "a glyph";
  const int widest = *std::max_element(widths.begin(), widths.end());
  // The lowest fifth of the glyph is the stem, and each of its rows must stay below 40 percent of
  // the widest row. With 50 rows and a widest row of 40 pixels, rows 0 to 9 may have 15 pixels at
  // most.
  for (size_t i = 0; i < widths.size() / 5; ++i) EXPECT_LT(widths[i] * 10, widest * 4) << "row " << i << " from the foot";
  EXPECT_GT(green * 2, opaque) << "mostly green";
}

// The count-down plate and the finished sign stand on their slot's scaffold and draw above every slot picture
// of the pack, however low on the map the slot sorts (a scaffold drawn over the sign hid its tick behind the bars).
TEST(TownSlotBuildArt, TheBuildSignsDrawAboveEverySlotPicture) {
  // Visits the sprite renderers of a layout and its children. A renderer without a stored sorting
  // order counts as 0.
  std::function<void(const nlohmann::json&, const std::function<void(const std::string&, int)>&)> orders =
      [&](const nlohmann::json& node, const std::function<void(const std::string&, int)>& seen) {
        for (const auto& c : node.value("components", nlohmann::json::array()))
          if (c.value("type", "") == "SpriteRenderer")
            seen(node.value("name", ""), c.at("fields").value("sortingOrder", 0));
        for (const auto& child : node.value("children", nlohmann::json::array())) orders(child, seen);
      };
  const auto read = [](const std::string& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(path, text)) << path;
    return nlohmann::json::parse(text, nullptr, false);
  };
  // Starts at 0, so slot pictures with negative orders do not lower the bar for the signs.
  int highestSlot = 0;
  size_t slots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(YELVO_SOURCE_DIR "/data/Prefab/Town/Slots")) {
    ++slots;
    orders(read(entry.path().string()), [&](const std::string&, int order) { highestSlot = std::max(highestSlot, order); });
  }
  // With an empty or wrong folder the highest order would stay 0 and nearly any sign would pass,
  // hence the lower limit on the number of layouts.
  ASSERT_GT(slots, 100u);
  std::map<std::string, int> signs;
  orders(read(YELVO_SOURCE_DIR "/data/Prefab/Town/CosplayBuildInfo.json"),
         [&](const std::string& name, int order) { signs[name] = order; });
  ASSERT_EQ(signs.count("Building") + signs.count("Finish"), 2u);
  // Strictly above: with an equal order the sorting would fall back on other rules, and the
  // scaffold could cover the sign again.
  for (const auto& [name, order] : signs) EXPECT_GT(order, highestSlot) << name;
}

// A slot under construction stands under its scaffold with a striped barrier at its foot: across some row
// of the picture yellow and dark bands alternate (a plain yellow plank there read as an empty progress bar
// or a sign whose words did not load).
TEST(TownSlotBuildArt, TheScaffoldsFootIsAStripedBarrierNotABlankPlank) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/data/Prefab/Town/Slots/r2_kiosk_scaffold.json", text));
  const std::string sprite =
      nlohmann::json::parse(text).at("children").at(0).at("components").at(0).at("fields").at("sprite");
  const auto picture = engine::Texture2D::FromFile(YELVO_SOURCE_DIR "/data/Atlas/town/" + sprite + ".png");
  ASSERT_NE(picture, nullptr);
  enum Kind { Other, Yellow, Dark };
  const auto kind = [](engine::Color32 c) {
    // Half-clear pixels count as Other. Yellow needs strong red and green with little blue, and
    // dark means that the three channels add up to less than 250.
    if (c.a < 200) return Other;
    if (c.r > 200 && c.g > 150 && c.b < 100) return Yellow;
    return c.r + c.g + c.b < 250 ? Dark : Other;
  };
  int most = 0;
  for (int y = 0; y < picture->height; ++y) {
    // Changes between yellow and dark along one row. Other pixels are stepped over without
    // forgetting the last band, so a soft edge between yellow and dark is still one change, and
    // the first band of a row counts as none.
    int changes = 0;
    Kind last = Other;
    for (int x = 0; x < picture->width; ++x) {
      const Kind k = kind(picture->GetPixel32(x, y));
      if (k == Other) continue;
      changes += last != Other && k != last;
      last = k;
    }
    most = std::max(most, changes);
  }
  // Six changes are seven bands in a single row. A plain plank with dark ends has two changes and
  // fails.
  EXPECT_GE(most, 6) << "yellow and dark bands across the barrier";
}

// A to-task button opens its task; over a slot with many skins it shows the building the task dresses,
// never a gift (a gift-box mark promised a present the tap never gave). Its mark rises to one roof peak:
// the mark's top rows are each one short run near the disc's middle (a box's bows are two).
TEST(TownSlotBuildArt, TheManySkinsToTaskMarkIsABuildingNotAGift) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/data/Prefab/Town/CosplayPosImage.json", text));
  const std::string icon = nlohmann::json::parse(text).at("components").at(0).at("fields").at("boxSprite");
  const auto picture = engine::Texture2D::FromFile(YELVO_SOURCE_DIR "/data/Atlas/town/" + icon + ".png");
  ASSERT_NE(picture, nullptr);
  const float cx = picture->width / 2.0f, cy = picture->height / 2.0f;
  const float inner = 0.7f * std::min(cx, cy);
  std::map<uint32_t, int> counts;  // the disc's own colour: the commonest inside its rim
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      const engine::Color32 c = picture->GetPixel32(x, y);
      if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= inner && c.a >= 200)
        ++counts[(uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b];
    }
  ASSERT_FALSE(counts.empty());
  const uint32_t common =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const engine::Color32 disc{static_cast<uint8_t>(common >> 16), static_cast<uint8_t>((common >> 8) & 0xFF),
                             static_cast<uint8_t>(common & 0xFF), 255};
  // The same measure as for the plates above: inside 0.7 of the half side, nearly opaque, and more
  // than 60 away from the disc's colour over the three channels.
  auto marked = [&](int x, int y) {
    if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > inner) return false;
    const engine::Color32 c = picture->GetPixel32(x, y);
    return c.a >= 200 && std::abs(c.r - disc.r) + std::abs(c.g - disc.g) + std::abs(c.b - disc.b) > 60;
  };
  // Image rows run bottom-up: the mark's top is its highest marked row.
  int top = -1, left = picture->width, right = -1;
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x)
      if (marked(x, y)) top = std::max(top, y), left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(top, 0) << "a mark on the disc";
  // Just the four highest rows of the mark are looked at, where a roof peak is still narrow and
  // the two bows of a box stand apart.
  for (int y = top; y > top - 4; --y) {
    SCOPED_TRACE(top - y);
    int runs = 0, from = -1, to = -1;
    for (int x = 0; x < picture->width; ++x)
      if (marked(x, y)) {
        // A new run starts after a gap of two or more unmarked pixels. With the last marked pixel
        // at 10, a mark at 12 continues the run and one at 13 opens the next, so a single uneven
        // pixel does not split the peak.
        if (x > to + 2) ++runs;
        if (from < 0) from = x;
        to = x;
      }
    EXPECT_EQ(runs, 1) << "one peak";
    // The peak must be narrower than a quarter of the whole mark: for a mark 60 pixels wide, less
    // than 15 from its first to its last pixel.
    EXPECT_LT(to - from, (right - left) / 4) << "a narrow top";
    EXPECT_NEAR((from + to) / 2.0f, cx, 0.15f * picture->width) << "over the middle of the disc";
  }
}

// First which modes let a press through at all, then what a full tap does in the two modes that
// do. In to-task mode it sends its task on, in skin mode it opens the chooser, and neither may do
// the other's work.
TEST_F(TownSlotBuildTest, SkinButtonTaps) {
  Build(2);
  SlotCosplayBtnTouch& b = engine::GameObject::Create("b").AddComponent<SlotCosplayBtnTouch>();
  b.slotID = 2001;
  b.taskID = 12;
  // Called after the slot and task ids are set, as it prepares the button for them.
  b.initData();
  struct Case {
    const char* name;
    SlotManagerMode mode;
    bool presses;
  };
  const Case cases[] = {{"normal mode", SlotManagerMode::SMM_NORMAL, false},
                        {"chooser open", SlotManagerMode::SMM_COSPLAY_CHOSE, false},
                        {"to-task mode", SlotManagerMode::SMM_TOTASK, true},
                        {"skin mode", SlotManagerMode::SMM_COSPLAY, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slots()._slotMode = c.mode;
    b.OnTouchDown();
    EXPECT_EQ(b.isSelected, c.presses);
    // The cancel drops the press without a tap, so no case of this loop starts the button's action
    // and the counts below begin at zero.
    b.OnTouchCancel();
  }
  // The to-task pop hands the task to the panel at its top; the skin-mode pop opens the chooser at its end.
  Events toTask({static_cast<int>(CustomEvent::EventTypeVal::SLOTCOSPLAY_TOTASK)});
  Slots()._slotMode = SlotManagerMode::SMM_TOTASK;
  b.OnTouchDown();
  b.OnTouchUp();
  Tick(3);
  EXPECT_EQ(toTask.seen.size(), 1u);
  EXPECT_EQ(Glinting::taskID, 12);
  EXPECT_EQ(CosplayChoseViewLogic::lastData, nullptr);
  Slots()._slotMode = SlotManagerMode::SMM_COSPLAY;
  b.OnTouchDown();
  b.OnTouchUp();
  Tick(3);
  ASSERT_NE(CosplayChoseViewLogic::lastData, nullptr);
  EXPECT_EQ(CosplayChoseViewLogic::lastData->openType, 3);
  EXPECT_FALSE(CosplayChoseViewLogic::lastData->isFocus);
  // The count is still the one from the to-task tap, so the tap in skin mode sent no task event.
  EXPECT_EQ(toTask.seen.size(), 1u);
  // The glinting task is static and would reach later tests, so it is set back to -1 here.
  Glinting::taskID = -1;
  Slots()._slotMode = SlotManagerMode::SMM_NORMAL;
}

TEST_F(TownSlotBuildTest, TheSkinButtonAsksTheSlotsHandlerForAPreview) {
  // The cafe is a sculpture (its handler asks for the preview of a won skin), the kiosk has no handler, and
  // town 1's stool is the sculpture that answers with its own id instead.
  StoryTable("TownSlotList1", R"({"id":1001,"themePre":"r1_door_","aiAreaID":101},)"
                              R"({"id":1167,"themePre":"r1_stool_","aiAreaID":101,"specialLogic":36})");
  StoryTable("TownSlotList2", R"({"id":2001,"themePre":"r2_cafe_","aiAreaID":201,"specialLogic":36},)"
                              R"({"id":2002,"themePre":"r2_kiosk_","aiAreaID":202,"slotType":12})");
  Build(2);
  // Slot 1167 is in town 1's list while Build(2) brings up town 2, so its handler is registered by
  // hand.
  TownSlotSpecialHandle::RegSpecialHandle(1167);
  struct Case {
    int slot;
    int preview;
  };
  // The expected preview id per slot. Only the handler of 2001 asks for the preview, which is
  // passed as 10000. A slot without a handler and one whose handler answers with its own id both
  // end as -1, no preview.
  const Case cases[] = {{2001, 10000}, {2002, -1}, {1167, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    SlotCosplayBtnTouch& b = engine::GameObject::Create("b").AddComponent<SlotCosplayBtnTouch>();
    b.slotID = c.slot;
    b.initData();
    Slots()._slotMode = SlotManagerMode::SMM_COSPLAY;
    CosplayChoseViewLogic::lastData.reset();
    b.OnTouchDown();
    b.OnTouchUp();
    Tick(3);
    // The cast is null when the chooser was opened with its plain data, so this also checks that
    // the tap uses the preview kind, even for slots that end up without a preview.
    auto* data = dynamic_cast<CosplayChoose_PreviewOwn*>(CosplayChoseViewLogic::lastData.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->slotId, c.slot);
    EXPECT_EQ(data->previewCosplayId, c.preview);
    EXPECT_TRUE(data->isClickPreview);
  }
  Slots()._slotMode = SlotManagerMode::SMM_NORMAL;
}

// BuildAllSlot takes each slot on the loaded map straight to its free skin and shows it. This
// differs from BuildSlotLogic, which saves the skin and leaves the empty plot standing until the
// reveal.
TEST_F(TownSlotBuildTest, BuildAllSlotSkinsEverySlotOnTheMap) {
  Build(2);
  Slots().BuildAllSlot();
  EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1");
  EXPECT_EQ(Children(2001), std::vector<std::string>{"r2_cafe_1"});
  EXPECT_EQ(Town().GetSlotVOById(2002)->BuildStatus, SlotBuildStatus::SBS_UNBUILD) << "its area is not loaded";
}

// Moves a build from an older save to the slot that the task names now. First the task has no
// built slot yet, then it has one on 2001 and its row points to 2002.
TEST_F(TownSlotBuildTest, OldBuildDataConversion) {
  Build(2);
  ITownTaskVO row;
  row.TaskID = 44;
  row.TaskType = 2;
  row.BuildID = 2001;
  // Not built for this task: the server's skin (1 without one).
  Slots().CoverSlotData(row);
  Slots().ExcuteConverSlotData();
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1");
  EXPECT_EQ(Town().GetSlotVOById(2001)->buildTaskId, 44);
  EXPECT_TRUE(Slots().taskStoryDic.empty()) << "the queue is dropped";
  // Built for the task on another slot: the new slot takes its last skin and its owned list.
  Skins().SaveCosplaySlot(2001, 2, true);
  row.BuildID = 2002;
  Slots().CoverSlotDataFunc(row);
  EXPECT_EQ(Town().GetSlotVOById(2001)->buildTaskId, -1);
  EXPECT_EQ(SavedKeys(2002), "r2_kiosk_2");
  EXPECT_EQ(Skins().GetSlotCosplayIdsBySplite(2002), (std::vector<std::string>{"1", "2"}));
}

TEST_F(TownSlotBuildTest, TheBuildButtonKeepsItsSizeOnScreenWhileTheCameraZooms) {
  Build(2);
  engine::GameObject& camObj = engine::GameObject::Create("town_camera");
  engine::Camera& cam = camObj.AddComponent<engine::Camera>();
  TownCamera& townCam = camObj.AddComponent<TownCamera>();
  VxStoryManager::Instance().m_townCamera = &camObj;
  townCam.orthographicSizeBase = 4.0f;
  cam.orthographicSize = 4.0f;
  ReceiveTasksWithTimers({{7, 600}});
  Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  Tick(1);
  SlotBuildBtnTouch* btn = Timer(2001)->m_slotBuildBtnTouch.Get();
  ASSERT_NE(btn, nullptr);
  // Measured at the base size, where the zoom factor is 1. The cases compare against it, so the
  // test does not depend on the scale stored in the layout.
  const float base = btn->transform().localScale().x;
  struct Case {
    float size, scale;
  };
  // The factor is the camera's size over the base size of 4: 8 / 4 = 2 and 6 / 4 = 1.5. The last
  // case returns to 4 and shows that the scale is computed from the base and does not build up
  // from event to event.
  for (const Case& c : {Case{8.0f, 2.0f}, Case{6.0f, 1.5f}, Case{4.0f, 1.0f}}) {
    SCOPED_TRACE(c.size);
    cam.orthographicSize = c.size;
    // The button learns of the new camera size through this event, so changing the size alone
    // would not be enough.
    Orv::EventManager::Instance().DispatchEvent(UserEventType::SCREEN_SCAL_EVENT);
    EXPECT_FLOAT_EQ(btn->transform().localScale().x, base * c.scale);
    EXPECT_FLOAT_EQ(btn->transform().localScale().y, base * c.scale);
  }
  engine::Destroy(&camObj);
}

class QuickBuildTest : public TownSlotBuildTest {
 protected:
  // Puts the pop-up's logic on a bare object, without its layout or the view manager. The data is
  // set before OnEnter, which works on it. `callback` runs when the build is finished early and
  // `action` when the pop-up is closed by its button.
  QuickBuildViewLogic& View(int slot, std::function<void()> callback = {}, std::function<void()> action = {}) {
    auto data = std::make_shared<QuickBuildViewData>();
    data->slotID = slot;
    data->callback = std::move(callback);
    data->action = std::move(action);
    QuickBuildViewLogic& v = engine::GameObject::Create("QuickBuildView").AddComponent<QuickBuildViewLogic>();
    v.viewData = data;
    v.OnEnter();
    return v;
  }
  void Building(int seconds) {
    ReceiveTasksWithTimers({{7, seconds}});
    Slots().BuildSlotLogic(2001, 7, BuildSlotOpenSource::TASK);
  }
};

// The price is one step for each period begun: (remaining / period + 1) * step in whole numbers.
// By default a step is 50 for 900 seconds, so 899 gives 50, 900 gives 100 and 1800 gives 150. With
// "30;600;300" 599 gives 30 and 600 gives 60. A constant with too few parts or an unusable period
// falls back to the default, and a free build costs 0.
TEST_F(QuickBuildTest, PriceByRemainingTime) {
  struct Case {
    int remaining;
    const char* constant;
    bool free;
    int price;
  };
  const Case cases[] = {
      {899, nullptr, false, 50},     {900, nullptr, false, 100},   {1, nullptr, false, 50},
      {1800, nullptr, false, 150},   {599, "30;600;300", false, 30}, {600, "30;600;300", false, 60},
      {900, "30;600", false, 100},   {900, "30;0;300", false, 100}, {900, "30;-5;300", false, 100},
      {900, "30;x;300", false, 100}, {900, nullptr, true, 0},      {900, "30;600;300", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.remaining) + " " + (c.constant ? c.constant : "-"));
    // The constant is written before the map is built again and the pop-up opened, so that each
    // case is priced with its own value.
    Constants(c.constant ? std::vector<std::pair<std::string, std::string>>{{"QuickBuildPrice", c.constant}}
                         : std::vector<std::pair<std::string, std::string>>{});
    Fresh();
    Building(c.remaining);
    GuideManager::Instance().QuickBuideFree = c.free;
    ExpectErrors quiet;
    QuickBuildViewLogic& v = View(2001);
    EXPECT_EQ(v.m_price, c.price);
    // Zero, a negative number and text in place of the period each log one error. A constant with
    // a missing part is dropped without one.
    const bool badPeriod = c.constant && (std::string(c.constant) == "30;0;300" || std::string(c.constant) == "30;-5;300" ||
                                          std::string(c.constant) == "30;x;300");
    if (c.constant) {
      EXPECT_EQ(quiet.Count(), badPeriod ? 1 : 0) << "a period of 0 or below is a data error";
    }
    GuideManager::Instance().QuickBuideFree = false;
  }
}

// The third number of the constant is the time one video takes off: 300 seconds in "30;600;300".
// It is read independently of the price and the period.
TEST_F(QuickBuildTest, TheVideoCutText) {
  const std::pair<const char*, int> cases[] = {{"50;900;900", 900}, {"30;600;300", 300}};
  for (const auto& [constant, cut] : cases) {
    SCOPED_TRACE(constant);
    QuickBuildViewLogic v;
    v.ReadPriceConstant(constant);
    EXPECT_EQ(v.ADVIDEO_PER_TIME, cut);
  }
}

TEST_F(QuickBuildTest, PayingWithCoins) {
  Build(2);
  Items().InitModel();
  Items().ChangeItemNum(1001, 500);
  const int coins = Items().GetItemNum(1001);
  ASSERT_GE(coins, 100);
  // 1000 seconds are one full period of 900 and a begun second one, so the price is 2 * 50 = 100.
  Building(1000);
  int finished = 0, closed = 0;
  // The pop-up does not complete the build itself. It takes the coins and runs the callback, and
  // this callback completes the build, as the status checked below shows.
  QuickBuildViewLogic& v = View(2001, [&] { ++finished; Town().CompleteBuilding(2001); }, [&] { ++closed; });
  EXPECT_EQ(v.m_price, 100);
  v.OnClickQuickCoinEvent();
  EXPECT_EQ(Items().GetItemNum(1001), coins - 100);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(closed, 0) << "a finish is no close";
  EXPECT_EQ(Town().GetSlotVOById(2001)->BuildStatus, SlotBuildStatus::SBS_BUILDED);
  // The view may still exist for a while after the payment, so a quick second tap can reach it. It
  // must neither cost coins nor run the callback again.
  v.OnClickQuickCoinEvent();
  EXPECT_EQ(Items().GetItemNum(1001), coins - 100) << "a closing pop-up takes no second payment";
}

TEST_F(QuickBuildTest, TooFewCoinsOpenTheShop) {
  Build(2);
  Items().InitModel();
  // 360000 seconds are 400 full periods, so the price is 401 * 50 = 20050. The assertion below
  // makes sure that this is more than the starting coins.
  Building(3600 * 100);
  int finished = 0;
  QuickBuildViewLogic& v = View(2001, [&] { ++finished; });
  ASSERT_GT(v.m_price, Items().GetItemNum(1001));
  const int coins = Items().GetItemNum(1001);
  ExpectErrors quiet;
  v.OnClickQuickCoinEvent();
  EXPECT_EQ(Items().GetItemNum(1001), coins);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ShopViewLogic.Open"), std::vector<std::string>{"ShopViewLogic.Open(3)"});
}

TEST_F(QuickBuildTest, AFreeTutorialBuildSpendsNothing) {
  Build(2);
  Items().InitModel();
  const int coins = Items().GetItemNum(1001);
  Building(1000);
  // Set before the view is made, because the price is worked out when the pop-up enters.
  GuideManager::Instance().QuickBuideFree = true;
  int finished = 0;
  QuickBuildViewLogic& v = View(2001, [&] { ++finished; });
  EXPECT_EQ(v.m_price, 0);
  v.OnClickQuickCoinEvent();
  EXPECT_EQ(Items().GetItemNum(1001), coins);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(GuideManager::Instance().QuickBuideFree) << "cleared when the pop-up closes";
}

// One video takes 900 seconds off. With 600 left the build is finished and the callback runs. With
// 2000 left 1100 remain, which is one full period and a begun second one, so the price becomes
// 100.
TEST_F(QuickBuildTest, AWatchedVideo) {
  struct Case {
    int remaining;
    bool finishes;
    int64_t left;
    int price;
  };
  const Case cases[] = {{600, true, 0, 0}, {2000, false, 1100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    Fresh();
    Building(c.remaining);
    int finished = 0;
    QuickBuildViewLogic& v = View(2001, [&] { ++finished; });
    v.ReduceBuildTime();
    EXPECT_EQ(finished, c.finishes ? 1 : 0);
    EXPECT_EQ(Town().GetCompleteTime(2001), c.left);
    if (!c.finishes) {
      // The pop-up shows its new price at its next refresh, so frames are run first. They take no
      // seconds off the build itself, which is why the full 1100 are still expected.
      Tick(12);
      EXPECT_EQ(v.m_price, c.price);
      EXPECT_EQ(v.GetCompleteTime(), c.left);
    }
  }
}

TEST_F(QuickBuildTest, ClosePaths) {
  Build(2);
  Building(100);
  int finished = 0, closed = 0;
  QuickBuildViewLogic& v = View(2001, [&] { ++finished; }, [&] { ++closed; });
  GuideManager::Instance().QuickBuideFree = true;
  v.OnCloseEvent();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(GuideManager::Instance().QuickBuideFree);

  // The build reaching its end while open closes it without either callback.
  engine::Handle<QuickBuildViewLogic> w(&View(2001, [&] { ++finished; }, [&] { ++closed; }));
  PassSeconds(100);
  Tick(12);
  // Still 1 from the close button above. A build that ends by itself is neither a close by the
  // player nor an early finish.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(!w.Get() || w->GetCompleteTime() == 0) << "closed (and gone) with nothing left to wait for";
}

TEST_F(QuickBuildTest, TheCountDownOpensThePopUpOnceUntilItsCloseButton) {
  SetUpViews();
  for (const char* rel : {"Prefab/Town/QuickBuildView.json"}) CopyFromPack(rel);
  Index();
  Build(2);
  Building(600);
  Slots().CreateSlotBuildTimerBySlotId(2001);
  Tick(1);
  SlotBuildBtnTouch* btn = Timer(2001)->m_slotBuildBtnTouch.Get();
  // Counts the open pop-ups of this type in the view manager's list, because a plain "is one open"
  // would miss a doubled one.
  auto openViews = [] {
    int n = 0;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) n += dynamic_cast<QuickBuildViewLogic*>(h.Get()) != nullptr;
    return n;
  };
  btn->_onClickLogic();
  EXPECT_EQ(openViews(), 1);
  btn->_onClickLogic();
  Tick(3);
  EXPECT_EQ(openViews(), 1) << "a second tap while it is open does nothing";
  QuickBuildViewLogic* v = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* q = dynamic_cast<QuickBuildViewLogic*>(h.Get())) v = q;
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->timer_text->text, "10:00");
  // 10 minutes are less than one period of 900 seconds, so a single step of 50 is due.
  EXPECT_EQ(v->quickCoinText->text, "50");
  // Each way to hurry says what it does: the coins finish now, the video is watched (for its time cut).
  const auto label = [v](const char* button) {
    return v->transform().Find(std::string("ContentBg/") + button + "/Label")->gameObject().GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(label("CoinBtn"), LocalizedLang::GetUIValueByKey("Quick"));
  EXPECT_EQ(label("AdBtn"), LocalizedLang::GetUIValueByKey("AD"));
  EXPECT_NE(label("CoinBtn"), label("AdBtn"));
  // Closing by the button is what lets the count-down open the pop-up again. The frames after it
  // give the view time to leave the manager's list.
  v->OnCloseEvent();
  Tick(10);
  EXPECT_EQ(openViews(), 0);
  btn->_onClickLogic();
  EXPECT_EQ(openViews(), 1) << "after the close button the next tap opens it again";
}

// Adds one area row, for task 1004, and a short story whose end event fires at 1 second although
// its duration is 5. The files are written and indexed before the town is built.
class AreaCompleteTest : public TownSlotBuildTest {
 protected:
  void SetUp() override {
    TownSlotBuildTest::SetUp();
    Table("AreaComplete", R"({"id":3,"taskId":1004,"mainImg":"m","characterImg":"c"})");
    Table("StoryList", R"({"id":7,"filePath":"area_story"})");
    Write("Story/area_story.json", R"({"duration": 5, "mapName": "TownMap_2", "list": [{"Type": "VxDirectorGroup",
        "list": [{"Type": "VxGlobalItemTrack", "list": [{"Type": "VxEndStoryEvent", "fireTime": 1}]}]}]})");
    SetUpViews();
    CopyFromPack("Prefab/Town/AreaCompleteView.json");
    Index();
    Build(2);
  }
  // Finds the open area pop-up, or null when there is none. The tests ask again after running
  // frames, because a pointer kept from before may belong to a closed view.
  AreaCompleteLogic* Open() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* a = dynamic_cast<AreaCompleteLogic*>(h.Get())) return a;
    return nullptr;
  }
};

// The pack's pop-up: each area's picture and figure are drawings (not one flat colour), and its round
// cross stands on the panel's own picture, not past its rounded edge.
TEST(AreaCompletePackTest, ThePicturesAreDrawnAndTheCrossStandsOnThePanel) {
  const auto read = [](const std::string& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + path, text)) << path;
    return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
  };
  std::map<std::string, std::string> files;  // sprite name -> its picture in the pack
  const nlohmann::json assets = read("resourcesWrap.json"), rows = read("Config/AreaComplete.json");
  for (const auto& row : assets.at("mAssetDataArray"))
    if (row.value("mType", 0) == 4) files[row.value("mAssetName", "")] = row.value("mAssetPath", "");
  // Null for a sprite that the asset list does not name, so the assertion at the caller fails with
  // the sprite's name in its trace.
  const auto picture = [&](const std::string& sprite) {
    const auto it = files.find(sprite);
    return it == files.end() ? nullptr : engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/" + it->second);
  };
  ASSERT_FALSE(rows.at("list").empty());
  for (const auto& row : rows.at("list"))
    for (const char* key : {"mainImg", "characterImg"}) {
      const std::string sprite = row.at(key);
      SCOPED_TRACE(sprite);
      const auto pic = picture(sprite);
      ASSERT_NE(pic, nullptr);
      std::set<int> colours;
      for (int y = 0; y < pic->height; y += 2)
        for (int x = 0; x < pic->width; x += 2)
          if (const engine::Color32 c = pic->GetPixel32(x, y); c.a > 200) colours.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
      EXPECT_GE(colours.size(), 12u) << "a flat block, not a drawing";
    }
  const nlohmann::json layout = read("Prefab/Town/AreaCompleteView.json");
  const nlohmann::json* panel = nullptr;
  for (const auto& child : layout.at("children"))
    if (child.at("name") == "ContentBg") panel = &child;
  ASSERT_NE(panel, nullptr);
  const auto size = panel->at("rect").at("size");
  const auto pic = picture(panel->at("components").at(0).at("fields").at("sprite").get<std::string>());
  ASSERT_NE(pic, nullptr);
  for (const auto& child : panel->at("children")) {
    if (child.at("name") != "Close") continue;
    const auto pos = child.at("rect").at("pos");
    // The cross's centre in the panel picture's pixels (the picture is stretched over the panel).
    const float u = 0.5f + pos[0].get<float>() / size[0].get<float>();
    const float v = 0.5f + pos[1].get<float>() / size[1].get<float>();
    const engine::Color32 under = pic->GetPixel32(static_cast<int>(u * pic->width), static_cast<int>(v * pic->height));
    EXPECT_GT(under.a, 200) << "the cross stands past the panel's edge";
    return;
  }
  // Reached when no child is named Close. Without it a layout that lost its cross would pass.
  ADD_FAILURE() << "no round cross";
}

TEST_F(AreaCompleteTest, OncePerRunWithItsCloseLock) {
  int finishes = 0;
  VxStoryManager::Instance().curTaskID = 1004;
  Slots().ShowAreaComplete([&] { ++finishes; });
  EXPECT_EQ(Open(), nullptr) << "it opens 0.2 s later";
  // 0.3 seconds, just past the opening delay. The first close below therefore falls well inside
  // the 2 second lock.
  Tick(3);
  AreaCompleteLogic* view = Open();
  ASSERT_NE(view, nullptr);
  view->OnClickClose();
  Tick(1);
  EXPECT_NE(Open(), nullptr) << "no close in the first 2 seconds";
  Tick(20);
  Open()->OnClickClose();
  Tick(10);
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CharacterHireManager.UpdateNpcEmployCreate").size(), 1u);
  // Two reports per pop-up: type 1 on opening, type 0 on closing, both with the row id and the task.
  const auto reports = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_region_popup,");
  ASSERT_EQ(reports.size(), 2u);
  // The task in the report is the task model's current one, not the story manager's curTaskID that
  // chose the row, so the expected text is built from the model.
  const std::string task = "\"g_task_id\":" + std::to_string(ObjectManager::GetInstance().townTaskModel->curTaskID);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(reports[i]);
    EXPECT_NE(reports[i].find(i == 0 ? "\"g_popup_type\":1" : "\"g_popup_type\":0"), std::string::npos);
    EXPECT_NE(reports[i].find("\"g_region_id\":3"), std::string::npos);
    EXPECT_NE(reports[i].find(task), std::string::npos);
  }

  // A pop-up that is not shown must still run the callback, and at once, since the story's end
  // hangs on it.
  Slots().ShowAreaComplete([&] { ++finishes; });
  EXPECT_EQ(finishes, 2) << "the same task's pop-up is not shown twice";
  VxStoryManager::Instance().curTaskID = 1005;
  Slots().ShowAreaComplete([&] { ++finishes; });
  EXPECT_EQ(finishes, 3) << "a task without row finishes at once";
  Tick(5);
  EXPECT_EQ(Open(), nullptr);
}

// The area pop-up follows the story of the task that finishes an area, once a run: the story (StoryList
// row 7) plays to its end event, and its end (the caller's callback and END_STORY) waits until the pop-up is closed. A
// task inside an area, a story without task and a second play of the area's last story end at once.
TEST_F(AreaCompleteTest, TheStoryThatFinishesAnAreaIsFollowedByThePopUpOnce) {
  // Connects the build flow to the story manager, which is what puts the area pop-up between a
  // story and its end.
  Slots().InitBuildFlow();
  VxStoryManager& stories = VxStoryManager::Instance();
  stories.StoryEngine = &engine::GameObject::Create("DIALOG").AddComponent<VxStoryEngine>();
  int endStories = 0;
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::END_STORY, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++endStories; }, "test"));
  struct Case {
    const char* name;
    int task;
    bool popUp;
  };
  // The order of the cases matters: the last one expects no pop-up because the first one has
  // already shown it in this run.
  const Case cases[] = {{"the area's last task", 1004, true},
                        {"a task inside the area", 1001, false},
                        {"a story without task", -1, false},
                        {"the area's last task again", 1004, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ends = 0;
    endStories = 0;
    stories.StartStoryById(7, engine::Action::Forever([&] { ++ends; }), c.task, StorySource::TASK);
    ASSERT_TRUE(stories.isStorying);
    Tick(15);  // the end event at 1 s; the pop-up 0.2 s after the story's end
    EXPECT_FALSE(stories.isStorying) << "the end event ended it";
    AreaCompleteLogic* view = Open();
    ASSERT_EQ(view != nullptr, c.popUp);
    if (view) {
      EXPECT_EQ(view->Data->curIAreaComplete.taskId, c.task);
      // Both ends are added up, so either of them running too early breaks the check while the
      // pop-up is open.
      EXPECT_EQ(ends + endStories, 0) << "the story's end waits for the pop-up";
      Tick(25);  // past its close lock
      view->OnClickClose();
      Tick(10);
      EXPECT_EQ(Open(), nullptr);
    }
    EXPECT_EQ(ends, 1) << "the story's own end ran once";
    EXPECT_EQ(endStories, 1);
  }
}

TEST_F(TownSlotBuildTest, TheAreaPopUpsAfterCloseStep) {
  struct Case {
    const char* name;
    int stage;  // conditions 16 and 17 hold from stages 4 and 5
    bool mapGuide;
  };
  // At stage 6 both conditions hold, and the guide event for the new town is sent. At stage 4 the
  // second condition is still missing, and the dress-up guide plays in its place. The hired
  // characters are updated either way.
  const Case cases[] = {{"second town ready", 6, true}, {"second town not ready", 4, false}};
  WriteConditions(4, 5);
  LoadTown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtStage(c.stage);
    const bool counted = std::string(c.name) == "a counted view is open";
    if (counted) Orv::ViewManager::Instance().SetOpenViewIdx(1);
    Orv::CallTrace::Clear();
    Events guide({static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION)});
    AreaCompleteLogic::AfterClose();
    EXPECT_EQ(guide.seen, c.mapGuide ? std::vector<std::string>{"1039:15"} : std::vector<std::string>{});
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CharacterHireManager.PlayDressUpEntryGuide").size(), c.mapGuide ? 0u : 1u);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CharacterHireManager.UpdateNpcEmployCreate(0)").size(), 1u);
    if (counted) Orv::ViewManager::Instance().SetOpenViewIdx(-1);
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

// Starts from a slot that really wears skin 1, saved and shown, so a preview has a look to cover
// and to put back. The object named like the skin button stands in the slot to show that a preview
// hides it and brings it back.
class SlotPreviewTest : public TownSlotBuildTest {
 protected:
  void SetUp() override {
    TownSlotBuildTest::SetUp();
    SetUpViews();
    for (const char* rel : {"Prefab/Town/UICloudFlipEffectView.json", "Anim/Town/cloud_guochang_begin_ani.json",
                            "Anim/Town/cloud_guochang_over_ani.json", "Prefab/Home/BackBtnView.json"})
      CopyFromPack(rel);
    Index();
    Build(2);
    Slots().CreateCmdAndSaveStatuSaveCosplay(2001, 1, 0, true);
    Slots().PlaySlotCacheLastCmd(2001);
    engine::GameObject::Create("CosplayPosImage", &Slots().GetSlotTransformBySlotID(2001)->transform());
  }
  // The children in order, with or without the inactive ones. Comparing the two lists shows
  // whether a look was merely hidden or is really gone from the slot.
  static std::vector<std::string> ChildrenOf(engine::GameObject* go, bool activeOnly) {
    std::vector<std::string> out;
    for (const auto& c : go->children())
      if (!activeOnly || c->activeSelf()) out.push_back(c->name());
    return out;
  }
};

TEST_F(SlotPreviewTest, APreviewPutsEveryRealLookBack) {
  engine::GameObject* anchor = Slots().GetSlotTransformBySlotID(2001);
  std::vector<std::string> ignore;
  // Each switch is kept as text in the order sent. The tests read the last one, because the clouds
  // and the preview both send it.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::POLYGONTOUCH_IGNORE_CLICK,
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { ignore.push_back(d.ToString()); }, "t.ignore"));
  int finished = 0, clouds = 0;
  const engine::Vector3 start = Slots().GetSlotFocusPos(2001) + engine::Vector3{3, 0, 0};
  TownCamera& cam = AddTownCamera(start);
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2001, 2);
  Slots().PreviewCosplayByList(set, true, [&] { ++finished; }, "Thanksgiving_tips", false, [&] { ++clouds; });
  EXPECT_FALSE(MainPopManager::Instance().GetMarkPopState()) << "the home pop-ups wait";
  ASSERT_FALSE(ignore.empty());
  EXPECT_EQ(ignore.back(), "True") << "slot picking is off (the clouds switch it off too)";
  ASSERT_NE(OpenView<BackBtnViewLogic>(), nullptr);
  EXPECT_EQ(ChildrenOf(anchor, true), (std::vector<std::string>{"r2_cafe_1", "CosplayPosImage"})) << "behind the clouds first";
  // 0.8 seconds bring the clouds over the town, and the looks are exchanged behind them. The check
  // before it proves that nothing changes while the player can still see the slot.
  Tick(8);
  EXPECT_EQ(clouds, 1);
  EXPECT_EQ(ChildrenOf(anchor, true), std::vector<std::string>{"r2_cafe_2"}) << "the preview, the button off";
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1") << "a preview saves nothing";
  EXPECT_GT(Apart(cam.transform().position(), start), 0.1f) << "the camera heads for the slot";

  OpenView<BackBtnViewLogic>()->OnClickBack();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ignore.back(), "False");
  EXPECT_TRUE(MainPopManager::Instance().GetMarkPopState());
  // The full list and the active one are equal, so no hidden preview object remains under the
  // slot. The real look now comes after the button, as it was taken out and put back.
  EXPECT_EQ(ChildrenOf(anchor, false), (std::vector<std::string>{"CosplayPosImage", "r2_cafe_1"}));
  EXPECT_EQ(ChildrenOf(anchor, true), (std::vector<std::string>{"CosplayPosImage", "r2_cafe_1"}));
  EXPECT_EQ(PolygonTouchMrg::Instance().slotObjs.back().second->name(), "r2_cafe_1") << "touch finds the real look again";
  ASSERT_EQ(Slots().previewDestroyList.size(), 1u);
  // A handle turns null when its object is destroyed, so it can follow the preview object through
  // the delayed removal: still there after 0.5 seconds, gone after 1.3.
  engine::Handle<engine::GameObject> preview = Slots().previewDestroyList.front();
  ASSERT_NE(preview.Get(), nullptr);
  Tick(5);
  EXPECT_NE(preview.Get(), nullptr) << "the preview object waits a second";
  Tick(8);
  EXPECT_EQ(preview.Get(), nullptr);
  // The fixture's map limits hold the camera at the origin, so the way back is checked by its goal.
  EXPECT_LT(Apart(Slots().previewCameraPos, start), 0.01f) << "the camera goes back to where it stood";
}

// The answer is the town to switch to, or -1 to stay in town 2. In {2003, 1005} one slot of town 1
// is enough for a switch. An empty set stays, and so does one with slots of the current town.
TEST_F(SlotPreviewTest, TheTownOfASet) {
  struct Case {
    std::vector<int> slots;
    int answer;
  };
  const Case cases[] = {{{}, -1}, {{2001, 2002}, -1}, {{2003, 1005}, 1}, {{1001}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots.size() ? c.slots.back() : 0);
    TownSlotManager::SlotSkinSet set;
    for (int s : c.slots) set.insert_or_assign(s, 1);
    EXPECT_EQ(Slots().IsNeedChangeTownMapBySlotID(set), c.answer);
  }
  EXPECT_EQ(Slots().IsNeedChangeTownMapBySlotID(2001), -1);
  // Starts as true, so the false expected below proves that the callback ran during the call.
  bool switched = true;
  Slots().GoSwitchTownMapBySlotID(2001, [&](bool s) { switched = s; });
  EXPECT_FALSE(switched) << "the same town answers at once";
}

TEST_F(SlotPreviewTest, RevealOrderIsLeftToRightWithTheSlotIdOnEqualX) {
  TownSlotManager::SlotSkinSet set;
  // Only 2001 is moved, to x = 40, so it comes last despite having the lowest id. The other three
  // are level with each other and follow by id.
  for (int s : {2009, 2001, 2005, 2003}) set.insert_or_assign(s, 1);
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({40, 0, 0});
  std::vector<int> order;
  for (const auto& e : Slots().GetSlotListSort(set)) order.push_back(e.slotId);
  EXPECT_EQ(order, (std::vector<int>{2003, 2005, 2009, 2001}));
}

// The saved skin changes when the reveal starts to play its list and not when the call is made.
// The finish hands the caller a function that brings the bars back, and it is stored here to show
// that the reveal does not call it itself.
TEST_F(SlotPreviewTest, RevealingWonSkinsOneByOne) {
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2001, 2);
  int finished = 0;
  AddTownCamera(Slots().GetSlotFocusPos(2001));
  TownSlotManager::EndCall restore;
  Slots().OnebyOneShowSlotAnim(set, 0.3f, [&](TownSlotManager::EndCall r) {
    ++finished;
    restore = std::move(r);
  });
  EXPECT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "touch is blocked while the skins show";
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1");
  // 0.2 seconds are less than the interval of 0.3. The next two frames bring the total to 0.4 and
  // so past the first reveal.
  Tick(2);
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1") << "the first reveal waits one interval";
  Tick(2);
  EXPECT_EQ(Skins().GetCosplayAnimState(2001, 2), true);
  EXPECT_EQ(finished, 0) << "the reveal list plays";
  Tick(10);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_2");
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
  ASSERT_TRUE(static_cast<bool>(restore)) << "the caller decides when the bars come back";
}


// A won skin on a slot of a map part that is not loaded has no anchor; when it comes last the reveal
// still ends: the touch block lifts and the caller's finish runs.
TEST_F(SlotPreviewTest, ARevealWhoseLastSlotHasNoAnchorStillEnds) {
  // The test depends on 2002 having no anchor, so this is asserted first. 2001 is moved to x = -30
  // to be sorted first, which leaves the slot without an anchor for last.
  ASSERT_EQ(Slots().GetSlotTransformBySlotID(2002), nullptr);
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({-30, 0, 0});
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2001, 2);
  set.insert_or_assign(2002, 1);
  int finished = 0;
  AddTownCamera(Slots().GetSlotFocusPos(2001));
  Slots().OnebyOneShowSlotAnim(set, 0.3f, [&](TownSlotManager::EndCall restore) {
    ++finished;
    if (restore) restore();
  });
  Tick(20);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible());
}

TEST_F(SlotPreviewTest, ToTaskButtonsFollowTheReceivedTasks) {
  Map().GOOpenTownMapAreaBySlotID(2002, true);
  Slots().InitMapPartList(nullptr);
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  // The received tasks are optional and may not be set at all, so an empty list is created before
  // tasks are put in.
  tasks.ReceiveTaskDic.emplace();
  auto hold = [&](int id, int slot, TownTaskState state) {
    TownTaskVO vo;
    vo.TaskID = id;
    vo.BuildID = slot;
    vo.TaskStatus = state;
    tasks.ReceiveTaskDic->insert_or_assign(id, vo);
  };
  hold(31, 2001, TownTaskState::STOP);
  hold(32, 2002, TownTaskState::COMPLETE);
  auto button = [&](int slot) { return Slots().GetSlotMonoDataBySlotID(slot)->cosplayPosImageTran.Get(); };
  // The same call is made twice, once during a story and once after it, so the story is the one
  // thing that can keep the button away the first time.
  VxStoryManager::Instance().isStorying = true;
  Slots().SetSlotCosplayBtnVisibleToTask(true, false);
  EXPECT_EQ(button(2001), nullptr) << "nothing while a story plays";
  EXPECT_NE(Slots().getCosplayMode(), SlotManagerMode::SMM_TOTASK);
  VxStoryManager::Instance().isStorying = false;
  Slots().SetSlotCosplayBtnVisibleToTask(true, false);
  EXPECT_EQ(Slots().getCosplayMode(), SlotManagerMode::SMM_TOTASK);
  // Slot 2001 owns no skin beyond its first, and skin mode alone would keep it locked. The task
  // still gets its button, with its own id on it.
  ASSERT_NE(button(2001), nullptr) << "locks are ignored for a task's slot";
  EXPECT_EQ(button(2001)->GetComponent<SlotCosplayBtnTouch>()->taskID, 31);
  EXPECT_EQ(button(2002), nullptr) << "a completed task shows no button";
  Slots().SetSlotCosplayBtnVisibleToTask(false, false);
  EXPECT_EQ(button(2001), nullptr);
  EXPECT_EQ(Slots().GetToTaskSlotID(), -1);
}

// While the challenge scene is open, a preview has to fade the home screen and afterwards bring
// the challenge map back before the caller goes on. The finish is therefore late here, unlike in
// the main scene, where it runs on the back button.
TEST_F(SlotPreviewTest, APreviewFromTheChallengeSceneHandsTheMapOver) {
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  // The home and challenge views are plain objects with the names that the code looks for, placed
  // under the layers where it looks.
  engine::GameObject& home = engine::GameObject::Create("MainUIView(Clone)", &Orv::ViewManager::Instance().normal->transform());
  engine::GameObject::Create("ChallengeLevelView(Clone)", &Orv::ViewManager::Instance().backGround->transform());
  int finished = 0;
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2001, 2);
  Slots().PreviewCosplayByList(set, true, [&] { ++finished; });
  ASSERT_NE(home.GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_EQ(home.GetComponent<engine::CanvasGroup>()->alpha, 0.0f) << "the home screen is out of sight";
  Tick(8);
  OpenView<BackBtnViewLogic>()->OnClickBack();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ChallengeLevelModel.AutoOpenChallengeView").size(), 1u);
  EXPECT_EQ(home.GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(finished, 0) << "the caller's finish waits for the challenge map";
  // 1.5 seconds after the back button the finish is still held back, and within the next 0.3 it
  // must have come.
  Tick(15);
  EXPECT_EQ(finished, 0);
  Tick(3);
  EXPECT_EQ(finished, 1);
  // The scene is a static value, so later tests would otherwise run as if the challenge scene were
  // open.
  GameConst::GAME_SCENE = GameSceneType::MainScene;
}

TEST_F(SlotPreviewTest, RevealsComeOneIntervalApartFromLeftToRight) {
  Map().GOOpenTownMapAreaBySlotID(2002, true);
  Slots().InitMapPartList(nullptr);
  // The kiosk needs a layout for the clip of skin 1. As the first skin it plays a list that is
  // visible in the saved keys while the reveal runs.
  Layout("r2_kiosk_1_1", Look("r2_kiosk_1", true));
  Index();
  // 2002 is placed left of 2001, against the order of their ids, so position and id cannot be
  // mistaken for each other as the sorting rule.
  Slots().GetSlotTransformBySlotID(2001)->transform().set_position({30, 0, 0});
  Slots().GetSlotTransformBySlotID(2002)->transform().set_position({10, 0, 0});
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2001, 2);
  set.insert_or_assign(2002, 1);
  int finished = 0;
  AddTownCamera(Slots().GetSlotFocusPos(2001));
  Slots().OnebyOneShowSlotAnim(set, 0.3f, [&](TownSlotManager::EndCall) { ++finished; });
  // 0.4 seconds hold one interval of 0.3, and the three frames further down bring the total to
  // 0.7, past the second at 0.6. Each check falls between two reveals.
  Tick(4, 0.1f);
  // A playing reveal list loses each pair as it is taken: the left slot's clip plays, its last pair waits.
  EXPECT_EQ(SavedKeys(2002), "r2_kiosk_1") << "the left slot first, after one interval";
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_1");
  Tick(3, 0.1f);
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_2") << "the next one interval later";
  EXPECT_EQ(finished, 0);
  Tick(10);
  EXPECT_EQ(finished, 1) << "the finish after the last reveal";
  EXPECT_EQ(SavedKeys(2001), "r2_cafe_2");
}

}  // namespace
}  // namespace yelvo::test
