// The home screen, the task panel and the settings as a player sees them, on a prepared home (a new
// player just back from the first level): every label of the tab bar and the settings carries its text,
// no sign of the home screen's first form is left over the town, and the pictures are kept in
// $YELVO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <string>

#include "e2e/TownRunTestFixture.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class HomeScreensRunTest : public TownRunTestFixture {
 protected:
  // From the title's play button to the home screen with nothing in the way.
  MainUIViewLogic* ToHome() { return ToHomeFromTitle(); }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    const engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }
};

TEST_F(HomeScreensRunTest, TheHomeTheTaskPanelAndTheSettingsShowEveryLabel) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr) << "the home screen after the title";
  EXPECT_EQ(home->gameObject().FindDeep("Sign"), nullptr) << "no sign over the town";
  Snapshot("home.png");

  home->showTaskView();
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  Frames(90);  // the entry animation
  TaskViewLogic* panel = OpenView<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  Snapshot("task_panel.png");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(TaskViewLogic::kTabNames[i]);
    engine::Transform* tab = panel->downBar->transform().Find(TaskViewLogic::kTabNames[i]);
    ASSERT_NE(tab, nullptr);
    const std::string label = LocalizedLang::GetUIValueByKey(TaskViewLogic::kTabKeys[i]);
    EXPECT_NE(label, TaskViewLogic::kTabKeys[i]);
    EXPECT_EQ(TextAt(&tab->gameObject(), TaskViewLogic::kTabLabels[i]), label);
    EXPECT_EQ(TextAt(&tab->gameObject(), "normal"), label);
  }
  panel->onClickCloseView();
  FramesUntil([] { return OpenView<TaskViewLogic>() == nullptr; }, 60 * 5);
  Frames(30);

  TopUIViewLogic* top = OpenView<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  top->DoSetting();
  FramesUntil([] { return OpenView<GameSettingNewViewLogic>() != nullptr; }, 60 * 5);
  Frames(60);
  GameSettingNewViewLogic* settings = OpenView<GameSettingNewViewLogic>();
  ASSERT_NE(settings, nullptr);
  Snapshot("settings.png");
  struct Case {
    const char* path;
    const char* key;
  } cases[] = {{"ContentBg/Title", "Settings"},
               {"ContentBg/MailBtn/Label", "Mail_Setting"},
               {"ContentBg/LanguageBtn/Label", "Language_Setting"},
               {"ContentBg/NoticeBtn/Label", "Notification_Setting"},
               {"ContentBg/AboutBtn/Label", "About_Setting_Title"},
               {"ContentBg/MusicCaption", "Music_Setting"},
               {"ContentBg/EffectCaption", "Sound_Setting"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string label = LocalizedLang::GetUIValueByKey(c.key);
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(TextAt(&settings->gameObject(), c.path), label);
  }
  EXPECT_FALSE(TextAt(&settings->gameObject(), "ContentBg/AccountBtn/Label").empty());
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
