#pragma once
// Process-wide settings that decide how this copy of the game behaves. The scene entry fills the build
// mode, build type and resource mode from the package configuration at start; the rest of the game
// reads them.
//
// Only the settings that the model start-up and the loading sequence read exist so far; the package
// configuration reader, the language helpers and the cube layout come with the build configuration.

enum class GameConstMode : int { RELEASE = 0, PREPARE = 1, DEBUG = 2 };
enum class GameConstType : int { MAIN = 0, SUB = 1 };  // the main build with the town, the word-game-only build
enum class ResConstType : int { BASE = 0, FULL = 1 };
enum class GameSceneType : int { None = 0, MainScene = 1, ChallengeScene = 2 };

class GameConst {
 public:
  static GameConstMode GAME_MODE;
  static GameConstType GAME_TYPE;
  static ResConstType RES_TYPE;
  static GameSceneType GAME_SCENE;
  // Set by the loading sequence right after every model has started.
  static bool isFinishInit;

  // The values at program start.
  static void Reset();
};
