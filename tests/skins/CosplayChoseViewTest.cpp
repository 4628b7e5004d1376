// The skin chooser: what it opens with, the list and the carousel's size, the selection at opening (a
// skin not listed selects the first card), paying by consume type with enough and too little, the coin
// shop's close asking the chooser to close, previews and the switch notice, the back key and the close
// callback.
#include "skins/CosplayChoseViewLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "engine/ui/ScrollRect.h"
#include "home/RewardViewsTest.h"
#include "platform/SDKManager.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "town/ITownCosplayItem.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace yelvo::test {
namespace {

constexpr int kChooserSlot = 1004;

class CosplayChoseViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    Models().cosplayDataModel->InitModel();
    auto* list = StoryDataManager::GetInstance().GetCosplayListBySlotId(kChooserSlot);
    ASSERT_NE(list, nullptr);
    // The slot's table rows are swapped for the case's own rows for the test's run.
    slotRows = const_cast<std::vector<ITownCosplayItem*>*>(list);
    saved = *slotRows;
    TownMapCtrl::curTownMapID = 1;  // the slot's own town: no map switch
  }
  void TearDown() override {
    if (slotRows) *slotRows = saved;
    VxStoryManager::Instance().isStorying = false;
    TownMapCtrl::curTownMapID = -1;
    RewardViewsTest::TearDown();
  }
  // The slot's rows: its built look (id 1) and then one skin per consume type given, ids first, first + 1, ...
  // (owned skins stay saved, so a case that buys takes ids of its own).
  void Rows(std::vector<std::pair<CosplayConsumeType, int>> skins, int first = 2) {
    rows.assign(skins.size() + 1, ITownCosplayItem{});
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i].id = i == 0 ? 1 : first + static_cast<int>(i) - 1;
      rows[i].slotID = kChooserSlot;
      if (i > 0) {
        rows[i].consumeType = skins[i - 1].first;
        rows[i].consumeNum = skins[i - 1].second;
      }
    }
    slotRows->clear();
    for (ITownCosplayItem& r : rows) slotRows->push_back(&r);
  }
  void FreeRows(int n) { Rows(std::vector<std::pair<CosplayConsumeType, int>>(static_cast<size_t>(n), {CosplayConsumeType::CCT_NONE, 0})); }
  CosplayChoseViewLogic* OpenChooser(std::shared_ptr<CosplayChoseViewData> data) {
    if (!data->slotId) data->slotId = kChooserSlot;
    CosplayChoseViewLogic* v = Open<CosplayChoseViewLogic>(std::move(data));
    StepSeconds(1.0f);  // past the enter animation
    return v;
  }
  CosplayChoseViewLogic* OpenChooser() { return OpenChooser(std::make_shared<CosplayChoseViewData>()); }
  static bool ChooserOpen() { return Find<CosplayChoseViewLogic>() != nullptr; }
  template <class T>
  static T* Find() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get())) return v;
    return nullptr;
  }
  static bool Owned(int skin) { return !Models().cosplayDataModel->isCosplayLock(kChooserSlot, skin); }

  std::vector<ITownCosplayItem*>* slotRows = nullptr;
  std::vector<ITownCosplayItem*> saved;
  std::vector<ITownCosplayItem> rows;
};

// A context that answers its hooks from fields and notes what it was told.
class NotingChooser : public CosplayChoseViewData {
 public:
  int ok = -1;
  std::vector<int> fails, successes;
  int OnClickOk() override { return ok; }
  void DotEventFail(int skin) override { fails.push_back(skin); }
  void DotEventSuccess(int skin) override { successes.push_back(skin); }
};

TEST_F(CosplayChoseViewTest, ItOpensOnlyWithChooserData) {
  FreeRows(2);
  {
    ExpectErrors refused;
    Open<CosplayChoseViewLogic>(std::make_shared<Orv::ViewData>());
    StepSeconds(0.5f);
  }
  EXPECT_FALSE(ChooserOpen());
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Data->view, v);
}

TEST_F(CosplayChoseViewTest, TheCarouselIsSizedByTheNumberOfSkins) {
  struct Case {
    int listed;
    float width, scale;
  } cases[] = {{1, 182, 1}, {2, 372, 1}, {3, 560, 1}, {4, 560, 0.93f}, {5, 560, 0.93f}};  // cards of 180, head 1, gap 10
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    FreeRows(c.listed);
    CosplayChoseViewLogic* v = OpenChooser();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->m_table, nullptr);
    EXPECT_EQ(v->m_table->m_dataList.size(), static_cast<size_t>(c.listed)) << "the built look is never listed";
    EXPECT_FLOAT_EQ(v->CosplayTableView->rectTransform()->sizeDelta().x, c.width);
    EXPECT_FLOAT_EQ(v->cellScalNum, c.scale);
    v->CloseView(false);
    StepSeconds(0.2f);
  }
}

TEST_F(CosplayChoseViewTest, TheSelectionAtOpeningFallsBackToTheFirstCard) {
  struct Case {
    const char* name;
    int listed;
    int select;  // selectCosplayIndex
    int index;
  } cases[] = {
      {"a listed skin", 3, 3, 1},
      {"a skin not listed, three cards", 3, 9, 0},
      {"a skin not listed, one card", 1, 9, 0},  // index 1 would leave nothing selected
      {"nothing listed", 0, 9, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeRows(c.listed);
    auto data = std::make_shared<CosplayChoseViewData>();
    data->selectCosplayIndex = c.select;
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_table->m_selectIndex, c.index);
    EXPECT_EQ(v->g_skin_select_time.count(c.select), 1u);
    v->CloseView(false);
    StepSeconds(0.2f);
  }
}

TEST_F(CosplayChoseViewTest, OkOnAOneSkinListAppliesThatSkin) {
  FreeRows(1);
  auto data = std::make_shared<CosplayChoseViewData>();
  data->selectCosplayIndex = 9;
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  v->OnClickOk();
  StepSeconds(1.0f);
  EXPECT_TRUE(Owned(2));
  EXPECT_EQ(Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot), 2);
  EXPECT_FALSE(ChooserOpen());
}

TEST_F(CosplayChoseViewTest, ConfirmPaysByConsumeType) {
  using T = CosplayConsumeType;
  struct Case {
    const char* name;
    T type;
    int price;
    int item;   // what pays
    int have;   // of it before
    bool applied;
    bool shop;  // a shop opened for the shortage
    bool hidden;  // the chooser hid for it
  } cases[] = {
      {"free", T::CCT_NONE, 0, 1001, 10, true, false, false},
      {"coins, enough", T::CCT_COIN, 300, 1001, 500, true, false, false},
      {"coins, too few", T::CCT_COIN, 300, 1001, 100, false, true, true},
      {"diamonds, enough", T::CCT_MONEY, 30, 1004, 40, true, false, false},
      {"diamonds, too few", T::CCT_MONEY, 30, 1004, 5, false, true, false},
      {"stars, enough", T::CCT_Star, 4, 1002, 9, true, false, false},
      {"a holiday skin", T::CCT_Halloween, 0, 1001, 10, false, false, false},
      {"a level skin", T::CCT_LEVEL, 0, 1001, 10, false, false, false},
      {"an exchange skin outside the exchange", T::CCT_EXCHANGE, 3, 1001, 10, false, false, false},
  };
  int skin = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows({{c.type, c.price}}, ++skin);
    Items().ChangeItemNum(c.item, c.have - Items().GetItemNum(c.item), EItemChgReason::None, false);
    auto data = std::make_shared<NotingChooser>();
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_table->m_selectIndex, 0);
    v->OnClickOk();
    StepSeconds(1.0f);
    EXPECT_EQ(Owned(skin), c.applied);
    EXPECT_EQ(Items().GetItemNum(c.item), c.applied ? c.have - c.price : c.have);
    EXPECT_EQ(data->successes.size(), c.applied ? 1u : 0u);
    const bool short_ = c.shop;
    EXPECT_EQ(data->fails.size(), short_ ? 1u : 0u) << "the fail report of a shortage";
    ShopViewLogic* shop = Find<ShopViewLogic>();
    EXPECT_EQ(shop != nullptr, c.shop);
    EXPECT_EQ(ChooserOpen(), !c.applied);
    if (ChooserOpen()) {
      EXPECT_EQ(v->isHide, c.hidden);
    }
    if (shop) shop->CloseView(false);
    if (CosplayChoseViewLogic* left = Find<CosplayChoseViewLogic>()) left->CloseView(false);
    StepSeconds(0.5f);
  }
}

TEST_F(CosplayChoseViewTest, TheCoinShopClosingWithoutAPurchaseClosesTheChooserWithTheSkinPutBack) {
  Rows({{CosplayConsumeType::CCT_COIN, 300}, {CosplayConsumeType::CCT_NONE, 0}});
  Items().ChangeItemNum(1001, 10 - Items().GetItemNum(1001), EItemChgReason::None, false);
  int closedWith = -1;
  auto data = std::make_shared<CosplayChoseViewData>();
  data->closeCallBack = [&](int tag) { closedWith = tag; };
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  const int before = Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot);
  v->OnClickOk();
  StepSeconds(0.5f);
  ShopViewLogic* shop = Find<ShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(v->isHide);
  ASSERT_TRUE(shop->Data && shop->Data->closeViewParamsCallback);
  EXPECT_EQ(shop->Data->enterWay, EnterShopViewWay::CoinNotEnough);
  EXPECT_EQ(shop->Data->fromViewLogic.Get(), v);
  shop->Data->closeViewParamsCallback(1);
  StepSeconds(1.0f);
  EXPECT_FALSE(ChooserOpen());
  EXPECT_EQ(closedWith, 1) << "the shop's tag reaches the opener's close callback";
  EXPECT_EQ(Items().GetItemNum(1001), 10);
  EXPECT_FALSE(Owned(2));
  EXPECT_EQ(Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot), before);
}

TEST_F(CosplayChoseViewTest, PreviewsRaiseTheSwitchNoticeAtMostOnceInTwoSeconds) {
  FreeRows(3);
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  int notices = 0;
  Orv::EventManager::Instance().AddEventListener(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH,
                                                 Orv::EventListener::Forever([&](int, const engine::EventData&) { ++notices; }, "test.switch"));
  v->Preview(0, 2);
  StepSeconds(0.5f);
  v->Preview(0, 3);
  EXPECT_EQ(notices, 1);
  StepSeconds(2.0f);
  v->Preview(0, 3);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(v->g_skin_select_time[3], 2);
  Orv::EventManager::Instance().RemoveEventListener(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH,
                                                    Orv::EventListener::Forever(nullptr, "test.switch"));
}

TEST_F(CosplayChoseViewTest, TheBackKeyClosesOnlyOutsideStoriesAndTaskOpenings) {
  struct Case {
    const char* name;
    bool story;
    BuildSlotOpenSource source;
    bool handled, closes;
  } cases[] = {
      {"plain", false, BuildSlotOpenSource::DEFAULT, true, true},
      {"a story plays", true, BuildSlotOpenSource::DEFAULT, false, false},
      {"a task opening", false, BuildSlotOpenSource::TASK, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeRows(2);
    auto data = std::make_shared<CosplayChoseViewData>();
    data->openSource = c.source;
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    VxStoryManager::Instance().isStorying = c.story;
    EXPECT_EQ(v->OnBackPressed(), c.handled);
    VxStoryManager::Instance().isStorying = false;
    StepSeconds(1.0f);
    EXPECT_EQ(ChooserOpen(), !c.closes);
    if (CosplayChoseViewLogic* left = Find<CosplayChoseViewLogic>()) left->CloseView(false);
    StepSeconds(0.2f);
  }
  FreeRows(2);
  auto data = std::make_shared<CosplayChoseViewData>();
  data->slotId = kChooserSlot;
  CosplayChoseViewLogic* v = Open<CosplayChoseViewLogic>(data);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->isPlayAnimation);
  EXPECT_TRUE(v->OnBackPressed()) << "handled, but the enter animation is not cut short";
  StepSeconds(1.0f);
  EXPECT_TRUE(ChooserOpen());
}

TEST_F(CosplayChoseViewTest, ClosingCountsForThePopUpQueueAndRestoresTheTown) {
  FreeRows(2);
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(TownSlotManager::Instance().getCosplayMode(), SlotManagerMode::SMM_NORMAL);
  const int pops = popCloseShows;
  v->OnClickClose();
  StepSeconds(1.0f);
  EXPECT_FALSE(ChooserOpen());
  EXPECT_EQ(popCloseShows, pops + 1);
  EXPECT_FALSE(Owned(2)) << "closing chooses nothing";
}

}  // namespace
}  // namespace yelvo::test
