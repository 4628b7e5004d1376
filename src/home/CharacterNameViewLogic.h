#pragma once
// The naming pop-up for the player and the pet. For now it takes its data and notes its opening in
// Orv::CallTrace as "CharacterNameViewLogic.OnEnter(<True|False>,<type>)"; the name entry comes with the
// home screen.
#include <functional>
#include <memory>

#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class CharacterNameViewData : public Orv::ViewData {
 public:
  std::function<void()> CallBack;
  bool IsChangeName = false;
  int ChangeNameType = 0;
};

class CharacterNameViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/CharacterNameView")

 public:
  std::shared_ptr<CharacterNameViewData> data;

  void OnEnter() override;

  YELVO_NO_FIELDS(CharacterNameViewLogic, Orv::BaseViewLogic)
};
