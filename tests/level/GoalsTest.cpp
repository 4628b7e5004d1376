/*
 * Drives a running level's goals from listing to reward: the panel that shows them, the basket
 * that counts them, the spots elements fly to and what a collected element grants. The fixture
 * edits the live stage row and play record before calling the screen, or takes an element from the
 * resource pool and dispatches its collection event. Results are read back from widgets, logged
 * events, sounds and the call trace, often only after enough frames have been stepped for an
 * animation to finish. The A/B group and the game type are global, so the tests that set them also
 * reset them. The last test opens a whole challenge level instead of calling the screen directly.
 */
#include <gtest/gtest.h>

#include "boot/res/ResCacheManager.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "level/CollectNumberMoveLogic.h"
#include "level/LevelScreenTest.h"
#include "level/LevelTest.h"
#include "level/LevelLine.h"
#include "engine/ui/Image.h"
#include "level/UICollectItemsPanel.h"
#include "platform/ABTestManager.h"
#include "player/GameDataModel.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
constexpr int kFood = 5001;           // a cook-food item added for these tests
constexpr int kChallengeItem = 5002;  // a challenge item: 3 steps or 20 seconds

// The added items live in the shared item map, so SetUp lets the base class prepare its data first
// and calls InitMap only after both are in the list.
class GoalsTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    LevelScreenTest::SetUp();
    auto& items = StaticDataManager::GetInstance().ItemMap;
    IItemVO food;
    food.id = kFood;
    food.type = static_cast<int>(EItemType::CookFood);
    food.icon = "icon_food";
    IItemVO challenge;
    challenge.id = kChallengeItem;
    challenge.type = static_cast<int>(EItemType::ChallengeItem);
    // One item carries both bonuses: players of A/B group 2 get relatedID (20), groups 0 and 1 get
    // lifetime (3).
    challenge.lifetime = 3;
    challenge.relatedID = 20;
    items.list.push_back(food);
    items.list.push_back(challenge);
    items.InitMap();
  }
  // Builds a gameplay row of one type. The shared pointer lets a test put the same row into
  // several lists, as the basket test does with its chips.
  static std::shared_ptr<GamePlayCsvData> Row(GamePlayType type, std::vector<ElementInfoVo> items) {
    auto row = std::make_shared<GamePlayCsvData>();
    row->gameplay_type = static_cast<int>(type);
    row->collectItems = std::move(items);
    return row;
  }
  // Gives the board's own row, not a copy, so a change made here is what the next call on the view
  // reads. It needs a started level.
  GameCsvData& Stage() { return *Board()->m_stage; }
  Orv::GameDataVO& Record() { return *level::PlayedRecord(); }
  // Prepares a pooled element as if it lay on the first letter of "cat". The play type goes into
  // the element's data, because that is where the grant takes its reason from; the data is set
  // before the object is made active.
  GameLetterElement* Element(int type, int count, GamePlayType gpt) {
    GameLetterElement* e = ResCacheManager::GetInstance().GetRes<GameLetterElement>();
    ElementInfoVo info("cat", 0, type, count);
    info.GPT = gpt;
    e->Data = info;
    e->transform().SetParent(&view->transform(), false);
    e->gameObject().SetActive(true);
    return e;
  }
  // Collection is started through the event alone, as no method of the element is called. The cast
  // hands the event a pointer to the engine's base object type.
  static void Collect(GameLetterElement* e) {
    Orv::EventManager::Instance().DispatchEvent(Ev::ELEMENTCOLLECTION, static_cast<const engine::Object*>(e));
  }
  // Calls come back in the order they were made, so comparing the whole list also catches an extra
  // or repeated grant.
  static std::vector<std::string> Grants() { return Orv::CallTrace::CallsStartingWith("InfoReport.ReportPropInfo"); }
};

// One cell per item id in first-appearance order with the summed count; the panel is shown once.
TEST_F(GoalsTest, ThePanelGroupsTheGoalsOnceAndEveryCellLetsTheLevelBegin) {
  StartLevel("cat");
  // Item 1007 appears first and third, so its cell holds two entries and counts 2 + 1 = 3; item
  // 3000 gets the second cell.
  Stage().collectItem2PassStageConfig = Row(GamePlayType::GPT_ELEMENT_LETTER,
                                            {{"cat", 0, 1007, 2}, {"cat", 1, 3000, 1}, {"act", 2, 1007, 1}});
  // With the flag already set the panel is skipped, which the second ShowUISlider call below
  // relies on.
  Record().HasShowCollectPanel = false;
  // In the logged events 38 is LockUI, 57 FlyCollectItemToLetter and 65 SwitchGameState; what
  // follows the colon is the event's data.
  Listen({static_cast<int>(Ev::LockUI), static_cast<int>(Ev::SwitchGameState), static_cast<int>(Ev::FlyCollectItemToLetter)});
  view->ShowUISlider(0, {});
  ASSERT_NE(view->CollectItemsPanel.Get(), nullptr);
  const std::vector<UICollectItem*> cells = view->CollectItemsPanel->GetItems();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->ItemVoList.size(), 2u);
  EXPECT_EQ(cells[0]->m_count, 3);
  EXPECT_EQ(cells[0]->ItemCount->text, "3");
  EXPECT_TRUE(cells[0]->ItemCount->gameObject().activeSelf());
  EXPECT_FALSE(cells[1]->ItemCount->gameObject().activeSelf()) << "a recipe shows no count";
  EXPECT_TRUE(Record().HasShowCollectPanel);
  // Nothing but the lock may come at once: the flight waits for the panel's animation.
  EXPECT_EQ(events, (std::vector<std::string>{"38:"}));
  Step(110);  // slide in 0.3 s, wait 1.5 s, 0.3 s more
  // The lock plus one event for each of the two cells.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].rfind("57:", 0), 0u) << "each cell asks the board for its letters";
  // Cleared so that the second call is judged on its own events: one switch of state, with no new
  // lock and no new flight.
  events.clear();
  view->ShowUISlider(0, {});
  EXPECT_EQ(events, (std::vector<std::string>{"65:"})) << "a level whose goals were shown goes straight on";
}

// The goals banner is a picture on either panel (the hard level's its own), stretched about evenly to the
// screen's width: not a plain block of colour.
TEST_F(GoalsTest, TheGoalsBannerIsAPictureOnTheNormalAndTheHardPanel) {
  std::vector<std::string> banners;
  for (const int hard : {0, 1}) {
    SCOPED_TRACE(hard ? "hard" : "normal");
    StartLevel("cat");
    Stage().collectItem2PassStageConfig = Row(GamePlayType::GPT_ELEMENT_LETTER, {{"cat", 0, 1007, 2}});
    Stage().isHardLevel = hard;
    // The first round's ShowUISlider sets this flag, so it has to be reset for the hard round to
    // show a panel as well.
    Record().HasShowCollectPanel = false;
    view->ShowUISlider(0, {});
    ASSERT_NE(view->CollectItemsPanel.Get(), nullptr);
    const engine::RectTransform* back = view->CollectItemsPanel->BackImage.Get();
    ASSERT_NE(back, nullptr);
    ExpectPictureStretchedEvenly(back->gameObject());
    const engine::Image* image = back->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1})) << "the picture untinted";
    banners.push_back(image->sprite.name());
    // Removes the panel at the end of the round, so the hard round cannot pass by reading the
    // normal level's banner again.
    engine::DestroyImmediate(&view->CollectItemsPanel->gameObject());
  }
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_NE(banners[0], banners[1]) << "the hard level's banner is its own";
}

// The caption and the booked bonus are checked side by side for each group, so the number a player
// sees is the number that counts.
TEST_F(GoalsTest, AChallengeGoalShowsTheBonusOfThePlayersGroup) {
  struct Case {
    int group;
    const char* text;
  } cases[] = {{2, "+20"}, {1, "+3"}, {0, "+3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    ABTestManager::SetChallengeABTestTag(c.group);
    EXPECT_EQ(UICollectItem::StepCountText(kChallengeItem), c.text);
    EXPECT_EQ(GameUIViewLogic::ChallengeBonus(kChallengeItem), c.group == 2 ? 20 : 3);
  }
  EXPECT_EQ(UICollectItem::StepCountText(4011), "") << "the dish shows no bonus";
  EXPECT_EQ(UICollectItem::StepCountText(1007), "");
  // An item that is no challenge item still has a bonus of 1, though the two captions checked
  // above are empty.
  EXPECT_EQ(GameUIViewLogic::ChallengeBonus(1001), 1);
  // The group is static state and would otherwise carry over into later tests.
  ABTestManager::SetChallengeABTestTag(0);
}

// Refreshing the same board again keeps its totals (they used to grow with each refresh).
TEST_F(GoalsTest, TheBasketShowsHaveOverNeedAndFoodWinsOverChips) {
  StartLevel("cat");
  // Two goals of one item in one row add up to a need of 1 + 2 = 3; with 2 chips on the record the
  // basket reads "2/3".
  auto chips = Row(GamePlayType::GPT_ELEMENT_LETTER, {{"cat", 0, 1007, 1}, {"cat", 1, 1007, 2}});
  Stage().GamePlayList = {chips};
  Record().ItemChip = 2;
  view->UpdateUICollectItem();
  // The second call is the point: totals added onto the old ones would give 6 here, and 8 for the
  // food below.
  view->UpdateUICollectItem();
  EXPECT_EQ(view->m_ChipCount, 3);
  EXPECT_TRUE(view->goalsUi.Basket->activeSelf());
  EXPECT_EQ(view->goalsUi.BasketText->text, "2/3");
  EXPECT_TRUE(view->goalsUi.ChipImg->activeSelf());
  // The chips row stays in the list, so the basket has to choose: it turns to the food's "1/4" and
  // hides the chip picture. The cookbook has its own widget and shows beside it.
  Stage().GamePlayList = {chips, Row(GamePlayType::GPT_ELEMENT_WORD, {{"cat", 0, kFood, 4}}),
                          Row(GamePlayType::GPT_ELEMENT_LETTER, {{"act", 0, 3000, 1}})};
  Record().FoodCount = 1;
  view->UpdateUICollectItem();
  view->UpdateUICollectItem();
  EXPECT_EQ(view->m_FoodCount, 4);
  EXPECT_EQ(view->m_CookbookCount, 1);
  EXPECT_EQ(view->goalsUi.BasketText->text, "1/4");
  EXPECT_FALSE(view->goalsUi.ChipImg->activeSelf());
  EXPECT_TRUE(view->goalsUi.CookFood->activeSelf());
  EXPECT_TRUE(view->goalsUi.CookBook->activeSelf());
  EXPECT_FALSE(view->goalsUi.CookbookFinshObj->activeSelf());
  // Without rows there is no need to show, so widgets that were visible a moment ago must be
  // switched off again.
  Stage().GamePlayList.clear();
  view->UpdateUICollectItem();
  EXPECT_FALSE(view->goalsUi.Basket->activeSelf());
  EXPECT_FALSE(view->goalsUi.CookBook->activeSelf());
}

TEST_F(GoalsTest, TheBasketCountsChipsFoodAndExchangeItemsOnBoardAndRecord) {
  StartLevel("cat");
  view->UpdateBasket(1007, 2);
  view->UpdateBasket(kFood, 3);
  view->UpdateBasket(1009, 1);
  // Coins belong to none of the three counters; counted by mistake they would show as 7 chips, 8
  // food or 6 exchange items.
  view->UpdateBasket(1001, 5);
  // Each amount is kept twice, on the board and on the record, and the two must stay equal.
  EXPECT_EQ(Board()->ItemChip, 2);
  EXPECT_EQ(Record().ItemChip, 2);
  EXPECT_EQ(Board()->FoodCount, 3);
  EXPECT_EQ(Record().FoodCount, 3);
  EXPECT_EQ(Board()->ExchangeCount, 1);
  EXPECT_EQ(Record().ExchangeCount, 1);
}

TEST_F(GoalsTest, ElementsFlyToTheirSpots) {
  StartLevel("cat");
  // Expected spots are read from the live widgets, so only the small offsets below are fixed
  // numbers and a moved widget does not break the test.
  const engine::Vector3 gold = view->comboUi.GoldIcon->position();
  const engine::Vector3 chip = view->goalsUi.ChipLogo->position();
  const engine::Vector3 food = view->goalsUi.CookFood->transform().position();
  const engine::Vector3 book = view->goalsUi.CookBook->transform().position();
  struct Case {
    int item;
    engine::Vector3 at;
  } cases[] = {{1001, gold},
               {1007, chip + engine::Vector3{0, 0.08f, 0}},
               {3000, book + engine::Vector3{0.05f, 0.35f, 0}},
               {1009, view->goalsUi.ExchangeTarget->position()},
               {1002, food},
               {4011, {}},
               {kChallengeItem, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const engine::Vector3 at = view->GetItemTargetPos(c.item);
    // Only x and y are compared. The dish and the challenge item have no spot of their own and
    // give the zero vector.
    EXPECT_NEAR(at.x, c.at.x, 1e-4f);
    EXPECT_NEAR(at.y, c.at.y, 1e-4f);
  }
}

// A coin is granted with its play type as the reason; combo-word elements grant the combo reward once.
TEST_F(GoalsTest, CollectedElementsAreGrantedWithTheirReasons) {
  StartLevel("cat", 4, "5", "1001;10");
  // The last StartLevel argument gives the combo reward, ten of item 1001; without it the sums
  // below would prove nothing.
  ASSERT_TRUE(GameViewLogicData::Instance().m_stageData->m_mainStage->comboPlayData->GetComboReward());
  SetCount(1001, 100);
  // Drops the calls made while the level was set up, so that Grants lists the collections only.
  Orv::CallTrace::Clear();
  Collect(Element(1001, 5, GamePlayType::GPT_ELEMENT_LETTER));
  EXPECT_EQ(Items().GetItemNum(1001), 105);
  EXPECT_EQ(Record().collectItemsCount, 1);
  Collect(Element(1001, 1, GamePlayType::GPT_COMBO_WORD));
  // The total goes from 105 to 115: the combo elements' own counts of 1 are not added, and the
  // second one does not pay the 10 again.
  Collect(Element(1001, 1, GamePlayType::GPT_COMBO_WORD));
  EXPECT_EQ(Items().GetItemNum(1001), 115) << "the combo reward, once";
  EXPECT_EQ(Grants(), (std::vector<std::string>{"InfoReport.ReportPropInfo(1001,5,1,3,True,0)",
                                                "InfoReport.ReportPropInfo(1001,10,4,3,True,0)"}));
  // The sounds play in later frames, hence the stepping; three collections make two sounds.
  sounds.clear();
  Step(30);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_coins_get"), 2) << "one for the coin, one for the combo words";
}

TEST_F(GoalsTest, AnOrdinaryElementLandsRaisesItsItemAndGoesBackToThePool) {
  StartLevel("cat");
  Listen({static_cast<int>(UserEventType::ITEM_UPDATE)});
  GameLetterElement* e = Element(1002, 1, GamePlayType::GPT_ELEMENT_LETTER);
  Collect(e);
  // Cleared after the collection, so the item update found below must have come during the steps,
  // as the element lands.
  events.clear();
  Step(35);
  EXPECT_NE(std::find(events.begin(), events.end(), "1008:1002"), events.end());
  EXPECT_FALSE(e->gameObject().activeSelf()) << "back in its pool";
}

// The bonus is booked from the element's data as collected, though the element is pooled before the
// number lands.
TEST_F(GoalsTest, AChallengeItemBooksItsBonusAfterTheNumberLands) {
  StartLevel("cat");
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::Challenge;
  GameLetterElement* e = Element(kChallengeItem, 1, GamePlayType::GPT_CHALLENGE_COLLECTION);
  // The panel's icon of the item collected; the landing number books the item and takes it away.
  engine::Handle<engine::GameObject> icon(&engine::GameObject::Create("ChallengeItemIcon"));
  view->challengItems.push_back(icon);
  Collect(e);
  Step(10);
  EXPECT_FALSE(e->gameObject().activeSelf()) << "back in its pool";
  // Stands for reuse by the pool: a booking that read the element now would see nine coins instead
  // of the challenge item.
  e->Data = ElementInfoVo("dog", 0, 1001, 9);  // the pool hands it on
  // The flying number is 3, the item's lifetime bonus for a player outside group 2.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CollectNumberMoveLogic.OnEnter"),
            (std::vector<std::string>{"CollectNumberMoveLogic.OnEnter(3,0)"}));
  EXPECT_NE(icon.Get(), nullptr) << "not before the number lands";
  Step(100);
  // The handle reads null once its object is destroyed, so it shows the booking without looking
  // into the record.
  EXPECT_EQ(icon.Get(), nullptr) << "the item was booked";
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
}

// The whole level: the first challenge level shows its goals panel on first entry, and only the flight
// of the goals onto the board moves it on to drawing words.
class GoalsFlowTest : public LevelTest {};

TEST_F(GoalsFlowTest, TheFirstChallengeLevelFliesItsGoalsOntoTheBoardAndBegins) {
  // Listening starts before the level opens, because the panel appears during the opening.
  Listen({static_cast<int>(Ev::FlyCollectItemToLetter), static_cast<int>(Ev::SwitchGameState)});
  OpenChallenge();
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(LevelState(), StateType::DrawingWords) << "the level stays locked in its welcome";
  ASSERT_FALSE(events.empty());
  // The flight must be the first event logged; a level that skipped its panel would start with the
  // state switch, 65.
  EXPECT_EQ(events.front().rfind("57:", 0), 0u) << "the goals panel was shown and flew its goals";
  EXPECT_TRUE(level::PlayedRecord()->HasShowCollectPanel);
  // The collection item sits on the cell its goal flew to, shown once the icon landed.
  Plane* plane = Board()->GetNowPlane();
  ASSERT_NE(plane, nullptr);
  const auto main = Board()->m_stageData->GetMainStage();
  ASSERT_TRUE(main && main->challengeGamePlayConfig);
  ASSERT_EQ(main->challengeGamePlayConfig->collectItems.size(), 1u);
  const ElementInfoVo& item = main->challengeGamePlayConfig->collectItems.front();
  // A cell is looked up by letter, index and word together, so the letter is cut from the goal's
  // word at its index.
  GeneralLetter* cell = plane->FindLetter(item.BelongWord.substr(static_cast<size_t>(item.Index), 1), item.Index, item.BelongWord);
  ASSERT_NE(cell, nullptr);
  ASSERT_FALSE(cell->Elements->empty());
  ASSERT_NE(cell->Elements->front().Get(), nullptr);
  EXPECT_TRUE(cell->Elements->front().Get()->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace yelvo::test
