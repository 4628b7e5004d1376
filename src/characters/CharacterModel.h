#pragma once
// The saved state of every character of the character table: one CharacterVO per row, each under its
// own key "character_key_" + id. The heroine's id 2 always stands for 89. The records are read once at
// start-up (and every key written back), changed by the story commands, and written when a setter says
// so, at each SaveDirty (the story's end, the loading's task save) and on ClearAll.
#include <cstdint>
#include <string>
#include <vector>

#include "characters/CharacterVO.h"
#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"

class CharacterModel : public Orv::BaseModel {
 public:
  static constexpr const char* CHA_KEY_PRE = "character_key_";

  // Reads every row's record over its defaults, then writes them all, so every character has its key.
  void InitModel() override;

  // The record of the character, or null for an id without a table row.
  CharacterVO* GetChaVOById(int32_t chaId);

  // Each lists the id as dirty (once) and changes its record when it has one. SetChaShowing then runs
  // SaveDirty, SetChaAiId writes every record; the others wait for the next save.
  void SetChaShowing(int32_t chaId, bool showing);
  void SetChaAiId(int32_t chaId, const std::string& aiId);
  void SetChaLeading(int32_t chaId, bool leading);
  void SetChaAngle(int32_t chaId, float angle);
  // Keeps the saved angle.
  void SetChaPosition(int32_t chaId, float x, float y);
  void SetChaTransform(int32_t chaId, float x, float y, float angle);
  void SetChaWalkId(int32_t chaId, int32_t walkId);
  void SetChaWaitId(int32_t chaId, int32_t waitId);
  void SetChaSkinId(int32_t chaId, int32_t skinId);

  // Writes the records of the dirty ids and empties the list (ids without a record are dropped).
  void SaveDirty();
  void SaveCharacter(int32_t chaId);
  // Every row's record back to its defaults, all written (the task line's adoption of the server's state).
  void ClearAll();
  // The resName of every character saved as shown, in record order.
  std::vector<std::string> GetPreloadResList();
  void SynchronizedStoryCharacterData() {}

  const std::vector<int32_t>& DirtyKeyList() const { return _dirtyKeyList; }

 private:
  static std::string Key(int32_t chaId) { return CHA_KEY_PRE + std::to_string(chaId); }
  static int32_t HeroineId(int32_t chaId) { return chaId == 2 ? 89 : chaId; }
  // Lists the (redirected) id as dirty and answers its record or null.
  CharacterVO* MarkDirty(int32_t& chaId);
  void SaveAll();

  engine::OrderedDict<int32_t, CharacterVO> _chaVOdic;
  std::vector<int32_t> _dirtyKeyList;
};
