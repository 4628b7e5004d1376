/*
 * Turns a gameplay row into its running play object. Move and rotate rows share one class; a null
 * row or another type gives null, so callers must test the result.
 */
#include "wordpuzzle/BaseGamePlay.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

std::shared_ptr<BaseGamePlay> GamePlayFactory::CreateGamePlay(const std::shared_ptr<GamePlayCsvData>& gamePlayConfig,
                                                              const std::shared_ptr<GameCsvData>& stageConfig,
                                                              Plane& plane) {
  if (!gamePlayConfig) return nullptr;
  if (!gamePlayConfig->judgePlayType(GamePlayType::GPT_MOVE) && !gamePlayConfig->judgePlayType(GamePlayType::GPT_ROTATE))
    return nullptr;
  auto play = std::make_shared<RotateAndMoveGamePlay>(gamePlayConfig, stageConfig, plane);
  // Listeners are attached here, before the caller receives the object.
  play->AddListeners();
  return play;
}
