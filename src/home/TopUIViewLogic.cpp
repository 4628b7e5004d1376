#include "home/TopUIViewLogic.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"

const std::vector<TopUIInfoType> TopUIViewLogic::EmptySubList{};

void TopUIViewLogic::PushSub(const TopViewSubCell& cell, bool immediately) {
  Orv::EventManager::Instance().DispatchEvent(
      immediately ? UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY : UserEventType::TOP_PUSH_SUB_LIST,
      cell.ToEventData());
}

void TopUIViewLogic::PopSub(const engine::GameObject* key) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_POP_SUB_LIST,
                                              engine::EventData(engine::HandleBase(key)));
}

void TopUIViewLogic::OnEnter() {
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &TopUIViewLogic::OnEnterTown));
  AddEventListener(UserEventType::TOP_PUSH_SUB_LIST, engine::Bind(this, &TopUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY, engine::Bind(this, &TopUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::TOP_POP_SUB_LIST, engine::Bind(this, &TopUIViewLogic::OnPopSub));
}

void TopUIViewLogic::OnEnterTown(int, const engine::EventData&) { SetViewVisible(true); }

void TopUIViewLogic::OnPushSub(int, const engine::EventData& data) {
  TopViewSubCell cell = TopViewSubCell::FromEventData(data);
  if (!cell.cKey.WasSet()) return;
  std::erase_if(subList, [&](const TopViewSubCell& c) { return c.cKey == cell.cKey; });
  subList.insert(subList.begin(), cell);
}

void TopUIViewLogic::OnPopSub(int, const engine::EventData& data) {
  const engine::Handle<engine::GameObject> key(data.As<engine::GameObject>());
  std::erase_if(subList, [&](const TopViewSubCell& c) { return c.cKey == key || !c.cKey.Get(); });
}
