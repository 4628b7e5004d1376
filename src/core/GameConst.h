#pragma once
// Process-wide settings that decide how this copy of the game behaves: the build mode, build type and
// resource mode (filled once from the package configuration at start by InitPackConfigData), the game
// language, the scene the player is in, and the fixed layout of the six boards of a cube level.
//
// Plain static values, main thread only; Reset() restores the values of program start (tests).
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/MathTypes.h"
#include "engine/text/OrderedDict.h"

class DynamicStageData;
class PackConfigVO;  // boot/PackConfigVO.h  // wordpuzzle/DynamicStageData.h, included where its fields are read

enum class GameConstMode : int { RELEASE = 0, PREPARE = 1, DEBUG = 2 };
enum class GameConstType : int { MAIN = 0, SUB = 1 };  // the main build with the town, the word-game-only build
enum class ResConstType : int { BASE = 0, FULL = 1 };  // part of the content downloaded, everything packed
enum class GameSceneType : int { None = 0, MainScene = 1, ChallengeScene = 2 };
// Language names are used as text in asset names and stored settings ("us" is US English with its own
// level files and the English texts).
enum class LANGUAGE_ENUM : int {
  all = 0, en = 1, de = 2, fr = 3, ja = 4, it = 5, es = 6, pt = 7, pl = 8,
  no = 9, sv = 10, da = 11, cs = 12, nl = 13, idn = 14, us = 15, ru = 16
};

class GameConst {
 public:
  // The stage settings parsed from "DynamicDiffultLevel"; held by reference so that this header, which
  // the resource stack includes, names no game subsystem's type.
  static DynamicStageData& DynaticStageData;
  static GameConstMode GAME_MODE;
  static GameConstType GAME_TYPE;
  static ResConstType RES_TYPE;
  static LANGUAGE_ENUM GAME_LANGUAGE;
  static GameSceneType GAME_SCENE;
  static constexpr float LetterWidth = 100.0f;
  static constexpr float width = 540.0f;  // edge length of a board face
  static const engine::Vector3 posFlag;    // (0, 0, width * -0.1)
  // Face index (0 to 5) to board position, board rotation and the cube rotation that brings the face
  // to the front (Euler degrees); empty until InitCubePos.
  static engine::OrderedDict<int, engine::Vector3> planPos;
  static engine::OrderedDict<int, engine::Vector3> planRot;
  static engine::OrderedDict<int, engine::Vector3> cubeRot;
  // Set by the loading sequence right after every model has started.
  static bool isFinishInit;

  // Reads "pack_bundle_config" and sets the mode, type and resource mode from it (compared in lower
  // case; an unknown or missing text leaves the setting as it is), hands the record to the language
  // model and builds the glyph tables. Called once by the scene entry.
  static void InitPackConfigData();
  // When set (the command line's --pack-mode), used instead of the configuration's PackMode. Reset()
  // keeps it: it holds for the whole run.
  static inline std::string PackModeOverride;
  // Told the package configuration by InitPackConfigData; the player subsystem sets it at registration
  // (the language model takes its default language from it). Unset, nothing is told. Reset() keeps it.
  static engine::Callback<void(const PackConfigVO&)> onPackConfigRead;
  // The game language; "us" reads as "en" unless the country variant is asked for.
  static LANGUAGE_ENUM GetLanguage(bool hasCountryUS = false);
  // The text of the built-in "PackageConfig" (pack language -> {"language":[offered languages]}),
  // read straight from the built-in resources; "" when it is missing.
  static std::string GetPackageConfigJson();
  // Fills the cube tables on the first call; later calls do nothing.
  static void InitCubePos();

  static const char* LanguageName(LANGUAGE_ENUM lang);
  static std::optional<LANGUAGE_ENUM> ParseLanguage(std::string_view name);

  // The values at program start.
  static void Reset();

 private:
  static bool isInit;
};

// Display constants shared by several views.
class GameConstant {
 public:
  static constexpr float BlackMaskDefaultAlpha = 0.6f;  // opacity of the dark backdrop behind pop-ups
};
