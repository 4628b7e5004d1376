// The exchange event's view on its layout: the pointer moved past owned skins and the list scrolled to
// it, the bar, one box per opening, the end part and the conversion, the close paths with their reports
// and the showing phase's dialog, trades blocked by the task or by too few pieces, the guide's names,
// cell reuse, and the model's return to the view after the chooser or the town preview.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeItem.h"
#include "seasonevents/NoviceExchangeViewData.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "shop/ShopTest.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayChoose_Exchange.h"
#include "skins/CosplayDataModel.h"
#include "support/EngineTest.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// The coin is what leftover pieces turn into; the end field "1001|20" names it together with the
// rate.
constexpr int kLeaf = 1009, kCoin = 1001;

// Adds to the shop fixture what the view needs: story and task data, texts, and a row with four
// skins and two boxes. Each test sets the run with Run, opens the view and steps frames before
// looking.
class NoviceExchangeViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    {
      // The inner block limits the expected errors to the story load.
      ExpectErrors quiet;
      StoryDataManager::GetInstance().LoadStoryStaticData();
    }
    LocalizedLang::InitLocalizationLang();
    Models().itemDataModel->InitModel();
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    Models().townTaskModel->InitModel();
    Models().townTaskModel->AddTask(1101);  // the player is in area 2: the tasks of area 1 are done
    // Task 1001 belongs to the finished area 1, so trades are unlocked unless a test names another
    // task.
    spec.task = 1001;
    // Four entries, each for skin 2 of its slot, at 5, 10, 20 and 30 pieces. The number of entries
    // is also what the progress bar divides by.
    spec.rewards = "2|2002|2|5;2|2003|2|10;2|2013|2|20;2|2014|2|30";
    // A box is a target, a comma and a reward. The first opens at pointer 2 and gives three of
    // item 2001; the second opens at pointer 5 and gives skin 3 of slot 2003.
    spec.boxes = "2,1|2001|3;5,2|2003|3";
    for (int slot : {2002, 2003, 2013, 2014}) Own(slot, {});
  }
  static std::vector<std::string> ExchangeReports() {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(g_ExchangeSkin,";
    // Cuts off the common prefix and the closing parenthesis, which leaves just the JSON of each
    // report.
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
  static bool OnLayer(const Orv::BaseViewLogic& view, Orv::ViewManager::ViewLayer layer) {
    engine::GameObject* host = Orv::ViewManager::Instance().LayerHost(layer);
    return host && view.transform().IsChildOf(host->transform());
  }
  static void Own(int slot, std::vector<int> skins) {
    // The rewards are all skin 2, so owning look 1 leaves each of them locked.
    if (skins.empty()) skins = {1};  // the slot's first look only
    Models().cosplayDataModel->SaveCosplaySlotOwn(slot, skins);
  }
  // Changes the stock by the difference, so n is the resulting amount and not an addition.
  static void Have(int n) { Models().itemDataModel->ChangeItemNum(kLeaf, n - Models().itemDataModel->GetItemNum(kLeaf), EItemChgReason::None, false); }
  static int Stock(int item) { return Models().itemDataModel->GetItemNum(item); }
  ExchangeModel& Run(int state, int index = 0) {
    ExchangeModel& m = RunExchange(state, spec);
    // Set after RunExchange, because the fixture call sets up the run record first.
    m.exchangeVo.exchangeIndex = index;
    return m;
  }
  // The argument says where the view was opened from, not which phase the event is in; the phase
  // is set by Run.
  static NoviceExchangeViewLogic* OpenView(int state = 1) {
    auto data = std::make_shared<NoviceExchangeViewData>();
    data->state = state;
    Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
    Step(3);
    return Find<NoviceExchangeViewLogic>();
  }
  static void CloseAll() {
    Orv::ViewManager::Instance().CloseAllView();
    // Frames are needed for closing to finish, or Find could still return the old view in the next
    // case.
    Step(5);
  }
  // The bound cells in list order.
  static std::vector<NoviceExchangeItem*> Cells(NoviceExchangeViewLogic& view) {
    std::vector<NoviceExchangeItem*> out;
    // The list can hold handles without an object and inactive cells kept for reuse; both are left
    // out.
    for (const auto& h : view.RewardList->GetItemList())
      if (engine::GameObject* go = h.Get())
        if (go->activeSelf()) out.push_back(go->GetComponent<NoviceExchangeItem>());
    // Reuse does not keep cells in reward order, so they are sorted by index before a test
    // addresses them by position.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->data().rewardIdx < b->data().rewardIdx; });
    return out;
  }

  ExchangeRowSpec spec;
};

// The bar is the pointer divided by the four entries, kept within 0 and 1: 2 gives 0.5, 1 gives
// 0.25, -1 gives 0 and 6 gives 1. Only owned skins at the pointer move it, so one behind it has no
// effect.
TEST_F(NoviceExchangeViewTest, OpeningMovesThePointerPastOwnedSkinsAndShowsTheBar) {
  struct Case {
    const char* name;
    std::vector<int> ownedSlots;  // whose skin 2 is owned
    int index;
    int pointer;
    float bar;
  } cases[] = {
      {"the first two owned", {2002, 2003}, 0, 2, 0.5f},
      {"nothing owned, one traded", {}, 1, 1, 0.25f},
      {"before the run's pointer", {}, -1, -1, 0.0f},
      {"a pointer past the list", {}, 6, 6, 1.0f},
      {"an owned skin behind the pointer changes nothing", {2002}, 3, 3, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ownership lasts across cases, so all four slots are locked again before the case's own are
    // unlocked.
    for (int slot : {2002, 2003, 2013, 2014}) Own(slot, {});
    for (int slot : c.ownedSlots) Own(slot, {1, 2});
    Run(1, c.index);
    NoviceExchangeViewLogic* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Models().exchangeModel->exchangeVo.exchangeIndex, c.pointer);
    EXPECT_FLOAT_EQ(view->ProgressSlider->value(), c.bar);
    EXPECT_EQ(view->RewardList->ListCount(), 4);
    // Opening the view sets the reach mark to 2, the value a later red point check must not lower.
    EXPECT_EQ(Models().exchangeModel->reachCondition, 2);
    CloseAll();
  }
  // A row without skins shows an empty bar and an empty list.
  spec.rewards = "";
  Run(1, 3);
  NoviceExchangeViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  // Pointer 3 of no entries: the bar has to handle a count of zero and show 0.
  EXPECT_FLOAT_EQ(view->ProgressSlider->value(), 0.0f);
  EXPECT_EQ(view->RewardList->ListCount(), 0);
}

// Pointer 5 meets both targets, 2 and 5, at once. Still just one box is claimed per opening, the
// lower target first.
TEST_F(NoviceExchangeViewTest, EachOpeningClaimsOneBox) {
  Run(1, 5);
  const int before = Stock(2001);
  NoviceExchangeViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Models().exchangeModel->exchangeVo.progressGiftIndex, 0) << "the box of target 2 first";
  EXPECT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr);
  // The box's open picture replaces the closed one right after the claim, while the second box
  // still shows as closed although its target is met.
  EXPECT_FALSE(view->CloseGift1->activeSelf());
  EXPECT_TRUE(view->OpenGift1->activeSelf());
  EXPECT_TRUE(view->CloseGift2->activeSelf());
  CloseAll();
  // Counted after closing, because the index moves at the claim but the items come from the reward
  // screen.
  EXPECT_EQ(Stock(2001), before + 3) << "the reward screen hands out the item box";

  // The next opening claims the skin box; its reward screen's callback closes the exchange view.
  view = OpenView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Models().exchangeModel->exchangeVo.progressGiftIndex, 1);
  CommonReceiveRewardsViewLogic* reward = Find<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(reward, nullptr);
  // Checked first, since the test calls this callback itself in place of the player finishing the
  // skin reward.
  ASSERT_TRUE(reward->Data && reward->Data->callBack);
  Orv::CallTrace::Clear();
  reward->Data->callBack();
  Step(10);
  EXPECT_EQ(Find<NoviceExchangeViewLogic>(), nullptr);
  CloseAll();
  // Nothing is left to claim.
  OpenView();
  // The box index is at the last box, so a third opening must not claim anything again.
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr);
}

// Seven pieces at 20 coins each make 140. With no pieces the flag is still set, and with a
// malformed end field neither pieces nor flag change.
TEST_F(NoviceExchangeViewTest, AfterTheEndTheClaimConvertsTheLeftoverPiecesOnce) {
  struct Case {
    const char* name;
    std::string end;
    int pieces;
    const char* shown;
    int coins;  // added
    bool finished;
  } cases[] = {
      {"pieces left", "1001|20", 7, "140", 140, true},
      {"no pieces: only the flag", "1001|20", 0, "0", 0, true},
      {"a malformed end field converts nothing", "1001", 7, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spec.end = c.end;
    Run(3, 4);
    Have(c.pieces);
    // Read after the pieces are set and before the view opens, so the difference below is the
    // conversion alone.
    const int coins = Stock(kCoin);
    NoviceExchangeViewLogic* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ListGo->activeSelf());
    EXPECT_TRUE(view->FinishGo->activeSelf());
    EXPECT_EQ(view->ExchangeGoldText->text, c.shown);
    // In the ended state this button claims the conversion; while running the same button leads to
    // the next level.
    view->GoBtn->onClick.Invoke();
    Step(10);
    EXPECT_EQ(Find<NoviceExchangeViewLogic>(), nullptr);
    EXPECT_EQ(Stock(kCoin) - coins, c.coins);
    EXPECT_EQ(Stock(kLeaf), c.finished ? 0 : c.pieces);
    // The flag marks the conversion as done. It stays false for the malformed field, where the
    // pieces are kept as well.
    EXPECT_EQ(Models().exchangeModel->GetExchangeGoldStatus(), c.finished);
    CloseAll();
  }
}

// The first skin costs 5, so 4 pieces close at once and 5 bring up the dialog, but only in the
// showing phase: 50 pieces while running do not. An immediate close sends the report twice, a
// close held by the dialog once.
TEST_F(NoviceExchangeViewTest, TheClosePathsReportAndTheShowingPhaseAsksFirst) {
  struct Case {
    const char* name;
    int state;
    int pieces;
    bool dialog;
    std::vector<std::string> reports;  // after the opening's
  } cases[] = {
      {"running: the close button closes", 1, 50, false, {R"({"g_close_type":2,"g_end_schedule":0})", R"({"g_close_type":2,"g_end_schedule":0})"}},
      {"showing with too few pieces", 2, 4, false, {R"({"g_close_type":2,"g_end_schedule":0})", R"({"g_close_type":2,"g_end_schedule":0})"}},
      {"showing with the next skin affordable", 2, 5, true, {R"({"g_close_type":2,"g_end_schedule":0})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.state, 0);
    Have(c.pieces);
    NoviceExchangeViewLogic* view = OpenView(2);
    ASSERT_NE(view, nullptr);
    // Drops the report sent by the opening, so only those of the close remain.
    Orv::CallTrace::Clear();
    view->CloseBtn->onClick.Invoke();
    Step(10);
    EXPECT_EQ(Find<Orv::CommonAlertViewLogic>() != nullptr, c.dialog);
    EXPECT_EQ(Find<NoviceExchangeViewLogic>() != nullptr, c.dialog);
    EXPECT_EQ(ExchangeReports(), c.reports);
    CloseAll();
  }
  // The play button leaves for the next level without a next pop-up.
  Run(1);
  NoviceExchangeViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  Orv::CallTrace::Clear();
  view->GoBtn->onClick.Invoke();
  // The flag is cleared because the player leaves for a level, where a following pop-up would be
  // in the way. It is read without stepping, so it must be set within the click.
  EXPECT_FALSE(view->isPopNext);
  EXPECT_EQ(ExchangeReports(), (std::vector<std::string>{R"({"g_enter_level":1})", R"({"g_close_type":3,"g_end_schedule":0})"}));
}

// The task is checked before the pieces: with task 1201 open, 50 pieces still bring just the
// toast. Too few pieces give the alert while running but only a toast while showing.
TEST_F(NoviceExchangeViewTest, ATradeWantsTheTaskAndThePieces) {
  struct Case {
    const char* name;
    int task;
    int state;
    int pieces;
    // The words "area" and "insufficient" are markers that choose the expected text below, not the
    // text on screen.
    const char* toast;  // nullptr: none
    bool lackAlert;
    bool chooser;
  } cases[] = {
      {"the row's task is not done: its area in the toast", 1201, 1, 50, "area", false, false},
      {"too few pieces while running", 1001, 1, 4, nullptr, true, false},
      {"too few pieces while showing", 1001, 2, 4, "insufficient", false, false},
      {"enough pieces", 1001, 1, 5, nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spec.task = c.task;
    Run(c.state, 0);
    Have(c.pieces);
    NoviceExchangeViewLogic* view = OpenView();
    ASSERT_NE(view, nullptr);
    const auto cells = Cells(*view);
    ASSERT_FALSE(cells.empty());
    cells[0]->ExchangeButton->onClick.Invoke();
    Step(5);
    Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
    EXPECT_EQ(tip != nullptr, c.toast != nullptr);
    if (tip && c.toast) {
      const std::string expected = std::string(c.toast) == "area"
                                       ? LocalizedLang::GetUIValueByKey("Unlocking_conditions", std::vector<std::string>{"3"})
                                       : LocalizedLang::GetUIValueByKey("Exchange_Insufficient_title");
      EXPECT_EQ(tip->TipLb->text, expected);
      // The expected text comes from the same lookup as the toast, so a lookup that lost its
      // parameter would still match. This makes sure the area number is really in it.
      if (std::string(c.toast) == "area") {
        EXPECT_NE(tip->TipLb->text.find('3'), std::string::npos) << tip->TipLb->text;
      }
    }
    EXPECT_EQ(Find<StarLackAlertViewLogic>() != nullptr, c.lackAlert);
    EXPECT_EQ(Stock(kLeaf), c.pieces) << "nothing is spent before the chooser";
    // The chooser keeps its last context in a static member, which is why the case clears it at
    // the end; otherwise the next case could find an old one.
    auto* context = dynamic_cast<CosplayChoose_Exchange*>(CosplayChoseViewLogic::lastData.get());
    if (c.chooser) {
      ASSERT_NE(context, nullptr);
      EXPECT_EQ(context->slotId, 2002);
      EXPECT_EQ(context->previewCosplayId, 2);
      EXPECT_EQ(context->exchangePrice, 5);
      EXPECT_EQ(context->exchangeItemId, kLeaf);
      EXPECT_EQ(Find<NoviceExchangeViewLogic>(), nullptr) << "the view closes before the chooser";
      // The chooser's trade moves the pointer and reports it.
      Orv::CallTrace::Clear();
      // Stands in for the player confirming the trade in the chooser. The pointer goes from 0 to 1
      // only here, not when the cell is tapped.
      context->enterCallBack();
      EXPECT_EQ(Models().exchangeModel->exchangeVo.exchangeIndex, 1);
      EXPECT_EQ(ExchangeReports(), std::vector<std::string>{R"({"g_reward_skin":1,"g_reward_skin_num":1})"});
    }
    CosplayChoseViewLogic::lastData.reset();
    CloseAll();
  }
}

// The look depends on ownership and on the position against the pointer, which is 1 here: entry 0
// is owned, entry 1 tradable, entry 2 locked.
TEST_F(NoviceExchangeViewTest, CellsShowOwnedLockedAndTradableLooksAndTheGuidesNames) {
  Own(2002, {1, 2});  // the first skin is owned
  Run(1, 1);
  // No pieces at all, which shows that the tradable look does not depend on the stock.
  Have(0);
  NoviceExchangeViewLogic* view = OpenView();
  ASSERT_NE(view, nullptr);
  const auto cells = Cells(*view);
  ASSERT_GE(cells.size(), 3u);
  EXPECT_FALSE(cells[0]->ExchangeButton->interactable()) << "owned";
  EXPECT_TRUE(cells[0]->CompletedText->gameObject().activeSelf());
  EXPECT_FALSE(cells[0]->NumText->gameObject().activeSelf());
  EXPECT_FALSE(cells[1]->exchangeIsLock) << "at the pointer: tradable";
  // The guide finds cells by these names. The number is the entry's index in the list, counted
  // from 0.
  EXPECT_EQ(cells[1]->gameObject().name(), "noviceExchangeItem_01");
  EXPECT_TRUE(cells[2]->exchangeIsLock);
  EXPECT_FALSE(cells[2]->ExchangeButton->gameObject().activeSelf());
  EXPECT_EQ(cells[2]->gameObject().name(), "noviceExchangeItem_02");
  // A tap on a locked cell shows the bubble; after the cell is bound to a tradable entry it does not.
  cells[2]->OnItemClick();
  EXPECT_TRUE(view->BubbleGo->activeSelf());
  view->OnBubbleClick();
  EXPECT_FALSE(view->BubbleGo->activeSelf());
  // Held in a local object, so the third cell can be bound to it as the list does when it reuses a
  // cell.
  ExchangeRewardData tradable = cells[1]->data();
  cells[2]->set_data(tradable);
  // Init has to run after the new data is set; it clears the lock of the old entry, which would
  // otherwise still bring up the bubble.
  cells[2]->Init();
  cells[2]->OnItemClick();
  EXPECT_FALSE(view->BubbleGo->activeSelf());
}

// Whether the view comes back depends on the status alone: 1 and 2 reopen it, 0 and 3 do not. The
// flag for a single skin only changes the number in the close report.
TEST_F(NoviceExchangeViewTest, TheChoosersEndReportsAndReopensTheViewWhileTheEventRunsOrShows) {
  struct Case {
    int status;
    bool isSingle;
    bool reopens;
  };
  const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, true, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.status) + (c.isSingle ? ", one skin" : ", the preview"));
    // At the start rather than the end, because cases that do not reopen the view leave the loop
    // early.
    CloseAll();
    Run(c.status);
    Orv::CallTrace::Clear();
    Models().exchangeModel->UpdateCoplayChooseViewExit(c.isSingle);
    Step(10);
    const std::string closeReport = std::string("{\"g_preview_type_close\":") + (c.isSingle ? "1" : "0") + "}";
    NoviceExchangeViewLogic* view = Find<NoviceExchangeViewLogic>();
    if (!c.reopens) {
      EXPECT_EQ(view, nullptr);
      EXPECT_EQ(ExchangeReports(), std::vector<std::string>{closeReport});
      continue;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Data->state, 3) << "back from the chooser or the preview";
    EXPECT_TRUE(OnLayer(*view, Orv::ViewManager::ViewLayer::NORMAL));
    // The order is fixed too: the chooser's close is reported before the view reports its opening.
    EXPECT_EQ(ExchangeReports(), (std::vector<std::string>{closeReport, "{\"g_open_type\":3}"}));
  }
}

// Needs no fixture, as the report method is static and uses no view. Type 3 and type 4 choose
// their keys by the second argument, and an unknown combination still sends an event with an empty
// object, unlike the offers' reports, which send nothing for type 6.
TEST(NoviceExchangeReportTest, EachDotTypeSendsItsKeys) {
  struct Case {
    int dotType, type, parameter1, parameter2;
    const char* keys;
  } cases[] = {
      {0, 2, 0, 0, R"({"g_open_type":2})"},
      {1, 4, 3, 0, R"({"g_close_type":4,"g_end_schedule":3})"},
      {2, 3, 0, 0, R"({"g_enter_level":3})"},
      {3, 1, 2, 3, R"({"g_reward_skin":2,"g_reward_skin_num":3})"},
      {3, 0, 1, 5, R"({"g_reward_stage_id":1,"g_reward_skin_num":5})"},
      {4, 0, 2, 0, R"({"g_gift_num":2})"},
      {4, 3, 1, 0, R"({"g_gift_close":1})"},
      {4, 7, 1, 0, "{}"},
      {5, 3, 0, 0, R"({"g_preview_type_open":3})"},
      {6, 1, 0, 0, R"({"g_preview_type_close":1})"},
      {9, 1, 0, 0, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Orv::CallTrace::Clear();
    NoviceExchangeViewLogic::EventDotMethod(c.dotType, c.type, c.parameter1, c.parameter2);
    // Compares the whole list, so a second event would fail as well as wrong keys.
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_ExchangeSkin,"),
              std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_ExchangeSkin,") + c.keys + ")"});
  }
}

}  // namespace
}  // namespace yelvo::test
