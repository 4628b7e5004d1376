/*
 * Reacts to skin event changes by toggling the listed objects and refilling the slot anchors.
 * Start derives a template prefix from each anchor's name, and the handler later pairs prefix and
 * anchor by index.
 */
#include "town/TownMap_Active.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "town/TownSlotManager.h"

void TownMap_Active::Start() {
  Orv::EventManager::Instance().AddEventListener(UserEventType::TOWNMAP_ACTIVE_HANDLE,
                                                 engine::Bind(this, &TownMap_Active::TownMapActiveHandle));
  nameArray.clear();
  for (const auto& h : activeList) {
    const engine::GameObject* a = h.Get();
    const std::string& n = a ? a->name() : std::string();
    // A missing anchor or a name of four characters or fewer still adds an entry ("_"), which
    // keeps the indices aligned with activeList; "abcd12" gives "12_".
    nameArray.push_back((n.size() > 4 ? n.substr(4) : std::string()) + underLine);
  }
}

void TownMap_Active::OnDestroy() {
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::TOWNMAP_ACTIVE_HANDLE,
                                                    engine::Bind(this, &TownMap_Active::TownMapActiveHandle));
}

void TownMap_Active::TownMapActiveHandle(int, const engine::EventData& data) {
  const auto type = static_cast<CosplayChooseType>(data.AsInt());
  engine::Debug::Log("。。。。。活动通知。。。。" + std::to_string(static_cast<int>(type)));
  // curType starts as None, so a first None event changes nothing.
  if (type == curType) return;
  curType = type;
  // None hides every listed object, even an entry whose own type is None.
  for (const ActiveEntity& e : activeGOShowList)
    if (engine::GameObject* go = e.activeGo.Get()) go->SetActive(e.curType == type && type != CosplayChooseType::None);
  if (nameArray.empty()) return;
  const int n = type != CosplayChooseType::None ? activeNumber : normalNumber;
  TownSlotManager& slots = TownSlotManager::Instance();
  for (size_t i = 0; i < activeList.size() && i < nameArray.size(); ++i) {
    engine::GameObject* anchor = activeList[i].Get();
    if (!anchor) continue;
    TownSlotManager::ClearSlot(anchor);
    // With n = 3 the prefix "12_" asks for "12_3".
    slots.CreateSlot(anchor, nameArray[i] + std::to_string(n));
  }
}
