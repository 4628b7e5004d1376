#pragma once
// The staff hiring flow, one per game. Least form: its refresh is noted in Orv::CallTrace
// ("CharacterHireManager.UpdateNpc(<source>)") until the staff screens come.
class CharacterHireManager {
 public:
  static CharacterHireManager& Instance();
  void UpdateNpc(int source);
  void OpenCharacterHireView();
  // Noted in Orv::CallTrace ("CharacterHireManager.PlayDressUpEntryGuide(<flag>)",
  // "CharacterHireManager.UnlockNpcAndSlot_ByCharacter") until the staff screens come.
  void PlayDressUpEntryGuide(bool flag);
  void UnlockNpcAndSlot_ByCharacter();
  // Staff for the unlocked staff slots whose staff is not in the town yet; noted in Orv::CallTrace
  // ("CharacterHireManager.UpdateNpcEmployCreate(<source>)") until the staff screens come.
  void UpdateNpcEmployCreate(int source);
  // The character whose dress-up bubble is open; the one open before goes back to its hanger, so that
  // one bubble at a time is open. Noted in Orv::CallTrace ("CharacterHireManager.SetShowClothingChaId(<id>)").
  void SetShowClothingChaId(int chaId);
  int ShowClothingChaId() const { return showClothingChaId_; }

 private:
  int showClothingChaId_ = 0;
};
