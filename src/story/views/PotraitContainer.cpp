/*
 * Fills the side slots with portrait items and decides on each line who is lit, who slides in and
 * who leaves. CreatePotrait only adds a portrait to its side's list; RefreshPotrait walks both
 * lists and starts the slides, and RemovePotrait just clears a flag that such a walk acts on. The
 * lists hold handles, so a portrait closed elsewhere is skipped or pruned. StartDialog empties
 * slots and lists at once, while EndDialog forgets the portraits and leaves them to slide out and
 * close themselves.
 */
#include "story/views/PotraitContainer.h"

#include <memory>

#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "story/IPotraitItem.h"
#include "story/views/PotraitImageLogic.h"
#include "ui/ViewManager.h"

std::vector<PotraitImageLogic*> PotraitContainer::Live(const std::vector<engine::Handle<PotraitImageLogic>>& list) {
  std::vector<PotraitImageLogic*> out;
  for (const auto& h : list) {
    if (PotraitImageLogic* p = h.Get(); p && !p->IsClosed()) out.push_back(p);
  }
  return out;
}

// The left list is searched first, so a character present on both sides resolves to its left
// portrait.
PotraitImageLogic* PotraitContainer::Find(int32_t chaId) const {
  for (const auto* list : {&_leftPotraitList, &_rightPotraitList}) {
    for (const auto& h : *list) {
      if (PotraitImageLogic* p = h.Get(); p && !p->IsClosed() && p->ChaId() == chaId) return p;
    }
  }
  return nullptr;
}

void PotraitContainer::StartDialog() {
  for (const auto* slots : {&LeftContainer, &RightContainer}) {
    for (const auto& slot : *slots) {
      engine::RectTransform* node = slot.Get();
      if (!node) continue;
      // The loop ends only because DestroyImmediate takes the last child away at once; a deferred
      // destroy would leave the count as it was and loop forever.
      while (node->childCount() > 0) {
        engine::GameObject& child = node->GetChild(node->childCount() - 1)->gameObject();
        if (auto* view = child.GetComponent<Orv::BaseViewLogic>(); view && !view->IsClosed()) view->CloseView();
        engine::DestroyImmediate(&child);
      }
    }
  }
  _leftPotraitList.clear();
  _rightPotraitList.clear();
  // Makes the next RefreshPotrait hold the listeners back by kListenerDelay; that call clears it
  // again.
  _isJustDialog = true;
}

void PotraitContainer::CreatePotrait(int32_t chaId, PortraitLocation location, Orv::BaseViewLogic* owner) {
  const ICharacterItem* row = StoryDataManager::Instance().GetCharacterById(chaId);
  auto& list = location == PortraitLocation::RIGHT ? _rightPotraitList : _leftPotraitList;
  const auto& slots = location == PortraitLocation::RIGHT ? RightContainer : LeftContainer;
  // Pruned first, because the list's size is both the capacity check and the index of the next
  // slot.
  std::erase_if(list, [](const engine::Handle<PotraitImageLogic>& h) { return !h.Get() || h->IsClosed(); });
  if (list.size() >= slots.size() || !slots[list.size()].Get()) {
    engine::Debug::LogError("添加肖像数量超过预定值！！！");
    return;
  }
  auto data = std::make_shared<PotraitImageData>();
  if (row) {
    data->character = *row;
  } else {
    // A character without a row still gets its id, so Find and RefreshPotrait can match the
    // portrait.
    data->character.id = chaId;
  }
  engine::GameObject* go = Orv::ViewManager::Instance().ShowItem<PotraitImageLogic>(
      data, &slots[list.size()]->gameObject(), owner, false);
  PotraitImageLogic* portrait = go ? go->GetComponent<PotraitImageLogic>() : nullptr;
  if (!portrait) return;
  list.push_back(portrait);
}

void PotraitContainer::RefreshPotrait(int32_t chaId, const IPotraitItem* express, int32_t imagineId) {
  // Within a side slot 0 draws above slot 1; other children of the parent draw above the slots.
  for (const auto* slots : {&LeftContainer, &RightContainer}) {
    // Done before the walk below, where SetIsCurrent moves a new speaker's slot to the end; the
    // other order would undo that.
    for (const auto& slot : *slots) {
      if (engine::RectTransform* node = slot.Get()) node->SetAsFirstSibling();
    }
  }
  for (PortraitLocation location : {PortraitLocation::LEFT, PortraitLocation::RIGHT}) {
    auto& list = location == PortraitLocation::RIGHT ? _rightPotraitList : _leftPotraitList;
    std::erase_if(list, [](const engine::Handle<PotraitImageLogic>& h) { return !h.Get() || h->IsClosed(); });
    int removed = 0;
    // No increment here: after an erase the next portrait has moved to index i.
    for (size_t i = 0; i < list.size();) {
      PotraitImageLogic* p = list[i].Get();
      const int n = static_cast<int>(list.size());
      if (p->ChaId() == chaId) {
        p->SetIsCurrent(true, static_cast<int>(i), location, n);
        if (express) p->_setPotraitImage(express->aniName);
        // A line's thought picture (the legacy say command gives one, story events -1) shows over the
        // speaker; a line without one ends a thought still shown.
        p->PLayImagine(imagineId);
        _curLocation = location;
        // The slot's x is taken, not the portrait's own, which is still moving during a slide.
        if (auto* slot = dynamic_cast<engine::RectTransform*>(p->transform().parent()))
          _curPosX = slot->anchoredPosition().x;
        p->PlayIn(0);
      } else if (chaId != -1) {
        p->SetIsCurrent(false, static_cast<int>(i), location, n);
        // At a dialog's first line index 2 waits 0.35 + 2 * 0.06 = 0.47 s, later 0.12 s. PlayIn
        // ignores a portrait that is already in.
        p->PlayIn((_isJustDialog ? kListenerDelay : 0.0f) + static_cast<float>(i) * kStagger);
      }
      if (!p->isActive) {
        // Only the handle goes here; p stays usable, and PlayOut closes the view when its slide
        // ends.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        p->PlayOut(static_cast<float>(removed++) * kStagger);
        continue;
      }
      ++i;
    }
  }
  _isJustDialog = false;
}

void PotraitContainer::RemovePotrait(int32_t chaId) {
  PotraitImageLogic* p = Find(chaId);
  if (!p) return;
  p->isActive = false;
  // With -1 nobody is dimmed or slid in, so the walk just sends the inactive portrait out.
  RefreshPotrait(-1, nullptr, -1);
}

void PotraitContainer::ChangePotraitExpress(int32_t chaId, const IPotraitItem* express) {
  PotraitImageLogic* p = Find(chaId);
  if (p && express) p->_setPotraitImage(express->aniName);
}

void PotraitContainer::EndDialog() {
  for (auto* list : {&_leftPotraitList, &_rightPotraitList}) {
    int k = 0;
    // From the back, counting live portraits only: of three, index 2 leaves at 0 s, index 1 at
    // 0.06 s and index 0 at 0.12 s.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      PotraitImageLogic* p = it->Get();
      if (!p || p->IsClosed()) continue;
      p->isActive = false;
      p->PlayOut(static_cast<float>(k++) * kStagger);
    }
    list->clear();
  }
}
