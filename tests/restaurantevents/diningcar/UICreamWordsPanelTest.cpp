// The level's dining-car letter panel on its layout: each count beside its own letter (the owned letters of
// slot i under the picture of slot i), the texts, the level's input banned while it is open, and the
// layout's pictures kept for a language without letters or a letter without a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "home/HomeTest.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "support/EngineTest.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class UICreamWordsPanelTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    StaticDataManager::GetInstance().IcecreamDataList.list.clear();  // letters come from the period only
    Orv::EventManager::Instance().AddEventListener(
        static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION),
        Orv::EventListener::Forever([this](int, const engine::EventData& d) { bans.push_back(d.AsBool()); }, "panel-test"));
  }
  void TearDown() override {
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
    HomeTest::TearDown();
  }
  static DiningCarModel& Model() { return *ObjectManager::GetInstance().diningCarModel; }
  // A running local period whose letters are the English vowels.
  static void Period(const std::string& wordLetter = "en,1|5|9|15|21") {
    DiningCarModel& m = Model();
    m.InitData();
    m.activityDataVo = ActivityDataVO();  // a period of its own, not merged into an earlier one
    ActivityVO vo;
    vo.id = "7";
    vo.activityId = "1015";
    vo.beginTime = kNowSeconds - 10;
    vo.endTime = kNowSeconds + 1000;
    vo.showTime = kNowSeconds + 2000;
    vo.countdown = 1;
    vo.show = 1;
    vo.parameters = std::make_shared<const Json>(Json{{"WordLetter", wordLetter}});
    m.InitNewActivityData(vo);
  }
  UICreamWordsPanelLogic* Open() {
    Orv::ViewManager::Instance().ShowView<UICreamWordsPanelLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
    Step(60);  // past the enter tweens
    return Find<UICreamWordsPanelLogic>();
  }
  static std::vector<std::string> Labels(UICreamWordsPanelLogic& p) {
    std::vector<std::string> out;
    for (const auto& h : p.TextList) out.push_back(h.Get() ? h->text : "<none>");
    return out;
  }
  static std::vector<std::string> Pictures(UICreamWordsPanelLogic& p) {
    std::vector<std::string> out;
    for (const auto& h : p.ImageList) out.push_back(h.Get() ? h->sprite.name() : "<none>");
    return out;
  }
  std::vector<bool> bans;
};

const std::vector<std::string> kVowels = {"ui_dining_car_letter_1_en", "ui_dining_car_letter_5_en", "ui_dining_car_letter_9_en",
                                          "ui_dining_car_letter_15_en", "ui_dining_car_letter_21_en"};

TEST_F(UICreamWordsPanelTest, EachCountSitsBesideItsOwnLetterAndTheLevelIgnoresInputWhileOpen) {
  Period();
  // Owned A 4, E none, I 1, O none, U 7 (added out of slot order, as a level finds them).
  Model().AddOwnDataByIdx(4, 7);
  Model().AddOwnDataByIdx(0, 4);
  Model().AddOwnDataByIdx(2, 1);
  UICreamWordsPanelLogic* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject().transform().parent(), &Orv::ViewManager::Instance().pop->transform());
  EXPECT_EQ(bans, std::vector<bool>{true});
  EXPECT_EQ(Labels(*panel), (std::vector<std::string>{"4", "0", "1", "0", "7"}));
  EXPECT_EQ(Pictures(*panel), kVowels);
  // The layout puts label i under picture i, so the count read beside a letter is that letter's.
  ASSERT_EQ(panel->TextList.size(), 5u);
  ASSERT_EQ(panel->ImageList.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const engine::Vector3 letter = panel->ImageList[i]->transform().position();
    const engine::Vector3 count = panel->TextList[i]->transform().position();
    EXPECT_NEAR(count.x, letter.x, 1e-3f);
    EXPECT_LT(count.y, letter.y);
    if (i > 0) {
      EXPECT_GT(letter.x, panel->ImageList[i - 1]->transform().position().x) << "left to right in slot order";
    }
  }
  EXPECT_EQ(panel->TitleText->text, LocalizedLang::GetUIValueByKey("collection_box"));
  EXPECT_EQ(panel->ContentText->text, LocalizedLang::GetUIValueByKey("collection_tips"));
  EXPECT_FALSE(panel->TitleText->text.empty());
  EXPECT_FALSE(panel->ContentText->text.empty());
  EXPECT_EQ(Model().GetOwnDataByIdx(0), 4) << "reading changes nothing";

  engine::Handle<UICreamWordsPanelLogic> handle = panel;
  panel->CloseBtn->onClick.Invoke();
  EXPECT_EQ(bans, (std::vector<bool>{true, false}));
  Step(60);
  EXPECT_EQ(handle.Get(), nullptr) << "closed after its exit tween";
}

TEST_F(UICreamWordsPanelTest, TheLayoutsPicturesStayWithoutLettersAndEveryCountReadsZero) {
  struct Case {
    const char* name;
    std::string wordLetter;
    LANGUAGE_ENUM lang;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {"no letters for the language", "en,1|5|9|15|21", LANGUAGE_ENUM::it, kVowels},
      // German letters whose pictures the pack holds, then a glyph the pack has no picture for.
      {"another language's pictures", "de,1|5|9|15|21", LANGUAGE_ENUM::de,
       {"ui_dining_car_letter_1_de", "ui_dining_car_letter_5_de", "ui_dining_car_letter_9_de", "ui_dining_car_letter_15_de",
        "ui_dining_car_letter_21_de"}},
      {"a letter without a picture", "en,1|5|99|15|21", LANGUAGE_ENUM::en, kVowels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Period(c.wordLetter);
    GameConst::GAME_LANGUAGE = c.lang;
    UICreamWordsPanelLogic* panel = nullptr;
    {
      ExpectErrors quiet;  // the missing picture is reported
      panel = Open();
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Labels(*panel), std::vector<std::string>(5, "0"));
    EXPECT_EQ(Pictures(*panel), c.pictures);
    panel->OnClickCloseBtn();
    Step(60);
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  }
}

// The pack's first period: each language it names collects that language's vowels, slot by slot, and the
// panel finds a picture of each (a missing one would leave the layout's English letter).
TEST_F(UICreamWordsPanelTest, ThePacksFirstPeriodGivesEachOfItsLanguagesItsVowelsWithTheirPictures) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
  }
  CrossTools::InitLetterNumberTap();
  const auto& rows = StaticDataManager::GetInstance().IcecreamDataList.list;
  ASSERT_FALSE(rows.empty());
  const std::string wordLetter = rows[0].WordLetter;
  const std::pair<LANGUAGE_ENUM, const char*> languages[] = {
      {LANGUAGE_ENUM::en, "en"}, {LANGUAGE_ENUM::de, "de"}, {LANGUAGE_ENUM::fr, "fr"}};
  for (const auto& [lang, code] : languages) {
    SCOPED_TRACE(code);
    Period(wordLetter);
    GameConst::GAME_LANGUAGE = lang;
    EXPECT_EQ(Model().GetWordLetterKeyList(), (std::vector<std::string>{"a", "e", "i", "o", "u"}));
    const std::vector<std::string> names = Model().GetWordLetterIconNameList();
    ASSERT_EQ(names.size(), 5u);
    for (const std::string& n : names) EXPECT_TRUE(n.ends_with(std::string("_") + code)) << n;
    UICreamWordsPanelLogic* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Pictures(*panel), names);
    panel->OnClickCloseBtn();
    Step(60);
    GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  }
}

}  // namespace
}  // namespace yelvo::test
