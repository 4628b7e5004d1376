#pragma once
// A guest's order, shared by the guest, the staff member serving it and the area's order queues; it
// lives while any of them refers to it.
#include <cstdint>

#include "engine/scene/Object.h"

class NpcAiBase;

enum class OrderStateType : int32_t { None = 0, Ordering = 1, HaveOrder = 2, Making = 3, Completed = 4, Sending = 5, Delivered = 6 };

class RestaurantOrderData {
 public:
  int32_t TransactionId = 0;
  int32_t RestaurantId = 0;
  OrderStateType StateType = OrderStateType::None;
  engine::Handle<NpcAiBase> FromCharacter;
  engine::Handle<NpcAiBase> ToCharacter;
};
