#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "challenge/ChallengeGoHomeAlert.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/UserDefault.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "home/GameHelpViewLogic.h"
#include "level/GameStageSettingViewLogic.h"
#include "level/LevelScreenTest.h"
#include "platform/PermissionViews.h"
#include "player/LocalizedLang.h"
#include "support/SpritePixels.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class GameStageSettingViewTest : public LevelScreenTest {
 protected:
  template <class T>
  static T* Open() {
    for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* s = dynamic_cast<T*>(v.Get())) return s;
    return nullptr;
  }
  GameStageSettingViewLogic* OpenSettings() {
    view->OpenStageSetting();
    Step(50);
    return Open<GameStageSettingViewLogic>();
  }
  static bool IconOn(engine::Button& b) { return b.transform().Find("icon")->gameObject().activeSelf(); }
};

// Home from a main-line level: the level is reported closed, the pop-up answers false then true, the
// town comes back behind the logo with the home pop-ups queued, and the level closes 0.7 s after the
// pop-up's exit.
TEST_F(GameStageSettingViewTest, HomeLeavesAMainLineLevelInOrder) {
  StartLevel("cat");
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
  engine::PlayerPrefs::SetInt("SuccessView_TapNext", 3);
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  Listen({static_cast<int>(Ev::BAN_OPERTION), static_cast<int>(Ev::PlayUIExitAnim), static_cast<int>(Ev::CLOSE_GAME),
          static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW), static_cast<int>(UserEventType::POLYGONTOUCH_IGNORE_CLICK),
          static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END), static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW)});
  engine::Handle<engine::GameObject> screen(&view->gameObject());
  s->OnClickBackHome();
  EXPECT_TRUE(view->isClickBackHome);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SuccessView_TapNext", -1), 0);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(FunctionNext"),
            (std::vector<std::string>{"AnalyticInit.OnEvent(FunctionNext,{\"home\":1,\"NextTime\":3})"}));
  const auto heard = [this](const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); };
  int frames = 0;
  while (!heard("58:") && frames < 150) Step(), ++frames;
  ASSERT_TRUE(heard("58:"));
  int toClose = 0;
  while (!heard("22:") && toClose < 150) Step(), ++toClose;
  EXPECT_NEAR(toClose * 0.02f, 0.7f, 0.05f) << "the level closes 0.7 s after the pop-up's exit";
  Step(150);
  // The logo takes town taps away at once; the pop-up's exit brings the level's exit animation, wheel
  // input back, the pop-up queue's turn, and 0.7 s later the close; the covered town follows the logo.
  EXPECT_EQ(events, (std::vector<std::string>{"1059:True", "58:", "23:False", "1064:", "22:",
                                              "1063:System.Collections.Generic.List", "1059:False", "1038:1"}));
  EXPECT_FALSE(screen.Get()) << "the level screen closed";
}

// The pop-up closes by the round cross in its panel's top corner and by the back key (Escape on the
// desktop) alike: the answer is "closed", the wheel takes swipes again and the level goes on.
TEST_F(GameStageSettingViewTest, TheCornerCrossAndTheBackKeyCloseThePopUpAndGiveTheWheelBack) {
  const std::pair<const char*, std::function<void(GameStageSettingViewLogic&)>> ways[] = {
      {"the cross", [](GameStageSettingViewLogic& s) { s.CloseBtn->onClick.Invoke(); }},
      {"the back key", [](GameStageSettingViewLogic&) { Orv::ViewManager::Instance().OnBackPressed(); }},
  };
  StartLevel("cat");
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    GameStageSettingViewLogic* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(view->DisableDraw) << "the wheel rests while the pop-up is open";
    const engine::Image* cross = s->CloseBtn->GetComponent<engine::Image>();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->sprite.name(), "ui_common_close");
    EXPECT_EQ(cross->color, engine::Color::white());
    const engine::RectTransform* button = s->CloseBtn->gameObject().rectTransform();
    const engine::RectTransform* panel = s->ContentBg->gameObject().rectTransform();
    ASSERT_TRUE(button && panel);
    ASSERT_EQ(&button->parent()->gameObject(), &panel->gameObject());
    const engine::Vector2 at = button->anchoredPosition(), half = panel->sizeDelta() * 0.5f;
    EXPECT_GT(at.x, 0.0f);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LE(at.x + button->sizeDelta().x * 0.25f, half.x) << "three quarters of the cross on the panel";
    EXPECT_LE(at.y + button->sizeDelta().y * 0.25f, half.y);
    view->isClickBackHome = true;
    close(*s);
    Step(50);
    EXPECT_EQ(Open<GameStageSettingViewLogic>(), nullptr) << "closed";
    EXPECT_FALSE(view->isClickBackHome) << "answered as closed, not as home";
    EXPECT_FALSE(view->DisableDraw) << "the wheel takes swipes again";
  }
}

// The panel's background is a panel picture stretched about evenly both ways (or a picture with borders
// drawn sliced): a button picture pulled far taller than wide smears its shading across the middle.
TEST_F(GameStageSettingViewTest, ThePanelsBackgroundStretchesItsPictureEvenly) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  ExpectPictureStretchedEvenly(s->ContentBg->gameObject());
}

// The Help and Home captions stand on their tinted buttons; at the window's size they are small text, so
// each reads at a contrast of 4.5 against the button as drawn (its tint over its picture's colours).
TEST_F(GameStageSettingViewTest, TheHelpAndHomeCaptionsReadOnTheirButtons) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  const std::pair<engine::Button*, engine::Text*> captions[] = {{s->HelpBtn.Get(), s->HelpText.Get()},
                                                                {s->BackMainBtn.Get(), s->HomeText.Get()}};
  for (const auto& [button, caption] : captions) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(caption, nullptr);
    SCOPED_TRACE(caption->text);
    const auto* face = button->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    ASSERT_GT(SpriteLuminance(face->sprite.name()), 0.0f) << "the button's picture is found";
    EXPECT_GE(ContrastRatio(caption->color, TintedGround(face->sprite.name(), face->color)), 4.5f);
  }
}

// One switch, one name: each switch here is called what the home settings call it, on one line of its
// button.
TEST_F(GameStageSettingViewTest, TheSwitchesAreNamedAsOnTheHomeSettings) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  const std::pair<engine::Button*, const char*> switches[] = {
      {s->MusicBtn.Get(), "Music_Setting"}, {s->AudioBtn.Get(), "Sound_Setting"}, {s->NoticeBtn.Get(), "Notification_Setting"}};
  for (const auto& [button, key] : switches) {
    SCOPED_TRACE(key);
    ASSERT_NE(button, nullptr);
    const engine::Transform* label = button->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    engine::Text* text = label->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, LocalizedLang::GetUIValueByKey(key));
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_LE(text->preferredWidth(), text->rectTransform()->rect().width);
  }
}

// The switches' names read as one column: each name's ink starts at the same distance from its pill's
// left end, whatever its length, and ends before the pill's switch.
TEST_F(GameStageSettingViewTest, TheSwitchesNamesStartInOneColumnLeftOfTheirSwitches) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  std::vector<float> starts;
  for (engine::Button* button : {s->MusicBtn.Get(), s->AudioBtn.Get(), s->NoticeBtn.Get()}) {
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->gameObject().name());
    const engine::Transform* label = button->transform().Find("Label");
    const engine::Transform* knob = button->transform().Find("icon");
    ASSERT_TRUE(label && knob);
    engine::Text* text = label->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    engine::Vector3 box[4], pill[4], sw[4];
    text->rectTransform()->GetWorldCorners(box);
    button->gameObject().rectTransform()->GetWorldCorners(pill);
    knob->gameObject().rectTransform()->GetWorldCorners(sw);
    const float scale = (box[2].x - box[0].x) / text->rectTransform()->rect().width;
    const float ink = text->preferredWidth() * scale, room = box[2].x - box[0].x;
    const int column = static_cast<int>(text->alignment) % 3;  // left, centre, right
    const float left = box[0].x + (column == 0 ? 0 : column == 1 ? (room - ink) / 2 : room - ink);
    starts.push_back((left - pill[0].x) / scale);  // in the panel's units
    EXPECT_LT(left + ink, sw[0].x) << "the name runs into its switch";
  }
  for (float start : starts) EXPECT_NEAR(start, starts.front(), 0.5f) << "the names start in one column";
}

// The panel is as tall as its rows: under the Help and Home buttons it keeps a margin, not an empty band
// a switch row tall or more.
TEST_F(GameStageSettingViewTest, ThePanelEndsAMarginBelowItsLowestButtons) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->ContentBg.Get() && s->MusicBtn.Get());
  engine::Vector3 panel[4], row[4];
  s->ContentBg->gameObject().rectTransform()->GetWorldCorners(panel);
  s->MusicBtn->gameObject().rectTransform()->GetWorldCorners(row);
  const float rowHeight = row[1].y - row[0].y;
  for (engine::Button* button : {s->HelpBtn.Get(), s->BackMainBtn.Get()}) {
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->gameObject().name());
    engine::Vector3 box[4];
    button->gameObject().rectTransform()->GetWorldCorners(box);
    const float below = box[0].y - panel[0].y;
    EXPECT_GT(below, 0.0f) << "the button stands on the panel";
    EXPECT_LT(below, rowHeight) << "an empty band under the buttons";
  }
}

TEST_F(GameStageSettingViewTest, HomeDoesNothingOnAHolidayLineAndHandsAChallengeToItsDialog) {
  StartLevel("cat");
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::Halloween;
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  s->OnClickBackHome();
  Step(30);
  EXPECT_EQ(Orv::ViewManager::Instance().GetViewLogicList().back().Get(), s) << "still open";
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::Challenge;
  s->OnClickBackHome();
  EXPECT_FALSE(view->isClickBackHome);
  Step(5);
  EXPECT_NE(dynamic_cast<ChallengeGoHomeAlert*>(Orv::ViewManager::Instance().GetViewLogicList().back().Get()), nullptr)
      << "the challenge's own question opens";
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_level_end").empty());
  GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
}

TEST_F(GameStageSettingViewTest, TheMusicSwitchFlipsBackAndNoticesNeedThePlatformsPermission) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  const bool music = Orv::UserDefault::Instance().IsMusicOn();
  EXPECT_EQ(IconOn(*s->MusicBtn), music);
  s->OnClickMusic();
  EXPECT_EQ(Orv::UserDefault::Instance().IsMusicOn(), !music);
  EXPECT_EQ(IconOn(*s->MusicBtn), !music);
  s->OnClickMusic();
  EXPECT_EQ(IconOn(*s->MusicBtn), music);
  const bool notice = Orv::UserDefault::Instance().IsNoticeOn();
  s->OnClickNotice();
  Step(2);
  EXPECT_EQ(Orv::UserDefault::Instance().IsNoticeOn(), notice);
  EXPECT_NE(Open<PushNoticeViewLogic>(), nullptr) << "the permission pop-up asks instead";
}

TEST_F(GameStageSettingViewTest, HelpOpensTheWordGamesHelpOverTheSettings) {
  StartLevel("cat");
  GameStageSettingViewLogic* s = OpenSettings();
  ASSERT_NE(s, nullptr);
  s->OnClickHelp();
  Step(2);
  EXPECT_NE(Open<GameHelpViewLogic>(), nullptr);
  EXPECT_NE(Open<GameStageSettingViewLogic>(), nullptr) << "the settings stay open beneath";
}

}  // namespace
}  // namespace yelvo::test
