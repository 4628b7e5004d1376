// The decoration shop's rules: a theme's entries parsed, stated and sorted, the theme order by the task
// day, the shop's opening condition and its tutorial check.
#include <gtest/gtest.h>

#include "EventCounter.h"
#include "core/ConditionCtrl.h"
#include "core/UserEventType.h"
#include "skins/CosplayDataModel.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/SkinsTest.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"

namespace yelvo::test {
namespace {

// Works the shop model on a few hand-written task rows and slot states, small enough that each
// expected order can be checked by eye. A test saves its slots, skins and task day first and only
// then calls the model, because parsing a theme already sorts its entries by that state. The
// helpers write through the shared models, and the task model is lent to the manager singleton
// between SetUp and TearDown.
class MoneyForSkinModelTest : public SkinsTest {
 protected:
  void SetUp() override {
    SkinsTest::SetUp();
    // Each TaskID is its area times ten plus a number, which TaskDay relies on. The rows have to
    // be in place before LoadTables reads them.
    Table("Task", R"({"TaskID":11,"Area":1},{"TaskID":21,"Area":2},{"TaskID":31,"Area":3},{"TaskID":12,"Area":1})");
    LoadTables();
    TownTaskManager::Instance().taskModel = Models().townTaskModel.get();
  }
  void TearDown() override {
    // The manager holds a plain pointer borrowed from Models(), so it is cleared before the base
    // fixture tears down.
    TownTaskManager::Instance().taskModel = nullptr;
    SkinsTest::TearDown();
  }
  // The slot built with its first look (skin 1).
  void Build(int slot) {
    TownSlotVO vo;
    vo.curCosplayId = 1;
    Town().SaveSlot(slot, vo);
    Skins().SaveCosplaySlot(slot, 1, true);
  }
  // Marks the skin as owned without building the slot; Build has to be called for that.
  void Own(int slot, int skin) { Skins().SaveCosplaySlot(slot, skin, true); }
  // Tasks received up to this area: the task day.
  void TaskDay(int area) {
    // Leaves exactly one received task, so a later call replaces the day instead of adding to it:
    // area 2 stores task 21. Only areas 1 to 3 have a row in the task table.
    TownTaskModel& tasks = *Models().townTaskModel;
    tasks.ReceiveTaskDic.emplace();
    tasks.ReceiveTaskDic->clear();
    TownTaskVO vo;
    vo.TaskID = area * 10 + 1;
    tasks.ReceiveTaskDic->insert_or_assign(vo.TaskID, vo);
  }
  static MoneyForSkinModel& Shop() { return *Models().moneyForSkinModel; }
  static std::string Entries(const std::vector<MoneyForSkinSmallCellData>& list) {
    std::string out;
    for (const auto& e : list) out += (out.empty() ? "" : " ") + std::to_string(e.slotId) + ":" + std::to_string(e.skinId);
    return out;
  }
};

TEST_F(MoneyForSkinModelTest, EntriesAreParsedStatedAndSortedBuyableUnbuiltOwned) {
  Build(2001);
  Own(2001, 3);
  Build(2003);
  // Table order: owned 2001:3, unbuilt 2002:2, buyable 2001:2, another kind on a built slot, buyable 2003:2.
  const std::string reward = "2|2001|3,1001|100;2|2002|2,1004|20;2|2001|2,1002|5;7|2003|9,1001|1;2|2003|2,1001|40";
  std::vector<MoneyForSkinSmallCellData> list;
  // Starts at -1 so that a count the parser never writes cannot pass for a real one.
  int owned = -1;
  Shop().GetRewardDataList(reward, list, owned);
  // Keys run 1, 1, 2, 2, 3, and entries with equal keys stay in table order.
  EXPECT_EQ(Entries(list), "2001:2 2003:2 2002:2 2003:9 2001:3");
  EXPECT_EQ(owned, 1) << "only type-2 entries that are owned count";
  struct Row {
    int idx, state, key, item, price;
  };
  // The index is the entry's place in the reward string: "2|2001|2,1002|5" is entry 2, item 1002,
  // price 5. Entry 3 has state 1, like the buyable ones, yet its kind 7 gives it key 2 beside the
  // unbuilt slot.
  const std::vector<Row> want = {{2, 1, 1, 1002, 5}, {4, 1, 1, 1001, 40}, {1, 0, 2, 1004, 20}, {3, 1, 2, 1001, 1},
                                 {0, 2, 3, 1001, 100}};
  ASSERT_EQ(list.size(), want.size());
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].rewardIdx, want[i].idx);
    EXPECT_EQ(MoneyForSkinModel::EntryState(list[i]), want[i].state);
    EXPECT_EQ(MoneyForSkinModel::SortKey(list[i]), want[i].key);
    EXPECT_EQ(list[i].needItemId, want[i].item);
    EXPECT_EQ(list[i].price, want[i].price);
  }

  struct Bad {
    const char* text;
    size_t kept;
  };
  // A malformed entry is dropped with one error while its valid neighbour is kept; an empty text
  // is no error. The list still holds earlier entries here, so a kept count of 0 also shows that
  // parsing clears it.
  for (const Bad& b : {Bad{"", 0}, Bad{"2|2001|2,1001", 0}, Bad{"2|2001,1001|5;2|2003|2,1001|40", 1},
                       Bad{"2|x|2,1001|5", 0}}) {
    SCOPED_TRACE(b.text);
    ExpectErrors errors;
    Shop().GetRewardDataList(b.text, list, owned, 9);
    EXPECT_EQ(list.size(), b.kept);
    EXPECT_EQ(errors.Count(), std::string(b.text).empty() ? 0 : 1);
  }
}

TEST_F(MoneyForSkinModelTest, ThemesOpenOnlyOnceTheTaskDayIsPastTheirAreaAndSortOpenWithSkinsLeftFirst) {
  Build(2001);
  Build(2002);
  Own(2002, 2);
  MoneyForSkinVO below{1, "2|2001|2,1001|10", 11}, complete{2, "2|2002|2,1001|10", 12},
      at{3, "2|2003|2,1001|10", 21}, above{4, "2|2004|2,1001|10", 31}, empty{5, "", 11};
  // A theme without entries has no skins left to get: it sorts with the completed ones.
  struct Case {
    int day;
    std::vector<int> order;
  };
  // On day 2 only the area 1 themes are open: 1 has a skin left, 5 and 2 have none, 3 and 4 are
  // closed. Day 3 also opens theme 3, which moves ahead of 5 and 2. On day 1 all are closed.
  for (const Case& c : {Case{2, {1, 5, 2, 3, 4}}, Case{3, {1, 3, 5, 2, 4}}, Case{1, {1, 5, 2, 3, 4}}}) {
    SCOPED_TRACE(c.day);
    TaskDay(c.day);
    EXPECT_EQ(Models().townTaskModel->GetTaskDay(), c.day);
    std::vector<int> ids;
    for (const auto& cell : Shop().GetAllCellDataList({above, at, complete, below, empty})) ids.push_back(cell.dataVO.id);
    EXPECT_EQ(ids, c.order);
    EXPECT_FALSE(MoneyForSkinModel::ThemeIsOpen(at, 2)) << "a task area equal to the day stays closed";
    EXPECT_TRUE(MoneyForSkinModel::ThemeIsOpen(at, 3));
  }
  const MoneyForSkinCellData done = Shop().GetCellData(complete);
  EXPECT_EQ(done.unLockCount, 1);
  EXPECT_EQ(done.rewardList.size(), 1u);
}

TEST_F(MoneyForSkinModelTest, TheShopOpensOnConditionThirtySevenAndItsTutorialStartsOnce) {
  struct Case {
    const char* name;
    int stage;        // condition 37 from stage 5 on
    bool playing;     // another tutorial is playing
    bool story;       // a cut-scene runs
    bool open, guide;
  };
  for (const Case& c : {Case{"below the condition", 4, false, false, false, false},
                        Case{"open", 5, false, false, true, true},
                        Case{"a story is running", 5, false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    // Rewritten and reloaded for each case, ahead of ConditionCtrl::Init.
    Write("Config/Condition.json",
          R"({"conditionList":[{"Id":37,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":5}]}]})");
    LoadTables();
    Progress().gameDataVO = std::make_shared<Orv::GameDataVO>();
    Progress().gameDataVO->stage = c.stage;
    Progress().gameDataVO->level_id = c.stage;
    ConditionCtrl::Init();
    VxStoryManager::Instance().isStorying = c.story;
    // The open case leaves this flag set, so each round clears it first.
    GuideManager::Instance().HasOpenGuide = false;
    // Has to exist before the tutorial check below, or the event would go uncounted.
    EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
    EXPECT_EQ(Shop().CheckOpen(), c.open);
    Shop().CheckMoneyForSkinGuide();
    EXPECT_EQ(guide.payloads, c.guide ? std::vector<std::string>{"21"} : std::vector<std::string>{});
    EXPECT_EQ(GuideManager::Instance().HasOpenGuide, c.guide);
    // The story manager is a singleton, so a flag left on would reach later tests.
    VxStoryManager::Instance().isStorying = false;
  }
}

}  // namespace
}  // namespace yelvo::test
