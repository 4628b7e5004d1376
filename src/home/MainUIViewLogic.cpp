#include "home/MainUIViewLogic.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"

bool MainUIViewLogic::hotUpdateDone = false;
bool MainUIViewLogic::isShowHotReward = true;

void MainUIViewLogic::ResetStatics() {
  hotUpdateDone = false;
  isShowHotReward = true;
}

void MainUIViewLogic::PushSub(const MainUIViewSubCell& cell) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_PUSH_SUB_UPDATE, cell.ToEventData());
}

void MainUIViewLogic::PopSub(const engine::GameObject* key) {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_SUB_UPDATE,
                                              engine::EventData(engine::HandleBase(key)));
}

void MainUIViewLogic::OnEnter() {
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &MainUIViewLogic::OnEnterTown));
  AddEventListener(UserEventType::MAIN_PUSH_SUB_UPDATE, engine::Bind(this, &MainUIViewLogic::OnPushSub));
  AddEventListener(UserEventType::MAIN_POP_SUB_UPDATE, engine::Bind(this, &MainUIViewLogic::OnPopSub));
}

void MainUIViewLogic::OnEnterTown(int, const engine::EventData&) {
  Orv::CallTrace::Record("MainUIViewLogic.OnEnterTown");
  engine::Debug::Log("MainUIViewLogic: entered the town; the home screen is not built yet");
  SetViewVisible(true);
}

void MainUIViewLogic::OnPushSub(int, const engine::EventData& data) {
  MainUIViewSubCell cell = MainUIViewSubCell::FromEventData(data);
  if (!cell.cKey.WasSet()) return;
  std::erase_if(subList, [&](const MainUIViewSubCell& c) { return c.cKey == cell.cKey; });
  subList.insert(subList.begin(), cell);
  ApplySub();
}

void MainUIViewLogic::OnPopSub(int, const engine::EventData& data) {
  const engine::Handle<engine::GameObject> key(data.As<engine::GameObject>());
  std::erase_if(subList, [&](const MainUIViewSubCell& c) { return c.cKey == key || !c.cKey.Get(); });
  ApplySub();
}

void MainUIViewLogic::ApplySub() {
  const bool show = subList.empty() || subList.front().visibleType == MainUIInfoType::ALL;
  for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(show);
}
