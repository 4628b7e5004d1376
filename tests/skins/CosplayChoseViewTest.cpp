// The skin chooser: what it opens with, the list and the carousel's size, the selection at opening (a
// skin not listed selects the second card, which the slot then wears), paying by consume type with enough
// and too little, the coin shop's close asking the chooser to close, previews and the switch notice, the
// back key and the close callback.
#include "player/UserDataModel.h"
#include "skins/CosplayChoseViewLogic.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"

#include <memory>
#include <vector>

#include "challenge/ChallengeLevelModel.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "level/StarLackAlertViewLogic.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeModel.h"
#include "home/RewardViewsTest.h"
#include "platform/SDKManager.h"
#include "shop/ShopViewLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "shop/ShopVO.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "shop/PayEventData.h"
#include "skins/CosplayChoose_Challenge.h"
#include "skins/CosplayChoose_Exchange.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoose_Star.h"
#include "skins/CosplayDataModel.h"
#include "skins/ExchangeCosplayRoadViewLogic.h"
#include "skins/ExchangeCosplayViewLogic.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/views/StoryViewLogic.h"
#include "town/ITownCosplayItem.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

// Opens the chooser view over a slot whose table rows a case has swapped for its own, steps time
// past the animations, calls the view's click methods and reads back ownership, item counts, the
// worn skin and the recorded calls. The first fixture serves the plain chooser; the second builds
// on it, moves to a slot with a special handler and runs the context types that change list,
// price, buttons and close callback. Rows have to be in place before the chooser opens. Models and
// managers are shared singletons, so what a case changes there lasts until something puts it back.
constexpr int kChooserSlot = 1004;

// The fixture lends its rows to the game's table by pointer: rows owns the items, slotRows points
// at the table's own vector, and saved keeps the pointers that stood there. The table outlives the
// fixture, so the saved pointers must go back before rows is destroyed; otherwise the table would
// be left pointing into freed memory.
class CosplayChoseViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    Models().cosplayDataModel->InitModel();
    UseSlot(kChooserSlot);
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;  // the slot's own town: no map switch
  }
  // The slot whose table rows the case swaps for its own rows for the test's run.
  void UseSlot(int id) {
    // A second call first gives the former slot its rows back, so one slot at a time is swapped.
    // The second fixture relies on this when it moves from slot 1004 to 1131.
    if (slotRows) *slotRows = saved;
    slot = id;
    auto* list = StoryDataManager::GetInstance().GetCosplayListBySlotId(id);
    // A failed assertion leaves just this function. slotRows then still points at the former slot
    // with saved as its match, so TearDown can restore that slot a second time without harm.
    ASSERT_NE(list, nullptr);
    // The getter hands out a const list, but the rows must change in the very vector the game
    // reads; a copy would leave the chooser on the built-in rows.
    slotRows = const_cast<std::vector<ITownCosplayItem*>*>(list);
    saved = *slotRows;
  }
  void TearDown() override {
    if (slotRows) *slotRows = saved;
    // The story flag and the town number live in singletons. Resetting them here covers a case
    // that stopped at a failed assertion before its own reset.
    VxStoryManager::Instance().isStorying = false;
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
    RewardViewsTest::TearDown();
  }
  // The slot's rows: its built look (id 1) and then one skin per consume type given, ids first, first + 1, ...
  // (owned skins stay saved, so a case that buys takes ids of its own).
  void Rows(std::vector<std::pair<CosplayConsumeType, int>> skins, int first = 2) {
    // assign replaces the items that the table's pointers refer to, so close a chooser that lists
    // them before calling this again.
    rows.assign(skins.size() + 1, ITownCosplayItem{});
    for (size_t i = 0; i < rows.size(); ++i) {
      // Row 0 is the built look with id 1, and the skins count up from first: with first = 20 and
      // two skins the ids are 1, 20 and 21 (20 + 2 - 1).
      rows[i].id = i == 0 ? 1 : first + static_cast<int>(i) - 1;
      rows[i].slotID = slot;
      if (i > 0) {
        rows[i].consumeType = skins[i - 1].first;
        rows[i].consumeNum = skins[i - 1].second;
      }
    }
    // The addresses are taken once rows has its final size. Pushing them while the vector still
    // grew could move the items and leave the earlier pointers stale.
    slotRows->clear();
    for (ITownCosplayItem& r : rows) slotRows->push_back(&r);
  }
  // Gives n skins without a price, with ids 2 to n + 1, next to the built look; FreeRows(0) leaves
  // the built look alone, for the case with nothing listed.
  void FreeRows(int n) { Rows(std::vector<std::pair<CosplayConsumeType, int>>(static_cast<size_t>(n), {CosplayConsumeType::CCT_NONE, 0})); }
  CosplayChoseViewLogic* OpenChooser(std::shared_ptr<CosplayChoseViewData> data) {
    // A slot id of 0 means the case did not choose one. It is filled in through the shared
    // pointer, so the caller's own data object shows the slot too.
    if (!data->slotId) data->slotId = slot;
    // The data is moved on to the view; a case that wants to read its context after the opening
    // keeps a shared pointer of its own.
    CosplayChoseViewLogic* v = Open<CosplayChoseViewLogic>(std::move(data));
    StepSeconds(1.0f);  // past the enter animation
    return v;
  }
  CosplayChoseViewLogic* OpenChooser() { return OpenChooser(std::make_shared<CosplayChoseViewData>()); }
  static bool ChooserOpen() { return Find<CosplayChoseViewLogic>() != nullptr; }
  // Returns the first view in the manager's list whose dynamic type is T, or null. A hidden view
  // still counts as found, so ChooserOpen stays true while the chooser waits behind a shop. After
  // a step that may have closed a view, ask here again instead of using the old pointer.
  template <class T>
  static T* Find() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get())) return v;
    return nullptr;
  }
  // Reads the saved ownership and not the view, so it can be asked after the chooser has closed.
  bool Owned(int skin) const { return !Models().cosplayDataModel->isCosplayLock(slot, skin); }

  int slot = kChooserSlot;
  std::vector<ITownCosplayItem*>* slotRows = nullptr;
  std::vector<ITownCosplayItem*> saved;
  std::vector<ITownCosplayItem> rows;
};

// A context that answers its hooks from fields and notes what it was told.
class NotingChooser : public CosplayChoseViewData {
 public:
  // -1 lets OK go on to the payment, which is why the paying cases can use this context with its
  // default.
  int ok = -1;
  std::vector<int> fails, successes;
  int OnClickOk() override { return ok; }
  void DotEventFail(int skin) override { fails.push_back(skin); }
  void DotEventSuccess(int skin) override { successes.push_back(skin); }
};

TEST_F(CosplayChoseViewTest, ItOpensOnlyWithChooserData) {
  FreeRows(2);
  {
    // The scope ends before the proper opening below, so the errors are expected for the refused
    // one alone.
    ExpectErrors refused;
    Open<CosplayChoseViewLogic>(std::make_shared<Orv::ViewData>());
    StepSeconds(0.5f);
  }
  EXPECT_FALSE(ChooserOpen());
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  // The opening also links the data back to its view, so a context can reach the chooser it
  // belongs to.
  EXPECT_EQ(v->Data->view, v);
}

TEST_F(CosplayChoseViewTest, TheCarouselIsSizedByTheNumberOfSkins) {
  // Two and three skins fit cards of 150: 2 x 150 + 20 + 2 x 10 = 340 and 3 x 150 + 2 x 20 + 2 x
  // 10 = 510. A single card gets 173 rather than the 170 this sum would give. From four on the
  // width stays at 560, with smaller cards and a negative gap that lets neighbouring cells
  // overlap.
  struct Case {
    int listed;
    float width, scale, interval, head;
  } cases[] = {{1, 173, 1, 20, 10},   {2, 340, 1, 20, 10},     {3, 510, 1, 20, 10},
               {4, 560, 0.93f, -20, 6}, {6, 560, 0.93f, -20, 6}};
  // Three keep the layout's size (510, with its gaps of 20 and heads of 10); every size is 155 high. The
  // data pack's card is made to fit them: the selected card, raised by a fifth, stays inside the carousel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    FreeRows(c.listed);
    CosplayChoseViewLogic* v = OpenChooser();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->m_table, nullptr);
    StepSeconds(1.0f);  // every card in and the selected one raised
    EXPECT_EQ(v->m_table->m_dataList.size(), static_cast<size_t>(c.listed)) << "the built look is never listed";
    const engine::RectTransform& view = *v->CosplayTableView->rectTransform();
    EXPECT_FLOAT_EQ(view.sizeDelta().x, c.width);
    EXPECT_FLOAT_EQ(view.sizeDelta().y, 155);
    EXPECT_FLOAT_EQ(v->cellScalNum, c.scale);
    EXPECT_FLOAT_EQ(v->m_table->cellInterval, c.interval);
    EXPECT_FLOAT_EQ(v->m_table->cellIntervalHead, c.head);
    // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to compare
    // the boxes on both axes.
    engine::Vector3 box[4];
    view.GetWorldCorners(box);
    const CommonTableCellLogic* selected = nullptr;
    // The cells are searched by their list index, since their order in the container says nothing
    // about which one is selected.
    for (const auto& [index, cell] : v->m_table->m_cells)
      if (index == v->m_table->m_selectIndex) selected = cell.Get();
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(selected->SelectItem.Get(), nullptr);
    // The raise multiplies the card's own scale, so the bound follows it: at 0.93 a full raise
    // gives 1.116 and the check asks for more than about 1.107. The small margin absorbs the end
    // of the animation.
    EXPECT_GT(selected->CanScaleNode->localScale().x, c.scale * 1.19f) << "raised";
    engine::Vector3 look[4];
    selected->SelectItem->GetComponent<engine::RectTransform>()->GetWorldCorners(look);
    const float eps = 1e-4f;
    if (c.listed <= 4) {  // a longer row scrolls
      EXPECT_GE(look[0].x, box[0].x - eps) << "the raised card inside the carousel's left edge";
      EXPECT_LE(look[2].x, box[2].x + eps) << "and its right edge";
    }
    EXPECT_GE(look[0].y, box[0].y - eps) << "inside its lower edge";
    EXPECT_LE(look[2].y, box[2].y + eps) << "and its upper edge";
    // The chooser has to be gone before the next pass, because FreeRows then replaces the items
    // that its list points to.
    v->CloseView(false);
    StepSeconds(0.2f);
  }
}

TEST_F(CosplayChoseViewTest, TheSelectionAtOpeningFallsBackToTheSecondCard) {
  struct Case {
    const char* name;
    int listed;
    int select;  // selectCosplayIndex
    // A position in the list, not a skin id. Ids start at 2, so skin 3 stands at 1; -1 means that
    // nothing is selected.
    int index;
  } cases[] = {
      {"a listed skin", 3, 3, 1},
      {"a skin not listed, three cards", 3, 9, 1},
      {"a skin not listed, one card", 1, 9, 0},  // the second card would leave nothing selected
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
    // The count is kept under the id that was asked for, even when it is not listed: with 9
    // requested, the entry is for 9 and not for the card selected instead.
    EXPECT_EQ(v->g_skin_select_time.count(c.select), 1u);
    v->CloseView(false);
    StepSeconds(0.2f);
  }
}

// The town shows the framed card: a slot wearing a look the carousel does not list (its built look) puts
// on the card chosen in its place; a listed look stays as it is.
TEST_F(CosplayChoseViewTest, TheSlotWearsTheCardSelectedAtOpening) {
  struct Case {
    const char* name;
    int worn;
    std::vector<std::string> looks;  // what the slot's anchor holds after the opening
  } cases[] = {
      {"the built look, not listed", 1, {"r1_fountain_3"}},
      {"a listed look", 4, {"r1_fountain_4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids become 2 (gems), 3 (free) and 4 (coins). A slot wearing look 1 finds no card for it,
    // so the second card, skin 3, is selected and put on; look 4 has a card and stays.
    Rows({{CosplayConsumeType::CCT_MONEY, 20}, {CosplayConsumeType::CCT_NONE, 0}, {CosplayConsumeType::CCT_COIN, 300}});
    TownSlotManager& slots = TownSlotManager::Instance();
    // The chooser learns what is worn from the town model's entry, while the visible look is a
    // child of the slot's anchor. Both are built here with the same id, so that a change of look
    // can be read from the anchor's children.
    TownSlotVO built;
    built.BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
    built.curCosplayId = c.worn;
    Models().townModel->slotVOdic.insert_or_assign(slot, built);
    engine::GameObject& anchor = engine::GameObject::Create("anchor");
    engine::GameObject::Create("r1_fountain_" + std::to_string(c.worn), &anchor.transform());
    SlotMonoData d;
    d.slotID = slot;
    d.slotPosTran = &anchor;
    slots.townMapPartsChangeDic.insert_or_assign(slot, d);
    CosplayChoseViewLogic* v = OpenChooser();
    ASSERT_NE(v, nullptr);
    std::vector<std::string> looks;
    for (const auto& child : anchor.children()) looks.push_back(child->name());
    // Comparing the whole list of names also shows that the old look was removed and not merely
    // covered by the new one.
    EXPECT_EQ(looks, c.looks);
    v->CloseView(false);
    StepSeconds(0.2f);
    // The manager's entry holds a plain pointer to the anchor, so it is erased before the anchor
    // is destroyed.
    slots.townMapPartsChangeDic.erase(slot);
    Models().townModel->slotVOdic.erase(slot);
    engine::Destroy(&anchor);
  }
}

// A slot just built wears its free look, which the carousel does not list: the card framed in its place is
// one that a single tap on OK cannot pay for with coins or gems, in the slots of the game's own tables that
// open the chooser (those of three skins or more).
TEST_F(CosplayChoseViewTest, AJustBuiltSlotsChooserOpensOnACardOkCannotPayFor) {
  struct Case {
    int town, slot;
  } cases[] = {{1, 1003}, {1, 1004}, {1, 1131}, {2, 2003}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    // The town is set to the slot's own before the opening, for the same reason as in SetUp: a
    // slot of another town would bring a map switch into the case.
    ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = c.town;
    UseSlot(c.slot);
    // Rows is not called in this case, so slotRows still holds the game's own rows and the check
    // runs on the real prices.
    ASSERT_GE(slotRows->size(), 3u);
    TownSlotVO built;
    built.BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
    // The first row is taken as the built look; wearing it is what sends the opening to its
    // fallback card.
    built.curCosplayId = slotRows->front()->id;
    Models().townModel->slotVOdic.insert_or_assign(c.slot, built);
    CosplayChoseViewLogic* v = OpenChooser();
    ASSERT_NE(v, nullptr);
    ASSERT_GE(v->m_table->m_selectIndex, 0);
    const ITownCosplayItem* framed = v->m_table->m_dataList.at(static_cast<size_t>(v->m_table->m_selectIndex));
    // Just coins and gems count as paid here. A framed card that asks for stars or an advert
    // passes, and so does a coin or gem card with a price of 0.
    const bool paid = framed->consumeType == CosplayConsumeType::CCT_MONEY || framed->consumeType == CosplayConsumeType::CCT_COIN;
    EXPECT_FALSE(paid && framed->consumeNum > 0) << "skin " << framed->id << " costs " << framed->consumeNum;
    v->CloseView(false);
    StepSeconds(0.2f);
    Models().townModel->slotVOdic.erase(c.slot);
  }
}

TEST_F(CosplayChoseViewTest, OkOnAOneSkinListAppliesThatSkin) {
  FreeRows(1);
  auto data = std::make_shared<CosplayChoseViewData>();
  // Skin 9 is not listed, so the selection falls back to the single card at index 0, and OK has to
  // apply skin 2 rather than the id that was asked for.
  data->selectCosplayIndex = 9;
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  v->OnClickOk();
  StepSeconds(1.0f);
  EXPECT_TRUE(Owned(2));
  EXPECT_EQ(Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot), 2);
  EXPECT_FALSE(ChooserOpen());
}

// The cases show three outcomes. A skin that can be paid for is applied, and the chooser closes. A
// shortage of coins or gems reports a fail and opens the shop, and the chooser hides for the coin
// shop but not for the gem shop. A type that cannot be bought here does nothing: no shop, no
// report, and the chooser stays.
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
  // Raised before its first use, so the cases run on skins 21, 22 and so on.
  int skin = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows({{c.type, c.price}}, ++skin);
    // The stock is set through the difference to what is held now, so what an earlier case spent
    // or left does not matter.
    Items().ChangeItemNum(c.item, c.have - Items().GetItemNum(c.item), EItemChgReason::None, false);
    auto data = std::make_shared<NotingChooser>();
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    // With a single skin listed it is the one selected, so OK acts on the case's own price.
    ASSERT_EQ(v->m_table->m_selectIndex, 0);
    v->OnClickOk();
    StepSeconds(1.0f);
    EXPECT_EQ(Owned(skin), c.applied);
    // The price leaves the stock just when the skin is applied: 500 coins less 300 leave 200,
    // while 100 coins stay 100.
    EXPECT_EQ(Items().GetItemNum(c.item), c.applied ? c.have - c.price : c.have);
    EXPECT_EQ(data->successes.size(), c.applied ? 1u : 0u);
    const bool short_ = c.shop;
    EXPECT_EQ(data->fails.size(), short_ ? 1u : 0u) << "the fail report of a shortage";
    ShopViewLogic* shop = Find<ShopViewLogic>();
    EXPECT_EQ(shop != nullptr, c.shop);
    EXPECT_EQ(ChooserOpen(), !c.applied);
    // v may be used only while the chooser is still open; after an applied skin the view has
    // closed and the pointer must not be read.
    if (ChooserOpen()) {
      EXPECT_EQ(v->isHide, c.hidden);
    }
    if (shop) shop->CloseView(false);
    // Closing the shop may already have closed the chooser, so it is looked up again instead of
    // going through v.
    if (CosplayChoseViewLogic* left = Find<CosplayChoseViewLogic>()) left->CloseView(false);
    StepSeconds(0.5f);
  }
}

TEST_F(CosplayChoseViewTest, TheCoinShopClosingWithoutAPurchaseClosesTheChooserWithTheSkinPutBack) {
  // The ids are 2 (free) and 3 (300 coins). Nothing listed is worn, so the second card is
  // selected, and OK on skin 3 with 10 coins runs into the shortage.
  Rows({{CosplayConsumeType::CCT_NONE, 0}, {CosplayConsumeType::CCT_COIN, 300}});
  Items().ChangeItemNum(1001, 10 - Items().GetItemNum(1001), EItemChgReason::None, false);
  int closedWith = -1;
  auto data = std::make_shared<CosplayChoseViewData>();
  data->closeCallBack = [&](int tag) { closedWith = tag; };
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  // Read while the skin is merely previewed, so it holds the slot's recorded skin, which the close
  // has to leave as it was.
  const int before = Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot);
  v->OnClickOk();
  StepSeconds(0.5f);
  ShopViewLogic* shop = Find<ShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(v->isHide);
  ASSERT_TRUE(shop->Data && shop->Data->closeViewParamsCallback);
  EXPECT_EQ(shop->Data->enterWay, EnterShopViewWay::CoinNotEnough);
  EXPECT_EQ(shop->Data->fromViewLogic.Get(), v);
  // The callback is called by hand in place of closing the shop view. The tag 1 then travels
  // through the chooser's close to the opener's callback.
  shop->Data->closeViewParamsCallback(1);
  StepSeconds(1.0f);
  EXPECT_FALSE(ChooserOpen());
  EXPECT_EQ(closedWith, 1) << "the shop's tag reaches the opener's close callback";
  EXPECT_EQ(Items().GetItemNum(1001), 10);
  EXPECT_FALSE(Owned(3));
  EXPECT_EQ(Models().townModel->GetCurCosplayIdBySlotId(kChooserSlot), before);
}

TEST_F(CosplayChoseViewTest, PreviewsRaiseTheSwitchNoticeAtMostOnceInTwoSeconds) {
  FreeRows(3);
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  int notices = 0;
  // The listener counts into a local by reference, so it has to be removed before the case ends.
  // Listeners are told apart by their name: the removal below passes no function, just the same
  // "test.switch".
  Orv::EventManager::Instance().AddEventListener(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH,
                                                 Orv::EventListener::Forever([&](int, const engine::EventData&) { ++notices; }, "test.switch"));
  v->Preview(0, 2);
  StepSeconds(0.5f);
  // Half a second after the first notice this preview stays silent. The third comes 2.5 seconds
  // after the first and raises the second notice.
  v->Preview(0, 3);
  EXPECT_EQ(notices, 1);
  StepSeconds(2.0f);
  v->Preview(0, 3);
  EXPECT_EQ(notices, 2);
  // Both previews of skin 3 are counted, including the one whose notice was held back: the limit
  // applies to the notice and not to the count.
  EXPECT_EQ(v->g_skin_select_time[3], 2);
  Orv::EventManager::Instance().RemoveEventListener(CustomEvent::EventTypeVal::COSPLAY_CHOSE_SWITCH,
                                                    Orv::EventListener::Forever(nullptr, "test.switch"));
}

// A building task's story opens the chooser while its letterbox is in: the story's bars lie over the town's
// views, so the cards and the confirm button have to stand clear of the bottom bar to be seen and tapped.
TEST_F(CosplayChoseViewTest, InAStoryTheCardsAndTheConfirmButtonStandAboveTheLetterbox) {
  FreeRows(4);
  StoryViewLogic* story = Open<StoryViewLogic>(std::make_shared<StoryViewData>(), Orv::ViewManager::ViewLayer::DIALOG);
  ASSERT_NE(story, nullptr);
  ASSERT_NE(story->bottom_block.Get(), nullptr);
  story->ShowBackBlock(false, {});
  // Both marks of a task's story are set before the opening, the playing flag here and the task
  // source in the data, so the chooser is laid out for the letterbox from the start.
  VxStoryManager::Instance().isStorying = true;
  auto data = std::make_shared<CosplayChoseViewData>();
  data->unlock = true;
  data->openSource = BuildSlotOpenSource::TASK;
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  StepSeconds(1.0f);  // every card in
  // The rectangles below are read straight away, so the layout has to be brought up to date first;
  // otherwise they could still show the positions from before the last change.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect bar = Orv::Tools::ScreenRect(*story->bottom_block->rectTransform());
  // Without this check the case would prove nothing: a bar that had not come in would lie below
  // the cards in any layout.
  ASSERT_GT(bar.height, 40) << "the bar is in";
  const auto bottom = [](const engine::Component* c) {
    // The lower edge is what counts. Screen y grows upward, so a part is clear of the bottom bar
    // when its yMin is at or above the bar's yMax.
    return Orv::Tools::ScreenRect(*c->GetComponent<engine::RectTransform>()).yMin();
  };
  EXPECT_GE(bottom(v->OkBtn.Get()), bar.yMax()) << "the confirm button clear of the bar";
  EXPECT_GE(bottom(v->CosplayTableView.Get()), bar.yMax()) << "the cards clear of the bar";
}

TEST_F(CosplayChoseViewTest, TheBackKeyClosesOnlyOutsideStoriesAndTaskOpenings) {
  struct Case {
    const char* name;
    bool story;
    BuildSlotOpenSource source;
    // handled is the view's answer to the key, and closes is whether the view goes. When a story
    // or a task holds the chooser open, the key is not taken at all.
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
    // The flag is set after the opening and taken back before time moves on, so it affects the key
    // press and nothing else in the case.
    VxStoryManager::Instance().isStorying = c.story;
    EXPECT_EQ(v->OnBackPressed(), c.handled);
    VxStoryManager::Instance().isStorying = false;
    StepSeconds(1.0f);
    EXPECT_EQ(ChooserOpen(), !c.closes);
    // In the two cases that refuse the key the chooser is still open and has to go before the next
    // rows are set.
    if (CosplayChoseViewLogic* left = Find<CosplayChoseViewLogic>()) left->CloseView(false);
    StepSeconds(0.2f);
  }
  FreeRows(2);
  auto data = std::make_shared<CosplayChoseViewData>();
  // This opening bypasses OpenChooser, which would step past the enter animation, so the slot id
  // that the helper normally fills in is given by hand.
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
  // The counter is compared with its value from before the close, so earlier closes do not matter.
  const int pops = popCloseShows;
  v->OnClickClose();
  StepSeconds(1.0f);
  EXPECT_FALSE(ChooserOpen());
  EXPECT_EQ(popCloseShows, pops + 1);
  EXPECT_FALSE(Owned(2)) << "closing chooses nothing";
}

// ---- the contexts ----

// The sculpture's special handler answers the preview request: it lists the owned skins and the one asked
// for (1 to 9999) when that one is locked.
constexpr int kHandlerSlot = 1131;

// Moves the cases to a slot whose handler can answer preview requests. The base SetUp has already
// swapped slot 1004, and UseSlot gives those rows back before it takes 1131. Cases set their rows
// and their ownership together through Skins.
class ChooserContextsTest : public CosplayChoseViewTest {
 protected:
  void SetUp() override {
    CosplayChoseViewTest::SetUp();
    // The handler is registered ahead of the opening, since the opening is when the context asks
    // it for a list.
    TownSlotSpecialHandle::RegSpecialHandle(kHandlerSlot);
    UseSlot(kHandlerSlot);
    Orv::CallTrace::Clear();
  }
  // Skins 2 to 5 at the given prices; owned: the ones the player has (all revealed).
  void Skins(std::vector<std::pair<CosplayConsumeType, int>> prices, const std::vector<int>& owned) {
    Rows(std::move(prices));
    // Only the case's own skins owned (the reveal flags are kept per skin, so they are cleared too).
    CosplayDataModel& skins = *Models().cosplayDataModel;
    // Ownership is saved per slot and skin id, and the cases use the same ids from 2 on again.
    // Without this removal a skin bought in one pass would already be owned in the next.
    std::erase_if(skins.ownCosplayList, [this](const CosplayAnimVO& vo) { return vo.slotId == slot; });
    skins.cosplayMap.erase(slot);
    // With no owned skins nothing is saved, so the slot has no entry at all. The road case that
    // needs an entry adds the built look itself.
    if (!owned.empty()) skins.SaveCosplaySlotOwn(slot, owned);
  }
  static bool Visible(const engine::Handle<engine::Button>& b) { return b.Get() && b->gameObject().activeSelf(); }
  static const ITownCosplayItem* SelectedRow(CosplayChoseViewLogic* v) {
    // Gives null when the view has no table. Callers that read a field of the row check the
    // selection first.
    return v->m_table ? v->m_table->getDataByIndex(v->m_table->m_selectIndex) : nullptr;
  }
  // -1 stands for no selected row, so a comparison with a skin id fails plainly instead of reading
  // through null.
  static int Selected(CosplayChoseViewLogic* v) {
    const ITownCosplayItem* row = SelectedRow(v);
    return row ? row->id : -1;
  }
  // The loop looks the chooser up again after each close. It can end only because CloseView(false)
  // takes the view off the manager's list at once; with an animated close it would keep finding
  // the same view.
  void CloseAll() {
    while (CosplayChoseViewLogic* left = Find<CosplayChoseViewLogic>()) left->CloseView(false);
    StepSeconds(0.5f);
  }
  static size_t Reports(const std::string& name) {
    // The comma after the name keeps longer event names that start the same way out of the count.
    return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(" + name + ",").size();
  }
  static std::vector<std::pair<CosplayConsumeType, int>> FourPrices() {
    using T = CosplayConsumeType;
    // Through Rows these become skin 2 (free), 3 (10 coins), 4 (20 coins) and 5 (5 gems). The ids
    // in the cases below refer to this order.
    return {{T::CCT_NONE, 0}, {T::CCT_COIN, 10}, {T::CCT_COIN, 20}, {T::CCT_MONEY, 5}};
  }
};

// The four rows stay the same, while context, request and ownership vary. A count of 4 is
// therefore the default list, and a smaller one shows that the handler's list was used: ranking
// with skin 2 owned and a request for locked skin 4 lists two.
TEST_F(ChooserContextsTest, EachContextListsSelectsAndShowsItsButtonsByThePreviewRequest) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<CosplayChoseViewData>()> make;
    // -1 asks for nothing, and a number from 1 to 9999 asks for a look at that skin. 10000 asks
    // for the owned skins, and with a skin added it also picks that one: 10003 lists the owned
    // skins and selects 3.
    int request;
    std::vector<int> owned;
    int unrevealed;  // an owned skin whose reveal has not played, or 0
    size_t listed;
    int selected;
    bool ok, close;
  } cases[] = {
      {"plain: the default list and the current skin", [] { return std::make_shared<CosplayChoseViewData>(); }, 10000,
       {2, 3}, 0, 4, 3, true, true},
      {"a long press: slot taps take the default list",
       [] {
         auto d = std::make_shared<CosplayChoose_PreviewOwn>();
         d->isClickPreview = true;
         return d;
       },
       10000, {2, 3}, 0, 4, 3, true, true},
      {"the reward chest: the first skin not revealed", [] { return std::make_shared<CosplayChoose_PreviewOwn>(); },
       10000, {2, 3, 4}, 3, 3, 3, true, true},
      {"the reward chest, all revealed: the newest", [] { return std::make_shared<CosplayChoose_PreviewOwn>(); }, 10000,
       {2, 3, 4}, 0, 3, 4, true, true},
      {"the reward chest, one skin: no close button", [] { return std::make_shared<CosplayChoose_PreviewOwn>(); }, 10000,
       {3}, 0, 1, 3, true, false},
      {"ranking, a look at locked skin 4: no OK", [] { return std::make_shared<CosplayChoose_Ranking>(); }, 4, {2}, 0, 2,
       4, false, true},
      {"ranking, skin 3 just won", [] { return std::make_shared<CosplayChoose_Ranking>(); }, 10003, {2, 3}, 0, 2, 3, true,
       true},
      {"garden, its only skin won: no close button", [] { return std::make_shared<CosplayChoose_GardenActivity>(); },
       10003, {3}, 0, 1, 3, true, false},
      {"challenge: a look only", [] { return std::make_shared<CosplayChoose_Challenge>(); }, -1, {2}, 0, 4, 2, false,
       true},
      {"ranking without a request: the default", [] { return std::make_shared<CosplayChoose_Ranking>(); }, -1, {2}, 0, 4,
       2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skins(FourPrices(), c.owned);
    // Skins marks what it saves as revealed, so the one flag is turned back afterwards; in the
    // other order it would be overwritten.
    if (c.unrevealed) Models().cosplayDataModel->SetCosplayAnimState(slot, c.unrevealed, false, false);
    auto data = c.make();
    data->previewCosplayId = c.request;
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_table->m_dataList.size(), c.listed);
    EXPECT_EQ(Selected(v), c.selected);
    EXPECT_EQ(Visible(v->OkBtn), c.ok);
    EXPECT_EQ(Visible(v->CloseBtn), c.close);
    CloseAll();
  }
}

TEST_F(ChooserContextsTest, WithoutAHandlerListTheRequestLeavesTheDefaultList) {
  UseSlot(kChooserSlot);  // a fountain: no special handler
  Skins(FourPrices(), {2});
  auto data = std::make_shared<CosplayChoose_Ranking>();
  // Here 10004 would mean owned skins with 4 selected, but without a handler list neither the list
  // nor the selection follows the request.
  data->previewCosplayId = 10004;
  CosplayChoseViewLogic* v = OpenChooser(data);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->m_table->m_dataList.size(), 4u);
  EXPECT_EQ(Selected(v), 2) << "the current skin";
  // The opening writes the number of listed skins into the context; here it is the length of the
  // default list.
  EXPECT_EQ(data->cosplayCount, 4);
}

// Fault mended: the exchange and decoration-shop openings rewrote the loaded table rows, so a skin previewed
// in the exchange stayed free for every later chooser and the shop's price outlived the shop.
TEST_F(ChooserContextsTest, AnOpeningsPriceIsAnOverlayThatTheNextOpeningDoesNotSee) {
  using T = CosplayConsumeType;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<CosplayChoseViewData>()> make;
    // What the listed row for skin 4 should show. In the exchange's preview mode the type becomes
    // free while the number 20 stays, so it is the type that removes the price.
    T shownType;
    int shownPrice;
  } cases[] = {
      {"exchange, preview mode",
       [] {
         auto d = std::make_shared<CosplayChoose_Exchange>();
         d->previewCosplayId = 4;
         d->isPreview = true;
         return d;
       },
       T::CCT_NONE, 20},
      {"exchange, priced in its item",
       [] {
         auto d = std::make_shared<CosplayChoose_Exchange>();
         d->previewCosplayId = 4;
         d->exchangePrice = 7;
         d->exchangeIcon = "img_mark_exchange";
         return d;
       },
       T::CCT_EXCHANGE, 7},
      {"decoration shop, on sale for stars",
       [] {
         auto d = std::make_shared<CosplayChoose_Star>();
         d->curCosplayId = 4;
         d->curConsumeType = T::CCT_Star;
         d->curConsumeNum = 6;
         return d;
       },
       T::CCT_Star, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skins(FourPrices(), {2});
    // rows[3] is skin 4, because row 0 is the built look with id 1. With the flag at 0 and the
    // skin not owned, the plain opening leaves it out, so seeing it at all is the work of the
    // first context.
    rows[3].isShowNoOwn = 0;  // skin 4 is listed only once owned, or by the shop
    // The first pass opens with the context under test and the second with plain data over the
    // same rows. A price or a flag written into the table by the first would show in the second.
    for (int opening = 0; opening < 2; ++opening) {
      SCOPED_TRACE(opening);
      CosplayChoseViewLogic* v = OpenChooser(opening == 0 ? c.make() : std::make_shared<CosplayChoseViewData>());
      ASSERT_NE(v, nullptr);
      const ITownCosplayItem* shown = nullptr;
      // Found by id and not by address, since the listed row may be another object than the
      // table's row; the table's own row is checked separately below.
      for (const ITownCosplayItem* r : v->m_table->m_dataList)
        if (r->id == 4) shown = r;
      if (opening == 0) {
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->consumeType, c.shownType);
        EXPECT_EQ(shown->consumeNum, c.shownPrice);
      } else {
        EXPECT_EQ(shown, nullptr) << "the table's row is not listed until owned";
      }
      EXPECT_EQ(rows[3].consumeType, T::CCT_COIN) << "the table row keeps its price";
      EXPECT_EQ(rows[3].consumeNum, 20);
      EXPECT_EQ(rows[3].isShowNoOwn, 0);
      // Leaves through the close button, so the context's own closing steps also run before the
      // table row is used again.
      v->OnClickClose();
      StepSeconds(1.0f);
      EXPECT_FALSE(ChooserOpen());
    }
  }
}

TEST_F(ChooserContextsTest, TheExchangeItemPaysOnlyInTheExchangeContext) {
  using T = CosplayConsumeType;
  constexpr int kLeaf = 1009;  // the exchange event's item
  // The event is started once for the three cases; each pass then sets just its state and the
  // stock of the item.
  RunExchange(1, ExchangeRowWithItem(kLeaf));
  struct Case {
    const char* name;
    int have;
    int status;  // of the exchange event
    // paid and lackPopUp together cover three outcomes: bought, a shortage with the pop-up while
    // the event can still supply the item, and a shortage with just a tip once it is over.
    bool paid;
    bool lackPopUp;
  } cases[] = {
      {"enough", 9, 1, true, false},
      {"too few while the event runs", 3, 1, false, true},
      {"too few after the event", 3, 3, false, false},
  };
  // Raised before use, so the cases preview skins 3, 4 and 5. None of them is owned at the start,
  // as Skins leaves just skin 2.
  int skin = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++skin;
    Skins(FourPrices(), {2});
    Models().exchangeModel->exchangeVo.activityState = c.status;
    Items().ChangeItemNum(kLeaf, c.have - Items().GetItemNum(kLeaf), EItemChgReason::None, false);
    auto data = std::make_shared<CosplayChoose_Exchange>();
    data->previewCosplayId = skin;
    data->exchangeItemId = kLeaf;
    data->exchangePrice = 5;
    data->exchangeItemIdx = 2;
    int entered = 0, closed = 0;
    data->enterCallBack = [&] { ++entered; };
    data->closeCallBack = [&](int) { ++closed; };
    // Cleared in each pass, so a purchase reported by the case before does not count in this one.
    Orv::CallTrace::Clear();
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    // The exchange's overlay applies to the requested skin, so that one must be selected before OK
    // is pressed; another card would be paid at its table price.
    ASSERT_EQ(Selected(v), skin);
    EXPECT_EQ(SelectedRow(v)->consumeType, T::CCT_EXCHANGE);
    v->OnClickOk();
    StepSeconds(1.0f);
    EXPECT_EQ(Owned(skin), c.paid);
    // The context's price of 5 is taken and not the table's: 9 becomes 4, while 3 is too few and
    // stays 3.
    EXPECT_EQ(Items().GetItemNum(kLeaf), c.paid ? c.have - 5 : c.have);
    EXPECT_EQ(entered, c.paid ? 1 : 0);
    EXPECT_EQ(Reports("g_exchange_reward"), c.paid ? 1u : 0u);
    EXPECT_EQ(Find<StarLackAlertViewLogic>() != nullptr, c.lackPopUp);
    // The tip is expected just where neither the purchase nor the pop-up happened, so a shortage
    // gets one answer and not two.
    EXPECT_EQ(Find<Orv::TipViewLogic>() != nullptr, !c.paid && !c.lackPopUp) << "the shortage tip";
    EXPECT_EQ(ChooserOpen(), !c.paid);
    EXPECT_EQ(closed, 0) << "a confirmed or open exchange chooser does not call back";
    // The pop-up belongs to the shortage and not to the chooser, so CloseAll does not reach it and
    // it is closed separately.
    if (StarLackAlertViewLogic* lack = Find<StarLackAlertViewLogic>()) lack->CloseView(false);
    CloseAll();
  }
}

TEST_F(ChooserContextsTest, ClosingAnswersAndCallsBackPerContext) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<CosplayChoseViewData>()> make;
    int request;
    bool confirm;
    // Closing without a choice calls back once in every context listed. After OK the contexts
    // differ: plain and garden still call back, ranking and star do not.
    int callbacks;
  } cases[] = {
      {"plain, closed", [] { return std::make_shared<CosplayChoseViewData>(); }, -1, false, 1},
      {"plain, confirmed", [] { return std::make_shared<CosplayChoseViewData>(); }, -1, true, 1},
      {"ranking, closed", [] { return std::make_shared<CosplayChoose_Ranking>(); }, 10003, false, 1},
      {"ranking, confirmed", [] { return std::make_shared<CosplayChoose_Ranking>(); }, 10003, true, 0},
      {"garden, closed", [] { return std::make_shared<CosplayChoose_GardenActivity>(); }, 10003, false, 1},
      {"garden, confirmed", [] { return std::make_shared<CosplayChoose_GardenActivity>(); }, 10003, true, 1},
      {"exchange, closed", [] { return std::make_shared<CosplayChoose_Exchange>(); }, 3, false, 1},
      {"star, closed", [] { return std::make_shared<CosplayChoose_Star>(); }, -1, false, 1},
      {"star, confirmed", [] { return std::make_shared<CosplayChoose_Star>(); }, -1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Skins 2 and 3 are already owned, so the confirming cases need no payment and differ only by
    // their context.
    Skins(FourPrices(), {2, 3});
    auto data = c.make();
    data->previewCosplayId = c.request;
    // The decoration shop names its skin in a field of its own, so the common request number alone
    // would not set it.
    if (auto* star = dynamic_cast<CosplayChoose_Star*>(data.get())) star->curCosplayId = 3;
    int calls = 0;
    data->closeCallBack = [&](int) { ++calls; };
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    if (c.confirm) {
      v->OnClickOk();
      // The garden context hides first and closes later. At a tenth of a second the view has scale
      // 0 and is still in the list; the wait below then covers its late close.
      if (dynamic_cast<CosplayChoose_GardenActivity*>(data.get())) {
        StepSeconds(0.1f);
        EXPECT_FLOAT_EQ(v->gameObject().transform().localScale().x, 0) << "the garden chooser hides at once";
        EXPECT_TRUE(ChooserOpen());
      }
    } else {
      v->OnClickClose();
    }
    StepSeconds(1.5f);
    EXPECT_FALSE(ChooserOpen());
    // Counting the calls, rather than noting that one came, also catches a callback that fires
    // both on OK and on the close.
    EXPECT_EQ(calls, c.callbacks);
  }
}

TEST_F(ChooserContextsTest, APreviewLookAnswersOkWithATipAndClosingReportsIt) {
  Skins(FourPrices(), {2});
  auto exchange = std::make_shared<CosplayChoose_Exchange>();
  exchange->previewCosplayId = 4;
  exchange->isPreview = true;
  CosplayChoseViewLogic* v = OpenChooser(exchange);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Reports("g_exchange_preview_open"), 1u);
  // In preview mode the context answers OK itself, so the view stops before the payment and the
  // chooser stays open.
  v->OnClickOk();
  StepSeconds(0.1f);
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
  EXPECT_FALSE(Owned(4)) << "a look is not a purchase";
  EXPECT_TRUE(ChooserOpen());
  v->OnClickClose();
  StepSeconds(1.0f);
  EXPECT_EQ(Reports("g_exchange_preview_close"), 1u);
  EXPECT_EQ(Models().townModel->GetCurCosplayIdBySlotId(slot), 2) << "the slot's own skin back";
  CloseAll();

  auto star = std::make_shared<CosplayChoose_Star>();
  star->curCosplayId = 4;
  star->curConsumeType = CosplayConsumeType::CCT_Star;
  star->curConsumeNum = 6;
  star->isPreview = true;
  v = OpenChooser(star);
  ASSERT_NE(v, nullptr);
  // The selection takes a list index: 2 is skin 4 and 0 is skin 2.
  v->m_table->SetSelectLogic(2);
  ASSERT_EQ(Selected(v), 4);
  EXPECT_EQ(SelectedRow(v)->consumeType, CosplayConsumeType::CCT_NONE) << "no price in preview mode";
  // The context's answer is asked directly, without the view acting on it. It depends on the
  // selected card: the previewed skin gives 2 and holds OK back, another skin gives -1 and lets it
  // go on.
  EXPECT_EQ(star->OnClickOk(), 2);
  v->m_table->SetSelectLogic(0);
  EXPECT_EQ(star->OnClickOk(), -1) << "another skin confirms";
}

TEST_F(ChooserContextsTest, TheDecorationShopReportsItsPurchaseAndItsShortage) {
  struct Case {
    const char* name;
    int stars;
    const char* report;
  } cases[] = {
      {"bought", 9, R"("newExchange_buy_type":3,"newExchange_buy_state":0,"newExchange_buy_succes":1,"newExchange_buy_id":12,"newExchange_buy_count":3)"},
      {"too few", 2, R"("newExchange_buy_type":3,"newExchange_buy_state":2)"},
  };
  // The cases run on skins 4 and 5. Both have a price in coins or gems in the table, so a payment
  // in stars shows that the context's price was used.
  int skin = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++skin;
    Skins(FourPrices(), {2});
    Items().ChangeItemNum(1002, c.stars - Items().GetItemNum(1002), EItemChgReason::None, false);
    auto star = std::make_shared<CosplayChoose_Star>();
    star->curCosplayId = skin;
    star->curConsumeType = CosplayConsumeType::CCT_Star;
    star->curConsumeNum = 6;
    star->groupId = 12;
    star->unlockCount = 2;
    Orv::CallTrace::Clear();
    CosplayChoseViewLogic* v = OpenChooser(star);
    ASSERT_NE(v, nullptr);
    // The list starts at skin 2, so the index is the id less 2: skin 4 stands at 2.
    v->m_table->SetSelectLogic(skin - 2);
    ASSERT_EQ(Selected(v), skin);
    v->OnClickOk();
    StepSeconds(1.0f);
    const auto sent = Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_newExchange,");
    // Stops the pass when the count is wrong, as the next line reads the first entry without
    // looking.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(c.report), std::string::npos) << sent[0];
    if (StarLackAlertViewLogic* lack = Find<StarLackAlertViewLogic>()) lack->CloseView(false);
    CloseAll();
  }
}

TEST_F(ChooserContextsTest, TheChallengeSceneWrapsTheCloseCallback) {
  struct Case {
    const char* name;
    bool callback;
  } cases[] = {{"with a callback", true}, {"without", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skins(FourPrices(), {2});
    // The scene is set before the opening, because the chooser wraps the callback when it opens
    // and not when it closes.
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
    auto data = std::make_shared<CosplayChoseViewData>();
    int tag = -1;
    if (c.callback) data->closeCallBack = [&](int t) { tag = t; };
    Orv::CallTrace::Clear();
    CosplayChoseViewLogic* v = OpenChooser(data);
    ASSERT_NE(v, nullptr);
    // Even data that came without a callback has one now, so a non-empty callback does not tell
    // that the opener set it.
    ASSERT_TRUE(data->closeCallBack) << "the wrap reopens the challenge map";
    v->OnClickCloseTag(4);
    StepSeconds(1.0f);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ChallengeLevelModel.AutoOpenChallengeView").size(), 1u);
    // The close goes in two steps: the map is asked to open first, and about a second or more
    // later the opener's callback gets the tag, here 4. An opener must not count on being called
    // during the close itself.
    EXPECT_EQ(tag, -1) << "the opener's step waits for the map";
    StepSeconds(1.5f);
    EXPECT_EQ(tag, c.callback ? 4 : -1);
    // The scene is a global value and is put back for the next pass.
    GameConst::GAME_SCENE = GameSceneType::MainScene;
  }
}

// Either map, found by its view class, gives the screen to the chooser.
TEST_F(ChooserContextsTest, TheChallengeSceneClosesTheOpenMapOfEitherVersionForTheChooser) {
  for (int version : {2, 1}) {
    SCOPED_TRACE(version);
    Skins(FourPrices(), {2});
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
    // The two map views are different classes, so the lambda returns their common base and the
    // checks below can be the same for both.
    auto open = [version]() -> Orv::BaseViewLogic* {
      if (version == 2) return Find<ChallengeLevelNewViewLogic>();
      return Find<ChallengeLevelViewLogic>();
    };
    if (version == 2)
      Orv::ViewManager::Instance().ShowView<ChallengeLevelNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, false);
    else
      Orv::ViewManager::Instance().ShowView<ChallengeLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, false);
    Step(2);
    // The map has to be found first; otherwise its absence after the opening would say nothing.
    ASSERT_NE(open(), nullptr);
    CosplayChoseViewLogic* v = OpenChooser(std::make_shared<CosplayChoseViewData>());
    ASSERT_NE(v, nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(open(), nullptr) << "the chooser takes the screen from the map";
    v->CloseView(false);
    Step(2);
    GameConst::GAME_SCENE = GameSceneType::MainScene;
  }
}

// ---- the exchange skin road ----

TEST_F(ChooserContextsTest, TheRoadsStationsFollowTheOwnedAndLockedRewards) {
  struct Case {
    const char* name;
    std::vector<int> skins;  // on the handler slot
    std::vector<int> owned;
    // 2 is an owned reward, 1 the first locked one along the road, and 0 a locked one after it.
    // With skins 2 and 4 owned out of 2 to 5, skin 3 is the first locked one and gets 1, and skin
    // 5 gets 0.
    std::vector<int> states;
    bool guide;
  } cases[] = {
      {"owned, locked, owned, locked", {2, 3, 4, 5}, {2, 4}, {2, 1, 2, 0}, true},
      {"a single reward is the last station", {3}, {2}, {1}, true},
      {"all locked", {2, 3, 4}, {}, {1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skins(FourPrices(), c.owned);
    // Skins saved nothing for an empty list, so the slot is given its built look, which is not
    // among the rewards and leaves them all locked.
    if (c.owned.empty()) Models().cosplayDataModel->SaveCosplaySlotOwn(slot, {1});
    auto* road = Open<ExchangeCosplayRoadViewLogic>(std::make_shared<ExchangeCosplayRoadViewData>());
    // A station view is opened just to serve as the template from which the road makes one station
    // per reward. It has to stay open until InitRoadData has run.
    auto* tpl = Open<ExchangeCosplayViewLogic>(std::make_shared<ExchangeCosplayViewData>());
    ASSERT_NE(road, nullptr);
    ASSERT_NE(tpl, nullptr);
    // The road can place no more stations than the layout has points, and the loop below indexes
    // the points by reward.
    ASSERT_GE(road->mPointArr.size(), c.skins.size());
    std::vector<ExchangeRewardData> rewards;
    // The fields are slot, skin, price and position. The prices run 5, 6, 7 and so on, so a
    // station showing its neighbour's price would be noticed.
    for (size_t i = 0; i < c.skins.size(); ++i) rewards.push_back({slot, c.skins[i], 5 + static_cast<int>(i), static_cast<int>(i)});
    road->InitRoadData(rewards, &tpl->gameObject(), c.guide);
    ASSERT_EQ(road->mRewardLogic.size(), c.skins.size());
    for (size_t i = 0; i < c.skins.size(); ++i) {
      SCOPED_TRACE(i);
      ExchangeCosplayViewLogic* st = road->mRewardLogic[i];
      const bool last = i + 1 == c.skins.size();
      EXPECT_EQ(st->mState, c.states[i]);
      EXPECT_EQ(st->mIsLast, last);
      // Station i hangs under point i, which is how the order of the rewards becomes the order
      // along the road.
      EXPECT_EQ(&st->transform().parent()->gameObject(), &road->mPointArr[i]->gameObject());
      EXPECT_EQ(st->ConfirmButton->gameObject().activeSelf(), !last && c.states[i] == 1) << "the last never confirms";
      EXPECT_EQ(st->CompleteImg->gameObject().activeSelf(), c.states[i] == 2);
      // A middle station offers its preview until the reward is owned. The last one does so just
      // in state 0, so a single reward in state 1 shows neither the preview nor the confirm
      // button.
      EXPECT_EQ(st->PreviewBtnArr[0]->gameObject().activeSelf(), last ? c.states[i] == 0 : c.states[i] != 2);
      EXPECT_EQ(st->BubleArr[0]->gameObject().activeSelf(), last);
      EXPECT_EQ(st->ConfirmText->text, std::to_string(5 + i));
      // The guide's name goes to the one station that can be confirmed. In the single-reward case
      // that station is also the last, so no station gets the name although the guide is asked
      // for.
      EXPECT_EQ(st->ContentNode->gameObject().name() == ExchangeCosplayViewLogic::kGuideName,
                c.guide && !last && c.states[i] == 1);
    }
    road->CloseView(false);
    tpl->CloseView(false);
    StepSeconds(0.2f);
  }
}

TEST_F(ChooserContextsTest, AStationOpensTheChooserInTheExchangeContext) {
  Skins(FourPrices(), {2});
  RunExchange(1, ExchangeRowWithItem(1009));
  auto* station = Open<ExchangeCosplayViewLogic>(std::make_shared<ExchangeCosplayViewData>());
  ASSERT_NE(station, nullptr);
  // The reward is skin 4 at a price of 12 with position 3; these are the values that should arrive
  // in the chooser's context below.
  station->UpdateCosplayInfo({slot, 4, 12, 3}, false, ExchangeCosplayViewLogic::Next, false);
  Orv::CallTrace::Clear();
  station->OnClickBuy();
  StepSeconds(1.0f);
  // The view keeps the data of its latest opening, which lets the case look at the context the
  // station built by itself. The cast also proves its type.
  auto* data = dynamic_cast<CosplayChoose_Exchange*>(CosplayChoseViewLogic::lastData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->slotId, slot);
  EXPECT_EQ(data->previewCosplayId, 4);
  EXPECT_EQ(data->exchangePrice, 12);
  // The reward names no item, so this id has to come from the exchange event started above.
  EXPECT_EQ(data->exchangeItemId, 1009);
  EXPECT_EQ(data->exchangeIcon, "icon_exchange");
  EXPECT_EQ(data->exchangeItemIdx, 3);
  EXPECT_FALSE(data->isPreview);
  CosplayChoseViewLogic* v = Find<CosplayChoseViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Selected(v), 4);
  EXPECT_EQ(SelectedRow(v)->consumeNum, 12);
  v->OnClickClose();
  StepSeconds(1.0f);
  // The station's close callback goes to the exchange model with the tag 0, once.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ExchangeModel.UpdateCoplayChooseViewExit(0)").size(), 1u);
}

// ---- the advert reward box, the diamond gift entry, the debug play-through ----

TEST_F(CosplayChoseViewTest, TheAdvertRewardBoxCountsItsRewardsPerDay) {
  FreeRows(2);
  // The parts are the rewards per day, the item and its amount: two times 50 coins.
  StaticDataManager::GetInstance().userConfigModel->userConstantConfig["CosplayAdConfig"] = "2;1001;50";
  // The number left is saved between runs, so an old record is removed before the first opening
  // reads it.
  engine::PlayerPrefs::DeleteKey(CosplayChoseViewLogic::CosplayAdConfig);
  SDKManager::Instance().rewardVideoReady = true;
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  ASSERT_FALSE(v->adRewardGO->activeSelf()) << "the layout keeps the box hidden; no opening step sets it up";
  v->adRewardGO->SetActive(true);
  // The set-up is called by hand after the box is shown, since the opening leaves it out.
  v->InitAdRewardContent();
  ASSERT_TRUE(v->adCountText.Get() && v->adRewardText.Get() && v->adRewradImg.Get()) << "the box's parts";
  engine::Text* num = v->adCountText.Get();
  EXPECT_EQ(num->text, "2");
  EXPECT_EQ(v->adRewardText->text, "+50");
  EXPECT_EQ(v->adRewradImg->sprite.name(), CosplayChoseViewLogic::adCoinIcon) << "coins show the coin icon";
  const int coins = Items().GetItemNum(1001);
  for (int left : {1, 0}) {
    SCOPED_TRACE(left);
    v->OnClickAdReward();
    // Reports the video as watched without playing one; the reward is paid on this callback and
    // not on the tap.
    SDKManager::Instance().OnRewardVideoCompletedCallback();
    StepSeconds(0.5f);
    EXPECT_EQ(num->text, std::to_string(left));
    // With 1 left, one reward of 50 has come in; with 0 left, two, so 100.
    EXPECT_EQ(Items().GetItemNum(1001), coins + 50 * (2 - left));
  }
  EXPECT_FALSE(v->adRewardGO->activeSelf()) << "none left today";
  v->CloseView(false);
  StepSeconds(0.2f);
  v = OpenChooser();
  ASSERT_NE(v, nullptr);
  v->adRewardGO->SetActive(true);
  v->InitAdRewardContent();
  EXPECT_FALSE(v->adRewardGO->activeSelf()) << "the day's count is kept";
  // The saved record pairs a time with the number left. The 0 belongs to another day, so it is
  // dropped and the count starts at 2 again.
  engine::PlayerPrefs::SetString(CosplayChoseViewLogic::CosplayAdConfig, "86400000;0");  // another day
  v->adRewardGO->SetActive(true);
  v->InitAdRewardContent();
  EXPECT_TRUE(v->adRewardGO->activeSelf());
  EXPECT_EQ(v->adCount, 2);
  SDKManager::Instance().rewardVideoReady = false;
  v->OnClickAdReward();
  StepSeconds(0.1f);
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr) << "no video: the no-fill tip";
  EXPECT_EQ(Items().GetItemNum(1001), coins + 100);
  StaticDataManager::GetInstance().userConfigModel->userConstantConfig["CosplayAdConfig"] = "2;1001";
  {
    ExpectErrors broken;
    // Set to 0 by hand so that the check after it can tell: a set-up that still took the 2 from
    // the two-part constant would change it.
    v->adCount = 0;
    v->InitAdRewardContent();
  }
  EXPECT_EQ(v->adCount, 0) << "a broken constant sets nothing up";
}

TEST_F(CosplayChoseViewTest, TheDiamondGiftEntryShowsWhileAnOfferRuns) {
  // The real offer model now decides: a product of type 23 with a 90-second period, stage and diamonds
  // inside the default thresholds ("10|240|1|1") once the diamonds are below the ceiling.
  FreeRows(2);
  CosplayChooseDiamondModel& gift = *Models().cosplayChooseDiamondModel;
  gift.InitModel();
  // The period and the day's count are saved, so both are put back to the unused state; otherwise
  // an offer opened earlier today could use up the limit of one a day.
  gift.ClearOldActivityData();
  gift.userCosplayDiamondModelData.todayInterstitialCount = {19851012, 0};
  gift.curDiamondPro = std::make_unique<ShopVO>();
  gift.curDiamondPro->id = 77;
  gift.curDiamondPro->timer = 90;
  GameDataModel& game = *Models().gameDataModel;
  if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
  game.gameDataVO->stage = 12;
  // 500 diamonds are over the ceiling of 240, so the first opening shows no entry; with 100 the
  // second one does.
  Items().ChangeItemNum(1004, 500 - Items().GetItemNum(1004));
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->diamondBtn->gameObject().activeSelf()) << "at the diamond ceiling no offer opens";
  v->CloseView(false);
  StepSeconds(0.2f);
  Items().ChangeItemNum(1004, 100 - Items().GetItemNum(1004));
  gift.adRewardIsShow = 0;
  Orv::CallTrace::Clear();
  v = OpenChooser();
  ASSERT_NE(v, nullptr);
  // Nothing in the case starts a period: opening the chooser with the thresholds met does it.
  EXPECT_EQ(gift.GetStatus(), ActivityStatus::PLAYING);
  EXPECT_TRUE(v->diamondBtn->gameObject().activeSelf());
  EXPECT_FALSE(v->countDownTimeText->text.empty());
  // The gems and their count-down stand over the town, wholly above the panel's top edge (a count-down
  // across the edge was cut by the panel's rim, its white digits lost on the panel's cream).
  engine::Canvas::ForceUpdateCanvases();
  const float panelTop = Orv::Tools::ScreenRect(*v->Target.Get()).yMax();
  EXPECT_GE(Orv::Tools::ScreenRect(*v->diamondBtn.Get()).yMin(), panelTop) << "the gems";
  EXPECT_GE(Orv::Tools::ScreenRect(*v->countDownTimeText->rectTransform()).yMin(), panelTop) << "the count-down";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_cosplayDiamondGift,").size(), 1u);
  // The clock moves by exactly the product's 90 seconds, but the entry changes only when the timer
  // event arrives, so the event is sent by hand.
  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + 90 * 1000, false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_FALSE(v->diamondBtn->gameObject().activeSelf()) << "the offer is over";
  // The model is shared by later cases, so its product is dropped and its state read anew.
  gift.ResetDinmondProduct();
  gift.InitModel();
}

TEST_F(CosplayChoseViewTest, TheDiamondGiftPopUpShowsItsPackAndActsOnlyOnItsOwnProduct) {
  FreeRows(2);
  CosplayChooseDiamondModel& gift = *Models().cosplayChooseDiamondModel;
  gift.InitModel();
  auto product = std::make_unique<ShopVO>();
  product->id = 81;
  product->timer = 7200;
  product->discount = 50;
  product->price = "1.99";
  // Pairs of item and number. 1004 and 1001 go to the currency row and 2002 to the prop row, which
  // gives the 2 and 1 children checked below.
  product->obtain = "1004|300;1001|1500;2002|2";
  gift.curDiamondPro = std::move(product);
  // Started directly, past the open rule, so stage and diamonds do not matter here. The 7200
  // seconds outlast the three passes.
  gift.OpenNewDiamondActivity();
  // Sends the result of a purchase as the event that the pop-up listens to, so no payment is
  // involved. The event carries JSON text and not the object.
  auto pay = [](int id, bool ok) {
    PayEventData p;
    p.hasShopVO = true;
    p.shopVO.id = id;
    p.isSuccess = ok;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, engine::EventData(p.ToJson()));
  };
  struct Case {
    const char* name;
    int product;  // of the purchase result
    bool success;
    bool closes;
    bool periodKept;
  };
  // The order matters: the passes share one period, and each needs it running to find the entry.
  // The success that ends it therefore has to be last.
  for (const Case& c : {Case{"another product's success changes nothing", 5, true, false, true},
                        Case{"its own failure closes and keeps the offer", 81, false, true, true},
                        Case{"its own success closes and ends the offer", 81, true, true, false}}) {
    SCOPED_TRACE(c.name);
    CosplayChoseViewLogic* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->diamondBtn->gameObject().activeSelf());
    Orv::CallTrace::Clear();
    chooser->OnClickDiamondBtn();
    StepSeconds(1.0f);
    auto* v = Find<CosplayChoseDiamondViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(chooser->isHide) << "the chooser waits behind the offer";
    EXPECT_TRUE(v->TwoRowRewardNode->activeSelf()) << "currencies and props: two rows";
    EXPECT_EQ(v->rewardListCoin->childCount(), 2u);
    EXPECT_EQ(v->rewardListProp->childCount(), 1u);
    EXPECT_EQ(v->BuyText->text, "1.99");
    EXPECT_EQ(v->discountText->text, "50");
    EXPECT_NE(v->countDownTimeText->text.find(':'), std::string::npos);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_cosplayDiamondGift,{\"g_cosplayDiamondGift_open\":1})").size(), 1u);
    pay(c.product, c.success);
    StepSeconds(1.0f);
    EXPECT_EQ(Find<CosplayChoseDiamondViewLogic>() == nullptr, c.closes);
    EXPECT_EQ(gift.GetStatus() == ActivityStatus::PLAYING, c.periodKept);
    // The result for another product left the pop-up open, so this branch closes it by hand. v is
    // still valid just here; in the other cases the view has gone.
    if (!c.closes) {
      v->OnClickCloseBtn();
      StepSeconds(1.0f);
    }
    EXPECT_FALSE(chooser->isHide) << "shown again when the offer closes";
    chooser->CloseView(false);
    StepSeconds(0.2f);
  }
  gift.ResetDinmondProduct();
  gift.ClearOldActivityData();
}

TEST_F(CosplayChoseViewTest, TheDebugPlayThroughChoosesAndTakesAdvertSkinsWithoutAVideo) {
  VxStoryAutoRun& autoRun = VxStoryAutoRun::Instance();
  Rows({{CosplayConsumeType::CCT_ADVIDEO, 0}});
  SDKManager::Instance().rewardVideoReady = false;
  CosplayChoseViewLogic* v = OpenChooser();
  ASSERT_NE(v, nullptr);
  // Switched on after the opening, so the first part tests the OK on an advert skin and not the
  // automatic choosing. With no video ready, just the play-through can get the skin taken.
  autoRun._isRun = true;
  v->OnClickOk();
  StepSeconds(1.0f);
  EXPECT_TRUE(Owned(2)) << "taken as the video's reward";
  EXPECT_FALSE(ChooserOpen());
  // New ids, since skin 2 is now owned, and no price, so the automatic confirm cannot run into a
  // shortage.
  Rows({{CosplayConsumeType::CCT_NONE, 0}, {CosplayConsumeType::CCT_NONE, 0}, {CosplayConsumeType::CCT_NONE, 0}}, 10);
  // The play-through is still on during this opening, so it chooses by itself with no call from
  // the case.
  v = OpenChooser();
  ASSERT_NE(v, nullptr);
  StepSeconds(3.0f);
  // Switched off ahead of the checks, as the flag lives in a singleton and would drive the
  // choosers of later cases.
  autoRun._isRun = false;
  EXPECT_FALSE(ChooserOpen()) << "previewed, selected and confirmed";
  // The case does not fix which of the three cards is picked, so one owned skin of them is enough.
  EXPECT_TRUE(Owned(10) || Owned(11) || Owned(12));
}

}  // namespace
}  // namespace yelvo::test
