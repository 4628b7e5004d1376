/*
 * Sets its own visibility from the model's open check when init runs, counting an absent model as
 * closed, and opens the shop.
 */
#include "skins/MoneyForSkinIconUIViewLogic.h"

#include "core/ObjectManager.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinViewLogic.h"

void MoneyForSkinIconUIViewLogic::init() {
  MoneyForSkinModel* model = ObjectManager::GetInstance().moneyForSkinModel.get();
  gameObject().SetActive(model && model->CheckOpen());
}

void MoneyForSkinIconUIViewLogic::OnClickUI() {
  if (IsMutipleTouch()) return;
  MoneyForSkinViewLogic::Show(1);
}
