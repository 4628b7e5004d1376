#include "restaurant/RegisterRestaurant.h"

#include "engine/scene/ComponentRegistry.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/cookbook/CookBookBuyConfirmViewLogic.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookPageItemLogic.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterRestaurant() {
  RegisterView<CookBookViewLogic>("CookBookViewLogic")
      .Method("OnCloseClick", &CookBookViewLogic::OnCloseClick)
      .Method("OnClickEmpty", &CookBookViewLogic::OnClickEmpty);
  RegisterView<CookBookDetailsViewLogic>("CookBookDetailsViewLogic")
      .Method("OnClickEmpty", &CookBookDetailsViewLogic::OnClickEmpty);
  RegisterView<CookBookCompleteViewLogic>("CookBookCompleteViewLogic");
  RegisterView<CookBookBuyConfirmViewLogic>("CookBookBuyConfirmViewLogic")
      .Method("OnBuyButtonClick", &CookBookBuyConfirmViewLogic::OnBuyButtonClick)
      .Method("OnCancelClick", &CookBookBuyConfirmViewLogic::OnCancelClick)
      .Method("OnCloseClick", &CookBookBuyConfirmViewLogic::OnCloseClick);
  engine::RegisterComponent<CookBookPageItemLogic>("CookBookPageItemLogic");
  engine::RegisterComponent<CookBookItemLogic>("CookBookItemLogic").Method("OnClickCookBook", &CookBookItemLogic::OnClickCookBook);
  engine::RegisterComponent<CookBookFoodItemLogic>("CookBookFoodItemLogic");
  RegisterView<BubbleHireItemLogic>("BubbleHireItemLogic");
}

}  // namespace Orv
