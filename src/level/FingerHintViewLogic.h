#pragma once
// The finger booster's target view: a copy of every empty cell of the current board laid over the
// board; pressing and releasing on the same copy picks that cell. The payment is taken at the pick
// (one finger, else the finger price in coins; nothing when an advert paid), then the rocket flies
// (FlyRocketToLetter), the board fills the cell hidden (FillGroupLetters) and, one second later, shows
// it (LetterPlayRocketFx) and the view closes. Opened by the board view on the POP layer; main thread.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"
#include "wordpuzzle/GeneralLetter.h"

class FingerHintViewData : public Orv::ViewData {
 public:
  std::vector<engine::Handle<GeneralLetter>> letters;  // the board's empty cells, in grid order
  bool isAd = false;
};

class FingerHintViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/Booster/FingerHintView")

 public:
  engine::Handle<engine::Button> CloseBtn;
  std::shared_ptr<FingerHintViewData> Data;
  engine::Handle<engine::Camera> UICamera;
  engine::Handle<GeneralLetter> selectBox;
  std::vector<engine::Handle<GeneralLetter>> letterBoxes;
  std::vector<engine::Handle<GeneralLetter>> selectLetters;
  bool picked = false;
  std::vector<engine::Handle<engine::GameObject>> keyFx;  // the copies' keys, back to the pool on close

  void OnEnter() override;
  void OnExit() override;
  void Update() override;
  void InitListener();
  void Init();
  void createGrid(GeneralLetter& cell);
  void createElement(GameLetterElement& source, GeneralLetter& copy);
  // The copy wears the cell's key or lock frame (LitterKey), as the cell does.
  void copyKey(GeneralLetter& cell, GeneralLetter& copy);
  void UpdateView();
  static engine::Vector2 judgeScreenRange(engine::Vector2 p);
  GeneralLetter* getTouchLetterBox(engine::Vector2 screen);
  void doSelectLogic(GeneralLetter* copy);
  void onClickClose();
  // Takes one finger, else the finger price in coins; a price of 0 is free. False: nothing taken.
  static bool PayFinger();

  YELVO_FIELDS(FingerHintViewLogic, Orv::BaseViewLogic, CloseBtn)
};
