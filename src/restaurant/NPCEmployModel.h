#pragma once
// The staff slots of the restaurant areas: which are unlocked, whether the player has seen each newly
// unlocked one and which NPC works in it, saved as "USER_NPC_EMPLOY_KEY" locally and in the server's
// prefs store (every change writes both). Builds the slot and staff-shop tables into the orders the
// hiring screens show, unlocks task slots whose task is done (raising RED_POINT with condition 1), and
// answers the staff button's red point and the scene events' staff time bonus.
//
// A stored or server record that does not parse, and slot states of slots the table lacks, are skipped
// with a warning; a broken or empty server copy never replaces the local record.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "engine/text/OrderedDict.h"
#include "restaurant/INPCEmployShopVO.h"

class INPCEmploySlotVO;

struct NpcEmploySlotStateVO {
  bool unlock = false;
  bool see = false;
  int32_t npcID = -1;
};

struct UserNPCEmployVO {
  engine::OrderedDict<int32_t, NpcEmploySlotStateVO> NpcSlotStatusVODic;
  engine::OrderedDict<std::string, int32_t> ActivityNpcUnlockDic;
  // {"NpcSlotStatusVODic":{"3":{"unlock":true,"see":false,"npcID":-1}},"ActivityNpcUnlockDic":{}}
  std::string ToJson() const;
  // False for a text that is no such record; entries that do not fit are skipped with a warning naming `where`.
  bool FromJson(const std::string& text, const std::string& where);
};

// The payload of NPC_EMPLOY_VIEW_EVENT: what the hiring screens should do after a change of staff.
enum class NpcEmployViewState : int32_t { State_Hide = 0, State_Show = 1, State_Close = 2, State_Show_UpdateNpcHead = 3 };

enum class RestaurantType : int32_t { Restaurant_soon = -1, Restaurant_1 = 1, Restaurant_2 = 2 };

class NPCEmployModel : public Orv::BaseModel {
 public:
  const std::string userNPCEmployKey = "USER_NPC_EMPLOY_KEY";
  UserNPCEmployVO userNPCEmployVO;
  std::string ShopOpenWay;
  bool isInit = false;
  std::map<int32_t, std::map<int32_t, std::vector<const INPCEmploySlotVO*>>> _RestrantEmploySlotDic;
  std::vector<std::vector<const INPCEmploySlotVO*>> _npcEmployNpcSlotList;
  std::vector<const INPCEmploySlotVO*> _lockNpcSlotList;
  std::map<int32_t, int32_t> OccMaxBuffDic;
  std::vector<int32_t> ShopNpcIDList;
  std::map<int32_t, std::vector<INPCEmployShopVO>> _AllOccupationNpcShopVODic;

  void InitModel() override;
  void SyncServerUserData();
  void SaveUserData();
  void UploadUserDataServer();
  const std::vector<std::vector<const INPCEmploySlotVO*>>& GetNPCSlotData() const { return _npcEmployNpcSlotList; }

  void SetNpcSlotUnlock(int slotId, bool see, int npcId);
  NpcEmploySlotStateVO GetOneNpcSlotStateVO(int slotId) const;
  bool isNpcSlotUnlock(int slotId) const;
  void JudgeUnlockNpcSlot_Task(bool show);
  void JudgeUnlockNpcSlot_Properity(bool show) { (void)show; }
  void ShowNpcEmployNpcSlotView(bool isClickOpen);
  void ShowNpcEmployShopView(int occupation, int slotId);
  std::vector<INPCEmployShopVO> GetOccupationNpcList(int occupation) const;

  std::pair<int, int> getLastNewNpcSlotID(bool saveSee);
  std::pair<int, int> getLastUnlockNpcSlotID() const;
  std::string getUnlockNoNpcIDString() const;
  bool hasNewNpcSlot() const;
  int SceneEventNpcBuffTime(int town, int area) const;

  static std::string GetRedPointKey_Activity(int occupation, int npcId);
  void AddRedPointNpc_Activity(int occupation, int npcId);
  void RemoveRedPointNpc_Activity(int occupation, int npcId);
  bool HasRedPoint_Activity_newNpc() const { return !userNPCEmployVO.ActivityNpcUnlockDic.empty(); }
  bool HasRedPoint_Activity_newNpcOfOcc(int occupation) const;
  bool HasRedPoint_Activity_newNpcOfNpc(int occupation, int npcId) const;
  bool NpcSlotRedPoint_Single(const INPCEmploySlotVO& slot) const;
  bool NpcSlotRedPoint_All() const;
  void UpdateOccMaxBuffTimeDic();
  void SetDefaultSlotData(bool dealNpcModel);
  void ClearNpcEmployData();
  void SetShopOpenWay(const std::string& way) { ShopOpenWay = way; }
  void ShopOpenWayEvent() {}
  void NpcEmployGuide() {}

  std::vector<bool> slotViewOpens;  // isClickOpen of each hiring screen this model opened

 private:
  void _UpdateRetrantEmploySlotDic();
  // Slot states of slots the table no longer has are dropped (and the cleaned record saved).
  void DropUnknownSlotStates();
  void _OrderEmployNpcSlot();
  void _UpdateUnlockNpcSlot();
  void _UpdateNpcShopList();
  // The unlocked NPCs of the occupation, in the unlocked list's order, as free offers appended to the list.
  void InsertUnlockNpc(int occupation, std::vector<INPCEmployShopVO>& list) const;
};
