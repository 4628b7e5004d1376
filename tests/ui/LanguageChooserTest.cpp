/*
 * Runs the language chooser against small zip packs made on the spot. A test first calls Pack,
 * which mounts a pack and sets the global game language, and then OpenChooser, which shows the
 * view as a pop-up from that state. From there the tests read the rows, click them, and check the
 * events sent, the saved language and the open views. The last test also opens a second, plainer
 * language view whose cells the caller has to create.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "boot/PackConfigVO.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Outline.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopViewSubCell.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "ui/ChooseLanguageItemLogic.h"
#include "ui/ChooseLanguageLogic.h"
#include "ui/ChooseLanguageViewData.h"
#include "ui/ChooseLanguageViewLogic.h"
#include "ui/LangItemLogic.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;
using Strings = std::vector<std::string>;

// Holds the mounted pack and the event counts of one test. The game language is global state, so a
// test sets its own through Pack instead of relying on what an earlier one left.
class LanguageChooserTest : public UiTest {
 protected:
  // The pack is unmounted before the base fixture is torn down. A test that never called Pack has
  // no bundle, hence the check.
  void TearDown() override {
    if (bundle_) engine::Assets::Unmount(bundle_, true);
    UiTest::TearDown();
  }
  // A pack whose "PackageConfig" offers `offered` for `packLanguage`, started in it, playing `current`.
  void Pack(const std::string& packLanguage, const Strings& offered, LANGUAGE_ENUM current) {
    // Builds the inside of a JSON array. The first code gets just its quotes and later ones a
    // leading comma, so {"en","de"} becomes "en","de" and an empty offer leaves the array empty.
    std::string list;
    for (const std::string& code : offered) list += (list.empty() ? "\"" : ",\"") + code + "\"";
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the packs of one test.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("yelvo-chooser-" + std::to_string(::getpid()) + "-" + std::to_string(++packs_) + ".zip"))
                                 .string();
    engine::Bundle::Write(file, {{"PackageConfig.json", "{\"" + packLanguage + "\":{\"language\":[" + list + "]}}"}});
    // The former pack has to go first, or two packs would both hold a PackageConfig when a test
    // calls Pack in a loop.
    if (bundle_) engine::Assets::Unmount(bundle_, true);
    bundle_ = engine::Bundle::Open(file);
    engine::Assets::Mount(bundle_);
    // The path is gone from here on, so whatever is read from the pack later comes through the
    // open bundle.
    std::filesystem::remove(file);
    PackConfigVO config;
    config.Language = packLanguage;
    LanguageModel::SetDefaultLanguage(config);
    // Assigned last so that `current` stands whatever language SetDefaultLanguage picked.
    GameConst::GAME_LANGUAGE = current;
  }
  // Returns null when the view could not be shown, so callers assert on the result before using
  // it.
  Orv::ChooseLanguageViewLogic* OpenChooser() {
    auto data = std::make_shared<Orv::ChooseLanguageViewData>();
    engine::GameObject* go = vm().ShowView<Orv::ChooseLanguageViewLogic>(data, Layer::POP, true);
    return go ? go->GetComponent<Orv::ChooseLanguageViewLogic>() : nullptr;
  }
  static Strings Shown(const Orv::ChooseLanguageViewLogic& chooser) {
    Strings names;
    for (const auto& h : chooser.itemLogicList) names.push_back(h->lbLan->text);
    return names;
  }
  // Joins the texts of all marked rows. Two marked rows would give a run-together name and no
  // marked row an empty string, so comparing with one name also proves that exactly one is marked.
  // On the way it checks that the tick's visibility agrees with IsMarked.
  static std::string Marked(const Orv::ChooseLanguageViewLogic& chooser) {
    std::string marked;
    for (const auto& h : chooser.itemLogicList) {
      EXPECT_EQ(h->tick->gameObject().activeSelf(), h->IsMarked());
      if (h->IsMarked()) marked += h->lbLan->text;
    }
    return marked;
  }
  void Count(int tag) {
    // The listener keeps this pointer; a std::map does not move its entries when others are added,
    // so it stays good while further tags are counted.
    int* n = &counts_[tag];
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever([n](int, const engine::EventData&) { ++*n; }, "LanguageChooserTest.Count"));
  }
  std::map<int, int> counts_;

 private:
  std::shared_ptr<engine::Bundle> bundle_;
  int packs_ = 0;
};

TEST_F(LanguageChooserTest, ListsThePacksLanguagesInOrderAndMarksTheCurrentOne) {
  // The second case shows that rows need not follow the order in the pack: sv is offered first,
  // yet Svenska comes fifth. In the first, nl gets a row with a "no such language" text instead of
  // being dropped.
  struct Case {
    std::string pack;
    Strings offered;
    LANGUAGE_ENUM current;
    Strings shown;
    std::string marked;
  } cases[] = {
      {"en", {"en", "de", "nl"}, LANGUAGE_ENUM::en, {"English(UK)", "Deutsch", "无该语言"}, "English(UK)"},
      {"en", {"sv", "us", "idn", "en", "ja", "ru"}, LANGUAGE_ENUM::us,
       {"English(UK)", "English(US)", "日本語", "Pусский", "Svenska", "Indonesia"}, "English(US)"},
      {"de", {"fr", "de"}, LANGUAGE_ENUM::de, {"Français", "Deutsch"}, "Deutsch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack + " " + c.shown[0]);
    Pack(c.pack, c.offered, c.current);
    auto* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(Shown(*chooser), c.shown);
    EXPECT_EQ(Marked(*chooser), c.marked);
    for (const auto& h : chooser->itemLogicList) {
      EXPECT_EQ(h->gameObject().parent(), &chooser->Table->gameObject());
      EXPECT_TRUE(h->gameObject().activeSelf());
      const auto* outline = h->lbLan->GetComponent<engine::Outline>();
      // Marking changes the look as well as the tick: white text with a half-opaque outline,
      // against brown text whose outline has alpha 0.
      if (h->IsMarked()) {
        EXPECT_EQ(h->lbLan->color, engine::Color::white());
        EXPECT_FLOAT_EQ(outline->effectColor.a, 128.0f / 255);
      } else {
        EXPECT_EQ(h->lbLan->color, (engine::Color{162.0f / 255, 91.0f / 255, 65.0f / 255, 1}));
        EXPECT_FLOAT_EQ(outline->effectColor.a, 0);
      }
    }
    // The next case opens another chooser on a new pack, so this one is closed and a frame run
    // first.
    chooser->CloseView(false);
    Step(1);
  }
}

TEST_F(LanguageChooserTest, ClickingMarksAndOnlyConfirmingSwitchesOnce) {
  Pack("en", {"en", "de"}, LANGUAGE_ENUM::en);
  Count(Orv::EventManager::EVENT_SET_LOCALIZATION);
  auto* chooser = OpenChooser();
  ASSERT_NE(chooser, nullptr);
  Step(12);
  // Row 1 is Deutsch. The click moves the mark and stores the code "de", but the game language
  // must stay en until the choice is confirmed.
  chooser->itemLogicList[1]->OnClickLanItem();
  EXPECT_EQ(chooser->ChooseLanguage, "de");
  EXPECT_EQ(Marked(*chooser), "Deutsch");
  chooser->OnClickClose();
  Step(6);
  EXPECT_EQ(GameConst::GAME_LANGUAGE, LANGUAGE_ENUM::en) << "closing keeps the language";
  EXPECT_EQ(counts_[Orv::EventManager::EVENT_SET_LOCALIZATION], 0);

  // Confirming the current language still runs the switch, once however often it is pressed.
  chooser = OpenChooser();
  Step(12);
  ExpectErrors quiet;  // the switch reloads tables this fixture has not loaded
  // No frame runs between the two presses, so the second one arrives before the view has had a
  // frame to go away and must still be ignored.
  chooser->OnClickSelectLanguage();
  chooser->OnClickSelectLanguage();
  Step(6);
  // The count runs on from the first half of the test, where it was still 0, so the single event
  // belongs to the confirmation.
  EXPECT_EQ(counts_[Orv::EventManager::EVENT_SET_LOCALIZATION], 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageModel::LanguageKey_Local, ""), "en");
  EXPECT_TRUE(vm().GetViewLogicList().empty());
}

TEST_F(LanguageChooserTest, WhileOpenItHidesTheHomeScreenAndTopBarAndCountsAsAPopUp) {
  Pack("en", {"en"}, LANGUAGE_ENUM::en);
  std::vector<std::pair<int, engine::EventData>> seen;
  for (int tag : {static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST), static_cast<int>(UserEventType::MAIN_PUSH_SUB_UPDATE),
                  static_cast<int>(UserEventType::TOP_POP_SUB_LIST), static_cast<int>(UserEventType::MAIN_POP_SUB_UPDATE),
                  static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW)})
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever([&seen](int t, const engine::EventData& d) { seen.emplace_back(t, d); }, "seen"));
  auto* chooser = OpenChooser();
  // Opening sends two events, the top bar's before the home screen's. This is an ASSERT because
  // the lines below index into the list.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST));
  const TopViewSubCell top = TopViewSubCell::FromEventData(seen[0].second);
  // The top bar entry is keyed by the chooser's own game object and asks for no top bar elements,
  // which its empty list expresses.
  EXPECT_EQ(top.cKey.Get(), &chooser->gameObject());
  EXPECT_TRUE(top.uiList.empty());
  EXPECT_EQ(MainUIViewSubCell::FromEventData(seen[1].second).visibleType, MainUIInfoType::EMPTY);
  EXPECT_EQ(vm().GetOpenViewIdx(), 1);
  Step(12);
  chooser->OnClickClose();
  Step(6);
  // Two events from opening and three from closing. Of the closing ones just the last is pinned
  // down; the order of the other two is left open.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[4].first, static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
}

TEST_F(LanguageChooserTest, AnEmptyOfferOpensAnEmptyChooserAndSaysSo) {
  Pack("en", {}, LANGUAGE_ENUM::en);
  // The flag is static and would outlive the test, so it is set back to false at the end.
  Orv::Display::isDebug = true;
  ExpectErrors errors;
  auto* chooser = OpenChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->itemLogicList.empty());
  // The message says that the list of supported languages is empty. The chooser still opens, with
  // no rows, and logs this once.
  EXPECT_EQ(engine::Debug::LastError(), "UI支持语言列表为空！");
  EXPECT_EQ(errors.Count(), 1);
  Orv::Display::isDebug = false;
}

TEST_F(LanguageChooserTest, TheTextsFollowTheLanguage) {
  Pack("en", {"en"}, LANGUAGE_ENUM::en);
  {
    // The scope ends right after loading, so errors logged later in the test are not covered by
    // it.
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  LocalizedLang::InitLocalizationLang();
  auto* chooser = OpenChooser();
  EXPECT_EQ(chooser->lbTitle->text, LocalizedLang::GetUIValueByKey("ChooseLanguage_Title"));
  EXPECT_EQ(chooser->lbContent->text, LocalizedLang::GetUIValueByKey("ChooseLanguage_Tips"));
  EXPECT_EQ(chooser->lbSelect->text, LocalizedLang::GetUIValueByKey("ChooseLanguage_btnSelect"));
  // The three comparisons above would also hold if a lookup merely handed back its key, so this
  // one shows that a real text was found.
  EXPECT_NE(chooser->lbTitle->text, "ChooseLanguage_Title") << "the data pack has the text";

  engine::GameObject* go = vm().ShowView<Orv::ChooseLanguageLogic>(nullptr, Layer::POP, true);
  auto* minimal = go->GetComponent<Orv::ChooseLanguageLogic>();
  EXPECT_EQ(minimal->TitleLb->text, LocalizedLang::GetUIValueByKey(LangTypeKey::ChooseLanguage));
  // The one child is there before any cell is asked for; CreateObj then adds an active cell under
  // the same parent, and InitView fills in its text and sprite.
  EXPECT_EQ(minimal->Content->childCount(), 1u) << "it makes no cells of its own";
  Orv::LangItemLogic* cell = minimal->CreateObj();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->gameObject().activeSelf());
  EXPECT_EQ(cell->gameObject().parent(), &minimal->Content->gameObject());
  cell->InitView("Deutsch", "ui_common_tick", *minimal->resLoader);
  EXPECT_EQ(cell->Text->text, "Deutsch");
  EXPECT_EQ(cell->Main->sprite.name(), "ui_common_tick");
}

}  // namespace
}  // namespace yelvo::test
