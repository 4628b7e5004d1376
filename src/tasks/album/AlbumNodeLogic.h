#pragma once
// The album tabs of the task panel (characters on tab 1, photos on tab 2): the sorted list of album
// records, selecting an item (a collected one opens and becomes Checked; the panel's red points follow).
// The cells ("PhotoItem") are bound by its ListView; a tab's opening slides the first five cells' parts
// in from the right, one after another, behind a short touch blocker.
#include <memory>
#include <optional>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tasks/album/AlbumCharacterDetails.h"
#include "tasks/album/AlbumCollectionLogic.h"

#include "engine/scene/Component.h"
#include "tasks/album/AlbumCollectionVO.h"
#include "ui/ListView.h"

class PhotoItem;

class TaskViewLogic;

class AlbumNodeLogic : public engine::Component {
 public:
  engine::Handle<TaskViewLogic> prentLogic;
  PhotoType shownType = PhotoType::Album;
  std::vector<AlbumCollectionVO> items;  // the cells' records, in list order
  int selected = -1;
  engine::Handle<engine::GameObject> albumBigPicNode;
  engine::Handle<engine::Text> albumBigPicTitle;  // the revealed photo's title
  engine::Handle<engine::GameObject> NotOpenObj;  // the big picture's placeholder for a photo not collected
  std::optional<AlbumCollectionLogic::Closer> action;  // the reveal shown in the big-picture area
  engine::Handle<AlbumCharacterDetails> albumCharacterDetails;

  // Higher state first (Checked, New, NotOpen), equal states by ascending id; then the records whose
  // picture can be loaded now ahead of the others, keeping that order within each group.
  static std::vector<AlbumCollectionVO> SortedList(std::vector<AlbumCollectionVO> list);
  // Lists the records of the type (Album for photos, anything else characters) and selects the first
  // cell (only that cell is told).
  void InitData(PhotoType type);
  // Tells every cell whether it is the selected one (the selected cell opens its item, PhotoItem::
  // SetSelectSelf) and, right after the selected cell, refreshes the task panel's red points.
  void SelectPhoto(int index);
  // Every cell refreshes again (the downloadable pack is complete: pictures may have become loadable).
  void HotUpdateData();

  engine::Handle<Orv::ListView> scrollView;
  // The entry's start offsets (to the right) of the first cells' parts: cell 0 furthest, 150 apart.
  static std::vector<float> EntryOffsets(size_t cells);
  static constexpr float kEntryStep = 0.1f, kEntryMove = 0.5f, kEntryBlock = 0.5f;
  void PlayEntryAnimation();
  void DelayTouchAction();
  // The cell's position in the list; -1 when it is not one of the list's.
  int IndexOf(const PhotoItem* cell) const;
  PhotoItem* Cell(int index) const;

  YELVO_FIELDS(AlbumNodeLogic, engine::Component, prentLogic, albumBigPicNode, albumBigPicTitle, NotOpenObj,
               albumCharacterDetails, scrollView)

  // Calls the held reveal's closer (no callback) and drops it.
  void CloseReveal();
  // The task panel's asset loader (one of the album's own without a panel).
  ResLoader* Loader();

 private:
  std::unique_ptr<ResLoader> ownLoader_;
};
