#pragma once
// One staff slot cell of the hiring screen's track: the occupation, then a staffed look (portrait, name,
// bonus and a replace button), an empty look (silhouette and an add sign) or a locked look (silhouette,
// padlock and what unlocks it). Right-hand cells rearrange their five direction nodes. The slot the screen
// names as just unlocked first shows locked and then plays its unlock on direction node 1. Taps on an
// empty or staffed cell hide the screen and open the staff shop; a locked cell shakes its padlock and
// tells the requirement in a toast. The cell refreshes on NPC_EMPLOY_INFO_Update.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class NpcEmployNpcSlotTableLogic;
class NpcEmployNpcSlotViewLogic;
#include "restaurant/employ/SilhouetteItem.h"

enum class NpcSlotViewState : int { Unlock_HasNpc = 0, Unlock_NoNpc = 1, Lock = 2 };

class NpcEmployNpcSlotInfoLogicData : public Orv::ViewData {
 public:
  INPCEmploySlotVO ncpSlotVO;
  int npcSlotDirect = 0;
  std::vector<engine::Transform*> hideNodeList;
  int newNpcSlotID = -1;
  NpcEmployNpcSlotViewLogic* slotViewLogic = nullptr;
  NpcEmployNpcSlotTableLogic* tableLogic = nullptr;
};

class NpcEmployNpcSlotInfoLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployNpcSlotInfo")

  static constexpr const char* kUnlockClip = "NpcEmployNpcSlot_ani";
  static constexpr int kMissingTaskDay = 100;

  std::vector<engine::Handle<engine::GameObject>> changeDirectNode;
  engine::Handle<engine::Image> occ_icon, occ_lockIcon, slot_head;
  engine::Handle<engine::Text> occ_lbName, occ_lbNpcName, occ_lbNpcTime, occ_lbPutNewNpc, occ_lbUnlockTips,
      occ_lbUnlockTips2;
  engine::Handle<engine::GameObject> occ_npcNode, occ_lock, addNode, lockNode, lockNodeEffect;
  std::vector<engine::Handle<engine::GameObject>> replaceBtnList;
  std::vector<engine::Handle<engine::Text>> replaceLbBtnList;
  engine::Handle<SilhouetteItem> slot_head_shadow;
  engine::Handle<engine::GameObject> redPoint;  // made on first need

  std::shared_ptr<NpcEmployNpcSlotInfoLogicData> Data;
  NpcSlotViewState state = NpcSlotViewState::Lock;

  // What a slot shows from its saved state (the just-unlocked slot starts locked).
  static NpcSlotViewState StateOf(bool unlocked, int npcId);
  // The requirement's day of a task-gated slot (100 without the task row).
  static int TaskDay(int taskId);
  // The lock label's key and value, and the toast's text, per unlock rule (empty toast for an unknown rule).
  static std::pair<std::string, std::string> LockLabel(const INPCEmploySlotVO& slot);
  static std::string LockToast(const INPCEmploySlotVO& slot);

  void PreData(std::shared_ptr<NpcEmployNpcSlotInfoLogicData> data) { Data = std::move(data); }
  void OnEnter() override;
  void OnExit() override;
  void InitState(NpcSlotViewState s);
  void OnClickPutNewNpc();
  void OnClickReplace() { OnClickPutNewNpc(); }
  void OnClickLock();
  const INPCEmploySlotVO& GetSlotVO() const;
  void UpdateRedPoint();
  void UpdateHead(int tag, const engine::EventData& data);
  bool RedPointShown() const;

  YELVO_FIELDS(NpcEmployNpcSlotInfoLogic, Orv::BaseViewLogic, changeDirectNode, occ_icon, occ_lockIcon, slot_head,
               occ_lbName, occ_lbNpcName, occ_lbNpcTime, occ_lbPutNewNpc, occ_lbUnlockTips, occ_lbUnlockTips2,
               occ_npcNode, occ_lock, addNode, lockNode, lockNodeEffect, replaceBtnList, replaceLbBtnList,
               slot_head_shadow)

 private:
  void PlayUnlock();
  engine::GameObject* DirectNode(size_t i) const;
};
