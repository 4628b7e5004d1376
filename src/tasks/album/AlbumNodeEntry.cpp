// The album tabs' cells and their entry animation.
#include "core/TimeManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/album/PhotoItem.h"
#include "ui/ViewManager.h"

// Start offsets for at most five cells, falling by 150 from cell to cell: three cells give 750,
// 600 and 450. The first is 750 however few cells there are.
std::vector<float> AlbumNodeLogic::EntryOffsets(size_t cells) {
  std::vector<float> out;
  const size_t n = cells < 5 ? cells : 5;
  for (size_t i = 0; i < n; ++i) out.push_back(150.0f * static_cast<float>(5 - i));
  return out;
}

// The null past the last cell is what ends the loops that count upwards through Cell; an item
// without a PhotoItem ends them too.
PhotoItem* AlbumNodeLogic::Cell(int index) const {
  Orv::ListView* list = scrollView.Get();
  if (!list || index < 0 || index >= list->ItemCount()) return nullptr;
  engine::GameObject* obj = list->GetItem(index);
  return obj ? obj->GetComponent<PhotoItem>() : nullptr;
}

int AlbumNodeLogic::IndexOf(const PhotoItem* cell) const {
  for (int i = 0; PhotoItem* c = Cell(i); ++i)
    if (c == cell) return i;
  return -1;
}

void AlbumNodeLogic::DelayTouchAction() { Orv::ViewManager::Instance().SetTouchMaskVisible(false); }

void AlbumNodeLogic::PlayEntryAnimation() {
  const std::vector<float> offsets = EntryOffsets(static_cast<size_t>(scrollView.Get() ? scrollView->ItemCount() : 0));
  if (offsets.empty()) return;
  // The mask goes up only after the check for an empty list, and the action scheduled next takes
  // it down again after kEntryBlock.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "AlbumNodeLogic.DelayTouchAction", [this](float) { DelayTouchAction(); }),
      kEntryBlock, 1, 0);
  for (size_t i = 0; i < offsets.size(); ++i) {
    PhotoItem* cell = Cell(static_cast<int>(i));
    engine::GameObject* part = cell ? cell->Part(shownType) : nullptr;
    engine::RectTransform* rt = part ? part->rectTransform() : nullptr;
    if (!rt) continue;
    // A tween left from an earlier opening would pull the same part along with the new one, so it
    // is stopped before the part is moved to its start.
    engine::tween::Kill(*rt);
    rt->set_anchoredPosition({offsets[i], rt->anchoredPosition().y});
    // Delays grow by kEntryStep per cell, so the cells slide in one after another.
    engine::tween::DOAnchorPosX(*rt, 0, kEntryMove)
        .SetEase(engine::tween::Ease::OutBack)
        .SetDelay(kEntryStep * static_cast<float>(i))
        .SetLink(part);
  }
}
