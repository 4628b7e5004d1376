#pragma once
// The level menu of the word-game-only build, its home screen: the number of the level to play on a
// coloured backdrop with the dog and a play button that starts the current main-line stage. When every
// level of the installed files has been played the button shows a wait-for-update toast instead.
#include <memory>
#include <string>

#include "core/StateMachine.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"

class UILevelMainLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/WordGame/UILevelMain")

 public:
  // Seconds from the play press to the level start (the menu's exit clip).
  static constexpr float kStartDelay = 0.87f;

  engine::Handle<engine::Image> WindowScene, BackBG;
  std::string BeginAnim;
  engine::Handle<engine::GameObject> DogSpine;
  engine::Handle<engine::Animation> UIAnimation;
  engine::Handle<Orv::AniButton> PlayBtn;
  engine::Handle<engine::Text> LevelText;
  std::unique_ptr<StateMachine> m_dogStateMachine;

  void OnEnter() override;
  void OnExit() override;
  void GoToGame();
  void UpdateStage(int tag, const engine::EventData& data);
  void PlayFlyAnim(int tag, const engine::EventData& data);
  void OnClickSet();
  // "Level <id>": the current stage's row id, else the previous row's id + 1; none without either.
  static std::string StageLabel();
  // While a SIGNIN_PROP_FLY action runs: the play button, where the flight ends; null otherwise.
  static engine::Transform* FlyTarget();

  YELVO_FIELDS(UILevelMainLogic, Orv::BaseViewLogic, WindowScene, BackBG, BeginAnim, DogSpine, UIAnimation, PlayBtn,
               LevelText)

 private:
  void PlayEnterAnim();
  void HideButtons();
  bool starting_ = false;
  static inline engine::Transform* flyTarget_ = nullptr;
};
