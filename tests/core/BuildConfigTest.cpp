/*
 * Checks how the JSON in pack_bundle_config.json turns into the static settings of GameConst, how
 * the same file loads as the two VO types, and how the language and cube lookups answer. GameConst
 * and the call trace are static and outlive a table row, so the first test resets both, replaces
 * the file and only then reads it.
 */
#include <gtest/gtest.h>

#include "boot/BootTest.h"
#include "boot/PackConfigCheckVO.h"
#include "boot/PackConfigVO.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"

namespace yelvo::test {
namespace {

class BuildConfigTest : public BootTest {};

TEST_F(BuildConfigTest, PackageTextsMapInAnyCase) {
  struct Case {
    const char* config;  // nullptr: no "pack_bundle_config"
    GameConstMode mode;
    GameConstType type;
    ResConstType res;
    const char* language;
  } cases[] = {
      {nullptr, GameConstMode::RELEASE, GameConstType::MAIN, ResConstType::BASE, "en"},
      {R"({"PackMode":"Prepare","PackType":"SUB","ResMode":"Full","Language":"de"})", GameConstMode::PREPARE,
       GameConstType::SUB, ResConstType::FULL, "de"},
      {R"({"PackMode":"debug","PackType":"main","ResMode":"base"})", GameConstMode::DEBUG, GameConstType::MAIN,
       ResConstType::BASE, "en"},
      {R"({"PackMode":"nightly","PackType":"town","ResMode":"half"})", GameConstMode::RELEASE, GameConstType::MAIN,
       ResConstType::BASE, "en"},
      {R"({"PackMode":"RELEASE","PackType":"Sub"})", GameConstMode::RELEASE, GameConstType::SUB, ResConstType::BASE,
       "en"},
  };
  // Unknown texts count as no text: nightly, town and half give RELEASE, MAIN and BASE, just like
  // the row without a file, and a missing Language gives en.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "(none)");
    GameConst::Reset();
    Orv::CallTrace::Clear();
    // Without this the previous row's file would stay on disk, and a row with a null config would
    // read it.
    std::filesystem::remove(data_ + "/pack_bundle_config.json");
    if (c.config) Write("pack_bundle_config.json", c.config);
    // Shows the starting value, so SUB further down can only come from InitPackConfigData.
    EXPECT_EQ(GameConst::GAME_TYPE, GameConstType::MAIN);
    GameConst::InitPackConfigData();
    EXPECT_EQ(GameConst::GAME_MODE, c.mode);
    EXPECT_EQ(GameConst::GAME_TYPE, c.type);
    EXPECT_EQ(GameConst::RES_TYPE, c.res);
    // The whole trace is compared, so an extra call or a swapped order fails as well.
    EXPECT_EQ(Orv::CallTrace::Calls(),
              (std::vector<std::string>{std::string("LanguageModel.SetDefaultLanguage(") + c.language + ")",
                                        "CrossTools.InitLetterNumberTap"}));
  }
}

TEST_F(BuildConfigTest, CompletenessListDefaultsWhenMissing) {
  PackConfigCheckVO none = PackConfigCheckVO::Load();
  EXPECT_TRUE(none.PackList.empty());
  EXPECT_EQ(PackConfigVO::Load().Language, "en");
  Write("pack_bundle_config.json",
        R"({"PackType":"main","PackPlatform":"android","PackList":[{"pack_type":"main","exclude":["a"],"build_out":["b","c"]}]})");
  PackConfigCheckVO check = PackConfigCheckVO::Load();
  ASSERT_EQ(check.PackList.size(), 1u);
  EXPECT_EQ(check.PackList[0].build_out, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(check.PackPlatform, "android");
  // Counting starts here, so the single error belongs to the broken text and not to the loads
  // above.
  ExpectErrors errors;
  Write("pack_bundle_config.json", "{broken");
  EXPECT_EQ(PackConfigVO::Load().PackType, "");
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(BuildConfigTest, LanguageAndCube) {
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::us;
  // Without the argument us is folded into en; passing true returns the stored value.
  EXPECT_EQ(GameConst::GetLanguage(), LANGUAGE_ENUM::en);
  EXPECT_EQ(GameConst::GetLanguage(true), LANGUAGE_ENUM::us);
  EXPECT_STREQ(GameConst::LanguageName(LANGUAGE_ENUM::idn), "idn");
  EXPECT_EQ(GameConst::ParseLanguage("ru"), LANGUAGE_ENUM::ru);
  EXPECT_EQ(GameConst::ParseLanguage("xx"), std::nullopt);
  EXPECT_EQ(GameConst::posFlag, (engine::Vector3{0, 0, -54}));

  GameConst::InitCubePos();
  // The second call must leave the tables as they are: 6 entries, not 12.
  GameConst::InitCubePos();
  EXPECT_EQ(GameConst::planPos.size(), 6u);
  EXPECT_EQ(GameConst::cubeRot.size(), 6u);
  EXPECT_EQ(*GameConst::planPos.get(1), (engine::Vector3{270, 0, 0}));
  EXPECT_EQ(*GameConst::planRot.get(5), (engine::Vector3{-90, 0, 0}));
  EXPECT_EQ(*GameConst::cubeRot.get(3), (engine::Vector3{0, 270, 0}));
}

}  // namespace
}  // namespace yelvo::test
