#pragma once
// The album tabs of the task panel (characters on tab 1, photos on tab 2): the sorted list of album
// records, selecting an item (a collected one opens and becomes Checked; the panel's red points follow).
// Built so far: the list's order, the selection and the selected photo's reveal in the big-picture area
// (one at a time), the selected character's card; not yet the cells' layout and the entry animation.
#include <memory>
#include <optional>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"
#include "tasks/album/AlbumCharacterDetails.h"
#include "tasks/album/AlbumCollectionLogic.h"

#include "engine/scene/Component.h"
#include "tasks/album/AlbumCollectionVO.h"

class TaskViewLogic;

class AlbumNodeLogic : public engine::Component {
 public:
  engine::Handle<TaskViewLogic> prentLogic;
  PhotoType shownType = PhotoType::Album;
  std::vector<AlbumCollectionVO> items;  // the cells' records, in list order
  int selected = -1;
  engine::Handle<engine::GameObject> albumBigPicNode;
  std::optional<AlbumCollectionLogic::Closer> action;  // the reveal shown in the big-picture area
  engine::Handle<AlbumCharacterDetails> albumCharacterDetails;

  // Higher state first (Checked, New, NotOpen), equal states by ascending id; then the records whose
  // picture can be loaded now ahead of the others, keeping that order within each group.
  static std::vector<AlbumCollectionVO> SortedList(std::vector<AlbumCollectionVO> list);
  // Lists the records of the type (Album for photos, anything else characters) and selects the first.
  void InitData(PhotoType type);
  // Selects the cell; a collected item whose picture can be shown opens and becomes Checked.
  void SelectPhoto(int index);

  YELVO_FIELDS(AlbumNodeLogic, engine::Component, prentLogic, albumBigPicNode, albumCharacterDetails)

 private:
  void CloseReveal();
  ResLoader* Loader();
  std::unique_ptr<ResLoader> ownLoader_;
};
