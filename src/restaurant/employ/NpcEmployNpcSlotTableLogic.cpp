/*
 * Turns a restaurant's slot list into a vertical track. BuildSlotData gives each slot a side, a
 * gap and perhaps a room title; OnEnter sums the gaps into anchor positions and opens a cell on
 * each anchor. A second pass then places lines, points and titles on separate layers, using the
 * anchors and the last unlocked index found by the first. The room labels found there are kept by
 * room, so UpdateNpcTime can rewrite a bonus later without rebuilding the track.
 */
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"

#include <cmath>
#include <cstdio>

#include "core/Display.h"
#include "core/ObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"

namespace {
NPCEmployModel* SlotTableModel() { return ObjectManager::GetInstance().npcEmployModel.get(); }
void SlotTableSetHeight(engine::GameObject& go, float h) {
  if (auto* rt = go.rectTransform()) rt->set_sizeDelta({rt->sizeDelta().x, h});
}
}  // namespace

// Rooms 1, 1, 1, 2, 2 give the gaps 3, 54, 226, 285, 226 and the sides left, right, left, left,
// left: index 3 starts a room and is forced left, and index 4 is even.
std::vector<OneNpcSlotData> NpcEmployNpcSlotTableLogic::BuildSlotData(const std::vector<INPCEmploySlotVO>& slots) {
  std::vector<OneNpcSlotData> out;
  out.reserve(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    OneNpcSlotData d;
    d.slotVO = slots[i];
    // Only the previous slot is compared, so the slots of one room must stand next to each other
    // in the list; a room split in two would get two titles.
    const bool startsRoom = i == 0 || slots[i].RangeID != slots[i - 1].RangeID;
    d.direction = startsRoom ? 0 : static_cast<int>(i % 2);
    if (i == 0) d.distance = PointDistant::frist_restaurant;
    else if (startsRoom) d.distance = PointDistant::frist_room;
    else d.distance = d.direction == 1 ? PointDistant::right_short : PointDistant::left_long;
    if (startsRoom) d.roomTitle = "NPC_EMPLOY_RoomName_" + std::to_string(slots[i].RangeID);
    out.push_back(std::move(d));
  }
  return out;
}

// The slot at `last` is included: gaps 3, 54, 226 with last 1 give 57, and last -1 gives 0. The
// size check lets getHeight pass an index past the end.
float NpcEmployNpcSlotTableLogic::SumGaps(const std::vector<OneNpcSlotData>& records, int last) {
  float sum = 0;
  for (int i = 0; i < static_cast<int>(records.size()) && i <= last; ++i) sum += records[i].distance;
  return sum;
}

std::string NpcEmployNpcSlotTableLogic::BonusText(double seconds) {
  char buf[32];
  // This format drops trailing zeros and hides binary rounding: 25.0 becomes "-25s" and 0.1 + 0.2
  // becomes "-0.3s".
  std::snprintf(buf, sizeof buf, "%.15g", seconds);
  return std::string("-") + buf + "s";
}

engine::GameObject* NpcEmployNpcSlotTableLogic::MakeLayer(const char* name) {
  engine::GameObject& go = engine::GameObject::Create(name);
  go.AddComponent<engine::RectTransform>();
  go.transform().SetParent(&gameObject().transform(), false);
  go.transform().set_localPosition({0, 0, 0});
  go.transform().set_localScale({1, 1, 1});
  return &go;
}

// Copies a template under a parent, or returns null when the template or parent is missing.
// Without `at` the copy keeps the template's own local position.
engine::GameObject* NpcEmployNpcSlotTableLogic::Place(int templateIndex, engine::GameObject* parent, engine::Transform* at) {
  if (templateIndex >= static_cast<int>(templates.size()) || !templates[templateIndex].Get() || !parent) return nullptr;
  engine::GameObject& go = engine::Instantiate(*templates[templateIndex].Get(), &parent->transform(), false);
  go.SetActive(true);
  go.transform().set_localScale({1, 1, 1});
  // World position is used because the anchor usually sits under another parent than the copy.
  if (at) go.transform().set_position(at->position());
  return &go;
}

void NpcEmployNpcSlotTableLogic::OnEnter() {
  // Data handed in through PreData wins over the view's own data.
  if (!Data) Data = GetViewData<NpcEmployNpcSlotTableLogicData>();
  if (!Data) Data = std::make_shared<NpcEmployNpcSlotTableLogicData>();
  npcSlotDataList = BuildSlotData(Data->npcSlotVOList);
  NPCEmployModel* model = SlotTableModel();
  std::vector<engine::Transform*> anchors;
  float y = 0;
  for (size_t i = 0; i < npcSlotDataList.size(); ++i) {
    const OneNpcSlotData& d = npcSlotDataList[i];
    y += d.distance;
    engine::GameObject* anchor = Place(0, &gameObject(), nullptr);
    if (!anchor) {
      // A bare anchor replaces a missing template, so `anchors` keeps one entry per slot and its
      // indexes match npcSlotDataList in the second pass.
      anchor = &engine::GameObject::Create("slotAnchor");
      anchor->AddComponent<engine::RectTransform>();
      anchor->transform().SetParent(&gameObject().transform(), false);
    }
    // Gaps of 3, 54 and 226 put the anchors at -3, -57 and -283.
    anchor->transform().set_localPosition({0, -y, 0});
    anchors.push_back(&anchor->transform());
    // This comes before the steps that may skip the cell, so an unlocked slot without a cell still
    // counts for the fill.
    if (model && model->isNpcSlotUnlock(d.slotVO.Id)) lastUnlockIndex = static_cast<int>(i);
    engine::GameObject* cellGo = Place(6, anchor, nullptr);
    if (!cellGo) continue;
    cellGo->transform().set_localPosition({0, 0, 0});
    auto* cell = cellGo->GetComponent<NpcEmployNpcSlotInfoLogic>();
    if (!cell) continue;
    auto data = std::make_shared<NpcEmployNpcSlotInfoLogicData>();
    data->ncpSlotVO = d.slotVO;
    data->npcSlotDirect = d.direction;
    data->hideNodeList = Data->hideNodeList;
    data->newNpcSlotID = Data->newNpcSlotID;
    data->slotViewLogic = Data->slotViewLogic;
    data->tableLogic = this;
    // The data goes in before OpenView, so the cell has it when it opens.
    cell->PreData(data);
    cell->OpenView(cellGo, this);
    npcSlotInfoLogicList.push_back(cell);
  }
  Parent_lineBg = MakeLayer("Parent_lineBg");
  Parent_line = MakeLayer("Parent_line");
  Parent_pointBg = MakeLayer("Parent_pointBg");
  Parent_point = MakeLayer("Parent_point");
  Parent_title = MakeLayer("Parent_title");
  if (anchors.empty()) return;
  // The sum of all gaps equals the distance from the track's origin to the last anchor, so the
  // background's height follows the slots. The fill below does the same for the last unlocked one.
  if (engine::GameObject* bg = Place(1, Parent_lineBg.Get(), anchors.back())) SlotTableSetHeight(*bg, getHeight());
  if (lastUnlockIndex >= 0)
    if (engine::GameObject* fill = Place(3, Parent_line.Get(), anchors[lastUnlockIndex]))
      SlotTableSetHeight(*fill, SumGaps(npcSlotDataList, lastUnlockIndex));
  const float ppu = Orv::Display::PixelsPerUnit > 0 ? Orv::Display::PixelsPerUnit : 1;
  for (size_t i = 0; i < npcSlotDataList.size(); ++i) {
    const OneNpcSlotData& d = npcSlotDataList[i];
    const bool unlocked = model && model->isNpcSlotUnlock(d.slotVO.Id);
    // The background of an unlocked point moves to the line background's layer, which was made
    // before the fill's, and keeps its world position.
    if (engine::GameObject* pb = Place(2, Parent_pointBg.Get(), anchors[i]); pb && unlocked)
      pb->transform().SetParent(&Parent_lineBg->transform(), true);
    if (unlocked) Place(4, Parent_point.Get(), anchors[i]);
    if (d.roomTitle.empty()) continue;
    engine::GameObject* title = Place(5, Parent_title.Get(), nullptr);
    if (!title) continue;
    title->transform().set_localPosition({0, 0, 0});
    // The raise is in pixels but the position is in world units: at 100 pixels per unit, 43
    // becomes 0.43.
    title->transform().set_position(anchors[i]->position() + engine::Vector3{0, kTitleRaise / ppu, 0});
    float textWidth = 0;
    if (engine::Transform* t = title->transform().Find("Text"))
      if (auto* lb = t->gameObject().GetComponent<engine::Text>()) {
        LocalizedLang::SetUITextLocalization(lb, d.roomTitle);
        // The width is read after the text is set, as it depends on the localized name.
        textWidth = lb->preferredWidth();
      }
    if (engine::Transform* icon = title->transform().Find("time_icon")) {
      // Half the width is added because the name is centred: a width of 100 puts the icon at x
      // 110.
      icon->set_localPosition({60 + textWidth * 0.5f, -3, 0});
      if (engine::Transform* lt = icon->Find("lbTime"))
        if (auto* lb = lt->gameObject().GetComponent<engine::Text>()) {
          // The label must be stored before the call below, which looks it up by room and returns
          // if it finds none.
          lbRoomTimeDic[d.slotVO.RangeID] = lb;
          UpdateNpcTime(d.slotVO.MapID, d.slotVO.RangeID);
        }
    }
  }
}

// Returns null for a slot that has no opened cell in this track.
NpcEmployNpcSlotInfoLogic* NpcEmployNpcSlotTableLogic::FindCell(int slotId) const {
  for (NpcEmployNpcSlotInfoLogic* c : npcSlotInfoLogicList)
    if (c && c->GetSlotVO().Id == slotId) return c;
  return nullptr;
}

void NpcEmployNpcSlotTableLogic::UpdateNpcTime(int mapId, int areaId) {
  auto it = lbRoomTimeDic.find(areaId);
  if (it == lbRoomTimeDic.end() || !it->second.Get()) return;
  NPCEmployModel* model = SlotTableModel();
  engine::Text* label = it->second.Get();
  label->set_text(BonusText(model ? model->SceneEventNpcBuffTime(mapId, areaId) : 0));
  // The mark and the bonus stand right of the room's name: the plate grows (on both sides, as it is
  // centred on the track) until they end on it, however long the name and the number.
  engine::Transform* icon = label->transform().parent();
  // The climb from label to icon to plate relies on the title template's nesting, the same one
  // OnEnter searches downwards.
  engine::Transform* plateT = icon ? icon->parent() : nullptr;
  engine::RectTransform* plate = plateT ? plateT->gameObject().rectTransform() : nullptr;
  const engine::RectTransform* box = label->gameObject().rectTransform();
  if (!plate || !box) return;
  // The label's left edge, measured from the plate's centre. With the icon at 110, the box at 20,
  // width 40 and pivot 0.5 it is 110; a text 50 wide plus the padding of 18 makes half 178, so the
  // plate needs 356.
  const float left = icon->localPosition().x + box->localPosition().x - box->rect().width * box->pivot().x;
  const float half = left + label->preferredWidth() + kPlatePadding;
  // The plate only grows, so a shorter bonus written later leaves it at its widest.
  if (2 * half > plate->sizeDelta().x) plate->set_sizeDelta({2 * half, plate->sizeDelta().y});
}
