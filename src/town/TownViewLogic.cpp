#include "town/TownViewLogic.h"

#include "core/CallTrace.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "ui/ViewManager.h"

void TownViewLogic::OnEnter() {
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &TownViewLogic::OnEnterTown));
}

void TownViewLogic::SetTownViewVisible(bool visible) {
  Orv::CallTrace::Record(std::string("TownViewLogic.SetTownViewVisible(") + (visible ? "True" : "False") + ")");
  if (engine::GameObject* layer = Orv::ViewManager::Instance().gameLayer.Get()) layer->SetActive(visible);
}

void TownViewLogic::OnEnterTown(int, const engine::EventData&) {
  engine::Debug::Log("TownViewLogic: the town is not built yet; showing its empty ground");
  SetTownViewVisible(true);
}
