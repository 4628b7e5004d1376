/*
 * Fills the dialog with one entry per cloth still to buy, shows their diamond total, and on a
 * purchase checks all the sums before it charges any. OnEnter puts an empty Data in place when
 * none was passed, which gives an empty list and a total of 0. Either button ends by closing the
 * dialog.
 */
#include "skins/ChangeClothExitViewLogic.h"

#include <map>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"

void ChangeClothExitItemLogic::Init(Orv::BaseViewLogic& loader, const ClothConfigVO& c) {
  if (engine::Text* name = lbClothName.Get()) name->set_text(c.iconName);
  ChangeClothItemLogic::SetSprite(loader, clothIcon.Get(), c.iconName);
}

void ChangeClothExitViewLogic::OnEnter() {
  Data = GetViewData<ChangeClothExitViewData>();
  if (!Data) Data = std::make_shared<ChangeClothExitViewData>();
  SetLocalization(0, {});
  engine::GameObject* templ = itemRoot.Get();
  engine::GameObject* table = Table.Get();
  if (templ && table)
    for (const ClothConfigVO* c : Data->needBuyCloth) {
      engine::GameObject& made = engine::Instantiate(*templ, &table->transform());
      // Each copy is switched on explicitly, so the template itself can stay hidden.
      made.SetActive(true);
      if (auto* entry = made.GetComponent<ChangeClothExitItemLogic>()) entry->Init(*this, *c);
    }
  if (engine::Text* total = lbBuy.Get()) total->set_text(std::to_string(GetAllPrice()));
}

void ChangeClothExitViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbContent.Get(), "ChangeClothExitView_Tips");
  LocalizedLang::SetUITextLocalization(lbCancle.Get(), "ChangeClothExitView_Cancle");
}

// Prices of 30 and 20 in Money and 500 in another item give 50.
int ChangeClothExitViewLogic::GetAllPrice() const {
  int total = 0;
  if (!Data) return 0;
  for (const ClothConfigVO* c : Data->needBuyCloth)
    if (c->GetPrice().id == static_cast<int>(EItemID::Money)) total += c->GetPrice().num;
  return total;
}

void ChangeClothExitViewLogic::OnClickClose() {
  if (Data && Data->switchClothCall) Data->switchClothCall();
  CloseView();
}

void ChangeClothExitViewLogic::OnClickBuy() {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  std::map<int, int> totals;
  std::vector<const ClothConfigVO*> payable;
  for (const ClothConfigVO* c : Data ? Data->needBuyCloth : std::vector<const ClothConfigVO*>{}) {
    if (!c->HasValidPrice()) continue;  // cannot be paid, so it is not put on either
    // Prices are summed per item before the check: two clothes at 60 each would pass one by one
    // with 100 in hand, but their sum of 120 does not, and then nothing is charged.
    totals[c->GetPrice().id] += c->GetPrice().num;
    payable.push_back(c);
  }
  bool enough = true;
  for (const auto& [item, total] : totals)
    if (items.GetItemNum(item) < total) enough = false;
  // On a shortage no cloth is put on and switchClothCall does not run.
  if (!enough) {
    engine::Debug::Log("qvo--换装退出界面-钻石不足:" + std::to_string(GetAllPrice()));
  } else {
    for (const auto& [item, total] : totals) {
      // A sum of 0 charges nothing, yet its clothes are still put on below.
      if (total <= 0) continue;
      items.ChangeItemNum(item, -total, EItemChgReason::None, true);
      items.UseItem(item, total, EItemChgReason::None, InfoReportSource::BuyRoleCloth, 0);
    }
    RoleClothModel& model = *ObjectManager::GetInstance().roleClothModel;
    for (const ClothConfigVO* c : payable)
      model.SwitchCloth(Data->characterItem, static_cast<EClothType>(c->clothType), c->id);
    // Runs after the clothes are switched, so the callback acts on the finished outfit.
    if (Data->switchClothCall) Data->switchClothCall();
  }
  CloseView();
}
