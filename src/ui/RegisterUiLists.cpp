#include "ui/RegisterUiLists.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/AniControlID.h"
#include "ui/AniPlay.h"
#include "ui/AniPlayeA2B.h"
#include "ui/AniPlayeA2B2.h"
#include "ui/BaseTableItem.h"
#include "ui/BaseTableView.h"
#include "ui/CGPlayer.h"
#include "ui/CircularListView.h"
#include "ui/EffectUIColor.h"
#include "ui/ExtendTableViewLogic.h"
#include "ui/GradientEffect.h"
#include "ui/ListView.h"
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
#include "ui/ScreenMoveLightControl.h"
#include "ui/SwitchImageTools.h"
#include "ui/TesselAnimationSpinCtrl.h"
#include "ui/TransRectImage.h"
#include "ui/UI_dagou.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterUiLists() {
  RegisterView<BaseTableView>("BaseTableView")
      .Method("onEventScroll", static_cast<void (BaseTableView::*)()>(&BaseTableView::onEventScroll));
  RegisterView<BaseTableItem>("BaseTableItem");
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
  engine::RegisterComponent<OsvikGraphicsCtrl>("OsvikGraphicsCtrl");
  engine::RegisterComponent<RawImageLogic>("RawImageLogic");
  engine::RegisterComponent<RotateObject>("RotateObject");
  engine::RegisterComponent<ScreenMoveLightControl>("ScreenMoveLightControl");
  engine::RegisterComponent<SwitchImageTools>("SwitchImageTools");
  engine::RegisterComponent<TesselAnimationSpinCtrl>("TesselAnimationSpinCtrl");
  engine::RegisterComponent<TransRectImage>("TransRectImage");
  engine::RegisterComponent<UI_dagou>("UI_dagou");
}

}  // namespace Orv
