// The task manager: receiving by area, completing, rewards, the area gift, stories and follow-ups.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/CharacterRows.h"
#include "characters/ICharacterActionItem.h"
#include "engine/anim/Animation.h"
#include "core/CustomEvent.h"
#include "characters/ICharacterItem.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterViewLogic.h"
#include "engine/scene/GameObject.h"
#include "restaurant/CookBookModel.h"
#include "town/UnLockSlotCompleteData.h"
#include "engine/json/Json.h"
#include "tasks/TaskLineTest.h"

namespace yelvo::test {
namespace {

using S = TownTaskState;

// Adds three helpers to TaskLineTest: a one-row random story table, character rows with loadable
// figures, and a filter over the recorded calls. The tests drive Manager() and judge it by the
// records held, the item counts, the events raised and the calls traced.
class TownTaskManagerTest : public TaskLineTest {
 protected:
  // Random story 1 is the walk "walk_tilly" of character 3, starting at (x, 0) facing `angle`.
  static void TillyWalksRandomStoryOne(float x, float angle) {
    CharacterActionVo walk;
    walk.ChaID = 3;
    walk.initAngle = angle;
    walk.Points = {CharacterPoint{}};
    walk.Points[0].x = x;
    // The story is reached in two hops: random story id 1 names "walk_tilly", and that name is the
    // key of the walk here. The two strings must stay equal, or the id leads to no walk.
    VxStoryManager::Instance().characterAiData["walk_tilly"] = walk;
    auto& randoms = StoryDataManager::GetInstance().randomStoryItemMap;
    IRandomStoryItemVo random;
    random.ID = 1;
    random.RandomStory = "walk_tilly";
    // Replaces the whole list, so story 1 is the only row left afterwards. A test that wants more
    // rows must append them after this call and run InitMap again.
    randoms.list = {random};
    randoms.InitMap();
  }
  // Rows 1 and 3 are figures built as the pack's Tilly: her model, clips and pictures are copied into the
  // test's data folder, so that they stand, turn and fade like the cast.
  void UseTillyFigures() {
    namespace fs = std::filesystem;
    const fs::path pack = fs::path(YELVO_SOURCE_DIR) / "data";
    std::vector<std::string> files = {"Prefab/Character/cm_tilly.json"};
    // Only files lying directly in these two folders are visited, and only names that begin with
    // "cm_tilly" are taken. A clip or picture moved into a subfolder would be missed.
    for (const char* folder : {"Anim/Character", "Atlas/character"})
      for (const auto& e : fs::directory_iterator(pack / folder))
        if (e.path().filename().string().rfind("cm_tilly", 0) == 0)
          files.push_back(std::string(folder) + "/" + e.path().filename().string());
    for (const std::string& rel : files) {
      const fs::path to = fs::path(data_) / rel;
      // copy_file does not create folders and throws when the target's folder is missing, so the
      // folder has to exist first.
      fs::create_directories(to.parent_path());
      fs::copy_file(pack / rel, to, fs::copy_options::overwrite_existing);
    }
    // Comes after the copying, so that the new files are already in the data folder when it runs.
    Index();
    StartCharacterRows({1, 3});
    // The loop holds the rows by reference, so the table itself is changed. Both rows get the same
    // look; tests must tell characters 1 and 3 apart by id, not by figure. Call this before
    // creating a character, as the names have to be in the rows by then.
    for (ICharacterItem& row : StoryDataManager::Instance().characterMap.list) {
      row.resName = "cm_tilly";
      row.waitAniName = "cm_tilly_wait";
      row.walkAniName = "cm_tilly_walk";
      row.walkSpeedMulti = 33;
    }
  }

 protected:
  // Returns the recorded calls that start with one of the prefixes, in the order they were made,
  // so that comparing with a list checks order and count together. Prefixes must not overlap: a
  // call that matches two of them is listed twice.
  static std::vector<std::string> Trace(const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const auto& call : Orv::CallTrace::Calls())
      for (const auto& p : prefixes)
        if (call.rfind(p, 0) == 0) out.push_back(call);
    return out;
  }
};

TEST_F(TownTaskManagerTest, ReceivingFollowsAreasAndPrerequisites) {
  Hold({{101, S::STOP}});
  Manager().UpdateTaskList(-1);
  EXPECT_EQ(HeldIds(), (std::vector<int>{101})) << "101 is open: nothing follows yet";
  // One completion can open several tasks: 102 and 103 arrive together. Completing 102 next adds
  // nothing, because 103 keeps area 1 unfinished.
  Complete(101);
  EXPECT_EQ(OpenIds(), (std::vector<int>{102, 103}));
  Complete(102);
  EXPECT_EQ(OpenIds(), (std::vector<int>{103}));

  // The last task of area 1 pays its gift and receives area 2 in the same call; area 1 stays held until
  // the chest is opened.
  const int coins = Items().GetItemNum(1001), stars = Items().GetItemNum(1002);
  // The balances were read just before this call, so the differences of 50 and 3 measure this
  // completion alone and leave out whatever 101 and 102 paid.
  Complete(103);
  EXPECT_EQ(Manager().TaskGift_Area, 1);
  EXPECT_EQ(Items().GetItemNum(1001), coins + 50);
  EXPECT_EQ(Items().GetItemNum(1002), stars + 3);
  EXPECT_EQ(OpenIds(), (std::vector<int>{201}));
  EXPECT_EQ(HeldIds(), (std::vector<int>{101, 102, 103, 201}));
  // The current area is already 2 although the three records of area 1 are still held, so the area
  // can't be read off the lowest id held.
  EXPECT_EQ(Manager().GetTaskInArea(), 2);

  // Opening the chest is what drops area 1's records and sets the pending area back to -1. With
  // nothing pending, the second call below returns false.
  EXPECT_TRUE(Manager().OpenTaskGiftView(nullptr));
  EXPECT_EQ(HeldIds(), (std::vector<int>{201}));
  EXPECT_EQ(Manager().TaskGift_Area, -1);
  EXPECT_EQ(Items().GetItemNum(1001), coins + 50) << "the chest only shows the gift";
  EXPECT_FALSE(Manager().OpenTaskGiftView(nullptr));
  // The ids of area 1 are still reported although only 201 is held now, so this list does not
  // depend on the records being kept.
  EXPECT_EQ(Manager().GetAllCompleteTaskIdList(), (std::vector<int>{101, 102, 103}));
}

TEST_F(TownTaskManagerTest, APrerequisiteInTheSameAreaHoldsARowBack) {
  // 302 needs 301 (area 3, open) and 202 (area 2, no longer held): not yet; once 301 is done, it is.
  Hold({{301, S::STOP}});
  Manager().UpdateTaskList(-1);
  EXPECT_EQ(HeldIds(), (std::vector<int>{301}));
  Complete(301);
  EXPECT_EQ(OpenIds(), (std::vector<int>{302}));
  // A held row whose prerequisite is open again is dropped.
  Tasks().GetTownTaskVO(301)->TaskStatus = S::STOP;
  // The status above was written straight into the record, so no completion or save ran; this call
  // alone has to notice that 302 lost its prerequisite.
  Manager().UpdateTaskList(-1);
  EXPECT_EQ(HeldIds(), (std::vector<int>{301}));
}

// Area 3 has no area after it. Its gift opens like the others, but the records stay: dropping them
// as for area 1 would leave no task held at all, and the check for all tasks complete is expected
// to hold afterwards.
TEST_F(TownTaskManagerTest, TheTablesLastAreaKeepsItsRecords) {
  Hold({{301, S::COMPLETE}, {302, S::STOP}});
  Complete(302);
  EXPECT_EQ(Manager().TaskGift_Area, 3);
  EXPECT_TRUE(Manager().OpenTaskGiftView(nullptr));
  EXPECT_EQ(HeldIds(), (std::vector<int>{301, 302}));
  EXPECT_TRUE(Tasks().IsAllTaskComplete());
}

TEST_F(TownTaskManagerTest, CheckNewTaskReceivesTheNextAreaWhenTheCurrentOneIsDone) {
  // All three records are complete from the start, so no completion triggers the step to area 2.
  // CheckNewTask has to find it from the records alone.
  Hold({{101, S::COMPLETE}, {102, S::COMPLETE}, {103, S::COMPLETE}});
  Manager().CheckNewTask();
  EXPECT_EQ(OpenIds(), (std::vector<int>{201}));
}

// Pins the order in which one completion touches the other systems: build the slot, report, raise
// the reward events, check the hires, and only then accept the next task. Moving a step in the
// manager shows up here as a shifted index.
TEST_F(TownTaskManagerTest, CompleteToTaskStepOrder) {
  // Recipe 4001 is what row 102 awards. The row must be written before LoadTables reads it and
  // before the cook book model starts, or the lookup near the end finds no recipe.
  Table("CookBook", R"({"ID":4001,"Type":1,"IsShow":1})");
  LoadTables();
  Models().cookBookModel->InitModel();
  // 102 is the only task of area 1 still open, so completing it also finishes the area. That is
  // why the last traced call is the acceptance of 201.
  Hold({{101, S::COMPLETE}, {102, S::STOP}, {103, S::COMPLETE}});
  // Cleared after the set-up, so that calls made while loading or holding do not count among the
  // eight.
  Orv::CallTrace::Clear();
  Complete(102);
  const auto trace = Trace({"TownSlotManager.", "AnalyticInit.OnEvent(g_task", "AnalyticsModel.OnFirebaseEvent",
                            "event ", "NPCEmployModel.", "CharacterHireManager."});
  // Fatal on purpose: the lines below index up to trace[7] and would read past the end of a
  // shorter list. The number covers only calls matching the prefixes above; other calls may be
  // added freely.
  ASSERT_EQ(trace.size(), 8u) << ::testing::PrintToString(trace);
  EXPECT_EQ(trace[0], "TownSlotManager.BuildSlotLogic(2002,102,1)");
  // Only the start of the entry is compared, so the fields after g_task_type may vary without
  // failing the test.
  EXPECT_EQ(trace[1].rfind(R"(AnalyticInit.OnEvent(g_task_complete,{"g_task_id":102,"g_task_spend_type":-1,"g_task_type":2,)", 0), 0u) << trace[1];
  EXPECT_EQ(trace[2], "AnalyticsModel.OnFirebaseEvent(1,102)");
  EXPECT_EQ(trace[3].rfind("event 1033", 0), 0u) << "the photo";
  EXPECT_EQ(trace[4].rfind("event 1029", 0), 0u) << "foods, then one entry per recipe";
  EXPECT_EQ(trace[5], "NPCEmployModel.JudgeUnlockNpcSlot_Task(False)");
  EXPECT_EQ(trace[6], "CharacterHireManager.UnlockNpcAndSlot_ByCharacter");
  EXPECT_EQ(trace[7].rfind("AnalyticInit.OnEvent(g_task_accept,{\"g_task_id\":201", 0), 0u) << "the next area's task";
  const CookBookVO* recipe = Models().cookBookModel->GetCookBookVOById(4001);
  ASSERT_NE(recipe, nullptr);
  EXPECT_EQ(recipe->Status, CookBookStatus::OWN_NOT_LEARN) << "the task's recipe is collected";
  EXPECT_TRUE(Models().cookBookModel->IsOpenCookBook()) << "the first recipe opens the book";
  EXPECT_EQ(Tasks().GetTownTaskVO(102)->TaskStatus, S::COMPLETE);
  EXPECT_EQ(Items().GetItemNum(1004), 3);
}

// Calls AddProps directly, without a completion, and reads what two events carry to the listeners.
TEST_F(TownTaskManagerTest, RewardPayloads) {
  std::vector<engine::EventData> album, anim;
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(UserEventType::ALBUM_UPDATE_REDPOINT,
                       Orv::EventListener::Forever([&](int, const engine::EventData& d) { album.push_back(d); }, "album"));
  bus.AddEventListener(UserEventType::COOK_BOOK_PROP_ANIM,
                       Orv::EventListener::Forever([&](int, const engine::EventData& d) { anim.push_back(d); }, "anim"));
  TownTaskVO vo;
  // Row 102 supplies the food, three of item 1004. The fields set next add two recipes, a
  // character and an area story, so that a single call covers each kind of reward.
  vo.InitVo(*StaticDataManager::GetInstance().TaskMap.GetItem(102));
  vo.RecipeID = {4001, 4002};
  vo.CharacterID = 3;
  vo.AreaStoryID = 1;
  Manager().AddProps(&vo);
  ASSERT_EQ(album.size(), 2u);
  EXPECT_EQ(album[0].AsList()[0].AsInt(), 0);
  EXPECT_EQ(album[0].AsList()[1].AsInt(), 7);
  // The second album entry ends in 3, the character id set on the task above; the character comes
  // after the first entry.
  EXPECT_EQ(album[1].AsList()[0].AsInt(), 1);
  EXPECT_EQ(album[1].AsList()[1].AsInt(), 3);
  ASSERT_EQ(anim.size(), 1u);
  std::vector<std::pair<int, int>> items;
  for (const auto& e : anim[0].AsList()) items.emplace_back(e.AsList()[0].AsInt(), e.AsList()[1].AsInt());
  // The food comes first with its count, then one entry per recipe. Two recipes give {3000,1}
  // twice and are not merged into {3000,2}, and neither 4001 nor 4002 appears in the payload.
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{1004, 3}, {3000, 1}, {3000, 1}}));
  // AreaStoryID 1 is not itself the story's id: it leads to story 3005, which becomes New.
  ASSERT_NE(Stories().GetStory(3005), nullptr);
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::New);

  // Emptied so that the checks below see only the two calls that follow: one with a null task, one
  // with a task whose fields are all at their defaults.
  album.clear();
  anim.clear();
  Manager().AddProps(nullptr);
  TownTaskVO bare;
  Manager().AddProps(&bare);
  EXPECT_TRUE(album.empty());
  EXPECT_TRUE(anim.empty()) << "nothing to show raises nothing";
}

TEST_F(TownTaskManagerTest, PlayTaskStoryWithAndWithoutAStory) {
  int ended = 0;
  Orv::CallTrace::Clear();
  // The counter is read right after the call, so the callback must have run inside it and not on a
  // later step.
  Manager().PlayTaskStory(*StaticDataManager::GetInstance().TaskMap.GetItem(103), [&] { ++ended; });
  EXPECT_EQ(ended, 1) << "no story: at once";
  EXPECT_EQ(Manager().taskState, TaskState::TASK);
  EXPECT_TRUE(Trace({"VxStoryManager."}).empty());

  {
    // The story manager is asked for story 5001; with no "StoryList" row for it, it logs and ends at once.
    ExpectErrors errors;
    Manager().PlayTaskStory(*StaticDataManager::GetInstance().TaskMap.GetItem(101), [&] { ++ended; });
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(VxStoryManager::Instance().IsBusy());
  }
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(Manager().taskState, TaskState::STORY_TASK);
  // The trace was last cleared before the call for 103, so these two checks span both calls. One
  // guide and one timer, for slot 2001, mean that 103 added neither.
  EXPECT_EQ(Trace({"CharacterHireManager.PlayDressUpEntryGuide"}).size(), 1u);
  EXPECT_EQ(Trace({"TownSlotManager.CreateSlotBuildTimerBySlotId"}),
            (std::vector<std::string>{"TownSlotManager.CreateSlotBuildTimerBySlotId(2001)"}));

  // A story already plays: the task ends without its story, and the caller is still called back.
  VxStoryManager::Instance().isStorying = true;
  // Starts a new count, so the single slot timer expected below belongs to this call: the build
  // goes on even when the story is skipped.
  Orv::CallTrace::Clear();
  ExpectErrors quiet;
  Manager().PlayTaskStory(*StaticDataManager::GetInstance().TaskMap.GetItem(101), [&] { ++ended; });
  EXPECT_EQ(ended, 3);
  EXPECT_TRUE(Trace({"VxStoryManager."}).empty());
  EXPECT_EQ(Trace({"TownSlotManager.CreateSlotBuildTimerBySlotId"}).size(), 1u);
  EXPECT_TRUE(Manager().IsBusy());
  VxStoryManager::Instance().isStorying = false;
  // Both the story flag and the task state are put back before the manager is expected to be idle.
  // From that state the map switch is tested alone, and it is enough to make the manager busy.
  Manager().SetPlayTaskStory(TaskState::STOP);
  EXPECT_FALSE(Manager().IsBusy());
  Manager().isSwitchingMap = true;
  EXPECT_TRUE(Manager().IsBusy());
}

// Each case is a task row with one mix of follow-ups and the exact calls it must cause. A rest
// story makes no call under the traced prefixes, so the last case expects an empty list and the
// first expects only its build.
TEST_F(TownTaskManagerTest, EveryFollowUpRunsOnceAfterTheStory) {
  struct Case {
    const char* name;
    const char* row;
    std::vector<std::string> calls;
  } cases[] = {
      {"rest story and build", R"({"TaskID":900,"RestStoryID":4,"BuildID":2005})",
       {"TownSlotManager.CreateSlotBuildTimerBySlotId(2005)"}},
      {"build with recipes", R"({"TaskID":901,"BuildID":2006,"RecipeID":[4001]})",
       {"TownSlotManager.CreateSlotBuildTimerBySlotId(2006)", "CookBookManager.CheckCookBookCollectComplete",
        "CookBookManager.CookBookFunctionOpen"}},
      {"prop timer", R"({"TaskID":902,"TaskType":4,"BuildID":2007})", {"TownSlotManager.CreateSlotBuildTimerBySlotId(2007)"}},
      {"foods only", R"({"TaskID":903,"FoodData2":[1004,1]})",
       {"CookBookManager.CheckCookBookCollectComplete", "CookBookManager.CookBookFunctionOpen"}},
      {"rest story only", R"({"TaskID":904,"RestStoryID":4})", {}},
  };
  auto& table = StaticDataManager::GetInstance().TaskMap;
  for (const auto& c : cases) table.list.push_back(engine::json::FromJson<ITownTaskVO>(c.row));
  // AddStoryEndAction gets only an id, so the added rows have to be in the lookup, and that is
  // rebuilt once the last row is in the list.
  table.InitMap();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::CallTrace::Clear();
    const int id = engine::json::FromJson<ITownTaskVO>(c.row).TaskID;
    Manager().AddStoryEndAction(id);
    // The lists are compared whole, so a follow-up that ran twice or out of order fails. With both
    // a build and recipes, the slot timer comes before the two cook book calls.
    EXPECT_EQ(Trace({"TownSlotManager.", "CookBookManager."}), c.calls);
  }
}

TEST_F(TownTaskManagerTest, SlotUnlockWithARecordAttachesTheWaitingCharacters) {
  UseTillyFigures();
  auto& story = VxStoryManager::Instance();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  view.AddComponent<CharacterViewLogic>();
  // Has to be set before CreateCharacterAI, since the town's characters are created in and looked
  // up through the layer on this object.
  story.mCharacter = &view;
  TillyWalksRandomStoryOne(4, 90);

  auto row = *StaticDataManager::GetInstance().TaskMap.GetItem(103);
  // Story 77 has no row, as the list holds story 1 alone. It must be passed over without stopping
  // the round.
  row.RandomStory = {1, 77};
  ExpectErrors quiet;
  // Placing and walking are two stages: the figure stands at its start point at once, while its
  // walk waits in aiVoList. Until the slot event arrives, it has no walk attached.
  Manager().CreateCharacterAI(row);
  CharacterBase* tilly = story.GetCharacter(3, "", CharacterUseType::NONE);
  ASSERT_NE(tilly, nullptr);
  EXPECT_EQ(MapPoint(tilly->GetPosition()), (engine::Vector2{4, 0}));
  EXPECT_NEAR(tilly->GetAngle(), 90, 1e-3);
  EXPECT_EQ(Manager().aiVoList.size(), 1u) << "a random story without a row is skipped";
  EXPECT_EQ(tilly->GetCharacterAi(), nullptr);

  auto& bus = Orv::EventManager::Instance();
  // The same event can carry a plain slot id. Only the full unlock record with its task releases
  // the walks, so the list must still hold one entry.
  bus.DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, 2003);
  EXPECT_EQ(Manager().aiVoList.size(), 1u) << "a bare slot id changes nothing";
  Orv::CallTrace::Clear();
  UnLockSlotCompleteData unlock;
  unlock.TaskId = 103;
  unlock.SlotId = 2003;
  unlock.openSource = BuildSlotOpenSource::TASK;
  // Task 103 and slot 2003 belong together, and the source is TASK. On this event the waiting walk
  // is handed to Tilly and leaves the list, so it can't be attached a second time.
  bus.DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, unlock.ToEventData());
  EXPECT_TRUE(Manager().aiVoList.empty());
  auto* ai = dynamic_cast<CharacterAi*>(tilly->GetCharacterAi());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->vo.ChaID, 3);
  EXPECT_EQ(Trace({"CharacterHireManager.PlayDressUpEntryGuide"}),
            (std::vector<std::string>{"CharacterHireManager.PlayDressUpEntryGuide(False)"}));
}

// A walk ends with its character going in to the restaurant. One who is in there already, as a guest the
// spawn tick sent, is not placed a second time for it: the town keeps her guest, and no walk waits for her;
// the task's other walks are placed.
TEST_F(TownTaskManagerTest, ACharacterInTheRestaurantIsNotPlacedForHerWalkAgain) {
  UseTillyFigures();
  auto& story = VxStoryManager::Instance();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  CharacterViewLogic& layer = view.AddComponent<CharacterViewLogic>();
  story.mCharacter = &view;
  TillyWalksRandomStoryOne(4, 90);
  CharacterActionVo other;
  other.ChaID = 1;
  other.Points = {CharacterPoint{}};
  story.characterAiData["walk_other"] = other;
  auto& randoms = StoryDataManager::GetInstance().randomStoryItemMap;
  IRandomStoryItemVo second;
  second.ID = 2;
  second.RandomStory = "walk_other";
  // Appended after the helper, which would have replaced the list. The lookup must then be
  // rebuilt, or story 2 is not found.
  randoms.list.push_back(second);
  randoms.InitMap();

  // Made as a guest of the restaurant, not as a town character, so the town lookup by id does not
  // return her while the guest lookup does.
  CharacterBase* guest = layer.CreateNpcCharacter(3, {1, 0, 0}, 0);
  ASSERT_NE(guest, nullptr);
  auto row = *StaticDataManager::GetInstance().TaskMap.GetItem(103);
  // Tilly's story comes first on purpose: leaving her out must skip one walk only, and the loop
  // must go on to story 2.
  row.RandomStory = {1, 2};
  Manager().CreateCharacterAI(row);
  EXPECT_EQ(story.GetCharacter(3, "", CharacterUseType::NONE), nullptr) << "no second Tilly in the town";
  EXPECT_EQ(layer.GetNpcCharacterById(3), guest);
  EXPECT_TRUE(guest->gameObject().activeSelf());
  ASSERT_EQ(Manager().aiVoList.size(), 1u);
  EXPECT_EQ(Manager().aiVoList.front().ChaID, 1) << "the other walk waits for its slot";
  EXPECT_NE(story.GetCharacter(1, "", CharacterUseType::NONE), nullptr);
}

// Picking a skin for a town slot: each waiting character plays one of its row's encouraging actions
// once, then its wait pose; a row whose encouraging action has no action row stops the round.
TEST_F(TownTaskManagerTest, ASkinPickPlaysAnEncouragingActionOfTheRowAndThenTheWaitPose) {
  UseTillyFigures();
  auto& story = VxStoryManager::Instance();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  view.AddComponent<CharacterViewLogic>();
  story.mCharacter = &view;
  auto& actions = StoryDataManager::Instance().characterActionMap;
  // Leaves exactly one action row, 302. This is also what makes 777 an action without a row at the
  // end of the test.
  actions.list.resize(1);
  actions.list[0].id = 302;
  actions.list[0].aniName = "cm_tilly_wave";
  actions.InitMap();
  // The same action three times: whichever entry is picked, the wave must play, so the test does
  // not depend on chance.
  StoryDataManager::Instance().characterMap.GetItem(3)->encourageAction = {302, 302, 302};
  TillyWalksRandomStoryOne(0, 180);
  auto row = *StaticDataManager::GetInstance().TaskMap.GetItem(103);
  row.RandomStory = {1};
  Manager().CreateCharacterAI(row);
  CharacterBase* tilly = story.GetCharacter(3, "", CharacterUseType::NONE);
  ASSERT_NE(tilly, nullptr);
  // The event reaches the characters waiting in this list, so the entry is a precondition for the
  // reaction tested below.
  ASSERT_EQ(Manager().aiVoList.size(), 1u);
  EXPECT_EQ(tilly->GetAniState(), ChaAniState::WAIT);

  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH));
  EXPECT_EQ(tilly->GetAniState(), ChaAniState::OTHER);
  const engine::Animation* ani = tilly->gameObject().GetComponentInChildren<engine::Animation>();
  ASSERT_NE(ani, nullptr);
  // The state OTHER only says that the wait pose has ended; the clip's name proves that the
  // action's own animation is playing.
  EXPECT_TRUE(ani->IsPlaying("cm_tilly_wave"));
  Step(14);  // the wave plays once (1.2 s)
  EXPECT_EQ(tilly->GetAniState(), ChaAniState::WAIT);
  EXPECT_TRUE(ani->IsPlaying("cm_tilly_wait"));

  StoryDataManager::Instance().characterMap.GetItem(3)->encourageAction = {777};
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH));
  EXPECT_EQ(tilly->GetAniState(), ChaAniState::WAIT) << "an action without a row plays nothing";
}

TEST_F(TownTaskManagerTest, ATaskWithoutStoryOrRandomStoriesHidesTheTownCharacters) {
  UseTillyFigures();
  auto& story = VxStoryManager::Instance();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  story.mCharacter = &view;
  // Character 1 is put into the town first, so that there is someone to hide. Afterwards she or he
  // is still found by id: hiding clears the show flag and the opacity but keeps the character.
  view.AddComponent<CharacterViewLogic>().CreateCharacter(1, {}, 0, "", CharacterUseType::NONE);
  Manager().CreateCharacterAI(*StaticDataManager::GetInstance().TaskMap.GetItem(103));
  CharacterBase* grandpa = story.GetCharacter(1, "", CharacterUseType::NONE);
  EXPECT_FALSE(grandpa->isShow);
  EXPECT_EQ(grandpa->opacity, 0);
  EXPECT_TRUE(Manager().aiVoList.empty());
  // The same row has no random story to choose from, so the single walk stays unset as well.
  Manager().RandomCreateAi(*StaticDataManager::GetInstance().TaskMap.GetItem(103));
  EXPECT_FALSE(Manager().aiVo);
}

TEST_F(TownTaskManagerTest, PayingStarsAtAndBelowThePrice) {
  SetUpViews();
  Items().ChangeItemNum(1002, 10);
  // This call spends as well as asks: on success the price is taken off. A balance equal to the
  // price is enough, so 10 against 10 returns true and leaves 0.
  EXPECT_TRUE(Manager().IsConsumerProps(1002, 10));
  EXPECT_EQ(Items().GetItemNum(1002), 0);
  ExpectErrors quiet;  // the pop-up's layout is not in this test's data
  EXPECT_FALSE(Manager().IsConsumerProps(1002, 1));
  EXPECT_EQ(Items().GetItemNum(1002), 0);
  Items().ChangeItemNum(1002, 4);
  // One star short: 5 against 4 is refused and the 4 stay, so a refusal never takes part of the
  // price.
  EXPECT_FALSE(Manager().IsConsumerProps(1002, 5));
  EXPECT_EQ(Items().GetItemNum(1002), 4);
}

TEST_F(TownTaskManagerTest, DebugJumpToAnArea) {
  // Jumping to area 2 with 0 tasks done opens its first task and also makes the area stories up to
  // there New, as if area 1 had been played.
  Manager().SetTaskDay(2, 0);
  EXPECT_EQ(OpenIds(), (std::vector<int>{201}));
  EXPECT_EQ(Stories().GetStory(3005)->state, StoryState::New) << "area 1's story";
  EXPECT_EQ(Stories().GetStory(3006)->state, StoryState::New);
  // With 2 done, both tasks of area 2 are held as complete and none is open: the jump does not go
  // on to area 3. The store is written in the same call, as the last check shows.
  Manager().SetTaskDay(2, 2);
  EXPECT_EQ(HeldIds(), (std::vector<int>{201, 202}));
  EXPECT_TRUE(OpenIds().empty());
  EXPECT_EQ(Stored("TOWN_TASK_KEY").rfind(R"({"keys":[201,202])", 0), 0u);
}

}  // namespace
}  // namespace yelvo::test
