#pragma once
// The player's restaurant NPCs: which are unlocked ("NPC_UNLOCK_LIST", kept locally and in the server's
// prefs store), the story characters turned into guests with their area ("scene_npc_info"), a reward
// record per NPC ("npc_character_key_" + id) and the NPC row of each character id.
//
// NPCs unlock at start and at a server rebuild by their row's rule: 1 the story reached, 2 a learned
// recipe, 4 the main-line level reached; other types only by hiring. A stored or server text that does
// not parse, and ids without a row, are skipped with a warning; a broken server copy leaves the local list.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/BaseModel.h"
#include "core/BaseVO.h"
#include "engine/text/OrderedDict.h"

class INpcItem;

class NpcVO : public Orv::BaseVO {
 public:
  float GoldAward = 0;
  float ProsperityAward = 0;
  YELVO_FIELDS(NpcVO, Orv::BaseVO, GoldAward, ProsperityAward)
};

class SceneNpcVO : public Orv::BaseVO {
 public:
  int32_t npcId = 0;
  int32_t mariskId = 0;
  YELVO_FIELDS(SceneNpcVO, Orv::BaseVO, npcId, mariskId)
};

class NpcModel : public Orv::BaseModel {
 public:
  const std::string NPC_CHA_KEY_PRE = "npc_character_key_";
  const std::string NPC_UNLOCK_LIST = "NPC_UNLOCK_LIST";
  const std::string SCENE_NPC_INFO = "scene_npc_info";

  std::vector<int32_t> UnlockNpcList;
  engine::OrderedDict<int32_t, SceneNpcVO> sceneNpcDic;

  void InitModel() override;
  void InitUnlockNpc();
  void InitNpcVO();

  void UnlockNpc(int npcId);
  void UnlockNpcByStage();
  bool IsUnlock(int npcId) const;
  NpcVO GetNpcVoById(int npcId) const;
  const INpcItem* GetNpcByCharacterId(int characterId) const;
  void AddNpcToScene(int npcId, const SceneNpcVO& vo);
  // The rebuild from a server save: the server's list replaces the local one, then the rules run again.
  void SyncNpcUnlockList();
  void SaveNpcVoById(int npcId, const NpcVO& vo);
  // Every NpcList row's record under its key (nothing calls it).
  void _saveAll();

  void SaveUnlockList();
  void SaveUnlockListToServer();
  void SaveSceneNpc();
  // {"target":[ids]}, the stored form.
  std::string UnlockListJson() const;
  // The ids of {"target":[...]}; none for a text that is no such object (warned, naming `where`).
  static std::optional<std::vector<int32_t>> ParseUnlockList(const std::string& text, const std::string& where);

 private:
  void DropIdsWithoutRow(const char* where);
  // Unlocks every row whose rule is met by the story, the learned recipes and the level reached.
  void UnlockByRules(int storyReached, const std::unordered_set<int32_t>& learned, int stageReached);
  static int MainStageReached();

  std::unordered_map<int32_t, NpcVO> _npcVOdic;
  std::unordered_map<int32_t, int32_t> _CharacterIdDic;  // character id to NPC id
};
