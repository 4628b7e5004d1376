#include "core/GameConst.h"

GameConstMode GameConst::GAME_MODE = GameConstMode::RELEASE;
GameConstType GameConst::GAME_TYPE = GameConstType::MAIN;
ResConstType GameConst::RES_TYPE = ResConstType::BASE;
GameSceneType GameConst::GAME_SCENE = GameSceneType::MainScene;
bool GameConst::isFinishInit = false;

void GameConst::Reset() {
  GAME_MODE = GameConstMode::RELEASE;
  GAME_TYPE = GameConstType::MAIN;
  RES_TYPE = ResConstType::BASE;
  GAME_SCENE = GameSceneType::MainScene;
  isFinishInit = false;
}
