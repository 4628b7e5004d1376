/*
 * Sends one message through each of eight LogHelper write calls with the debug flag off and then
 * on, and checks which ones reach the engine's log, at what level, and what stays in the helper's
 * cache. The fixture listens to engine::Debug and gathers text and type in lines, which the tests
 * compare. The last test checks how CreateLogFile resets the log folder.
 */
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/Display.h"
#include "core/LogHelper.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace {
using Orv::LogHelper;

class LogHelperTest : public yelvo::test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    listener_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      lines.push_back({m, t});
    });
    engine::Debug::SetConsoleEcho(false);
  }
  void TearDown() override {
    // The listener captures this, so it has to be removed before the fixture goes away. The echo
    // is a static setting and is turned back on for later tests.
    engine::Debug::RemoveListener(listener_);
    engine::Debug::SetConsoleEcho(true);
    CoreTest::TearDown();
  }
  static void WriteEveryKind() {
    LogHelper::Log("info");
    LogHelper::LogWarning("warn");
    LogHelper::LogError("error");
    LogHelper::LogFormat("f{0}", {1});
    LogHelper::LogWarningFormat("w{0}{1}", {2, "x"});
    LogHelper::LogErrorFormat("e{0:D2}", {3});
    LogHelper::LogToCache("a");
    LogHelper::LogToCahceFormat("b{0}", {1});
  }
  struct Line {
    std::string text;
    engine::LogType type;
  };
  std::vector<Line> lines;
  uint64_t listener_ = 0;
};

TEST_F(LogHelperTest, SilentWhileTheDebugFlagIsOff) {
  EXPECT_FALSE(LogHelper::IslogEnable());
  WriteEveryKind();
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(LogHelper::logCache().empty());
}

TEST_F(LogHelperTest, WritesTheMessageAloneAtItsLevelWhileOn) {
  Orv::Display::isDebug = true;
  WriteEveryKind();
  using T = engine::LogType;
  const std::vector<std::pair<std::string, T>> want = {
      {"info", T::Log},  {"warn", T::Warning}, {"error", T::Error}, {"f1", T::Log},
      {"w2x", T::Warning}, {"e03", T::Error},  {"a", T::Log},       {"b1", T::Log},
  };
  // Stops here on a wrong count, because the loop below indexes lines by the positions of want.
  ASSERT_EQ(lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(lines[i].text, want[i].first);
    EXPECT_EQ(lines[i].type, want[i].second);
  }
  // LogToCache ends its entry with a newline and the format variant does not; both also wrote a
  // line to the log.
  EXPECT_EQ(LogHelper::logCache(), (std::vector<std::string>{"a\n", "b1"}));
  LogHelper::LogToFile("nothing");
  EXPECT_EQ(lines.size(), want.size());
}

TEST_F(LogHelperTest, CreateLogFileLeavesOnlyAnEmptyLogFile) {
  const std::string folder = engine::Paths::PersistentDataPath() + "/TesselLog";
  // A leftover subfolder and a filled Log.txt come first, so that the checks prove both the
  // removal and the emptying.
  ASSERT_TRUE(engine::Files::CreateDirectory(folder + "/old"));
  ASSERT_TRUE(engine::Files::WriteAllText(folder + "/Log.txt", "stale"));
  ASSERT_TRUE(engine::Files::WriteAllText(folder + "/old/x.txt", "x"));
  LogHelper::CreateLogFile();  // acts even with logging off
  EXPECT_EQ(engine::Files::ListFiles(folder), (std::vector<std::string>{folder + "/Log.txt"}));
  EXPECT_EQ(engine::Files::Size(folder + "/Log.txt"), 0);
  EXPECT_TRUE(engine::Files::ListDirectories(folder).empty());
}

}  // namespace
