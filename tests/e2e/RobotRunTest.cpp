// The level robot from the command line: refused outside the debug tools' pack modes, bad windows
// refused, and a window played headless to its end with the report in the fresh home.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

namespace {

struct Result {
  int status = -1;
  std::string output;
  std::string report;  // files/AutoPassLevel/stage.txt, empty when absent
};

Result RunYelvo(const std::string& args) {
  const testsupport::FreshHome home("robot-e2e");
  Result r;
  r.status = home.Run(args, &r.output);
  std::ifstream in(home.path() / "files/AutoPassLevel/stage.txt");
  std::stringstream s;
  s << in.rdbuf();
  r.report = s.str();
  return r;
}

TEST(RobotRun, IsRefusedInReleaseWithAClearMessage) {
  for (const char* args : {"--headless --robot 2 3", "--headless --pack-mode release --robot 2 3"}) {
    SCOPED_TRACE(args);
    const Result r = RunYelvo(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--robot needs the debug tools"), std::string::npos) << r.output;
  }
}

TEST(RobotRun, RefusesAWindowThatIsNoWindow) {
  for (const char* args : {"--robot 4 3", "--robot 0 3", "--robot two 3", "--robot 2", "--pack-mode fast"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunYelvo(std::string("--headless ") + args).status, 2);
  }
}

TEST(RobotRun, PlaysTheWindowToItsLastLevelAndStops) {
  const Result r = RunYelvo("--headless --pack-mode debug --robot 2 4");
  EXPECT_NE(r.output.find("yelvo: robot levels 2..4: 3 checked"), std::string::npos) << r.output;
  EXPECT_EQ(r.status, r.report.empty() ? 0 : 1) << "the status says whether a level had a finding";
  EXPECT_EQ(r.report.find("ErrorLevelID:1\n"), std::string::npos);
  EXPECT_EQ(r.report.find("ErrorLevelID:5\n"), std::string::npos) << "level 5 is outside the window";
}

}  // namespace
