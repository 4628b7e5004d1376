/*
 * Binds the restaurant events' classes to the text names under which views and components are
 * looked up, and their tap and event handlers to method names. Windows go through RegisterView,
 * while cells, icons and other parts go through engine::RegisterComponent. It also hooks the
 * engine reset, so that state held by a class rather than by an instance does not outlive a run.
 */
#include "restaurantevents/RegisterRestaurantEvents.h"

#include "engine/base/ResetHooks.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarMouldLogic.h"
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/diningcar/DiningHelpViewLogic.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"
#include "restaurantevents/pizza/TakeawayBoxUILogic.h"
#include "restaurantevents/pizza/TakeawayCarUILogic.h"
#include "restaurantevents/pizza/TakeawayHeadUILogic.h"
#include "restaurantevents/pizza/TakeawayHelpViewLogic.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayOrderFinishItemLogic.h"
#include "restaurantevents/pizza/TakeawayShopViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

// Each class is registered under its own name as a string, and each handler under its member's
// name. The compiler checks the member pointers but not the strings, so renaming a class or
// handler means changing both sides together.
void RegisterRestaurantEvents() {
  RegisterView<TakeawayViewLogic>("TakeawayViewLogic")
      .Method("OnClickDelivery", &TakeawayViewLogic::OnClickDelivery)
      .Method("OnClickVideo", &TakeawayViewLogic::OnClickVideo)
      .Method("OnClickClamReward", &TakeawayViewLogic::OnClickClamReward)
      .Method("OnClickShop", &TakeawayViewLogic::OnClickShop)
      .Method("OnClickHelp", &TakeawayViewLogic::OnClickHelp);
  // This view alone passes a list of two further names with its registration; the other views here
  // leave that argument out.
  RegisterView<TakeawayShopViewLogic>("TakeawayShopViewLogic", {"TopIconFanKui", "FlyNodeTuoWei"})
      .Method("OnClickDoubleItem", &TakeawayShopViewLogic::OnClickDoubleItem)
      .Method("OnClickDoubleReward", &TakeawayShopViewLogic::OnClickDoubleReward)
      .Method("OnClickClose", &TakeawayShopViewLogic::OnClickClose);
  RegisterView<TakeawayHelpViewLogic>("TakeawayHelpViewLogic").Method("OnClickClose", &TakeawayHelpViewLogic::OnClickClose);
  engine::RegisterComponent<TakeawayHeadUILogic>("TakeawayHeadUILogic")
      .Method("OnClickHeadUI", &TakeawayHeadUILogic::OnClickHeadUI);
  // Registered without a Method call, so no handler of this class can be reached by name through
  // this registration. The same holds for the other bare registrations below.
  engine::RegisterComponent<TakeawayCarUILogic>("TakeawayCarUILogic");
  engine::RegisterComponent<TakeawayAwardItemLogic>("TakeawayAwardItemLogic");
  engine::RegisterComponent<TakeawayOrderFinishItemLogic>("TakeawayOrderFinishItemLogic");
  engine::RegisterComponent<TakeawayBoxUILogic>("TakeawayBoxUILogic").Method("OnClickUI", &TakeawayBoxUILogic::OnClickUI);
  engine::RegisterComponent<TakeawayIconUIViewLogic>("TakeawayIconUIViewLogic")
      .Method("OnClickUI", &TakeawayIconUIViewLogic::OnClickUI);
  engine::RegisterComponent<DiningCarIconViewLogic>("DiningCarIconViewLogic")
      .Method("OnClickUI", &DiningCarIconViewLogic::OnClickUI);
  engine::RegisterComponent<DiningCarMouldLogic>("DiningCarMouldLogic");
  RegisterView<DiningCarViewLogic>("DiningCarViewLogic")
      .Method("OnClickCompose", &DiningCarViewLogic::OnClickCompose)
      .Method("OnClickBox", &DiningCarViewLogic::OnClickBox)
      .Method("OnClickHelp", &DiningCarViewLogic::OnClickHelp)
      .Method("OnClickClose", &DiningCarViewLogic::OnClickClose);
  RegisterView<DiningHelpViewLogic>("DiningHelpViewLogic").Method("OnClickClose", &DiningHelpViewLogic::OnClickClose);
  engine::RegisterComponent<DiningCarPeopleItemLogic>("DiningCarPeopleItemLogic");
  // No include above carries this class's name: its declaration comes in through one of the other
  // headers, so removing an include that looks unused can break this line. Its handler answers an
  // event callback, not a tap.
  engine::RegisterComponent<DiningCarProgressMoveLogic>("DiningCarProgressMoveLogic")
      .Method("OnEventMoveCallBack", &DiningCarProgressMoveLogic::OnEventMoveCallBack);
  RegisterView<UICreamWordsPanelLogic>("UICreamWordsPanelLogic");
  // The boxes whose chests are still to come live with the app run that opened them.
  engine::AddEngineResetHook("diningcar.chestsComing", [] { DiningCarViewLogic::chestsComing_.clear(); });
}

}  // namespace Orv
