// The editor's event ids: consecutive from 1000000 and clear of every id the game's own events use,
// read from their declarations so that a new game event that reached the range would be caught.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "debug/editor/EditLevelEventType.h"
#include "debug/editor/EditLevelType.h"
#include "debug/editor/EditMoveDir.h"

namespace yelvo::test {
namespace {

// The highest "Name = <number>," enumerator value in a header of the source tree.
int HighestEnumeratorIn(const std::string& path) {
  std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const std::regex enumerator(R"(\b[A-Za-z_][A-Za-z_0-9]*\s*=\s*(-?\d+)\s*,)");
  int highest = -1;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), enumerator); it != std::sregex_iterator(); ++it)
    highest = std::max(highest, std::stoi((*it)[1].str()));
  return highest;
}

TEST(EditLevelEventTypeTest, TheEditorsIdsRunFromAMillionAndClashWithNoGameEvent) {
  EXPECT_EQ(kEditLevelEventFirst, 1000000);
  EXPECT_EQ(kEditLevelEventLast, 1000037);
  EXPECT_EQ(static_cast<int>(EditLevelEventType::EL_AdjustWord), 1000029);
  EXPECT_EQ(static_cast<int>(EditLevelEventType::EL_RefreshMoveTrace), 1000028);
  for (const char* header : {"src/core/UserEventType.h", "src/core/CustomEvent.h"}) {
    SCOPED_TRACE(header);
    const int highest = HighestEnumeratorIn(header);
    EXPECT_GT(highest, 100) << "the declaration was read";
    EXPECT_LT(highest, kEditLevelEventFirst);
  }
}

TEST(EditLevelEventTypeTest, ThePlayTypesAndDirectionsKeepTheirNumbers) {
  EXPECT_EQ(static_cast<int>(EditLevelType::CollectItem), 4);
  EXPECT_EQ(static_cast<int>(EditMoveDir::Right), 3);
}

}  // namespace
}  // namespace yelvo::test
