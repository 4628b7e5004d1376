/*
 * Shows one town's slots as a row that can be opened and closed. Init fills the texts and, for the
 * restaurant the screen has chosen, opens the row and asks for the focus. OnClickRestaurant
 * creates the slot track on the first opening, keeps it for later ones and switches the row
 * between two stored heights. FocusNpcSlot looks its cell up in that track, so it has an effect
 * only after the row has been opened.
 */
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"

#include <algorithm>

#include "core/Display.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "player/LocalizedLang.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownModel.h"

namespace {
// Without a town model only map 1 counts as unlocked.
bool RestaurantRowMapUnlocked(int mapId) {
  const TownModel* town = ObjectManager::GetInstance().townModel.get();
  return town ? town->IsUnlock_Map(mapId) : mapId == 1;
}
}  // namespace

// The total includes locked slots. With six slots of which four are unlocked and three of those
// have an NPC, the result is {3, 6}.
std::pair<int, int> NpcEmployRestaurantItemLogic::Progress(const std::vector<INPCEmploySlotVO>& slots) {
  const NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  int staffed = 0;
  for (const INPCEmploySlotVO& s : slots) {
    const NpcEmploySlotStateVO st = model ? model->GetOneNpcSlotStateVO(s.Id) : NpcEmploySlotStateVO{};
    if (st.unlock && st.npcID > 0) ++staffed;
  }
  return {staffed, static_cast<int>(slots.size())};
}

// A map id of 0, as an empty row has, uses the texts of restaurant 1. For map 3 while locked the
// keys end in "3_title1" and "3_title3".
std::pair<std::string, std::string> NpcEmployRestaurantItemLogic::TitleKeys(int mapId, bool mapUnlocked) {
  if (mapId <= 0) return {"NPC_EMPLOY_Restaurant1_title1", "NPC_EMPLOY_Restaurant1_title2"};
  const std::string base = "NPC_EMPLOY_Restaurant" + std::to_string(mapId);
  return {base + "_title1", base + (mapUnlocked ? "_title2" : "_title3")};
}

// The position falls as h grows: h 1000 in a content height of 4000 gives 0.75, while h 5000 would
// give -0.25 and is clamped to 0. When the result is false, position is left untouched.
bool NpcEmployRestaurantItemLogic::FocusPosition(float h, float contentHeight, float& position) {
  if (h <= 800 || contentHeight <= 0) return false;
  position = std::clamp(1 - h / contentHeight, 0.0f, 1.0f);
  return true;
}

// Null when the parent is gone or is another kind of view, so callers check it before use.
NpcEmployNpcSlotViewLogic* NpcEmployRestaurantItemLogic::Screen() const {
  return dynamic_cast<NpcEmployNpcSlotViewLogic*>(parentLogic().Get());
}

void NpcEmployRestaurantItemLogic::Init() {
  const int map = MapId();
  // Must be set before UpdateView, which branches on it.
  isCommingSoon = map == -1;
  if (restaurantBg.Get()) restaurantBg->gameObject().set_name("restaurantBg_" + std::to_string(map));
  gameObject().set_name("NpcEmployRestaurantItem_" + std::to_string(map));
  // The template is only a source for clones and must not show up as a track itself.
  if (trackTemplate.Get()) trackTemplate->SetActive(false);
  UpdateView();
  if (isCommingSoon) return;
  const auto [key1, key2] = TitleKeys(map, RestaurantRowMapUnlocked(map));
  const bool unlocked = RestaurantRowMapUnlocked(map);
  LocalizedLang::SetUITextLocalization(lbRestaurantName1.Get(), key1);
  LocalizedLang::SetUITextLocalization(lbRestaurantName2.Get(), key2);
  // Both labels get the same text, and the unlock state decides below which of the two is visible.
  LocalizedLang::SetUITextLocalization(lbRestaurantName3.Get(), key2);
  if (lbRestaurantName2.Get()) lbRestaurantName2->gameObject().SetActive(unlocked);
  if (lbRestaurantName3.Get()) lbRestaurantName3->gameObject().SetActive(!unlocked);
  NpcEmployNpcSlotViewLogic* screen = Screen();
  // While a tutorial plays, no row opens by itself.
  if (!screen || GuideManager::Instance().IsPlayGuide() || map != screen->GetOpenRestaurant()) return;
  // OnClickRestaurant toggles, so calling it on a row that is already open would close it.
  if (!isShowRoomState) OnClickRestaurant();
  // Comes after the opening, because the cell is searched in the track created there. A focus of
  // -1 is skipped.
  if (screen->GetFocusSlotID() > 0) FocusNpcSlot(screen->GetFocusSlotID());
}

void NpcEmployRestaurantItemLogic::UpdateView() {
  if (lbCommingSoon.Get()) lbCommingSoon->gameObject().SetActive(isCommingSoon);
  if (isCommingSoon) {
    if (restaurantNode.Get()) restaurantNode->SetActive(false);
    LocalizedLang::SetUITextLocalization(lbCommingSoon.Get(), "NPC_EMPLOY_Restaurant_ComingSoon");
  }
  // Runs for the coming-soon row too, which asks for the icon with the suffix "-1". If no sprite
  // is found, the image keeps the one it has.
  if (NpcEmployNpcSlotViewLogic* screen = Screen(); screen && restaurantBg.Get())
    if (const engine::Sprite* s = screen->Load<engine::Sprite>("ui_npcEmploy_RestIcon_" + std::to_string(MapId())))
      restaurantBg->sprite = *s;
  if (isCommingSoon) return;
  const auto [staffed, total] = Progress(data());
  if (lbPeopleNumProgress.Get()) lbPeopleNumProgress->set_text(std::to_string(staffed) + "/" + std::to_string(total));
  // The cast avoids integer division, so 3 of 6 gives 0.5 instead of 0, and a row without slots
  // shows an empty bar.
  if (progressPeopleNum.Get()) progressPeopleNum->set_fillAmount(total > 0 ? static_cast<float>(staffed) / total : 0);
}

// The size is written before the object is switched off and on, so anything reacting to the
// activation already finds the new height.
void NpcEmployRestaurantItemLogic::SetRowHeight(float h) {
  if (auto* rt = gameObject().rectTransform()) rt->set_sizeDelta({kWidth, h});
  gameObject().SetActive(false);
  gameObject().SetActive(true);
}

void NpcEmployRestaurantItemLogic::OnClickRestaurant() {
  if (isCommingSoon) return;
  const int map = MapId();
  // Map 1, and map 0 of an empty row, skip the unlock test.
  if (map > 1 && !RestaurantRowMapUnlocked(map)) {
    engine::Debug::Log("qvo--地图未解锁:" + std::to_string(map));
    return;
  }
  isShowRoomState = !isShowRoomState;
  NpcEmployNpcSlotViewLogic* screen = Screen();
  // Only the first opening creates the track. If a part is missing here, the row still changes its
  // state but not its height, as both stored heights start at 300.
  if (isShowRoomState && !RestaurantNpcSlotTableLogic.Get() && trackTemplate.Get() && LineParent.Get() && screen) {
    engine::GameObject& go = engine::Instantiate(*trackTemplate.Get(), &LineParent->transform(), false);
    // Init switched the template off, so the clone has to be switched on.
    go.SetActive(true);
    if (auto* track = go.GetComponent<NpcEmployNpcSlotTableLogic>()) {
      auto d = std::make_shared<NpcEmployNpcSlotTableLogicData>();
      d->npcSlotVOList = data();
      d->hideNodeList = screen->HideNodes();
      d->newNpcSlotID = screen->GetNewNpcSlotID();
      d->slotViewLogic = screen;
      // The track gets its data before OpenView, and its height is read only after that call. A
      // track 900 high makes the open row 1540.
      track->PreData(d);
      track->OpenView(&go, screen);
      RestaurantNpcSlotTableLogic = track;
      ItemHeightList[1] = track->getHeight() + kOpenExtra;
    }
  }
  // Closing hides the track instead of destroying it.
  if (NpcEmployNpcSlotTableLogic* track = RestaurantNpcSlotTableLogic.Get()) track->gameObject().SetActive(isShowRoomState);
  SetRowHeight(ItemHeightList[isShowRoomState ? 1 : 0]);
}

void NpcEmployRestaurantItemLogic::FocusNpcSlot(int slotId) {
  NpcEmployNpcSlotTableLogic* track = RestaurantNpcSlotTableLogic.Get();
  NpcEmployNpcSlotInfoLogic* cell = track ? track->FindCell(slotId) : nullptr;
  NpcEmployNpcSlotViewLogic* screen = Screen();
  if (!cell || !screen) return;
  // The callback runs later, when the cell or the screen may be gone, so it holds handles and
  // checks them again.
  engine::Handle<NpcEmployNpcSlotInfoLogic> target = cell;
  engine::Handle<NpcEmployNpcSlotViewLogic> owner = screen;
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployRestaurantItemLogic.Focus", [target, owner](float) {
    Orv::ListView* list = owner.Get() ? owner->scrollView.Get() : nullptr;
    engine::ScrollRect* scroll = list ? list->GetScrollRect() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!target.Get() || !content) return;
    const float ppu = Orv::Display::PixelsPerUnit > 0 ? Orv::Display::PixelsPerUnit : 1;
    // World distance below the content's origin, turned into pixels, plus 110. A distance of 9
    // units at 100 pixels per unit gives 1010, and with a content height of 4000 the list goes to
    // 0.7475.
    const float h = (content->position().y - target->transform().position().y) * ppu + 110;
    float pos = 0;
    if (FocusPosition(h, content->sizeDelta().y, pos)) scroll->set_verticalNormalizedPosition(pos);
  }), 0, 1, -1);
}
