#pragma once
// The photo reveal, used by the album tabs and by the story dialog when a cut-scene shows a photo: the
// skeletal template "task_zhaopian_spine" carries the picture and plays "begin"; its closer plays
// "over_1" and removes it 0.3 s later.
//
// As a component it is also the older paged album, which no view opens (the task panel shows the album
// through AlbumNodeLogic): pages of nine cells over the photo and character lists, floating tips for
// uncollected items, and one detail at a time (a photo's reveal or a character's card) whose opening
// holds the back key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tasks/album/AlbumCollectionVO.h"
#include "ui/SliderControl.h"
#include "ui/UICircularScrollView.h"

class ResLoader;

class AlbumCollectionLogic : public engine::Component {
 public:
  // Takes one completion (possibly empty); its owner calls it at most once.
  using Closer = std::function<void(std::function<void()>)>;

  // None for a missing parent, picture name or loader, or a missing template (logged).
  static std::optional<Closer> CreaePhotoShowSpine(engine::GameObject* parent, const std::string& picName, ResLoader* loader);

  // ---- the paged album
  static constexpr int kPageCells = 9;
  static constexpr float kRevealSeconds = 0.3f;
  // Pages for the larger of the two lists; the pages the scroll view starts with.
  static int PageCount(size_t photos, size_t characters);
  static int InitialPages(int pages) { return pages == 1 ? 1 : 2; }
  // Which of a page's nine cells show a record of a list of `size`.
  static std::vector<bool> VisibleCells(int page, size_t size);

  engine::Handle<engine::GameObject> albumBigPicParent, albumBigPicNode, characterDetail, content;
  engine::Handle<engine::Text> occupationTxt, filesTxt;
  std::vector<AlbumCollectionVO> photoList, characterList;
  int pageCount = 0;
  bool isSetUp = false;

  // Set-up on the first call (lists, pages, labels), then the type's list sorted as the album tabs sort.
  void UpdateData(PhotoType type);
  const std::vector<AlbumCollectionVO>& List(PhotoType type) const {
    return type == PhotoType::Album ? photoList : characterList;
  }
  // A cell's click: an uncollected record floats its tip; a collected one opens its detail (true).
  bool ClickCell(const AlbumCollectionVO& vo);
  // The tip of a kind ("PhotosNotAvailable" or "RolesNotAvailable"), floated 2 units up over 1 s from 0.5
  // above the album; finished tips are reused in order.
  engine::GameObject* ShowTip(PhotoType type);
  std::vector<engine::Handle<engine::GameObject>> tips;
  // One detail at a time; false while one is opening or open.
  bool OpenDetail(const AlbumCollectionVO& vo);
  void CloseDetail();
  bool IsOpening() const { return isOpening_; }
  bool IsDetailOpen() const { return detailOpen_; }
  // Refused while a detail opens; with a detail open, closes it and refuses; otherwise allowed.
  bool CanBackPress();

  // The pages: a horizontal recycling scroll view of page objects over `content`, each holding nine
  // cells made from `cellTemplate` (the asset "PhotoItem" when none is set), and the page slider.
  static constexpr const char* kCellAsset = "Prefab/Task/PhotoItem";
  engine::Handle<Orv::UICircularScrollView> pageScroll;
  engine::Handle<Orv::SliderControl> pageSlider;
  engine::Handle<engine::GameObject> cellTemplate;
  PhotoType shownType = PhotoType::Album;
  // Sorts the type's list and lays out its pages, giving the pages in view their cells.
  void ShowPages(PhotoType type);
  // A page the scroll view brings into view: nine cells, those past the list's end hidden; each shown
  // PhotoItem cell gets its record (cell i of page p shows record p x 9 + i of the sorted list) and
  // sends its taps here.
  void FillPage(engine::GameObject* page, int pageIndex);
  // The album's own loader (made on the first UpdateData), which the cells' pictures come through.
  ResLoader* Loader() const { return loader_.get(); }

  YELVO_FIELDS(AlbumCollectionLogic, engine::Component, albumBigPicParent, albumBigPicNode, characterDetail, content,
               occupationTxt, filesTxt, pageScroll, pageSlider, cellTemplate)

 private:
  std::unique_ptr<ResLoader> loader_;
  std::optional<Closer> closer_;
  bool isOpening_ = false, detailOpen_ = false;
  PhotoType detailType_ = PhotoType::Album;
  bool pagesBound_ = false;
};
