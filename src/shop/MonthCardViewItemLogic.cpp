/*
 * Admits only month cards to the page and logs an error for a product of another type, whose face
 * it switches off.
 */
#include "shop/MonthCardViewItemLogic.h"

#include "engine/base/Log.h"
#include "shop/ProductType.h"

void MonthCardViewItemLogic::UpdateView() {
  const ShopVO& p = data();
  const bool card = p.type == static_cast<int>(ProductType::MONTH_CARD);
  if (engine::GameObject* face = monthCardFace.Get()) face->SetActive(card);
  // State 0 keeps OnClickReceiveBtn from acting on a rejected product.
  cardState = 0;
  if (!card) {
    engine::Debug::LogError("MonthCardViewItemLogic: product " + std::to_string(p.id) + " of type " +
                            std::to_string(p.type) + " is no month card; its page stays empty");
    return;
  }
  UpdateMonthCardView();
}
