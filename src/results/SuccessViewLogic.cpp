#include "results/SuccessViewLogic.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "engine/text/NumberFormat.h"
#include "player/GameDataModel.h"

void SuccessViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<SuccessViewData>(viewData);
  if (!Data) Data = std::make_shared<SuccessViewData>();
  std::string items;
  for (const ItemVO& item : Data->rewardList) {
    if (!items.empty()) items += ",";
    items += engine::NumberFormat::ToString(item.id) + ":" + engine::NumberFormat::ToString(item.num);
  }
  Orv::CallTrace::Record("SuccessViewLogic.OnEnter(" + items + ")");
  const Orv::GameDataVO* main = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  if (engine::Text* t = Title.Get(); t && main)
    t->text = "Level " + engine::NumberFormat::ToString(main->level_id - 1) + " complete";
}

void SuccessViewLogic::OnClickNext() {
  CloseView();
  ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
}
