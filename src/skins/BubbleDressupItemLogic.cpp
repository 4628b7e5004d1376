#include "skins/BubbleDressupItemLogic.h"

#include "engine/scene/GameObject.h"

void BubbleDressupItemLogic::OnEnter() {
  if (auto opened = GetViewData<BubbleDressupItemData>()) data = *opened;
  ShowState();
}

void BubbleDressupItemLogic::SetData(const BubbleDressupItemData& _data) { data = _data; }

void BubbleDressupItemLogic::SetState(BubbleDressup_State state) {
  if (state == State) return;
  State = state;
  data.state = state;
  ShowState();
}

void BubbleDressupItemLogic::ShowState() {
  if (engine::GameObject* icon = yifuIcon.Get()) icon->SetActive(State == BubbleDressup_State::DEFAULT);
  if (engine::GameObject* icon = yiJiaIcon.Get()) icon->SetActive(State == BubbleDressup_State::DRESSUP);
}
