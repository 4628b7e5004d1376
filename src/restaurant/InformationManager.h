#pragma once
// The order queues of the town's restaurant areas: new orders waiting to be taken, taken orders
// waiting for the kitchen and cooked orders waiting to be carried out, each first in, first out.
// Cleared by Init whenever the town (re)loads.
#include <deque>
#include <map>
#include <memory>

#include "restaurant/RestaurantOrderData.h"

class NpcAiBase;

class InformationManager {
 public:
  using Order = std::shared_ptr<RestaurantOrderData>;
  using Queues = std::map<int, std::deque<Order>>;

  static InformationManager& Instance();

  void Init();
  void AddOrderToNewDic(int areaId, Order order);
  Order GetNewOrderByRestaurantID(int areaId);
  void AddOrderToRestaurantDic(int areaId, Order order);
  Order GetRestaurantOrderByRestaurantID(int areaId);
  void AddOrderToFinishList(int areaId, Order order);
  Order GetFinishOrderByRestaurantID(int areaId);
  // Drops every order the NPC made from the three queues of its current area.
  void RemoveOrderByCharacter(const NpcAiBase* npc);

  const Queues& NewOrders() const { return m_NewOrderDic; }
  const Queues& KitchenOrders() const { return m_RestaurantOrderDic; }
  const Queues& FinishedOrders() const { return m_RestaurantFinishOrderDic; }

 private:
  Queues m_NewOrderDic;
  Queues m_RestaurantOrderDic;
  Queues m_RestaurantFinishOrderDic;
  Order orderData;
};
