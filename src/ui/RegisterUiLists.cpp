/*
 * Makes the list, dialog, language and small effect classes known by name, in one pass with no
 * state of its own. View classes are registered through RegisterView and plain components through
 * engine::RegisterComponent. Where a class has handlers to be called by name, they are chained on
 * with Method, and those strings repeat the member names letter for letter.
 */
#include "ui/RegisterUiLists.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/AlertViewLogic.h"
#include "ui/AniControlID.h"
#include "ui/AniPlay.h"
#include "ui/AniPlayeA2B.h"
#include "ui/AniPlayeA2B2.h"
#include "ui/Ani_UIpiaoziLogic.h"
#include "ui/BaseTableItem.h"
#include "ui/BaseTableView.h"
#include "ui/CGPlayer.h"
#include "ui/ChooseLanguageItemLogic.h"
#include "ui/ChooseLanguageLogic.h"
#include "ui/ChooseLanguageViewLogic.h"
#include "ui/CircularListView.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/EffectUIColor.h"
#include "ui/ExtendTableViewLogic.h"
#include "ui/GradientEffect.h"
#include "ui/LangItemLogic.h"
#include "ui/ListView.h"
#include "ui/MessageTipViewLogic.h"
#include "ui/MoveLightControl.h"
#include "ui/MoveLightControl2.h"
#include "ui/MoveLightControl3.h"
#include "ui/MoveLightControl4.h"
#include "ui/MultipleLineWrapText.h"
#include "ui/NoDrawingImage.h"
#include "ui/OsvikAnimationCtrl.h"
#include "ui/OsvikGraphicsCtrl.h"
#include "ui/RawImageLogic.h"
#include "ui/RotateObject.h"
#include "ui/ScaleItem.h"
#include "ui/ScreenMoveLightControl.h"
#include "ui/SwitchImageTools.h"
#include "ui/TesselAnimationSpinCtrl.h"
#include "ui/TipViewLogic.h"
#include "ui/TransRectImage.h"
#include "ui/UIParticleDepthObject.h"
#include "ui/UI_dagou.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterUiLists() {
  RegisterView<TipViewLogic>("TipViewLogic");
  // Both answers of the dialog are exposed as separate handlers, so each button can be bound to
  // its own.
  RegisterView<CommonAlertViewLogic>("CommonAlertViewLogic")
      .Method("OnConfirm", &CommonAlertViewLogic::OnConfirm)
      .Method("OnCancel", &CommonAlertViewLogic::OnCancel);
  RegisterView<AlertViewLogic>("AlertViewLogic")
      .Method("OnClickClose", &AlertViewLogic::OnClickClose)
      .Method("OnClickConfirm", &AlertViewLogic::OnClickConfirm)
      .Method("OnClickAD", &AlertViewLogic::OnClickAD);
  // The handler name starts with a lower-case letter, unlike the other click handlers here, and a
  // binding has to match that spelling.
  RegisterView<MessageTipViewLogic>("MessageTipViewLogic").Method("onClickBtnClose", &MessageTipViewLogic::onClickBtnClose);
  RegisterView<Ani_UIpiaoziLogic>("Ani_UIpiaoziLogic");
  engine::RegisterComponent<UIParticleDepthObject>("UIParticleDepthObject");
  RegisterView<ChooseLanguageViewLogic>("ChooseLanguageViewLogic")
      .Method("OnClickSelectLanguage", &ChooseLanguageViewLogic::OnClickSelectLanguage)
      .Method("OnClickClose", &ChooseLanguageViewLogic::OnClickClose);
  // The item handles its own click, while closing belongs to the surrounding view registered
  // above.
  RegisterView<ChooseLanguageItemLogic>("ChooseLanguageItemLogic")
      .Method("OnClickLanItem", &ChooseLanguageItemLogic::OnClickLanItem);
  RegisterView<ChooseLanguageLogic>("ChooseLanguageLogic");
  RegisterView<LangItemLogic>("LangItemLogic");
  // onEventScroll is overloaded, so the cast selects the version without arguments.
  RegisterView<BaseTableView>("BaseTableView")
      .Method("onEventScroll", static_cast<void (BaseTableView::*)()>(&BaseTableView::onEventScroll));
  RegisterView<BaseTableItem>("BaseTableItem");
  // From here on the classes are plain components registered without handlers: they are driven by
  // their fields, their per-frame methods or calls from code.
  engine::RegisterComponent<ListView>("ListView");
  engine::RegisterComponent<ExtendTableViewLogic>("ExtendTableViewLogic");
  engine::RegisterComponent<CircularListView>("CircularListView");
  engine::RegisterComponent<AniControlID>("AniControlID");
  engine::RegisterComponent<AniPlay>("AniPlay");
  engine::RegisterComponent<AniPlayeA2B>("AniPlayeA2B");
  engine::RegisterComponent<AniPlayeA2B2>("AniPlayeA2B2");
  engine::RegisterComponent<CGPlayer>("CGPlayer");
  engine::RegisterComponent<EffectUIColor>("EffectUIColor");
  engine::RegisterComponent<GradientEffect>("GradientEffect");
  engine::RegisterComponent<MoveLightControl>("MoveLightControl");
  engine::RegisterComponent<MoveLightControl2>("MoveLightControl2");
  engine::RegisterComponent<MoveLightControl3>("MoveLightControl3");
  engine::RegisterComponent<MoveLightControl4>("MoveLightControl4");
  engine::RegisterComponent<MultipleLineWrapText>("MultipleLineWrapText");
  engine::RegisterComponent<NoDrawingImage>("NoDrawingImage");
  engine::RegisterComponent<OsvikAnimationCtrl>("OsvikAnimationCtrl");
  // Needs no handler, because it reacts to a changed AnimationId by itself.
  engine::RegisterComponent<OsvikGraphicsCtrl>("OsvikGraphicsCtrl");
  engine::RegisterComponent<RawImageLogic>("RawImageLogic");
  engine::RegisterComponent<RotateObject>("RotateObject");
  // Registering it does not start any scaling; it idles until code calls BeginScale.
  engine::RegisterComponent<ScaleItem>("ScaleItem");
  // Shares its behaviour with OffsetLightDriver, but needs an entry of its own because the lookup
  // name belongs to the concrete class.
  engine::RegisterComponent<ScreenMoveLightControl>("ScreenMoveLightControl");
  engine::RegisterComponent<SwitchImageTools>("SwitchImageTools");
  engine::RegisterComponent<TesselAnimationSpinCtrl>("TesselAnimationSpinCtrl");
  engine::RegisterComponent<TransRectImage>("TransRectImage");
  engine::RegisterComponent<UI_dagou>("UI_dagou");
}

}  // namespace Orv
