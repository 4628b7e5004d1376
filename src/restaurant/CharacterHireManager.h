#pragma once
// The staff hiring flow, one per game. Least form: its refresh is noted in Orv::CallTrace
// ("CharacterHireManager.UpdateNpc(<source>)") until the staff screens come.
class CharacterHireManager {
 public:
  static CharacterHireManager& Instance();
  void UpdateNpc(int source);
  void OpenCharacterHireView();
  // At a story's end: the staff slots the story's characters unlock; noted
  // ("CharacterHireManager.UnlockNpcAndSlot_ByCharacter") until the staff screens come.
  void UnlockNpcAndSlot_ByCharacter();
};
