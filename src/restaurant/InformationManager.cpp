/*
 * Moves restaurant orders through three stages, each a map from area id to a queue. Adding appends
 * at the back and taking removes from the front, so the caller that takes an order must add it to
 * the next stage itself. Nothing here links the stages.
 */
#include "restaurant/InformationManager.h"

#include <algorithm>

#include "engine/base/Singleton.h"
#include "restaurant/NpcAiBase.h"

namespace {
InformationManager::Order TakeOldestOrder(InformationManager::Queues& queues, int areaId) {
  // Looks up with find rather than operator[], so asking about an unknown area adds no queue for
  // it. Callers get null when nothing waits.
  auto it = queues.find(areaId);
  if (it == queues.end() || it->second.empty()) return nullptr;
  InformationManager::Order order = std::move(it->second.front());
  it->second.pop_front();
  return order;
}
}  // namespace

InformationManager& InformationManager::Instance() { return engine::Singleton<InformationManager>::Instance(); }

void InformationManager::Init() {
  m_NewOrderDic = {};
  m_RestaurantOrderDic = {};
  m_RestaurantFinishOrderDic = {};
}

void InformationManager::AddOrderToNewDic(int areaId, Order order) { m_NewOrderDic[areaId].push_back(std::move(order)); }
InformationManager::Order InformationManager::GetNewOrderByRestaurantID(int areaId) {
  return TakeOldestOrder(m_NewOrderDic, areaId);
}
void InformationManager::AddOrderToRestaurantDic(int areaId, Order order) {
  m_RestaurantOrderDic[areaId].push_back(std::move(order));
}
InformationManager::Order InformationManager::GetRestaurantOrderByRestaurantID(int areaId) {
  return TakeOldestOrder(m_RestaurantOrderDic, areaId);
}
void InformationManager::AddOrderToFinishList(int areaId, Order order) {
  m_RestaurantFinishOrderDic[areaId].push_back(std::move(order));
}
InformationManager::Order InformationManager::GetFinishOrderByRestaurantID(int areaId) {
  return TakeOldestOrder(m_RestaurantFinishOrderDic, areaId);
}

void InformationManager::RemoveOrderByCharacter(const NpcAiBase* npc) {
  if (!npc) return;
  // Only the area the NPC is in now is searched, so call this before that area changes.
  const int area = npc->CurRestaurantId();
  for (Queues* queues : {&m_NewOrderDic, &m_RestaurantOrderDic, &m_RestaurantFinishOrderDic}) {
    auto it = queues->find(area);
    if (it == queues->end() || it->second.empty()) continue;
    std::deque<Order> kept;
    for (Order& order : it->second) {
      orderData = order;
      // Survivors move over in their old sequence, which keeps first in, first out; null entries
      // stay too.
      if (!order || order->FromCharacter.Get() != npc) kept.push_back(std::move(order));
    }
    it->second = std::move(kept);
  }
}
