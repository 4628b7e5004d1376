// The signs of the home pop-ups: once a local day, the saved form, level marks and the visit's marks.
#include "home/MainPopModel.h"

#include "engine/store/PlayerPrefs.h"
#include "home/HomeTest.h"

namespace yelvo::test {
namespace {

// Checks the records behind the pop-up signs under a clock the tests set themselves. SavePopSign
// stamps an id with the present time, and CheckPopSign compares local days: 1 for no record, 0 for
// today, 2 for an earlier day. The records go to PlayerPrefs, while the visit marks stay in the
// model.
class MainPopModelTest : public HomeTest {
 protected:
  MainPopModel& Model() { return *Models().mainPopModel; }
  static void At(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
};

// The calendar day counts, not 24 hours: one minute past midnight already gives 2. A stamp that
// lies ahead of the clock still counts as today.
TEST_F(MainPopModelTest, ASignLastsTheLocalDay) {
  const int64_t lateEvening = 1699919940;  // 2023-11-13 23:59:00 UTC
  struct Case {
    const char* name;
    int64_t now;
    int sign;
  } cases[] = {
      {"the same minute", lateEvening, 0},
      {"one minute later, after midnight", lateEvening + 60, 2},
      {"the clock set back a day", lateEvening - 86400, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    At(lateEvening);
    Model().SavePopSign(13);
    At(c.now);
    EXPECT_EQ(Model().CheckPopSign(13), c.sign);
  }
  EXPECT_EQ(Model().CheckPopSign(14), 1);
}

// The check is at 00:29 UTC, a new day there. At UTC+1 both moments, 00:59 and 01:29, share a day,
// so the stamp is judged by the offset in force at the check.
TEST_F(MainPopModelTest, AnotherTimeZoneMovesTheDay) {
  At(1699919940);  // 23:59 UTC is 00:59 the next day at UTC+1
  Model().SavePopSign(1);
  engine::Clock::SetTimeZoneOffsetMinutes(60);
  At(1699919940 + 1800);
  EXPECT_EQ(Model().CheckPopSign(1), 0);
  engine::Clock::SetTimeZoneOffsetMinutes(0);
}

// Removing a sign does not make the id unshown again: the answer is 2, not 1.
TEST_F(MainPopModelTest, RemovedAndLevelOnlyRecordsCountAsAnEarlierDay) {
  Model().SavePopSign(8);
  Model().RemovePopSign(8);
  EXPECT_EQ(Model().CheckPopSign(8), 2);
  Model().SavePopLevelSign(45);
  EXPECT_EQ(Model().GetMainPopVo(45)->time, 0);
  EXPECT_EQ(Model().CheckPopSign(45), 2);
  EXPECT_EQ(Model().GetPopLevelSign(46), 0);
}

TEST_F(MainPopModelTest, TheDictionaryIsSavedWholeAndReadBack) {
  Model().SavePopSign(27);
  Model().SavePopLevelSign(45);
  const std::string stored = engine::PlayerPrefs::GetString("MAIN_POP_KEY");
  EXPECT_EQ(stored, "{\"keys\":[27,45],\"values\":[{\"time\":" + std::to_string(kNowSeconds * 1000) +
                        ",\"level\":0},{\"time\":0,\"level\":" + std::to_string(Model().GetPopLevelSign(45)) + "}]}");
  // A fresh model has only the stored text to read from.
  MainPopModel again;
  again.InitModel();
  ASSERT_NE(again.GetMainPopVo(27), nullptr);
  EXPECT_EQ(again.CheckPopSign(27), 0);
}

TEST_F(MainPopModelTest, AMissingOrEmptyTextLeavesEveryIdUnshown) {
  engine::PlayerPrefs::SetString("MAIN_POP_KEY", "");
  MainPopModel model;
  model.InitModel();
  EXPECT_EQ(model.mainPopVoDic.size(), 0u);
  EXPECT_EQ(model.CheckPopSign(1), 1);
}

TEST_F(MainPopModelTest, VisitMarksAreInMemoryOnly) {
  EXPECT_TRUE(Model().MarkPopCheck(3));
  Model().MarkPopClose(3);
  EXPECT_FALSE(Model().MarkPopCheck(3));
  Model().MarkPopClear();
  EXPECT_TRUE(Model().MarkPopCheck(3));
}

}  // namespace
}  // namespace yelvo::test
