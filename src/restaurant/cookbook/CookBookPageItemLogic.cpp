/*
 * Fills one book page with recipe cells and runs the wave that shows or hides them. Init fills at
 * once or after the book's reveal delay, and both ways go through InitView, which reuses or
 * creates the cell objects and rebuilds the list of cell logics. Wave links the cells of that last
 * fill and starts only the first, which sets off the rest.
 */
#include "restaurant/cookbook/CookBookPageItemLogic.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookViewLogic.h"

void CookBookPageItemLogic::Init() {
  // The shared delay is set to zero before scheduling, so only the first page to get here waits
  // and animates; the next Init finds 0 and fills at once.
  if (CookBookViewLogic::ShowListDelay > 0) {
    const float delay = CookBookViewLogic::ShowListDelay;
    CookBookViewLogic::ShowListDelay = 0;
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "CookBookPageItemLogic.Reveal", [this](float) { InitView(true); }), delay, 1, -1);
    return;
  }
  InitView(false);
}

engine::GameObject* CookBookPageItemLogic::GetItemGo() {
  engine::GameObject* tpl = CookBookItemGo.Get();
  if (!tpl) return nullptr;
  // Under the template's own parent: the grid node that centres the cells on the page.
  engine::Transform* parent = tpl->transform().parent();
  engine::GameObject& go = engine::Instantiate(*tpl, parent ? parent : &transform());
  go.transform().set_localPosition({0, 0, 0});
  go.transform().set_localScale({1, 1, 1});
  go.transform().set_localEulerAngles({0, 0, 0});
  return &go;
}

void CookBookPageItemLogic::InitView(bool playShowAnim) {
  m_ItemLogic.clear();
  CookBookViewLogic* owner = parentLogic().Get();
  const std::vector<CookBookVO>& records = data();
  if (records.empty() || !owner) return;
  const size_t count = std::min<size_t>(records.size(), CookBookViewLogic::kPageSize);
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* go = i < m_Items.size() ? m_Items[i].Get() : nullptr;
    if (!go) {
      go = GetItemGo();
      if (!go) return;
      if (i < m_Items.size())
        m_Items[i] = go;
      else
        m_Items.emplace_back(go);
    }
    if (engine::Transform* parent = go->transform().parent())
      go->set_name((CookBookItemGo.Get() ? CookBookItemGo->name() : std::string("CookBookItem")) + "_" +
                   parent->gameObject().name() + "_" + std::to_string(i));
    auto* cell = go->GetComponent<CookBookItemLogic>();
    if (!cell) continue;
    go->SetActive(true);
    cell->set_data(records[i]);
    cell->set_parentLogic(engine::Handle<Orv::BaseViewLogic>(owner));
    cell->IsOnlyShow = false;
    cell->InitView();
    if (playShowAnim) cell->SetAnimInit();
    m_ItemLogic.emplace_back(cell);
    const engine::Vector3 z = go->transform().localPosition();
    // Index 4 lands in column 1, row 1: x = 10 + 175.5 = 185.5 and y = -233.
    go->transform().set_localPosition({kLeft + kColumnStep * static_cast<float>(i % 3), -kRowStep * static_cast<float>(i / 3), z.z});
  }
  // After nine records, a fill with four hides cells 4 to 8 and keeps them for a fuller fill.
  for (size_t i = count; i < m_Items.size(); ++i)
    if (engine::GameObject* go = m_Items[i].Get()) go->SetActive(false);
  if (playShowAnim) ShowPageItem();
}

void CookBookPageItemLogic::Wave(bool show) {
  std::vector<CookBookItemLogic*> cells;
  for (const auto& h : m_ItemLogic)
    if (CookBookItemLogic* c = h.Get()) cells.push_back(c);
  // Links and flags are cleared on all cells first: a flag left from an earlier wave would make a
  // cell look led already, and it would get no leader.
  for (CookBookItemLogic* c : cells) {
    c->ClearNextList();
    c->hasLeader = false;
  }
  // With hasLeader set as links are made, 0 starts 1 and 3, 1 starts 2 and 4, then 2, 3, 4 and 5
  // start 5, 6, 7 and 8.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i + 1 < cells.size() && !cells[i + 1]->hasLeader) cells[i]->AddNextPlayItem(cells[i + 1]);
    if (i + 3 < cells.size() && !cells[i + 3]->hasLeader) cells[i]->AddNextPlayItem(cells[i + 3]);
  }
  if (cells.empty()) return;
  if (show)
    cells.front()->ShowItem(0, {});
  else
    cells.front()->HideItem(0, {});
}

void CookBookPageItemLogic::ShowPageItem() { Wave(true); }

void CookBookPageItemLogic::HidePageItem() { Wave(false); }

void CookBookPageItemLogic::OnDestroy() {
  set_data({});
  set_parentLogic({});
  Orv::TimeManager::Instance().ClearSchedule(this);
  for (const auto& h : m_Items)
    if (engine::GameObject* go = h.Get()) engine::Destroy(go);
  m_Items.clear();
  m_ItemLogic.clear();
}
