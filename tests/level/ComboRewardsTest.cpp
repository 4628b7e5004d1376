#include <gtest/gtest.h>

#include <algorithm>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "boot/res/ResLoader.h"
#include "level/ComboTipsComponent.h"
#include "level/LevelScreenTest.h"
#include "level/UIElement.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "story/tutorial/GuideManager.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {
using Ev = CustomEvent::EventTypeVal;
constexpr int kCoin = 1001, kCombo = 2000;

class ComboRewardsTest : public LevelScreenTest {
 protected:
  Orv::GameDataVO& Record() { return *ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine); }
  static int Marks(LetterObject& l) {
    return static_cast<int>(l.Obj()->GetComponentsInChildren<UIElement>().size());
  }
  void GoldWord(const std::string& word, int type, int count) {
    ComboRewardWordVo gold;
    gold.Word = word;
    gold.RewardVo = ComboRewardVo(type, count);
    Board()->m_comboRewardWord = gold;
  }
  // A combo-word level of 30 coins whose gold word "cat" is already filled, with 100 coins owned; the
  // coin counter's and the board's box events are listened to.
  void StartFilledGoldWordLevel() {
  StartLevel("cat", 4, "3", "1001;30");
  Listen({static_cast<int>(UserEventType::ITEM_UPDATE), static_cast<int>(Ev::BoxFlyItem2Letter)});
  SetCount(kCoin, 100);
  events.clear();
  GoldWord("cat", kCoin, 30);
  Board()->m_fillWordList.push_back("cat");
  }
  // The bar opens its box with the flying box and the thrown coins in the effect pool.
  void OpenTheBoxWithItsArt() {
    Orv::FxEffectManager& fx = Orv::FxEffectManager::Instance();
    fx.PreLoadFx(view->resLoader.get(), "effect_ui_jinbici_baoxiang", 1, FxEffectType::InGame);
    fx.PreLoadFx(view->resLoader.get(), "Effect_SettlementView_jinbi_flip", 16, FxEffectType::InGame);
    Orv::EventManager::Instance().DispatchEvent(Ev::ComboBox_Open);
  }
};

// The bar's end block is the picture of what the combo pays (the row's reward item), drawn untinted; the
// gold letter's flight copies that picture.
TEST_F(ComboRewardsTest, TheBarsEndBlockIsThePictureOfTheComboReward) {
  const struct {
    int type;
    const char* reward;
    const char* picture;
  } cases[] = {{3, "1001;10", "icon_coin"}, {4, "1006;1", "icon_combo_star"}, {5, "1004;5", "icon_gem"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    StartLevel("cat", c.type, "3", c.reward);
    const engine::Image* icon = view->ComboView()->ComboRewardIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite.name(), c.picture);
    EXPECT_TRUE(icon->sprite.IsKnown()) << "the picture is in the pack";
    EXPECT_EQ(icon->color, engine::Color::white());
  }
}

// The word box stands on the bar at its mark's size: it leaves the end of the bar and the reward picture
// beside it in sight (at its picture's own size it spread over both).
TEST_F(ComboRewardsTest, TheWordBoxStandsOnTheBarAtItsMarksSize) {
  StartFilledGoldWordLevel();
  ComboViewLogic& bar = *view->ComboView();
  ASSERT_NE(bar.ComboBox.Get(), nullptr);
  ASSERT_NE(bar.ComboRewardIcon.Get(), nullptr);
  ASSERT_NE(bar.CollectItemParent.Get(), nullptr);
  const engine::RectTransform* mark = bar.CollectItemParent->GetChild(0)->gameObject().rectTransform();
  const engine::RectTransform* box = bar.ComboBox->rectTransform();
  EXPECT_LE(box->rect().width, mark->rect().width);
  EXPECT_LE(box->rect().height, mark->rect().height);
  // World rectangles along the bar: the box covers less than half of the reward picture.
  const auto span = [](const engine::RectTransform& r) {
    const float half = r.rect().width / 2 * r.lossyScale().x;
    return std::pair{r.position().x - half, r.position().x + half};
  };
  const auto [boxLeft, boxRight] = span(*box);
  const auto [iconLeft, iconRight] = span(*bar.ComboRewardIcon->rectTransform());
  EXPECT_LT(std::max(0.0f, boxRight - iconLeft), (iconRight - iconLeft) / 2)
      << "box " << boxLeft << ".." << boxRight << ", reward " << iconLeft << ".." << iconRight;
}

// The word box wears its own picture from the pack, shut on the bar and open once the full bar opens it.
TEST_F(ComboRewardsTest, TheWordBoxShowsItsShutThenItsOpenPicture) {
  StartFilledGoldWordLevel();
  ASSERT_NE(view->ComboView()->ComboBox.Get(), nullptr);
  const auto* box = view->ComboView()->ComboBox->GetComponent<engine::Image>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->sprite.name(), "icon_combo_extra_word");
  EXPECT_TRUE(box->sprite.IsKnown()) << "the shut picture is in the pack";
  Orv::FxEffectManager::Instance().PreLoadFx(view->resLoader.get(), "effect_ui_jinbici_baoxiang", 1, FxEffectType::InGame);
  Orv::EventManager::Instance().DispatchEvent(Ev::ComboBox_Open);
  Step(30);
  EXPECT_EQ(box->sprite.name(), "icon_combo_extra_word_open");
  EXPECT_TRUE(box->sprite.IsKnown()) << "the open picture is in the pack";
}

// The box that flies from the bar to the middle of the screen is the box the goals panel showed: the shut
// chest, drawn untinted and big enough to read there, and the open chest once it opens. (A pale yellow
// disc a third of a letter cell wide flew in instead, and the player never saw a chest open.)
TEST_F(ComboRewardsTest, TheFlyingBoxIsTheChestShutThenOpen) {
  StartFilledGoldWordLevel();
  ASSERT_NE(view->ComboView()->ComboBox.Get(), nullptr);
  OpenTheBoxWithItsArt();
  const auto flyingBox = [&]() -> engine::Image* {
    for (engine::Image* img : view->gameObject().GetComponentsInChildren<engine::Image>())
      if (img->gameObject().name().rfind("effect_ui_jinbici_baoxiang", 0) == 0) return img;
    return nullptr;
  };
  engine::Image* box = flyingBox();
  ASSERT_NE(box, nullptr) << "the box flies under the level screen";
  EXPECT_EQ(box->sprite.name(), "icon_combo_extra_word");
  EXPECT_TRUE(box->sprite.IsKnown());
  EXPECT_EQ(box->color, engine::Color::white());
  const engine::RectTransform* r = box->gameObject().rectTransform();
  ASSERT_NE(r, nullptr);
  // Width in the level screen's own units (its layout's pixels).
  EXPECT_GE(r->rect().width * r->lossyScale().x / view->transform().lossyScale().x, 80.0f)
      << "drawn about as wide as a letter cell";
  Step(30);  // in the middle (0.5 s), opened (0.3 s), its coins out
  ASSERT_EQ(flyingBox(), box);
  EXPECT_EQ(box->sprite.name(), "icon_combo_extra_word_open");
  EXPECT_TRUE(box->sprite.IsKnown());
  // The coins spring up out of the open chest: its lower half stays in sight (stacked on its middle they
  // hid it whole).
  const float unit = view->transform().lossyScale().y;
  const float half = r->rect().height * r->lossyScale().y / 2;
  int coins = 0;
  float lowestFoot = 1e9f;  // of the coins, above the chest's middle, in the level screen's units
  for (engine::Image* img : view->gameObject().GetComponentsInChildren<engine::Image>()) {
    if (img->gameObject().name().rfind("Effect_SettlementView_jinbi_flip", 0) != 0) continue;
    ++coins;
    const float coinHalf = img->gameObject().rectTransform()->rect().height * img->transform().lossyScale().y / 2;
    lowestFoot = std::min(lowestFoot, (img->transform().position().y - coinHalf - r->position().y) / unit);
  }
  EXPECT_GT(coins, 0) << "the throw is under way";
  EXPECT_GE(lowestFoot, -half / unit / 2);
}

// The box's reward is the player's once the bar has saved the opening, whatever of its art is missing.
TEST_F(ComboRewardsTest, AFilledGoldWordPaysOnceEvenWithoutTheBoxArt) {
  StartFilledGoldWordLevel();
  // The delayed opening made the box on the bar; it goes again, so the opening plays without its art.
  ComboViewLogic& bar = *view->ComboView();
  ASSERT_NE(bar.ComboBox.Get(), nullptr);
  engine::DestroyImmediate(bar.ComboBox.Get());
  bar.ComboBox = {};
  Orv::EventManager::Instance().DispatchEvent(Ev::ComboBox_Open);
  Step(60);
  EXPECT_EQ(Items().GetItemNum(kCoin), 130);
  EXPECT_EQ(events, std::vector<std::string>{"1008:1001"}) << "the coin counter hears of it once";
}

// With its art the box flies in, throws its coins (at most 8 for a filled gold word), and they fly to the
// coin counter: paid once, announced once, after the whole throw.
TEST_F(ComboRewardsTest, AFilledGoldWordsBoxThrowsItsCoinsToTheCounterAndPaysOnce) {
  StartFilledGoldWordLevel();
  ASSERT_NE(view->ComboView()->ComboBox.Get(), nullptr);
  OpenTheBoxWithItsArt();
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::ShowOffState) << "the mascot shows off";
  EXPECT_EQ(Items().GetItemNum(kCoin), 130) << "a filled gold word pays at once";
  // 0.3 s open, 0.03 s, eight coins swelling 0.1 s apart for 0.3 s, 0.3 s, then 0.8 s + 0.5 s of flight.
  Step(100);
  EXPECT_TRUE(events.empty()) << "the coins are still on their way";
  Step(100);
  EXPECT_EQ(Items().GetItemNum(kCoin), 130);
  EXPECT_EQ(events, std::vector<std::string>{"1008:1001"});
}

// The thrown coins are coins: each draws the pack's coin picture untinted, never a bare tinted disc
// (eight of those stacked read as one big yellow ball over the board's top row).
TEST_F(ComboRewardsTest, TheBoxsThrownCoinsDrawTheCoinPicture) {
  StartFilledGoldWordLevel();
  OpenTheBoxWithItsArt();
  Step(30);  // the box is open and its coins are out
  int coins = 0;
  for (engine::Image* img : view->gameObject().GetComponentsInChildren<engine::Image>()) {
    const engine::Transform* t = &img->transform();
    while (t && t->gameObject().name().rfind("Effect_SettlementView_jinbi_flip", 0) != 0) t = t->parent();
    if (!t) continue;
    ++coins;
    SCOPED_TRACE(img->gameObject().name());
    EXPECT_TRUE(img->sprite.IsKnown()) << img->sprite.name();
    EXPECT_NE(img->sprite.name(), "ui_loading_circle");
    EXPECT_EQ(img->color, engine::Color::white());
  }
  EXPECT_GT(coins, 0) << "the throw is under way";
}

// The mascot is sad while a lost run waits and gets over it when the run is restored.
TEST_F(ComboRewardsTest, TheMascotIsSadAfterALostRunUntilTheRecoverButton) {
  StartLevel("cat", 3, "5");
  view->ClearComboBar(0, {});
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::SadState);
  view->DoClickCombo();
  EXPECT_EQ(view->m_dogStateMachine->GetCurStateType(), StateType::SadOverState);
}

TEST_F(ComboRewardsTest, APendingGoldWordIsHandedToTheBoard) {
  StartLevel("cat", 4, "3", "1001;30");
  Listen({static_cast<int>(Ev::BoxFlyItem2Letter)});
  SetCount(kCoin, 100);
  GoldWord("cat", kCoin, 30);
  Orv::EventManager::Instance().DispatchEvent(Ev::ComboBox_Open);
  Step(60);
  EXPECT_EQ(Items().GetItemNum(kCoin), 100) << "paid when the word is filled";
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ComboRewardsTest, TheFirstRecoveryIsFreeThenAComboItemThenCoins) {
  StartLevel("cat", 3, "5");
  Listen({static_cast<int>(Ev::CLICK_COMBOBTN)});
  SetCount(kCoin, 150);
  SetCount(kCombo, 1);
  view->UpdateComboBtnView();  // the guide is not finished: free
  view->onClickCombo();
  EXPECT_EQ(Items().GetItemNum(kCombo), 1);
  EXPECT_EQ(Items().GetItemNum(kCoin), 150);
  EXPECT_EQ(engine::PlayerPrefs::GetString("ClickCombo", ""), "Click");
  GuideManager::Instance().mGuideModel.GuideVO.list.push_back("Guide_5_006");
  view->UpdateComboBtnView();
  view->onClickCombo();
  EXPECT_EQ(Items().GetItemNum(kCombo), 0);
  EXPECT_EQ(Items().GetItemNum(kCoin), 150);
  view->onClickCombo();
  EXPECT_EQ(Items().GetItemNum(kCoin), 50);
  view->onClickCombo();
  EXPECT_EQ(Items().GetItemNum(kCoin), 50) << "coins short: nothing spent";
  EXPECT_EQ(std::count(events.begin(), events.end(), "7:"), 3);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ShopViewLogic.Open").size(), 1u);
}

TEST_F(ComboRewardsTest, TheGoldLetterPaysForEveryWordThroughItAndIsChosenOnce) {
  StartLevel("cat", 5, "3", "1001;5");
  SetCount(kCoin, 0);
  Orv::EventManager::Instance().DispatchEvent(Ev::COMBO_FINISH, 101);
  int marked = -1;
  for (LetterObject* l : view->LetterObjects)
    if (l->m_RewarVo) marked = l->m_index;
  ASSERT_GE(marked, 0);
  EXPECT_EQ(Record().comboRewardLetterIndex, marked);
  for (int i = 0; i < 2; ++i)
    Orv::EventManager::Instance().DispatchEvent(Ev::RIGHTWORD, engine::EventData::List{marked});
  EXPECT_EQ(Items().GetItemNum(kCoin), 10);
  for (int i = 0; i < 3; ++i) Orv::EventManager::Instance().DispatchEvent(Ev::COMBO_FINISH, 101);
  int count = 0;
  for (LetterObject* l : view->LetterObjects) count += l->m_RewarVo ? 1 : 0;
  EXPECT_EQ(count, 3) << "all letters carry rewards; no fourth";
}

// The gold letter's mark lands with the reward icon's flight from the bar, on that letter only.
TEST_F(ComboRewardsTest, TheGoldLetterGetsItsMarkWhenTheIconLands) {
  StartLevel("cat", 5, "3", "1001;5");
  Orv::EventManager::Instance().DispatchEvent(Ev::COMBO_FINISH, 101);
  LetterObject* gold = nullptr;
  for (LetterObject* l : view->LetterObjects)
    if (l->m_RewarVo) gold = l;
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(Marks(*gold), 0) << "the icon is still on its way";
  Step(60);
  for (LetterObject* l : view->LetterObjects) EXPECT_EQ(Marks(*l), l == gold ? 1 : 0) << l->m_index;
  EXPECT_EQ(view->gameObject().transform().Find("rewardIcon"), nullptr) << "the flying copy is gone";
}

// A level resumed with a gold letter shows the reward's icon on it again; a new board's wheel takes its
// letters back from the pool without the old marks.
TEST_F(ComboRewardsTest, ARestoredGoldLetterShowsTheRewardsIcon) {
  Record().comboRewardLetterIndex = 1;
  StartLevel("cat", 5, "3", "1001;5");
  Orv::EventManager::Instance().DispatchEvent(Ev::INIT_COMBO_VIEW);
  Step();
  for (int board = 0; board < 2; ++board) {
    SCOPED_TRACE(board);
    int marks = 0;
    for (UIElement* e : view->LetterPanel->gameObject().GetComponentsInChildren<UIElement>()) {
      ++marks;
      EXPECT_EQ(e->gameObject().GetComponent<engine::Image>()->sprite.name(), "icon_coin");
    }
    EXPECT_EQ(marks, 1);
    for (LetterObject* l : view->LetterObjects) {
      EXPECT_EQ(l->m_RewarVo.has_value(), l->m_index == 1) << l->m_index;
      EXPECT_EQ(Marks(*l), l->m_index == 1 ? 1 : 0) << l->m_index;
    }
    Orv::EventManager::Instance().DispatchEvent(Ev::GAMEUIVIEW_UPDATE);  // the next board
    Step();
  }
}

// Every board switch lays the combo stars out again in the main build; the word-game-only build keeps
// the bar's own.
TEST_F(ComboRewardsTest, EachBoardLaysOutItsComboStarsInTheMainBuild) {
  StartLevel("cat", 3, "5");
  const std::string laidOut = std::to_string(static_cast<int>(Ev::UPDATE_COMBO_VIEW)) + ":";
  Listen({static_cast<int>(Ev::UPDATE_COMBO_VIEW)});
  for (const GameConstType build : {GameConstType::MAIN, GameConstType::SUB}) {
    SCOPED_TRACE(static_cast<int>(build));
    GameConst::GAME_TYPE = build;
    for (int board = 0; board < 2; ++board) {
      events.clear();
      Orv::EventManager::Instance().DispatchEvent(Ev::GAMEUIVIEW_UPDATE);
      EXPECT_EQ(std::count(events.begin(), events.end(), laidOut), build == GameConstType::MAIN ? 1 : 0);
    }
  }
}

TEST_F(ComboRewardsTest, TheNormalComboRewardJoinsTheBoardsItems) {
  StartLevel("cat", 3, "3", "1001;10");
  Orv::EventManager::Instance().DispatchEvent(Ev::COMBO_FINISH, 101);
  EXPECT_TRUE(Board()->NormalComboComplete);
  EXPECT_TRUE(Record().completeNormalCombo);
}

TEST_F(ComboRewardsTest, TipsPickTheScreenEffectByStep) {
  StartLevel("cat", 3, "9");
  struct Case {
    int count;
    int shown;  // 0 low, 1 middle, 2 high, -1 none
  } cases[] = {{1, -1}, {2, 0}, {4, 1}, {6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    view->HideComboScreenFx();
    view->ShowComboTip(c.count);
    const engine::GameObject* fx[] = {view->lowComboFx.Get(), view->middleComboFx.Get(), view->highComboFx.Get()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fx[i] && fx[i]->activeSelf(), i == c.shown) << i;
  }
  EXPECT_EQ(ComboTipLogic::Digits(5), std::vector<int>{5});
  EXPECT_EQ(ComboTipLogic::Digits(12), (std::vector<int>{1, 2}));
  EXPECT_EQ(ComboTipLogic::Digits(123), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(GameUIViewLogic::ComboFxTint("grey").has_value());
  EXPECT_FLOAT_EQ(GameUIViewLogic::ComboFxTint("orange")->a, 180 / 255.0f);
}

// The tip shows its step as pictures of the pack: short numbers up to 5, then the multiplication sign
// and digits. Every picture the tip's layout lists is in the pack.
TEST_F(ComboRewardsTest, ATipShowsItsNumberInPicturesOfThePack) {
  StartLevel("cat", 3, "9");
  ComboTipLogic* tip = view->comboUi.ComboTip.Get();
  ASSERT_NE(tip, nullptr);
  ComboTipsComponent* art = tip->uiComponent.Get();
  ASSERT_NE(art, nullptr);
  ResLoader loader;
  for (const auto* list : {&art->ShortComboLeft, &art->ShortCombo, &art->ShortComboBg, &art->LongCombo, &art->LongComboBg}) {
    EXPECT_FALSE(list->empty());
    for (const std::string& name : *list) EXPECT_NE(loader.LoadSync<engine::Sprite>(name), nullptr) << name;
  }
  EXPECT_EQ(art->ShortCombo.size(), 6u);
  EXPECT_EQ(art->LongCombo.size(), 10u);
  const auto sprite = [](const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : std::string(); };
  const auto child = [](const engine::Handle<engine::Image>& h) {
    const engine::Image* bg = h.Get() && h->transform().childCount() > 0
                                  ? h->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()
                                  : nullptr;
    return bg ? bg->sprite.name() : std::string();
  };
  view->ShowComboTip(4);  // step 3
  EXPECT_TRUE(tip->gameObject().activeSelf());
  EXPECT_EQ(sprite(tip->ComboImage), art->ShortComboLeft[3]);
  EXPECT_TRUE(tip->ShortComboNum->gameObject().activeSelf());
  EXPECT_EQ(sprite(tip->ShortComboNum), art->ShortCombo[3]);
  EXPECT_EQ(child(tip->ShortComboNum), art->ShortComboBg[3]);
  EXPECT_FALSE(tip->LongComboMulLogo->gameObject().activeSelf());
  view->ShowComboTip(13);  // step 12
  EXPECT_EQ(sprite(tip->ComboImage), art->ShortComboLeft[6]);
  EXPECT_FALSE(tip->ShortComboNum->gameObject().activeSelf());
  EXPECT_TRUE(tip->LongComboMulLogo->gameObject().activeSelf());
  ASSERT_EQ(tip->LongComboNumList.size(), 3u);
  EXPECT_EQ(sprite(tip->LongComboNumList[0]), art->LongCombo[1]);
  EXPECT_EQ(sprite(tip->LongComboNumList[1]), art->LongCombo[2]);
  EXPECT_EQ(child(tip->LongComboNumList[1]), art->LongComboBg[2]);
  EXPECT_FALSE(tip->LongComboNumList[2]->gameObject().activeSelf());
  Step(160);  // the tip hides itself 3 s after its animation started
  EXPECT_FALSE(tip->gameObject().activeSelf());
}

}  // namespace
}  // namespace yelvo::test
