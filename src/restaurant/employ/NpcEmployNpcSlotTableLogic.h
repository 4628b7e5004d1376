#pragma once
// The slot track of one restaurant on the staff hiring screen: its slots zigzag down a line grouped by
// room (restaurant area). A slot that starts a room sits on the left under the room's title and bonus;
// the others alternate by their index in the whole restaurant (odd right, even left). The line is filled
// down to the last unlocked slot, past any locked slot above it, and every unlocked slot's point is lit.
// Cells are drawn below the line layers, which are made after them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class NpcEmployNpcSlotInfoLogic;
class NpcEmployNpcSlotViewLogic;

enum class OneNpcSlotDirect : int { Direct_left = 0, Direct_right = 1 };

// The vertical gaps of the track, in layout pixels.
struct PointDistant {
  static constexpr float frist_restaurant = 3;
  static constexpr float frist_room = 285;
  static constexpr float right_short = 54;
  static constexpr float left_long = 226;
};

struct OneNpcSlotData {
  int direction = 0;
  float distance = 0;
  std::string roomTitle;  // empty when the slot starts no room
  INPCEmploySlotVO slotVO;
  bool _endPoint = false;  // not used
};

class NpcEmployNpcSlotTableLogicData : public Orv::ViewData {
 public:
  std::vector<INPCEmploySlotVO> npcSlotVOList;
  std::vector<engine::Transform*> hideNodeList;
  int newNpcSlotID = -1;
  NpcEmployNpcSlotViewLogic* slotViewLogic = nullptr;
};

class NpcEmployNpcSlotTableLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/NpcEmployNpcSlotTable")

  // By index: 0 slot anchor, 1 track background, 2 point background, 3 track fill, 4 lit point,
  // 5 room title ("Text", "time_icon"/"lbTime"), 6 slot cell.
  std::vector<engine::Handle<engine::GameObject>> templates;
  static constexpr float kTitleRaise = 43;  // screen pixels above a room's first slot

  std::shared_ptr<NpcEmployNpcSlotTableLogicData> Data;
  std::vector<OneNpcSlotData> npcSlotDataList;
  std::vector<NpcEmployNpcSlotInfoLogic*> npcSlotInfoLogicList;
  std::map<int, engine::Handle<engine::Text>> lbRoomTimeDic;
  engine::Handle<engine::GameObject> Parent_lineBg, Parent_line, Parent_pointBg, Parent_point, Parent_title;
  int lastUnlockIndex = -1;

  // The layout record of every slot, in slot order.
  static std::vector<OneNpcSlotData> BuildSlotData(const std::vector<INPCEmploySlotVO>& slots);
  // The gaps summed through index `last` (all of them when last is past the end).
  static float SumGaps(const std::vector<OneNpcSlotData>& records, int last);
  // "-25s": a room's summed staff bonus in its shortest decimal form.
  static std::string BonusText(double seconds);

  void PreData(std::shared_ptr<NpcEmployNpcSlotTableLogicData> data) { Data = std::move(data); }
  void OnEnter() override;
  float getHeight() const { return SumGaps(npcSlotDataList, static_cast<int>(npcSlotDataList.size())); }
  const std::vector<NpcEmployNpcSlotInfoLogic*>& GetNpcSlotInfoLogicList() const { return npcSlotInfoLogicList; }
  NpcEmployNpcSlotInfoLogic* FindCell(int slotId) const;
  // Writes the room's bonus ("-" + seconds + "s") and widens the room's plate to hold it.
  void UpdateNpcTime(int mapId, int areaId);
  static constexpr float kPlatePadding = 18;  // between the bonus's end and the plate's

  YELVO_FIELDS(NpcEmployNpcSlotTableLogic, Orv::BaseViewLogic, templates)

 private:
  engine::GameObject* MakeLayer(const char* name);
  engine::GameObject* Place(int templateIndex, engine::GameObject* parent, engine::Transform* at);
};
