/*
 * Holds the storage behind the process-wide settings and fills them in two independent steps.
 * InitPackConfigData turns the package configuration into the mode, type and resource settings and
 * then passes the record on; InitCubePos builds the three face tables of the cube. Reset puts back
 * the starting values, including the flag that lets the tables be built again.
 */
#include "core/GameConst.h"

#include "boot/PackConfigVO.h"
#include "engine/assets/Assets.h"
#include "engine/text/Utf8.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/DynamicStageData.h"

namespace {
DynamicStageData gDynaticStageData;
}
// The reference is bound once to the object above. Reset assigns a fresh value through it, so code
// that kept a reference still sees the current data.
DynamicStageData& GameConst::DynaticStageData = gDynaticStageData;
GameConstMode GameConst::GAME_MODE = GameConstMode::RELEASE;
GameConstType GameConst::GAME_TYPE = GameConstType::MAIN;
ResConstType GameConst::RES_TYPE = ResConstType::BASE;
LANGUAGE_ENUM GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
GameSceneType GameConst::GAME_SCENE = GameSceneType::MainScene;
const engine::Vector3 GameConst::posFlag{0.0f, 0.0f, GameConst::width * -0.1f};
engine::OrderedDict<int, engine::Vector3> GameConst::planPos;
engine::OrderedDict<int, engine::Vector3> GameConst::planRot;
engine::OrderedDict<int, engine::Vector3> GameConst::cubeRot;
bool GameConst::isFinishInit = false;
bool GameConst::isInit = false;
engine::Callback<void(const PackConfigVO&)> GameConst::onPackConfigRead;

namespace {
// Indexed by the numeric value of LANGUAGE_ENUM, so both must keep the same order: "idn" is entry
// 14 and "us" entry 15. A new language needs its name at the matching place.
constexpr const char* kLanguageNames[] = {"all", "en", "de", "fr", "ja", "it", "es", "pt", "pl",
                                          "no",  "sv", "da", "cs", "nl", "idn", "us", "ru"};
}

const char* GameConst::LanguageName(LANGUAGE_ENUM lang) {
  const int i = static_cast<int>(lang);
  return i >= 0 && i < static_cast<int>(std::size(kLanguageNames)) ? kLanguageNames[i] : "";
}

// The match is exact and case-sensitive: "de" gives 2, "DE" gives none, and "all" counts as a
// language.
std::optional<LANGUAGE_ENUM> GameConst::ParseLanguage(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kLanguageNames)); ++i)
    if (name == kLanguageNames[i]) return static_cast<LANGUAGE_ENUM>(i);
  return std::nullopt;
}

void GameConst::InitPackConfigData() {
  PackConfigVO config = PackConfigVO::Load();
  // Replaced before the comparison, so the override is lower-cased like the configured text, and
  // the callback below receives it too.
  if (!PackModeOverride.empty()) config.PackMode = PackModeOverride;
  const std::string mode = engine::Utf8::ToLower(config.PackMode);
  if (mode == "debug")
    GAME_MODE = GameConstMode::DEBUG;
  else if (mode == "prepare")
    GAME_MODE = GameConstMode::PREPARE;
  else if (mode == "release")
    GAME_MODE = GameConstMode::RELEASE;
  const std::string type = engine::Utf8::ToLower(config.PackType);
  if (type == "sub")
    GAME_TYPE = GameConstType::SUB;
  else if (type == "main")
    GAME_TYPE = GameConstType::MAIN;
  const std::string res = engine::Utf8::ToLower(config.ResMode);
  if (res == "base")
    RES_TYPE = ResConstType::BASE;
  else if (res == "full")
    RES_TYPE = ResConstType::FULL;
  // Told only after the three settings are in place, so a listener can already read them.
  onPackConfigRead(config);
  CrossTools::InitLetterNumberTap();
}

LANGUAGE_ENUM GameConst::GetLanguage(bool hasCountryUS) {
  if (GAME_LANGUAGE == LANGUAGE_ENUM::us && !hasCountryUS) return LANGUAGE_ENUM::en;
  return GAME_LANGUAGE;
}

std::string GameConst::GetPackageConfigJson() {
  return engine::Assets::ReadTextOnce("PackageConfig").value_or(std::string());
}

void GameConst::InitCubePos() {
  if (isInit) return;
  isInit = true;
  // With an edge of 540 this is 270: each board lies half an edge from the cube's centre.
  const float h = width * 0.5f;
  // The three arrays share the face index: 0 to 3 go round the y axis, 4 and 5 lie on +y and -y.
  const engine::Vector3 pos[6] = {{0, 0, -h}, {h, 0, 0}, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, -h, 0}};
  const engine::Vector3 rot[6] = {{0, 0, 0}, {0, -90, 0}, {0, 180, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}};
  // Each turn undoes the board's own rotation: face 1 has -90 there and 90 here, face 3 has 90 and
  // 270, which equals -90.
  const engine::Vector3 cube[6] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {-90, 0, 0}, {90, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    planPos.insert_or_assign(i, pos[i]);
    planRot.insert_or_assign(i, rot[i]);
    cubeRot.insert_or_assign(i, cube[i]);
  }
}

void GameConst::Reset() {
  DynaticStageData = DynamicStageData();
  GAME_MODE = GameConstMode::RELEASE;
  GAME_TYPE = GameConstType::MAIN;
  RES_TYPE = ResConstType::BASE;
  GAME_LANGUAGE = LANGUAGE_ENUM::en;
  GAME_SCENE = GameSceneType::MainScene;
  planPos.clear();
  planRot.clear();
  cubeRot.clear();
  isFinishInit = false;
  // Has to be cleared together with the tables; left true, InitCubePos would return at once and
  // they would stay empty.
  isInit = false;
}
