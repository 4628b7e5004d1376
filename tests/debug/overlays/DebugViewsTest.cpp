// The debug overlays and test pieces: the letter glyph check over the pack's layout and pictures, the
// dormant tutorial window's operations and cache, the test model's save, the slot-skin preview over a
// small scene of looks, and the story test button.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "debug/overlays/DebugLanguageLetterViewLogic.h"
#include "debug/overlays/GuideDebug.h"
#include "debug/overlays/TestModel.h"
#include "debug/overlays/TestSlotShow.h"
#include "debug/overlays/TestStoryBtn.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Toggle.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "support/UiCanvas.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"

namespace yelvo::test {
namespace {

using Layer = Orv::ViewManager::ViewLayer;

// SetUp fixes the screen size and loads the pack's settings and letter numbers before a view
// opens. The UI space has to be made before InitViewManager, which is handed its canvas.
class DebugViewsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    CrossTools::InitLetterNumberTap();
    space_ = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space_.canvas, nullptr);
  }
  DebugLanguageLetterViewLogic& OpenGlyphView() {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<DebugLanguageLetterViewLogic>(nullptr, Layer::POP);
    EXPECT_NE(go, nullptr);
    Step(2);
    return *go->GetComponent<DebugLanguageLetterViewLogic>();
  }
  // Matches the toggle's object name, not the label shown on it, so a test can relabel a colour
  // and still choose it by its old name. Inactive toggles are searched too. A name that matches no
  // toggle changes nothing, and other toggles are not switched off here.
  static void Choose(DebugLanguageLetterViewLogic& view, const std::string& colour) {
    for (engine::Toggle* t : view.gameObject().GetComponentsInChildren<engine::Toggle>(true))
      if (t->gameObject().name() == colour) t->set_isOn(true);
  }
  // The cells as "<text>|<picture name or empty>".
  static std::vector<std::string> Cells(DebugLanguageLetterViewLogic& view) {
    std::vector<std::string> out;
    engine::RectTransform& content = *view.LettersContent.Get();
    for (size_t i = 0; i < content.childCount(); ++i) {
      engine::GameObject& cell = content.GetChild(i)->gameObject();
      const engine::Text* t = cell.GetComponentInChildren<engine::Text>(true);
      const engine::Image* img = cell.Find("imgLetter")->GetComponent<engine::Image>();
      // The text part is itself "<number>:<letter>", so a full entry reads like "3:c|blue_en_3". A
      // cell without a text gives "?", on which std::stoi in the callers throws, so it cannot pass
      // unnoticed. A disabled image counts as no picture, whatever sprite it still holds.
      out.push_back((t ? t->text : "?") + "|" + (img->enabled() ? img->sprite.name() : ""));
    }
    return out;
  }
  UiSpace space_;
};

TEST_F(DebugViewsTest, TheGlyphViewListsALanguagesGlyphsAscendingWithTheirPictures) {
  DebugLanguageLetterViewLogic& view = OpenGlyphView();
  EXPECT_EQ(view.lbShowLetter->text, "展示:en");
  struct Case {
    const char *colour, *language;
    bool pictures;  // the pack has this theme's glyphs for the language (English only)
  } cases[] = {{"lightyellow", "de", false}, {"blue", "en", true}, {"orange", "en", true}, {"green", "fr", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + "/" + c.language);
    Choose(view, c.colour);
    view.lbLanguage->set_text(c.language);
    view.OnClickShowLetter();
    const auto* table = CrossTools::LetterTable(*GameConst::ParseLanguage(c.language));
    ASSERT_NE(table, nullptr);
    const std::vector<std::string> cells = Cells(view);
    // One cell per letter of the table, not per glyph number: letters sharing a number still get a
    // cell each.
    ASSERT_EQ(cells.size(), table->size());
    int last = 0;
    for (const std::string& cell : cells) {
      const int n = std::stoi(cell.substr(0, cell.find(':')));
      // Equal neighbours are allowed because letters can share a number: 4, 4, 5 passes, while 5,
      // 4 fails.
      EXPECT_GE(n, last) << "ascending";
      last = n;
      const std::string picture = cell.substr(cell.find('|') + 1);
      if (c.pictures) EXPECT_EQ(picture, std::string(c.colour) + "_" + c.language + "_" + std::to_string(n));
      else EXPECT_EQ(picture, "") << "a theme the pack lacks shows empty cells";
    }
    EXPECT_EQ(view.lbShowLetter->text, std::string("展示:") + c.language);
    EXPECT_EQ(view.m_Color, c.colour);
  }
  // Letters that share a glyph number are both labelled with the first letter found for it.
  for (int lang = 1; lang <= 16; ++lang) {
    const auto* table = CrossTools::LetterTable(static_cast<LANGUAGE_ENUM>(lang));
    if (!table) continue;
    std::map<int, std::string> first;
    bool shared = false;
    // try_emplace keeps the letter already stored and returns false for a repeat: with a as 1 and
    // then b as 1, first[1] stays a and shared turns true. The |= does not short-circuit, so
    // letters after the first repeat still get into the map; with || they would be missing from
    // the comparison below.
    for (const auto& [letter, n] : *table) shared |= !first.try_emplace(n, letter).second;
    if (!shared) continue;
    SCOPED_TRACE(GameConst::LanguageName(static_cast<LANGUAGE_ENUM>(lang)));
    view.lbLanguage->set_text(GameConst::LanguageName(static_cast<LANGUAGE_ENUM>(lang)));
    view.OnClickShowLetter();
    for (const std::string& cell : Cells(view)) {
      const int n = std::stoi(cell.substr(0, cell.find(':')));
      EXPECT_EQ(cell.substr(cell.find(':') + 1, cell.find('|') - cell.find(':') - 1), first[n]);
    }
  }

  // The list stands on a theme with pictures: a redraw of any other theme or language would show.
  Choose(view, "blue");
  view.lbLanguage->set_text("en");
  view.OnClickShowLetter();
  const std::vector<std::string> before = Cells(view);
  ASSERT_FALSE(before.empty());
  // rfind with position 0 is a starts-with test. It makes sure the pictures are really there
  // before this list is used as the yardstick.
  ASSERT_EQ(before.front().substr(before.front().find('|') + 1).rfind("blue_en_", 0), 0u) << before.front();
  // Changes the label but not the object's name, so Choose still finds the toggle as green while
  // the view reads pink.
  view.gameObject().Find("ContentBg/Colours/green/Label")->GetComponent<engine::Text>()->set_text("pink");
  Choose(view, "green");
  // Colour and language change before the same click, so the language staying en shows that the
  // colour is checked first.
  view.lbLanguage->set_text("de");
  view.OnClickShowLetter();
  EXPECT_EQ(Cells(view), before) << "an unknown colour changes nothing";
  EXPECT_EQ(view.m_Color, "pink") << "the chosen label is taken before it is checked";
  EXPECT_EQ(view.m_Language, LANGUAGE_ENUM::en) << "nor is the language read";
  EXPECT_EQ(view.lbShowLetter->text, "展示:en");
  // A known colour again, so that the click gets past the colour check and the language is what
  // stops it.
  Choose(view, "blue");
  view.lbLanguage->set_text("klingon");
  view.OnClickShowLetter();
  EXPECT_EQ(Cells(view), before) << "nor does a language without a glyph table";
}

TEST_F(DebugViewsTest, TheTutorialWindowStartsDormantAndForcesScriptsThroughTheGuideManager) {
  engine::PlayerPrefs::SetString("GuideDebug", "");
  engine::GameObject& host = engine::GameObject::Create("GuideDebugHost");
  // The window reads its save when it is added, so the stored text has to be set before
  // AddComponent.
  GuideDebug& empty = host.AddComponent<GuideDebug>();
  EXPECT_FALSE(empty.enabled()) << "switched off when created";
  ASSERT_NE(empty.cacheData, nullptr);
  EXPECT_EQ(empty.cacheData->guideName, "");
  EXPECT_EQ(empty.cacheData->guideLevel, "");
  // 568 is half of the 1136 screen height set in SetUp.
  EXPECT_EQ(empty.layoutRectPosition, (engine::Rect{0, 568, 0, 0}));

  engine::PlayerPrefs::SetString("GuideDebug", R"({"guideName":"Guide_1_004","guideLevel":"3"})");
  engine::GameObject& host2 = engine::GameObject::Create("GuideDebugHost2");
  GuideDebug& debug = host2.AddComponent<GuideDebug>();
  EXPECT_EQ(debug.cacheData->guideName, "Guide_1_004");
  EXPECT_EQ(debug.cacheData->guideLevel, "3");

  GuideManager& guides = GuideManager::Instance();
  struct Case {
    std::function<void()> run;
    GuideStartType type;
  } cases[] = {
      {[&] { debug.OpenGuideByPopLevelEnter("3", "Guide_A"); }, GuideStartType::WindowPop},
      {[&] { debug.OpenGuideByBackToMainView("Guide_B"); }, GuideStartType::BackHomeScene},
      {[&] { debug.OpenGuideByName("Guide_C", GuideStartType::StartTask); }, GuideStartType::StartTask},
  };
  for (const Case& c : cases) {
    c.run();
    EXPECT_EQ(guides.mSetCmdType, static_cast<int>(c.type));
  }
  EXPECT_EQ(guides.mSetCmdName, "Guide_C");
  int ends = 0;
  // Registered after the three cases, so the count of 1 belongs to the story call alone.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::END_STORY, Orv::EventListener::Forever([&](int, const engine::EventData&) { ++ends; }, "GuideDebugTest"));
  debug.cacheData->guideName = "Guide_D";
  debug.OpenGuideByStory(debug.cacheData->guideName);
  EXPECT_EQ(guides.mSetCmdName, "Guide_D");
  EXPECT_EQ(guides.mSetCmdType, static_cast<int>(GuideStartType::StoryPlayEnd));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("GuideDebug"), R"({"guideName":"Guide_D","guideLevel":"3"})")
      << "each forcing saves the window's fields";

  Step();
  for (const auto& l : engine::ImmediateGui::Labels()) EXPECT_NE(l.text, "脚本") << "no window while dormant";
  debug.EnableDebug(true);
  debug.showContext = true;
  Step();
  bool drawn = false;
  for (const auto& l : engine::ImmediateGui::Labels()) drawn |= l.text == "脚本";
  EXPECT_TRUE(drawn) << "a build that switches it on gets the window";
}

TEST_F(DebugViewsTest, TheTestModelSavesItsListOnlyWhenAsked) {
  TestModel model;
  model.InitModel();
  EXPECT_EQ(model.GetTestVOById(0), nullptr) << "an empty list has no record";
  TestVO vo;
  vo.id = 7;
  vo.name = "seven";
  model.AddTestVO(&vo);
  // A null entry must neither hide record 7 nor spoil the save made further down.
  model.AddTestVO(nullptr);
  ASSERT_NE(model.GetTestVOById(7), nullptr);
  EXPECT_EQ(model.GetTestVOById(7)->name, "seven");
  // InitModel reads the stored list, so a fresh model shows what was saved, not what the first one
  // holds in memory.
  TestModel unsaved;
  unsaved.InitModel();
  EXPECT_EQ(unsaved.GetTestVOById(7), nullptr) << "adding does not save";
  model.SaveTestList();
  TestModel saved;
  saved.InitModel();
  ASSERT_NE(saved.GetTestVOById(7), nullptr);
  EXPECT_TRUE(saved.GetTestVOById(7)->isOk);
  // Overwrites the good list in the store. Record 7 missing afterwards therefore comes from the
  // unreadable text and not from an absent save.
  engine::PlayerPrefs::SetString("TEST_INFO", "{broken");
  TestModel broken;
  broken.InitModel();
  EXPECT_EQ(broken.GetTestVOById(7), nullptr) << "a save that does not read gives an empty list";
}

// A slot object "Slotshop" with looks shop_0_0 (old, animated), shop_1_1 (skin 1 animated), shop_1
// (its still look) and shop_2_2 without a still look; the over clip lasts 0.5 s, the build clip 0.8 s.
class TestSlotShowTest : public CoreTest {
 protected:
  // The templates hang under an object of their own, so the slot starts without children and
  // whatever Shown lists later was put there by the slot.
  void SetUp() override {
    CoreTest::SetUp();
    templates_ = &engine::GameObject::Create("Templates");
    slot_ = &engine::GameObject::Create("Slotshop").AddComponent<TestSlotShow>();
    slot_->slotAction = {Look("shop_0_0", TestSlotShow::overAnim, 0.5f), Look("shop_1_1", TestSlotShow::buildAnim, 0.8f),
                         Look("shop_2_2", TestSlotShow::buildAnim, 0.8f)};
    slot_->slotStatic = {Look("shop_1", "", 0)};
    slot_->buildEffect = Look("build_fx", "", 0);
    slot_->overEffect = Look("over_fx", "", 0);
  }
  // An empty clip name makes a look without an Animation, and the length is then ignored. Clips
  // are registered by name, so looks sharing a clip name need the same length; both build looks
  // use 0.8.
  engine::Handle<engine::GameObject> Look(const std::string& name, const std::string& clip, float length) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetParent(&templates_->transform(), false);
    if (!clip.empty()) {
      // Copies load their clips by name when they wake, as they would from the pack.
      auto c = std::make_shared<engine::AnimationClip>();
      c->name = clip;
      c->length = length;
      engine::AnimationClip::Register(c);
      go.AddComponent<engine::Animation>().clips = {clip};
    }
    return engine::Handle<engine::GameObject>(&go);
  }
  // Names come in child order, which the tests rely on: the look is first, the effect after it.
  // The tests search within a name rather than compare it whole, as a copy's name may hold more
  // than its template's.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    engine::Transform& t = slot_->gameObject().transform();
    for (size_t i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i)->gameObject().name());
    return out;
  }
  engine::GameObject* templates_ = nullptr;
  TestSlotShow* slot_ = nullptr;
};

TEST_F(TestSlotShowTest, ASkinChangePlaysTheOldLooksExitThenTheNewLooksBuildByTheirClipLengths) {
  EXPECT_EQ(slot_->themePreName, "shop_");
  // -2 stands for not called yet; the callback passes a skin number, 1 here.
  int doneWith = -2;
  slot_->UnDoLockSlot([&](int k) { doneWith = k; });
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_NE(Shown()[0].find("shop_0_0"), std::string::npos);
  EXPECT_NE(Shown()[1].find("over_fx"), std::string::npos);
  // This reaches 0.4 s, still inside the 0.5 s exit clip; the two steps after it reach 0.6 s.
  Step(4, 0.1f);
  EXPECT_EQ(doneWith, -2) << "the over clip lasts 0.5 s";
  Step(2, 0.1f);
  ASSERT_FALSE(Shown().empty());
  EXPECT_NE(Shown()[0].find("shop_1_1"), std::string::npos) << "then skin 1 builds";
  // Brings the clock to 1.5 s, which is enough even if the build began as late as 0.6 s: 0.6 + 0.8
  // = 1.4.
  Step(9, 0.1f);
  EXPECT_EQ(doneWith, 1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].find("shop_1"), std::string::npos);
  EXPECT_EQ(slot_->state, SlotState::New);

  int again = 0;
  slot_->ChangeSlot(1, [&] { ++again; });
  EXPECT_EQ(again, 1) << "the skin already shown completes at once";
  slot_->ChangeSlot(2, [&] { ++again; });
  Step(9, 0.1f);
  EXPECT_EQ(again, 2);
  ASSERT_EQ(Shown().size(), 2u) << "without a still look the animated look stays";
  EXPECT_NE(Shown()[0].find("shop_2_2"), std::string::npos);

  // Removes shop_0_0, the look whose exit clip would play first. The 2 s waited below outlast exit
  // and build together, 1.3 s, so a late callback would be counted.
  slot_->slotAction.erase(slot_->slotAction.begin());
  int never = 0;
  slot_->ChangeOldSlot(1, [&](int) { ++never; });
  Step(20, 0.1f);
  EXPECT_EQ(never, 0) << "without the old look nothing happens";
  slot_->PlayAnim(nullptr, SlotChangeEffect::Build, [&] { ++never; });
  EXPECT_EQ(never, 0);
  // templates_ has no Animation itself; its child looks do, so the search has to include children.
  // No frame is stepped afterwards, so the waiting callback cannot add to the count that the plain
  // object brings to 1.
  slot_->PlayAnim(templates_, SlotChangeEffect::Build, [&] { ++never; });
  EXPECT_EQ(never, 0) << "a target with animations calls back on the tween clock, not at once";
  engine::GameObject& still = engine::GameObject::Create("plain");
  slot_->PlayAnim(&still, SlotChangeEffect::Build, [&] { ++never; });
  EXPECT_EQ(never, 1) << "a target without animations completes at once";
}

// Without the editor's story file the check reads nothing, and its button stays hidden.
TEST_F(DebugViewsTest, TheStoryButtonHidesAndStaysHiddenWithoutATestStory) {
  ResMgr::Instance().Init();
  engine::GameObject& button = engine::GameObject::Create("StoryTest");
  TestStoryBtn& btn = button.AddComponent<TestStoryBtn>();
  btn.OnClickTestBtn();
  Step(3);
  EXPECT_FALSE(button.activeSelf());
  // A fresh object, since the first is already hidden and would pass without the click doing
  // anything. No step follows: the click itself has to hide it.
  engine::GameObject& ai = engine::GameObject::Create("AiTest");
  ai.AddComponent<TestStoryBtn>().OnClickTestChaAI();
  EXPECT_FALSE(ai.activeSelf());
}

}  // namespace
}  // namespace yelvo::test
