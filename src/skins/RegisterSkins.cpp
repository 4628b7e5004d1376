/*
 * Makes the skin views and components known to the engine by name, together with the methods that
 * can be called by name. RegisterSkins is one flat run of calls in which a chained Method pairs a
 * string with a member pointer. The compiler checks the pointer but not the string, so after a
 * rename the string has to be kept in step by hand with whatever refers to it. The handlers must
 * be public, as their addresses are taken from outside their classes.
 */
#include "skins/RegisterSkins.h"

#include "engine/base/ResetHooks.h"
#include "skins/ChangeClothExitViewLogic.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothSaveTipsViewLogic.h"
#include "skins/ChangeClothSpace.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CharacterChangeClothData.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayPressViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "skins/ExchangeCosplayRoadViewLogic.h"
#include "skins/ExchangeCosplayViewLogic.h"
#include "skins/MoneyForSkinHelpViewLogic.h"
#include "skins/MoneyForSkinIconUIViewLogic.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSkins() {
  // Static members outlive any single view, so an engine reset has to clear them explicitly. The
  // lambda captures nothing and so depends on no live object.
  engine::AddEngineResetHook("skins.dressup", [] { ChangeClothViewLogic::ResetStatics(); });
  // The class name does not decide the kind of registration: this item class goes through
  // RegisterView, while CommonTableViewLogic below goes through RegisterComponent.
  RegisterView<BubbleDressupItemLogic>("BubbleDressupItemLogic").Method("OnDressup", &BubbleDressupItemLogic::OnDressup);
  RegisterView<ChangeClothViewLogic>("ChangeClothViewLogic")
      .Method("OnClickClothType", &ChangeClothViewLogic::OnClickClothType)
      .Method("OnClickNextRole", &ChangeClothViewLogic::OnClickNextRole)
      .Method("OnClickResetCloth", &ChangeClothViewLogic::OnClickResetCloth)
      .Method("OnClickSaveCloth", &ChangeClothViewLogic::OnClickSaveCloth)
      .Method("OnClickClose", &ChangeClothViewLogic::OnClickClose);
  RegisterView<ChangeClothSaveTipsViewLogic>("ChangeClothSaveTipsViewLogic")
      .Method("OnClickClose", &ChangeClothSaveTipsViewLogic::OnClickClose)
      .Method("OnClickGo", &ChangeClothSaveTipsViewLogic::OnClickGo);
  RegisterView<ChangeClothExitViewLogic>("ChangeClothExitViewLogic")
      .Method("OnClickClose", &ChangeClothExitViewLogic::OnClickClose)
      .Method("OnClickBuy", &ChangeClothExitViewLogic::OnClickBuy);
  engine::RegisterComponent<ChangeClothItemLogic>("ChangeClothItemLogic")
      .Method("OnClickClothItem", &ChangeClothItemLogic::OnClickClothItem)
      .Method("OnClickBuyCloth", &ChangeClothItemLogic::OnClickBuyCloth);
  // Registered without methods, so no handler of this class can be reached by name through this
  // entry.
  engine::RegisterComponent<ChangeClothExitItemLogic>("ChangeClothExitItemLogic");
  engine::RegisterComponent<ChangeClothSpace>("ChangeClothSpace");
  // DoColse is spelled alike in the string and in the method; changing the spelling of one does
  // not change the other.
  RegisterView<CosplayViewLogic>("CosplayViewLogic")
      .Method("DoColse", &CosplayViewLogic::DoColse)
      .Method("OnClickReward", &CosplayViewLogic::OnClickReward);
  RegisterView<CosplayPressViewLogic>("CosplayPressViewLogic");
  RegisterView<CosplayChoseViewLogic>("CosplayChoseViewLogic")
      .Method("OnClickOk", &CosplayChoseViewLogic::OnClickOk)
      .Method("OnClickClose", &CosplayChoseViewLogic::OnClickClose)
      .Method("OnClickDiamondBtn", &CosplayChoseViewLogic::OnClickDiamondBtn)
      .Method("OnClickAdReward", &CosplayChoseViewLogic::OnClickAdReward);
  RegisterView<CosplayChoseDiamondViewLogic>("CosplayChoseDiamondViewLogic")
      .Method("OnClickBuyBtn", &CosplayChoseDiamondViewLogic::OnClickBuyBtn)
      .Method("OnClickCloseBtn", &CosplayChoseDiamondViewLogic::OnClickCloseBtn);
  RegisterView<ExchangeCosplayRoadViewLogic>("ExchangeCosplayRoadViewLogic");
  RegisterView<ExchangeCosplayViewLogic>("ExchangeCosplayViewLogic")
      .Method("OnClickPreview", &ExchangeCosplayViewLogic::OnClickPreview)
      .Method("OnClickPreviewBig", &ExchangeCosplayViewLogic::OnClickPreviewBig)
      .Method("OnClickBuy", &ExchangeCosplayViewLogic::OnClickBuy);
  // MoneyForSkinViewLogic::Show opens this view by its type. OnClickUIClose takes an int, the
  // close kind, so a call by name has to supply it; the other two take no argument.
  RegisterView<MoneyForSkinViewLogic>("MoneyForSkinViewLogic")
      .Method("OnClickUIClose", &MoneyForSkinViewLogic::OnClickUIClose)
      .Method("OnClickUIHelp", &MoneyForSkinViewLogic::OnClickUIHelp)
      .Method("OnClickUIHide", &MoneyForSkinViewLogic::OnClickUIHide);
  // The shop's OnClickUIHelp opens this view on the POP layer, above its own NORMAL one.
  RegisterView<MoneyForSkinHelpViewLogic>("MoneyForSkinHelpViewLogic").Method("OnClickClose", &MoneyForSkinHelpViewLogic::OnClickClose);
  RegisterView<MoneyForSkinIconUIViewLogic>("MoneyForSkinIconUIViewLogic").Method("OnClickUI", &MoneyForSkinIconUIViewLogic::OnClickUI);
  // The shop's BuildList looks for this component on its copies of itemTemplate and leaves a copy
  // without it out of the list.
  engine::RegisterComponent<MoneyForSkinItemLogic>("MoneyForSkinItemLogic")
      .Method("OnClickCellUI", &MoneyForSkinItemLogic::OnClickCellUI)
      .Method("OnClickUI_Display", &MoneyForSkinItemLogic::OnClickUI_Display)
      .Method("OnClickUI_Hide", &MoneyForSkinItemLogic::OnClickUI_Hide)
      .Method("OnClickPreview", &MoneyForSkinItemLogic::OnClickPreview);
  // OnClickPreview and OnClickConfirm both end in CosplayChange, with true and false respectively,
  // so a change there affects both buttons.
  engine::RegisterComponent<MoneyForSkinSecondItemLogic>("MoneyForSkinSecondItemLogic")
      .Method("OnClickPreview", &MoneyForSkinSecondItemLogic::OnClickPreview)
      .Method("OnClickConfirm", &MoneyForSkinSecondItemLogic::OnClickConfirm)
      .Method("OnClickLock", &MoneyForSkinSecondItemLogic::OnClickLock)
      .Method("OnClickBgImg", &MoneyForSkinSecondItemLogic::OnClickBgImg);
  engine::RegisterComponent<CharacterChangeClothData>("CharacterChangeClothData");
  engine::RegisterComponent<CommonTableViewLogic>("CommonTableViewLogic");
  // Onclick has a small c in both the string and the method, unlike the OnClick names above.
  engine::RegisterComponent<CommonTableCellLogic>("CommonTableCellLogic").Method("Onclick", &CommonTableCellLogic::Onclick);
}
}  // namespace Orv
