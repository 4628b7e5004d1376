// The data pack's guides: the enciphered table made from its source, every script readable, and the
// manager's start over the pack for a new player and for one who finished every guide.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "GuideTestSupport.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "core/XXTEA.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/GuideChaDialog.h"

namespace yelvo::test {
namespace {

// These cases work on the real table, scripts and language files instead of rows made up by the
// test, so an edit to the data alone can fail them. The fixture adds nothing to GuideTest; four of
// the five cases call Init() themselves before they look at the manager.
class GuideDataPackTest : public GuideTest {};

TEST_F(GuideDataPackTest, TheTableAssetIsTheCipherOfItsSource) {
  std::string source, asset;
  // ASSERT, since a file that could not be read leaves nothing to compare. The two whole texts are
  // compared, so even a change of white space in the source calls for a new asset.
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/tools/guides/GuideList.json", source));
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/data/Config/GuideList.txt", asset));
  EXPECT_EQ(Orv::XXTEA::OrvEncrypt(source), asset)
      << "data/Config/GuideList.txt is stale: build textcipher and run\n"
         "  build/default/tools/textcipher/textcipher encrypt tools/guides/GuideList.json data/Config/GuideList.txt";
}

TEST_F(GuideDataPackTest, EveryGuideOfThePackHasAScriptThatReadsWhole) {
  Guide().Init();
  // An empty table would let the loop below pass without checking a single script.
  ASSERT_FALSE(Guide().mGuideList.list.empty());
  for (const GuideData& row : Guide().mGuideList.list) {
    std::string name = row.FileName;
    // These two rows name their guide without a language, while their scripts are stored under the
    // name with "_en". The save command is looked for with row.FileName, so the script
    // "Guide_1_001_1_en" has to save "Guide_1_001_1".
    if (name == "Guide_1_001_1" || name == "Guide_1_001_2") name += "_en";
    SCOPED_TRACE(name);
    const auto text = Guide().loadScript(name);
    ASSERT_TRUE(text.has_value());
    ExpectErrors errors;
    auto script = Guide().ParseScript(name, *text);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_NE(text->find("SaveGuideCmd:{\"GuideName\":\"" + row.FileName + "\"}"), std::string::npos)
        << "every script saves its own guide";
  }
}

// A speech box whose key has no text for the build shows the bare key: every key a script speaks has
// its text in each language of the pack, for both builds.
TEST_F(GuideDataPackTest, EverySpokenKeyHasATextInEachLanguageForEachBuild) {
  Guide().Init();
  std::vector<std::string> keys;
  // Group 1 is the key: ChaSpeakCmd:{"TextKey":"k1"} gives k1. The part [^\n]* keeps a match
  // inside one script line, so a speech without a key cannot borrow the key of a later line.
  const std::regex speak("ChaSpeakCmd:\\{[^\\n]*\"TextKey\":\"([^\"]+)\"");
  for (const GuideData& row : Guide().mGuideList.list) {
    std::string name = row.FileName;
    if (name == "Guide_1_001_1" || name == "Guide_1_001_2") name += "_en";
    const auto text = Guide().loadScript(name);
    ASSERT_TRUE(text.has_value()) << name;
    for (std::sregex_iterator it(text->begin(), text->end(), speak), end; it != end; ++it) keys.push_back((*it)[1]);
  }
  // Guards the pattern itself: if the scripts' form changed and nothing matched, the checks below
  // would run over no keys and pass.
  ASSERT_GE(keys.size(), 5u);

  int languages = 0;
  for (const std::string& file : engine::Files::ListFiles(YELVO_SOURCE_DIR "/data/Config/Lang", false)) {
    if (file.find("Lang_UI_") == std::string::npos) continue;
    ++languages;
    std::string source;
    ASSERT_TRUE(engine::Files::ReadAllText(file, source));
    engine::json::Value table;
    ASSERT_TRUE(engine::json::TryParse(source, table, file));
    std::map<std::string, std::string> texts;
    for (const auto& row : table["list"]) texts[row["key"].get<std::string>()] = row["value"].get<std::string>();
    // A missing key is answered with the key itself, which is what the check below detects. The
    // lambda holds texts by reference, so it must not outlive this file's turn of the loop.
    const GuideDialog::Lookup lookup = [&](const std::string& k) {
      const auto it = texts.find(k);
      return it == texts.end() ? k : it->second;
    };
    for (GameConstType build : {GameConstType::MAIN, GameConstType::SUB}) {
      GameConst::GAME_TYPE = build;
      for (const std::string& key : keys) {
        SCOPED_TRACE(file + ", " + (build == GameConstType::MAIN ? "main build: " : "word-game-only build: ") + key);
        // With rfind(key, 0), npos means that the text does not start with the key. This is
        // stricter than a comparison for equality: for the key "k1", both "k1" and "k1 and more"
        // fail.
        EXPECT_EQ(GuideDialog::TextFor(key, lookup).rfind(key, 0), std::string::npos) << "shows its bare key";
      }
    }
  }
  // The build type is global and would otherwise stay at SUB, the last value of the loop.
  GameConst::GAME_TYPE = GameConstType::MAIN;
  EXPECT_GE(languages, 1);
}

TEST_F(GuideDataPackTest, ANewPlayerStartsActiveAndAFinishedOneInactive) {
  Guide().Init();
  EXPECT_TRUE(Guide().IsInGuide());
  EXPECT_NE(Guide().GuideView(), nullptr);
  EXPECT_NE(Guide().InterceptView(), nullptr);
  EXPECT_NE(Guide().GuideLayer(), nullptr);
  EXPECT_FALSE(Guide().GuideCamera->activeSelf());
  EXPECT_FALSE(Guide().mSpotlightView->activeSelf()) << "the overlays start hidden";
  EXPECT_GT(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::ENTER_STAGE)), 0);

  // The names are copied out before TearDown(), as the list belongs to the manager that is about
  // to be replaced. The progress is then saved through a separate model before Init(), which has
  // to find it already stored.
  std::vector<std::string> all;
  for (const GuideData& row : Guide().mGuideList.list) all.push_back(row.FileName);
  TearDown();
  SetUp();
  GuideModel m;
  m.GuideVO.list = all;
  m.SaveGuideList();
  Guide().Init();
  EXPECT_FALSE(Guide().IsInGuide());
  EXPECT_EQ(Guide().GuideView(), nullptr);
  // Here the camera does not exist at all, whereas for the new player it exists but is inactive.
  EXPECT_EQ(Guide().GuideCamera.Get(), nullptr);
  EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(static_cast<int>(UserEventType::ENTER_STAGE)), 0);
  Raise(UserEventType::ENTER_STAGE);
  EXPECT_FALSE(Guide().IsPlayGuide());
}

TEST_F(GuideDataPackTest, TheFirstLevelsGuidesTeachItsTwoWordsInTurn) {
  Guide().Init();
  // This one event brings both guides: no second trigger is raised before Guide_1_001_2 plays.
  Raise(UserEventType::ENTER_STAGE);
  EXPECT_EQ(Guide().playCmdName, "Guide_1_001_1_en");
  EXPECT_FALSE(Guide().CrossWordValid("act"));
  EXPECT_TRUE(Guide().CrossWordValid("cat"));
  Step(8);  // the spotlight's close-in (0.55 s) ends its group
  EXPECT_TRUE(Guide().mGuideModel.IsFinish("Guide_1_001_1"));
  EXPECT_EQ(Guide().playCmdName, "Guide_1_001_2_en");
  ASSERT_NE(Guide().SpotlightView(), nullptr);
  EXPECT_FALSE(Guide().SpotlightView()->isHide) << "the board is darkened but for the word";
  // The last finger call is compared by its beginning, so what follows the word in the trace is
  // left open.
  EXPECT_EQ(Guide().FingerView()->calls.back().rfind("ShowFinger(act)", 0), 0u);
  EXPECT_TRUE(Guide().CrossWordValid("act"));
  Step(12);
  EXPECT_FALSE(Guide().IsPlayGuide());
  EXPECT_EQ(engine::PlayerPrefs::GetString("GUIDE_VO"), R"({"list":["Guide_1_001_1","Guide_1_001_2"]})");
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
  EXPECT_TRUE(Guide().SpotlightView()->isHide) << "the guide's end put its overlays down";
  EXPECT_TRUE(Guide().FingerView()->FingerObj.empty());
}

}  // namespace
}  // namespace yelvo::test
