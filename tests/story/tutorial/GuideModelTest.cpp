// The guide table's rows and the tutorial progress: its saves, the server list and the quit report.
#include <gtest/gtest.h>

#include "GuideTestSupport.h"
#include "core/GameConst.h"
#include "engine/store/PlayerPrefs.h"
#include "server/IRespond.h"
#include "server/ServerManager.h"

namespace yelvo::test {
namespace {

// The fixture's rows tie the names Guide_A, Guide_B and Guide_C to the ids 1, 2 and 3. Local
// progress is kept by name and the server's lists by id, so a list such as "[3,1]" in these cases
// stands for Guide_C, then Guide_A. No scripts are given to Start(), as no guide is played here.
class GuideModelTest : public GuideTest {
 protected:
  void SetUp() override {
    // The base goes first, because Start() needs the manager it prepares.
    GuideTest::SetUp();
    Start({Row(1, "Guide_A", GuideStartType::EnterStage), Row(2, "Guide_B", GuideStartType::WindowPop),
           Row(3, "Guide_C", GuideStartType::BackHomeScene)});
  }
  // A reference to the manager's live model, so the cases change the same progress that the
  // server's calls reach.
  GuideModel& Model() { return Guide().mGuideModel; }
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    // Keeps the order of sending, which lets a case compare the whole history or just its last
    // entry.
    for (const auto& e : ServerManager::Instance().EntriesOf("guides")) out.push_back(e.data);
    return out;
  }
};

TEST_F(GuideModelTest, RowsKeepTheirDefaultsForMissingKeys) {
  Orv::SerializableDataList<GuideData> t;
  // Just two keys are given; the rest must come from the row's own defaults. Two of those are not
  // zero: VersionType is -1 and Step is 1.
  ASSERT_TRUE(t.FromJsonOverwrite(R"({"list":[{"id":7,"FileName":"G"}]})"));
  ASSERT_EQ(t.list.size(), 1u);
  const GuideData& r = t.list[0];
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.VersionType, -1);
  EXPECT_EQ(r.Step, 1);
  EXPECT_EQ(r.EventType, 0);
  EXPECT_EQ(r.Priority, 0);
  EXPECT_EQ(r.WindowPopName, "");
}

TEST_F(GuideModelTest, ProgressRecordsKeepTheirSavedForms) {
  Model().AddFinish("Guide_A");
  Model().AddFinish("Guide_C");
  // The saves are compared as whole texts, so a renamed or reordered field shows up here. A
  // renamed one would also leave existing saves unread.
  EXPECT_EQ(engine::PlayerPrefs::GetString("GUIDE_VO"), R"({"list":["Guide_A","Guide_C"]})");
  Model().SetCosplayOpenState(true);
  EXPECT_EQ(engine::PlayerPrefs::GetString("GuideDataKey"), R"({"isOpenCosplay":true,"isFinishCosplayAnim":false})");
  GuideAnalyticData& a = Model().CurGuideAnalyticData;
  // Starts from a blank record so that the fields not set below, such as g_tutorial_time and
  // IsAnalytic, appear in the text with their defaults.
  a = GuideAnalyticData();
  a.g_tutorial_type = "auto";
  a.g_tutorial_scene = "1";
  a.g_tutorial_id = 3;
  a.g_tutorial_level_id = 2;
  a.g_tutorial_step = 4;
  a.guide_name = "Guide_C";
  a.guide_begin_time = 1700000000;
  a.guide_end_time = 1700000042;
  Model().SaveAnalyticData();
  EXPECT_EQ(engine::PlayerPrefs::GetString("ANALYTIC_GUIDE"),
            R"({"g_tutorial_type":"auto","g_tutorial_scene":"1","g_tutorial_id":3,"g_tutorial_level_id":2,)"
            R"("g_tutorial_step":4,"g_tutorial_time":0,"guide_name":"Guide_C","guide_begin_time":1700000000,)"
            R"("guide_end_time":1700000042,"IsAnalytic":false})");
  EXPECT_EQ(a.GetDataDicToString(false),
            R"({"g_tutorial_type":"auto","g_tutorial_scene":"1","g_tutorial_id":3,"g_tutorial_level_id":2,"g_tutorial_step":4})");
  // With true the time is added as end minus begin: 1700000042 - 1700000000 = 42. The saved record
  // above still holds 0 for it, so the value is worked out for the report.
  EXPECT_EQ(a.GetDataDicToString(true),
            R"({"g_tutorial_type":"auto","g_tutorial_scene":"1","g_tutorial_id":3,"g_tutorial_level_id":2,"g_tutorial_step":4,"g_tutorial_time":42})");

  GuideModel again;  // the next launch reads all three back
  again.InitModel();
  EXPECT_EQ(again.GuideVO.list, (std::vector<std::string>{"Guide_A", "Guide_C"}));
  EXPECT_TRUE(again.IsOpenCosplay());
  EXPECT_EQ(again.CurGuideAnalyticData.guide_begin_time, 1700000000);
  EXPECT_TRUE(again.CurGuideAnalyticData.IsAnalytic) << "saved finished, never reported: reported as quit";
}

TEST_F(GuideModelTest, AFinishedNameIsNeitherSavedNorSentAgain) {
  Model().AddFinish("Guide_B");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"[2]"}));
  // A marker in place of the real save: if the repeated AddFinish() wrote anything, the marker
  // would be gone.
  engine::PlayerPrefs::SetString("GUIDE_VO", "untouched");
  Model().AddFinish("Guide_B");
  EXPECT_EQ(engine::PlayerPrefs::GetString("GUIDE_VO"), "untouched");
  EXPECT_EQ(Sent().size(), 1u);
  // A name without a row is kept locally but never sent.
  Model().AddFinish("Guide_Unknown");
  EXPECT_TRUE(Model().IsFinish("Guide_Unknown"));
  // Names are compared with their case.
  EXPECT_FALSE(Model().IsFinish("guide_unknown"));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(GuideModelTest, UploadsNameEachKnownIdOnce) {
  // Guide_C gives 3, Guide_A gives 1, the second Guide_C is dropped as a duplicate and Nope has no
  // row. The ids keep the order in which the names first appear.
  Model().GuideVO.list = {"Guide_C", "Guide_A", "Guide_C", "Nope"};
  EXPECT_EQ(Model().GetGuideDataToServer(), (std::vector<int>{3, 1}));
  Model().DataConflictChange("");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"[3,1]"}));
  Model().GuideVO.list = {"Nope"};
  // No id is left to send, so the count stays at the one upload made above.
  Model().DataConflictChange("");
  EXPECT_EQ(Sent().size(), 1u) << "an empty id list is not sent";
}

TEST_F(GuideModelTest, ServerListsReplaceTheProgressOnlyWhenTheyNameKnownGuides) {
  struct Case {
    const char* name;
    const char* data;
    std::vector<std::string> after;
  } cases[] = {
      {"adopted in order", "[3,1]", {"Guide_C", "Guide_A"}},
      {"duplicates follow the list", "[2,2]", {"Guide_B", "Guide_B"}},
      {"ids without rows are skipped", "[99,2]", {"Guide_B"}},
      {"only unknown ids keep the local list", "[98,99]", {"Guide_A"}},
      {"an empty list keeps the local list", "[]", {"Guide_A"}},
      {"empty text keeps the local list", "", {"Guide_A"}},
      {"broken text keeps the local list", "[1,", {"Guide_A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The model is shared by all the cases, so the local list is put back before each of them.
    // Guide_A in the result then means that the server's list was turned down.
    Model().GuideVO.list = {"Guide_A"};
    // Takes in the errors that the unreadable text may raise; their number is not checked.
    ExpectErrors quiet;
    Model().SyncGuideServerData(c.data);
    EXPECT_EQ(Model().GuideVO.list, c.after);
  }
}

TEST_F(GuideModelTest, AQuitGuideIsReportedOnceOverTwoLaunches) {
  // The record has a begin time and IsAnalytic still false, and the save below lists Guide_A as
  // finished. Together they mean a guide that was saved but whose end was never reported.
  GuideAnalyticData a;
  a.guide_name = "Guide_A";
  a.g_tutorial_id = 1;
  a.guide_begin_time = 100;
  engine::PlayerPrefs::SetString("ANALYTIC_GUIDE", a.ToJson());
  engine::PlayerPrefs::SetString("GUIDE_VO", R"({"list":["Guide_A"]})");
  // The first launch reports the quit and stores the record as reported; the second reads that
  // mark and stays silent. If the mark were not stored, there would be two events.
  for (int launch = 0; launch < 2; ++launch) {
    GuideModel m;
    m.InitModel();
  }
  ASSERT_EQ(Events("g_tutorial_quit").size(), 1u);
  GuideModel m;
  m.InitModel();
  EXPECT_TRUE(m.CurGuideAnalyticData.IsAnalytic);

  // A guide started but never saved finished is not reported.
  Orv::CallTrace::Clear();
  // The same unreported record under a name that is not in the saved list, so being finished is
  // the one condition that changes.
  a.guide_name = "Guide_B";
  engine::PlayerPrefs::SetString("ANALYTIC_GUIDE", a.ToJson());
  GuideModel other;
  other.InitModel();
  EXPECT_TRUE(Events("g_tutorial_quit").empty());
}

TEST_F(GuideModelTest, TheBuildFilterKeepsTheRowsOfTheRunningBuild) {
  // Type 0 belongs to both builds, 1 to the main build and 2 to the word-game build. Row 4 has no
  // type and falls back to -1 like row 6, and 7 is unknown, so rows 4, 5 and 6 are dropped in both
  // builds.
  const std::string table = R"({"list":[{"id":1,"VersionType":0},{"id":2,"VersionType":1},{"id":3,"VersionType":2},)"
                            R"({"id":4},{"id":5,"VersionType":7},{"id":6,"VersionType":-1}]})";
  struct Case {
    const char* name;
    GameConstType type;
    std::vector<int> kept;
  } cases[] = {{"main build", GameConstType::MAIN, {1, 2}}, {"word-game build", GameConstType::SUB, {1, 3}}};
  const GameConstType before = GameConst::GAME_TYPE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConst::GAME_TYPE = c.type;
    // The whole table is read again for each build; filtering the rows kept for the main build
    // could never bring row 3 back.
    Guide().SetGuideTable(table);
    std::vector<int> ids;
    for (const GuideData& r : Guide().mGuideList.list) ids.push_back(r.id);
    EXPECT_EQ(ids, c.kept);
  }
  GameConst::GAME_TYPE = before;
  ExpectErrors errors;
  // A table that cannot be read must leave the list empty, not holding the rows 1 and 3 of the
  // case before.
  Guide().SetGuideTable("JIAMInot-base64!");
  EXPECT_TRUE(Guide().mGuideList.list.empty());
  EXPECT_GE(errors.Count(), 1);
}

// The server's "guides" key reaches the guide model: a full upload reports the finished guides, the server's
// list is adopted, and a conflict sends the local list again.
TEST_F(GuideModelTest, TheServersGuidesKeyIsHandledByTheGuideModel) {
  // The case goes through the server's own handler and not the model's methods, so it also covers
  // the link between the two.
  IRespond* respond = ServerManager::Instance().GetRespond("guides");
  ASSERT_NE(respond, nullptr);
  EXPECT_EQ(respond->Toobtain(), "[]") << "nothing finished: the empty list is reported";
  Model().AddFinish("Guide_A");
  Model().AddFinish("Guide_C");
  EXPECT_EQ(respond->Toobtain(), "[1,3]");
  respond->Process("[2]");
  EXPECT_EQ(Model().GuideVO.list, (std::vector<std::string>{"Guide_B"})) << "the server's save is adopted";
  // The two AddFinish() calls have already sent entries, so the new upload is counted from here.
  const size_t sent = Sent().size();
  // In a conflict the server's "[1]" is not adopted: the local list, Guide_B since the step above,
  // goes out as "[2]".
  respond->SpecialProcess("[1]");
  ASSERT_EQ(Sent().size(), sent + 1) << "the local list is sent again";
  EXPECT_EQ(Sent().back(), "[2]");
}

}  // namespace
}  // namespace yelvo::test
