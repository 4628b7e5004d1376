#pragma once
// The story manager's view of the town and story characters. Least form until the characters come: it
// keeps the figures it created by id and notes its calls in Orv::CallTrace
// ("CharacterViewLogic.CreateCharacter(<id>)", "CharacterViewLogic.HideAllCharacter",
// "CharacterViewLogic.ShowAllCharacter", "CharacterViewLogic.SetCharacterOpa(<opacity>)").
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "characters/CharacterActionVo.h"
#include "characters/CharacterBase.h"

class CharacterViewLogic {
 public:
  // The figure of that id (2 stands for 89), or null.
  CharacterBase* GetCharacterById(int32_t id, const std::string& name, CharacterUseType use);
  CharacterBase* CreateCharacter(int32_t id, const engine::Vector3& position, float angle, const std::string& name,
                                 CharacterUseType use);
  void HideAllCharacter();
  void ShowAllCharacter();
  void SetCharacterOpa(float opacity);

  std::map<int32_t, std::unique_ptr<CharacterBase>> characters;
  // Ids that cannot be created (tests: a figure missing from the character table).
  std::map<int32_t, bool> refuse;
};
