/*
 * Runs one album tab: InitData takes the records from the album model, sorts them, fills the list
 * view, selects the first cell and starts the entry animation. SelectPhoto moves the selection,
 * and both refresh the panel's red dots. The order in InitData matters, as Cell finds nothing
 * until the list is filled.
 */
#include "tasks/album/AlbumNodeLogic.h"

#include <algorithm>

#include "core/ObjectManager.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/TaskViewLogic.h"

std::vector<AlbumCollectionVO> AlbumNodeLogic::SortedList(std::vector<AlbumCollectionVO> list) {
  std::stable_sort(list.begin(), list.end(), [](const AlbumCollectionVO& a, const AlbumCollectionVO& b) {
    // Higher states come first, then lower ids: 5 NotOpen, 3 New, 2 Checked and 1 NotOpen become
    // 2, 3, 1, 5.
    if (a.state != b.state) return a.state > b.state;
    return a.ID < b.ID;
  });
  // Loadable entries move to the front; being stable, the partition keeps the sorted order within
  // both groups.
  std::stable_partition(list.begin(), list.end(), [](const AlbumCollectionVO& vo) { return vo.IsCanLoadImage(); });
  return list;
}

void AlbumNodeLogic::InitData(PhotoType type) {
  shownType = type == PhotoType::Album ? PhotoType::Album : PhotoType::Character;
  AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get();
  items = album ? SortedList(shownType == PhotoType::Album ? album->GetAlbumPhotoList() : album->GetAlbumCharacterList())
                : std::vector<AlbumCollectionVO>{};
  selected = -1;
  if (albumBigPicNode.Get()) albumBigPicNode->SetActive(false);
  if (AlbumCharacterDetails* card = albumCharacterDetails.Get()) card->gameObject().SetActive(false);
  CloseReveal();
  if (Orv::ListView* list = scrollView.Get()) {
    list->UpdateList(items, engine::Handle<AlbumNodeLogic>(this));
    if (engine::ScrollRect* rect = list->GetScrollRect()) rect->set_horizontalNormalizedPosition(0);
  }
  if (PhotoItem* first = Cell(0)) {
    selected = 0;
    first->SetSelectSelf(true);
    // The selection marks a new item seen; its tab's dot goes with it.
    if (TaskViewLogic* panel = prentLogic.Get()) panel->InitRedPoint();
  }
  PlayEntryAnimation();
}

void AlbumNodeLogic::SelectPhoto(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  selected = index;
  // The loop visits the other cells as well, to clear the old selection.
  for (int i = 0; PhotoItem* cell = Cell(i); ++i) {
    cell->SetSelectSelf(i == index);
    if (i == index)
      if (TaskViewLogic* panel = prentLogic.Get()) panel->InitRedPoint();
  }
}

void AlbumNodeLogic::HotUpdateData() {
  for (int i = 0; PhotoItem* cell = Cell(i); ++i) cell->Init();
}

void AlbumNodeLogic::CloseReveal() {
  if (!action) return;
  // The closer is moved out and the member reset before the call, so a nested CloseReveal finds
  // nothing and the closer runs once.
  auto close = std::move(*action);
  action.reset();
  close(nullptr);
}

// The panel's loader is preferred; an own one is made on first need and then kept.
ResLoader* AlbumNodeLogic::Loader() {
  if (TaskViewLogic* panel = prentLogic.Get(); panel && panel->resLoader) return panel->resLoader.get();
  if (!ownLoader_) ownLoader_ = std::make_unique<ResLoader>();
  return ownLoader_.get();
}
