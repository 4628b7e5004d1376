/*
 * Ties class and handler names, given as strings, to the C++ types and member functions of the
 * gift offers and the mail feature. Full views go through RegisterView, while icons and cells are
 * registered as plain components. The compiler checks the types and function pointers but not the
 * strings, so renaming a class or handler in C++ leaves its registered name as it was.
 */
#include "activities/RegisterActivities.h"

#include "activities/CommonGiftAwardItemLogic.h"
#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonStrategyGiftIconUIViewLogic.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceGiftIconUIViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "activities/IceRewardItem.h"
#include "activities/FurnitureGiftIconUIViewLogic.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "activities/FurnitureTableCellLogic.h"
#include "activities/MailIconLogic.h"
#include "activities/MailRewardBaseLogic.h"
#include "activities/MailViewLogic.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// Each registration stands alone, and none uses the result of an earlier one. A new view, icon or
// cell needs its own entry here to be known by name.
void RegisterActivities() {
  RegisterView<CommonGiftViewLogic>("CommonGiftViewLogic")
      .Method("OnClickBuyBtn", &CommonGiftViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &CommonGiftViewLogic::OnClickCloseBtn);
  RegisterView<CommonStrategyGiftViewLogic>("CommonStrategyGiftViewLogic")
      .Method("OnClickBuyBtn", &CommonStrategyGiftViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &CommonStrategyGiftViewLogic::OnClickCloseBtn);
  // The close handler is called OnCloseClick here, unlike the OnClickCloseBtn of the other gift
  // views.
  RegisterView<IceGiftViewLogic>("IceGiftViewLogic")
      .Method("OnClickBuyBtn", &IceGiftViewLogic::OnClickBuyBtn)
      .Method("OnCloseClick", &IceGiftViewLogic::OnCloseClick);
  // Registered without methods, as are the other reward cells: no handler of theirs is reachable
  // by name.
  engine::RegisterComponent<CommonGiftAwardItemLogic>("CommonGiftAwardItemLogic");
  engine::RegisterComponent<IceRewardItem>("IceRewardItem");
  engine::RegisterComponent<CommonGiftIconUIViewLogic>("CommonGiftIconUIViewLogic")
      .Method("OnClickUI", &CommonGiftIconUIViewLogic::OnClickUI);
  engine::RegisterComponent<CommonStrategyGiftIconUIViewLogic>("CommonStrategyGiftIconUIViewLogic")
      .Method("OnClickUI", &CommonStrategyGiftIconUIViewLogic::OnClickUI);
  engine::RegisterComponent<IceGiftIconUIViewLogic>("IceGiftIconUIViewLogic")
      .Method("OnClickUI", &IceGiftIconUIViewLogic::OnClickUI);
  // These two names start with a lower-case letter and must be kept that way. Both handlers lead
  // to the same claim.
  RegisterView<MailViewLogic>("MailViewLogic")
      .Method("onClickClaim", &MailViewLogic::onClickClaim)
      .Method("onClickClose", &MailViewLogic::onClickClose);
  // MailViewLogic looks for this component on every clone of its cell template and cannot fill a
  // cell without it.
  engine::RegisterComponent<MailRewardBaseLogic>("MailRewardBaseLogic");
  RegisterView<FurnitureGiftViewLogic>("FurnitureGiftViewLogic")
      .Method("OnClickBuyBtn", &FurnitureGiftViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &FurnitureGiftViewLogic::OnClickCloseBtn)
      .Method("OnClickLookBtn", &FurnitureGiftViewLogic::OnClickLookBtn);
  engine::RegisterComponent<FurnitureTableCellLogic>("FurnitureTableCellLogic");
  engine::RegisterComponent<FurnitureGiftIconUIViewLogic>("FurnitureGiftIconUIViewLogic")
      .Method("OnClickUI", &FurnitureGiftIconUIViewLogic::OnClickUI);
  // The mail icon's handler is OnClickMail, where the gift icons use OnClickUI.
  engine::RegisterComponent<MailIconLogic>("MailIconLogic").Method("OnClickMail", &MailIconLogic::OnClickMail);
}

}  // namespace Orv
