// The whole game against the stand-in server as scripts/run starts it (the same seed files): a home in
// the first levels logs in and shows the home icon of every event the server lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/StoreRunTestFixture.h"
#include "home/MainUIButtonType.h"

namespace yelvo::test {
namespace {

class EventSeedsRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }
};

TEST_F(EventSeedsRunTest, AHomeInTheFirstLevelsShowsTheIconOfEveryServerEvent) {
  ASSERT_GE(RunScriptSeedArgs().size(), 10u);
  MainUIViewLogic* home = ToTaskLineHomeAtStageSix();
  ASSERT_NE(home, nullptr);
  Frames(120);
  CloseQueuedViews({}, 12);
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);

  using B = MainUIButtonType;
  struct Case {
    B icon;
    const char* event;
  } cases[] = {{B::TakeawayIconUIView_Left, "pizza delivery"}, {B::WeekendGoLevelIcon_Left, "weekend event"},
               {B::SlotMachineIcon_Left, "slot machine"},     {B::RichmanIconUIView_Left, "dice board"},
               {B::WheelPosition_Left, "lucky wheel"}};
  home->CheckRightTopPopShow(true);
  Frames(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    const auto it = home->systemButtonMap.find(c.icon);
    engine::GameObject* icon = it == home->systemButtonMap.end() ? nullptr : it->second.Get();
    EXPECT_TRUE(icon && icon->activeInHierarchy()) << "no home icon";
  }
}

}  // namespace
}  // namespace yelvo::test
