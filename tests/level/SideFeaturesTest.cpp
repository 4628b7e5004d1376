// The level screen's side features: the dictionary and dining-car buttons, the in-level wheel button,
// the exchange panel at opening, the full-combo reward preview and the debug overlay.
#include "seasonevents/ExchangeFixture.h"
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CallTrace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/ui/ImmediateGui.h"
#include "home/TopUIViewLogic.h"
#include "level/LevelTest.h"
#include "minigames/wheel/UIGameWheelViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "player/GameDataModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "results/WordDictionaryViewLogic.h"
#include "shop/IShopItem.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class SideFeaturesTest : public LevelTest {
 protected:
  // Language and mode are statics, so their values are kept here and put back in TearDown. English
  // is forced because the dictionary button depends on the language. The mode is only saved; a
  // test that needs another one sets it after this has run.
  void SetUp() override {
    LevelTest::SetUp();
    language = GameConst::GAME_LANGUAGE;
    mode = GameConst::GAME_MODE;
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  }
  // Puts the saved statics back and calls RunExchange with 0, the value the dining-car test uses
  // for no running exchange event, so that neither reaches the next test. This comes before the
  // base class takes the level down.
  void TearDown() override {
    GameConst::GAME_LANGUAGE = language;
    GameConst::GAME_MODE = mode;
    RunExchange(0);
    LevelTest::TearDown();
  }
  // Opens the stage with its record's found words set first.
  GameUIViewLogic* OpenWith(int stage, int foundWords) {
    // The jump is made only when the record stands on another stage. The word count is written
    // after the jump and before Open, so the screen is built with exactly this count.
    GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
    if (progress.gameDataVO->stage != stage)
      progress.GotoStageLogic(stage, progress.GetStageId(GameCSVType::MainLine, stage), false, GameCSVType::MainLine);
    progress.gameDataVO->CurGetWords = foundWords;
    Open(stage);
    return Screen();
  }
  // The object that is shown and hidden is the button's parent, not the button itself, so
  // visibility is read there. The result is null when the button or its parent is missing.
  static engine::GameObject* DictionaryButton(GameUIViewLogic& ui) {
    engine::Button* b = ui.sideUi.WordTabBtn.Get();
    return b && b->transform().parent() ? &b->transform().parent()->gameObject() : nullptr;
  }
  // Null counts as not shown, so a test that expects a hidden object also passes when there is
  // none; tests that need the object assert it separately. Only the object's own flag is read, not
  // its parents'.
  static bool Shown(engine::GameObject* g) { return g && g->activeSelf(); }
  // Looks through the view manager's list by type, so a dictionary opened by any route is found.
  static bool DictionaryOpen() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (dynamic_cast<WordDictionaryViewLogic*>(h.Get())) return true;
    return false;
  }
  LANGUAGE_ENUM language{};
  GameConstMode mode{};
};

// The dictionary button carries the dictionary's picture (as the results' button does), no bare letters.
TEST_F(SideFeaturesTest, TheDictionaryButtonShowsTheDictionarysPicture) {
  GameUIViewLogic* ui = OpenWith(2, 3);
  ASSERT_NE(ui, nullptr);
  engine::Button* b = ui->sideUi.WordTabBtn.Get();
  ASSERT_NE(b, nullptr);
  // The button can hold several images, so the one with the dictionary's sprite is picked by name
  // and the checks below run on that one. It stays null when no image matches.
  const engine::Image* picture = nullptr;
  for (const engine::Image* i : b->gameObject().GetComponentsInChildren<engine::Image>())
    if (i->sprite.name() == "ui_common_dictionary") picture = i;
  ASSERT_NE(picture, nullptr) << "no dictionary picture on the button";
  EXPECT_TRUE(picture->sprite.IsKnown());
  EXPECT_TRUE(picture->gameObject().activeSelf());
  for (const engine::Text* t : b->gameObject().GetComponentsInChildren<engine::Text>()) EXPECT_EQ(t->text, "");
}

TEST_F(SideFeaturesTest, TheDictionaryButtonShowsForEnglishFoundWordsAndNeverOnStageOne) {
  struct Case {
    const char* name;
    int stage, found;
    LANGUAGE_ENUM lang;  // at opening
    bool shown;
  };
  const Case cases[] = {{"words found on stage 2", 2, 3, LANGUAGE_ENUM::en, true},
                        {"no words yet", 2, 0, LANGUAGE_ENUM::en, false},
                        {"stage 1", 1, 3, LANGUAGE_ENUM::en, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a level of its own by running the fixture's end and start by hand. The
    // language must be set after SetUp, which forces English.
    TearDown();
    SetUp();
    GameConst::GAME_LANGUAGE = c.lang;
    GameUIViewLogic* ui = OpenWith(c.stage, c.found);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(DictionaryButton(*ui), nullptr);
    EXPECT_EQ(Shown(DictionaryButton(*ui)), c.shown);
    // A word found later shows it, except on stage 1 and in other languages (the pack holds English
    // levels only, so the language changes once the level is open).
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::de;
    // In German the event must leave the button as the opening set it. Traced for "no words yet":
    // hidden at opening, still hidden after the German event, shown after the English one. On
    // stage 1 even the English event leaves it hidden.
    Orv::EventManager::Instance().DispatchEvent(Ev::SHOWWordDictionary);
    EXPECT_EQ(Shown(DictionaryButton(*ui)), c.shown);
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    Orv::EventManager::Instance().DispatchEvent(Ev::SHOWWordDictionary);
    EXPECT_EQ(Shown(DictionaryButton(*ui)), c.stage != 1);
  }
}

TEST_F(SideFeaturesTest, AFoundWordShowsTheDictionaryButtonWithItsMaskAndItOpensTheDictionary) {
  GameUIViewLogic* ui = OpenWith(2, 0);
  ASSERT_NE(ui, nullptr);
  ASSERT_FALSE(Shown(DictionaryButton(*ui)));
  Orv::EventManager::Instance().DispatchEvent(Ev::SHOWWordDictionary);
  EXPECT_TRUE(Shown(DictionaryButton(*ui)));
  EXPECT_TRUE(Shown(ui->sideUi.WordDictionaryBtnMask.Get()));

  // The swipe flag is set by hand in place of a real swipe. The blocked click comes first, so the
  // later check that the dictionary opens can only be met by the second click.
  ui->isDrawingLetter = true;
  ui->OnClickWordBtn();
  Step(5);
  EXPECT_FALSE(DictionaryOpen()) << "nothing while a swipe is drawn";
  ui->isDrawingLetter = false;
  ui->OnClickWordBtn();
  Step(5);
  EXPECT_TRUE(DictionaryOpen());
}

TEST_F(SideFeaturesTest, TheDiningCarButtonFollowsTheEventAndHandsTheBoardsItsLetters) {
  struct Case {
    const char* name;
    bool open;
  };
  for (const Case& c : {Case{"event open", true}, Case{"event closed", false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // From stage 300 the data pack's condition 15 holds and the event runs on its first period; the
    // exchange event running closes it.
    RunExchange(c.open ? 0 : 1);
    GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
    // A leftover letter is planted so that both cases need a real write: the open event has to
    // replace it with the five vowels, and the closed one has to empty the list.
    progress.creamLetters = {"stale"};
    GameUIViewLogic* ui = OpenWith(300, 0);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->goalsUi.CreamBtn.Get(), nullptr);
    EXPECT_EQ(ui->goalsUi.CreamBtn->gameObject().activeSelf(), c.open);
    const std::vector<std::string> letters =
        c.open ? std::vector<std::string>{"a", "e", "i", "o", "u"} : std::vector<std::string>{};
    EXPECT_EQ(progress.creamLetters, letters);
  }
}

TEST_F(SideFeaturesTest, TheDiningCarButtonOpensTheLetterPanelUnlessAWordIsSwipedOrTheBoardIsWon) {
  GameUIViewLogic* ui = OpenWith(300, 0);  // the event runs (see above)
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->goalsUi.CreamBtn->gameObject().activeSelf());
  // Gives three of the letter at index 1, which is the E in the order a, e, i, o, u. The panel's
  // second text is expected to show this 3 further down.
  ObjectManager::GetInstance().diningCarModel->AddOwnDataByIdx(1, 3);
  // Finds the letter panel that is still open; one already closed but still in the manager's list
  // is skipped. The cast on the null return gives both returns one type, which the lambda needs to
  // deduce its result.
  const auto panel = [] {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* p = dynamic_cast<UICreamWordsPanelLogic*>(h.Get()); p && !p->IsClosed()) return p;
    return static_cast<UICreamWordsPanelLogic*>(nullptr);
  };
  struct Case {
    const char* name;
    bool swiping, won, opens;
  };
  // The cases share one screen, so the two that must open nothing come first and the one that
  // opens the panel is last. Both flags are written on every pass, so a won board does not carry
  // over into the last case.
  const Case cases[] = {{"a word being swiped", true, false, false},
                        {"the board won", false, true, false},
                        {"neither", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->isDrawingLetter = c.swiping;
    ui->m_stageData->m_NowPlaneData->m_isWin = c.won;
    ui->goalsUi.CreamBtn->onClick.Invoke();
    Step(60);
    UICreamWordsPanelLogic* open = panel();
    ASSERT_EQ(open != nullptr, c.opens);
    EXPECT_EQ(ui->DisableDraw, c.opens) << "the level takes no input under the panel";
    if (!open) continue;
    EXPECT_EQ(open->gameObject().transform().parent(), &Orv::ViewManager::Instance().pop->transform());
    EXPECT_EQ(open->TextList[1]->text, "3") << "the owned E";
    open->OnClickCloseBtn();
    Step(60);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(ui->DisableDraw) << "input comes back with the close";
  }
}

// Each vowel that lands lights the dining-car button up behind its truck: nothing is drawn over the truck
// while the vowels fly in, and the glow stands at the button.
TEST_F(SideFeaturesTest, LandingVowelsLightTheDiningCarButtonUpWithoutCoveringItsTruck) {
  GameUIViewLogic* ui = OpenWith(300, 0);  // the event runs (see above)
  ASSERT_NE(ui, nullptr);
  engine::Button* cream = ui->goalsUi.CreamBtn.Get();
  ASSERT_TRUE(cream && cream->gameObject().activeSelf());
  // Walks the button's active descendants with a stack of its own and reports whether one carries
  // a particle helper. An inactive child is skipped together with all below it. The button's own
  // object is not tested, only what hangs under it.
  const auto coverOnTruck = [&] {
    std::vector<engine::Transform*> open{&cream->transform()};
    while (!open.empty()) {
      engine::Transform* t = open.back();
      open.pop_back();
      for (size_t i = 0; i < t->childCount(); ++i)
        if (engine::Transform* c = t->GetChild(i); c && c->gameObject().activeSelf()) {
          if (c->GetComponent<Orv::ParticlePlayHelper>()) return true;
          open.push_back(c);
        }
    }
    return false;
  };
  // Looks for the glow among the direct children of the button's parent, that is beside the
  // button, and tells it from other effects by its FxName. Null means that no active glow is there
  // in this frame.
  const auto glow = [&]() -> engine::Transform* {
    engine::Transform* holder = cream->transform().parent();
    for (size_t i = 0; holder && i < holder->childCount(); ++i)
      if (engine::Transform* c = holder->GetChild(i); c && c->gameObject().activeSelf())
        if (auto* fx = c->GetComponent<Orv::ParticlePlayHelper>(); fx && fx->FxName == "effect_ui_shoujifankui") return c;
    return nullptr;
  };
  ASSERT_NE(ui->LetterPanel.Get(), nullptr);
  // The letter panel's object stands in for a flying vowel: the event needs a game object as its
  // payload, and this one is at hand on the open screen.
  engine::GameObject* vowel = &ui->LetterPanel->gameObject();
  bool glowed = false;
  for (int landing = 0; landing < 3; ++landing) {
    Orv::EventManager::Instance().DispatchEvent(Ev::ShowCreamCollectLetterFx, vowel);
    // The effects last only some frames, so cover and glow are looked at after every single step.
    // A check at the end of a landing could miss something that was drawn over the truck for a
    // moment.
    for (int frame = 0; frame < 50; ++frame) {
      Step(1);
      SCOPED_TRACE(frame);
      ASSERT_FALSE(coverOnTruck()) << "something drawn over the truck";
      if (engine::Transform* g = glow()) {
        glowed = true;
        // Siblings are drawn in order, so a lower index than the button's puts the glow behind it.
        EXPECT_LT(g->GetSiblingIndex(), cream->transform().GetSiblingIndex()) << "the glow is drawn first";
        EXPECT_NEAR(g->position().x, cream->transform().position().x, 0.01f);
        EXPECT_NEAR(g->position().y, cream->transform().position().y, 0.01f);
      }
    }
  }
  // The glow's place is checked only in frames where one is found. Without this line the test
  // would pass if no glow had ever appeared.
  EXPECT_TRUE(glowed);
}

TEST_F(SideFeaturesTest, TheExitHidesTheSideButtonsAndClosesTheExchangePanel) {
  GameUIViewLogic* ui = OpenWith(300, 3);
  ASSERT_NE(ui, nullptr);
  // The panel is opened first, so that the exit has something to close.
  ui->CallClickExchangeBtn();
  ASSERT_TRUE(ui->m_exchangeOpen);
  Step(30);  // past the click's lock and the clip
  ui->PlayExitAnim(0, {});
  EXPECT_FALSE(ui->m_exchangeOpen);
  EXPECT_FALSE(Shown(&ui->goalsUi.CreamBtn->gameObject()));
  EXPECT_FALSE(Shown(DictionaryButton(*ui)));
  EXPECT_FALSE(Shown(ui->comboUi.ComboFullCoin.Get()));
  // The rest of the frame goes too: the combo bar and its button, the boosters' count badges; the
  // screen's and the bar's timers end.
  ComboViewLogic* bar = ui->ComboView();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isUIExit);
  EXPECT_FALSE(Shown(ui->comboUi.ComboBtn.Get()));
  for (const EItemID booster : {EItemID::Lightning, EItemID::Hint, EItemID::Finger}) {
    SCOPED_TRACE(static_cast<int>(booster));
    GameButtonLogic* widget = ui->BoosterWidget(booster);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->CountBg.Get(), nullptr);
    EXPECT_FALSE(widget->CountBg->gameObject().activeSelf());
  }
  // Timers are counted by their owner, here the combo bar; one left running would go on calling
  // into a bar that is on its way out.
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(bar), 0);
  ASSERT_NE(ui->UIAnimation.Get(), nullptr);
  EXPECT_TRUE(ui->UIAnimation->IsPlaying(ui->ExitAnim)) << "the screen's exit clip";
}

TEST_F(SideFeaturesTest, TheExchangePanelShowsAtOpeningOnlyWhenTheStageCarriesExchangeItems) {
  for (const bool carries : {true, false}) {
    SCOPED_TRACE(carries ? "carries" : "none");
    TearDown();
    SetUp();
    GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
    GameUIViewLogic* ui = OpenWith(2, 0);
    ASSERT_NE(ui, nullptr);
    engine::GameObject& panel = ui->goalsUi.ExchangeItemPanelAnim->gameObject();
    // The screen has already run its own setup, so the panel is switched off and the setup is run
    // again with the saved item changed. What is read afterwards comes from this second run alone.
    panel.SetActive(false);
    progress.SaveItem(GameDataModel::ExchangeItemConfigKey, carries ? "1;2" : "");
    ui->SetupExchangeAndCream();
    EXPECT_EQ(panel.activeSelf(), carries);
  }
}

TEST_F(SideFeaturesTest, TheWheelButtonHidesOnClickAndOpensTheWheelOnlyWithAShop) {
  WheelModel& model = *ObjectManager::GetInstance().wheelModel;
  // Both fields are set to the opposite of what a fresh level needs, so the opening has to write
  // them: 4 goes back to 0 and false to true.
  model.ErrorTime = 4;
  model.CanCheckWheel = false;
  GameUIViewLogic* ui = OpenWith(2, 0);
  ASSERT_NE(ui, nullptr);
  engine::GameObject* wheel = ui->boosterUi.WheelBtn.Get();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(wheel->activeSelf()) << "hidden at opening";
  EXPECT_EQ(model.ErrorTime, 0) << "wrong words are counted per level";
  EXPECT_TRUE(model.CanCheckWheel);
  auto& shop = *ObjectManager::GetInstance().shopDataModel;
  auto& table = StaticDataManager::GetInstance().ShopList.list;
  // A copy, not a reference: the table is static data shared with other tests, the loop overwrites
  // it, and the last line of the test puts this copy back.
  const auto before = table;
  for (const bool withShop : {false, true}) {
    SCOPED_TRACE(withShop ? "shop" : "no shop");
    // The catalogue comes from the local table while the store has none: a table of one product or none.
    IShopItem row;
    row.id = 1;
    row.device = "android";
    table = withShop ? std::vector<IShopItem>{row} : std::vector<IShopItem>{};
    // The product lists are emptied on both passes, so that products loaded earlier cannot take
    // the place of the table chosen above.
    ProductModel::Instance().shopList.clear();
    ProductModel::Instance().DbShopList.clear();
    shop.localJsonShopList.clear();
    Orv::CallTrace::Clear();
    // The button is hidden at opening, so it is shown by hand before each click. It must hide in
    // both cases, while the wheel opens only in the second.
    wheel->SetActive(true);
    ui->OnClickWheel();
    EXPECT_FALSE(wheel->activeSelf());
    UIGameWheelViewLogic* opened = nullptr;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<UIGameWheelViewLogic*>(h.Get())) opened = v;
    EXPECT_EQ(opened != nullptr, withShop);
    if (opened) opened->CloseView();
  }
  table = before;
}

TEST_F(SideFeaturesTest, TheFullComboPreviewShowsANormalComboRewardAndItsPile) {
  GameUIViewLogic* ui = OpenWith(2, 0);
  ASSERT_NE(ui, nullptr);
  engine::GameObject* preview = ui->comboUi.ComboFullCoin.Get();
  ASSERT_NE(preview, nullptr);
  struct Case {
    const char* name;
    int type;            // combo row type, 0 for none
    const char* reward;  // the row's reward
    bool complete;
    bool shown, pile;
  };
  // The preview needs a row of type 3 and a reward that is not "0;0". "1001;25" is an item and its
  // count and gives the text X25. Completing the combo changes only the pile, not whether the
  // preview shows.
  const Case cases[] = {{"normal combo", 3, "1001;25", false, true, false},
                        {"completed", 3, "1001;25", true, true, true},
                        {"combo-word row", 4, "1001;25", false, false, false},
                        {"no reward", 3, "0;0", false, false, false},
                        {"no combo row", 0, "", false, false, false}};
  const auto saved = ui->gameConfig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds a new row instead of changing the level's own, which is put back after the
    // loop. Analysis runs after the raw fields are filled, since it works from them.
    auto row = std::make_shared<GameCsvData>();
    if (c.type) {
      auto combo = std::make_shared<GamePlayCsvData>();
      combo->gameplay_type = c.type;
      combo->condition = "5";
      combo->word_element = c.reward;
      combo->Analysis();
      row->comboPlayData = combo;
    }
    ui->gameConfig = row;
    ui->curGameVO->completeNormalCombo = c.complete;
    ui->RefreshMainFullComboReward();
    EXPECT_EQ(preview->activeSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(ui->comboUi.ComboFullRewardLab->text, "X25");
    EXPECT_TRUE(ui->comboUi.ComboFullRewardImg->gameObject().activeSelf());
    EXPECT_EQ(ui->comboUi.ComboFullRewardImg->sprite.name(), "CoinHeap") << "the coins' pile, a picture of the pack";
    EXPECT_TRUE(ui->comboUi.ComboFullRewardImg->sprite.IsKnown());
    EXPECT_EQ(ui->sideUi.Heap->activeSelf(), c.pile);
  }
  ui->gameConfig = saved;
}

// A won full combo of coins: the reward's picture gives way to the gold pile, laid on its place with the
// count still over it, so the count never stands alone.
TEST_F(SideFeaturesTest, AWonFullComboLaysTheGoldPileUnderItsCount) {
  GameUIViewLogic* ui = OpenWith(2, 0);
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->m_stageData && ui->m_stageData->GetMainStage());
  auto combo = std::make_shared<GamePlayCsvData>();
  combo->gameplay_type = 3;
  combo->condition = "5";
  combo->word_element = "1001;10";
  combo->Analysis();
  // Here the combo is replaced on the main stage's data, not on the screen's gameConfig as in the
  // preview test. The old one is kept and put back at the end.
  auto main = ui->m_stageData->GetMainStage();
  const auto saved = main->comboPlayData;
  main->comboPlayData = combo;
  engine::GameObject* host = ui->comboUi.ComboFullCoin.Get();
  ASSERT_NE(host, nullptr);
  host->SetActive(true);
  ui->FinishNormalCombo(0, {});
  EXPECT_FALSE(ui->comboUi.ComboFullRewardImg->gameObject().activeSelf());
  engine::Transform* pile = host->transform().Find("gold_Masonry");
  ASSERT_NE(pile, nullptr) << "the pile takes the picture's place";
  auto* image = pile->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->sprite.IsKnown());
  EXPECT_TRUE(pile->gameObject().activeInHierarchy());
  // The last child is drawn over its siblings, so the label must hold the highest index, the child
  // count less one, after the pile has been added.
  EXPECT_EQ(ui->comboUi.ComboFullRewardLab->transform().GetSiblingIndex(), static_cast<int>(host->transform().childCount()) - 1)
      << "the count over the pile";
  main->comboPlayData = saved;
}

TEST_F(SideFeaturesTest, TheDebugOverlayDrawsTheLevelTimingsInDebugBuildsOnly) {
  for (const GameConstMode m : {GameConstMode::RELEASE, GameConstMode::DEBUG}) {
    SCOPED_TRACE(static_cast<int>(m));
    TearDown();
    SetUp();
    // Set after SetUp, which saves the mode in force; the TearDown of the next pass, or of the
    // test itself, then restores the saved one.
    GameConst::GAME_MODE = m;
    GameUIViewLogic* ui = OpenWith(2, 0);
    ASSERT_NE(ui, nullptr);
    Step();
    const auto& labels = engine::ImmediateGui::Labels();
    if (m != GameConstMode::DEBUG) {
      EXPECT_TRUE(labels.empty());
      continue;
    }
    ASSERT_EQ(labels.size(), 7u);
    // Finds a label by the start of its text, since the rest changes with the level. rfind with
    // position 0 can match only at the very beginning.
    const auto find = [&](const std::string& prefix) -> const engine::GuiLabel* {
      for (const auto& l : labels)
        if (l.text.rfind(prefix, 0) == 0) return &l;
      return nullptr;
    };
    const auto* min = find("defaultMin:");
    ASSERT_NE(min, nullptr);
    EXPECT_EQ(min->rect, (engine::Rect{0, 120, 300, 200}));
    EXPECT_EQ(min->style.fontSize, 26);
    EXPECT_FALSE(min->style.background);
    // The expected number comes from the row in use: a passTime of 100 would give 70 as the
    // default minimum. A change in the level data therefore does not break the test.
    const float pass = static_cast<float>(ui->gameConfig->passTime);
    EXPECT_EQ(min->text, "defaultMin:" + engine::NumberFormat::Format(0.7f * pass, "F1"));
    ASSERT_NE(find("stageFile:"), nullptr);
    EXPECT_EQ(find("stageFile:")->rect, (engine::Rect{0, 300, 300, 200}));
    ASSERT_NE(find("jumpCount:"), nullptr);
    ui->CloseView(false);
    Step(3);
    EXPECT_TRUE(engine::ImmediateGui::Labels().empty()) << "the overlay leaves with the screen";
  }
}

TEST_F(SideFeaturesTest, CoinsFlyToTheTopBarsCoinCounterWhenTheBarIsOpen) {
  // The bar has to be open before the level, because the screen settles the coins' target while it
  // opens. The last check compares addresses: the target must be this very bar's node.
  TopUIViewLogic* bar = Orv::ViewManager::Instance()
                            .ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)
                            ->GetComponent<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  GameUIViewLogic* ui = OpenWith(2, 0);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->comboUi.GoldIcon.Get(), &bar->nodes.GoldNode->transform());
}

}  // namespace
}  // namespace yelvo::test
