// The whole game against the stand-in server as scripts/run starts it (the same seed files): a home in
// the first levels logs in and shows the home icon of every event the server lists.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e/StoreRunTestFixture.h"
#include "engine/store/Files.h"
#include "home/MainUIButtonType.h"

namespace yelvo::test {
namespace {

// The seed files scripts/run gives the server, as absolute paths.
std::vector<std::string> RunScriptSeeds() {
  std::string script;
  EXPECT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/scripts/run", script));
  std::vector<std::string> out;
  const std::regex seed("--activities\\s+(\\S+)");
  for (std::sregex_iterator it(script.begin(), script.end(), seed), end; it != end; ++it)
    out.push_back(std::string(YELVO_SOURCE_DIR "/") + (*it)[1].str());
  return out;
}

class EventSeedsRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    std::vector<std::string> args;
    for (const std::string& file : RunScriptSeeds()) args.insert(args.end(), {"--activities", file});
    return args;
  }
};

TEST_F(EventSeedsRunTest, AHomeInTheFirstLevelsShowsTheIconOfEveryServerEvent) {
  ASSERT_GE(RunScriptSeeds().size(), 5u);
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
