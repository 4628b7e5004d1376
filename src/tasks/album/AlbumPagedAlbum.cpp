// The older paged album of AlbumCollectionLogic.
#include <algorithm>

#include "boot/res/ResLoader.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "engine/tween/Tweens.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/GlimmerixUITools.h"

// Runs the paged album: ShowPages prepares the lists and sizes the scroll view and slider, and the
// scroll view calls FillPage for a page's cells. A tapped cell comes back through ClickCell, which
// raises a tip or opens the detail; CloseDetail or a back press takes the detail away again. Both
// tabs share one page count, taken from the longer list and rounded up, so the shorter tab may end
// in pages of hidden cells. isOpening_ and detailOpen_ keep a second detail from opening over the
// first.
int AlbumCollectionLogic::PageCount(size_t photos, size_t characters) {
  const size_t larger = std::max(photos, characters);
  return static_cast<int>((larger + kPageCells - 1) / kPageCells);
}

// Returns exactly kPageCells flags, one per cell slot. Page 1 of a list with kPageCells + 2
// records gives true for the first two slots and false for the rest; a negative page gives false
// throughout.
std::vector<bool> AlbumCollectionLogic::VisibleCells(int page, size_t size) {
  std::vector<bool> out;
  for (int i = 0; i < kPageCells; ++i) out.push_back(page >= 0 && static_cast<size_t>(page * kPageCells + i) < size);
  return out;
}

// The lists are copied from the model on the first call only. Later calls sort this album's own
// copies again, and only the requested tab's list.
void AlbumCollectionLogic::UpdateData(PhotoType type) {
  AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get();
  if (!isSetUp) {
    isSetUp = true;
    loader_ = std::make_unique<ResLoader>();
    if (album) {
      photoList = album->GetAlbumPhotoList();
      characterList = album->GetAlbumCharacterList();
    }
    pageCount = PageCount(photoList.size(), characterList.size());
    if (occupationTxt.Get()) occupationTxt->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Profession);
    if (filesTxt.Get()) filesTxt->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Files);
  }
  auto& list = type == PhotoType::Album ? photoList : characterList;
  list = AlbumNodeLogic::SortedList(list);
}

// The result tells the tapped cell whether a detail opened, and PhotoItem clears its new badge
// only then. A collected record still gives false while another detail is opening or open.
bool AlbumCollectionLogic::ClickCell(const AlbumCollectionVO& vo) {
  if (vo.state == PhotoState::NotOpen) {
    ShowTip(vo.type);
    return false;
  }
  return OpenDetail(vo);
}

// Reuses a tip that is inactive, meaning its rise has ended, and creates one only when the pool
// has none free. Quick taps therefore show several tips at once.
engine::GameObject* AlbumCollectionLogic::ShowTip(PhotoType type) {
  engine::GameObject* tip = nullptr;
  for (const auto& t : tips)
    if (t.Get() && !t->activeSelf()) {
      tip = t.Get();
      break;
    }
  if (!tip) {
    tip = &engine::GameObject::Create("AlbumTip", &transform(), true);
    tip->AddComponent<engine::Text>();
    tips.emplace_back(tip);
  }
  if (auto* label = tip->GetComponent<engine::Text>())
    label->text = LocalizedLang::GetUIValueByKey(type == PhotoType::Album ? LangTypeKey::PhotosNotAvailable
                                                                          : LangTypeKey::RolesNotAvailable);
  tip->SetActive(true);
  const engine::Vector3 from = transform().position() + engine::Vector3{0, 0.5f, 0};
  tip->transform().set_position(from);
  // A reused tip starts again from 0.5 above the album, so a tween left on it is stopped before
  // the new rise of 2 units begins.
  engine::tween::Kill(tip->transform());
  // The tip may be destroyed before the rise ends, so the callback reaches it through a handle.
  // Hiding it there is what returns it to the pool.
  const engine::Handle<engine::GameObject> handle(tip);
  engine::tween::DOMoveY(tip->transform(), from.y + 2, 1.0f).SetLink(tip).OnComplete([handle] {
    if (engine::GameObject* t = handle.Get()) t->SetActive(false);
  });
  return tip;
}

bool AlbumCollectionLogic::OpenDetail(const AlbumCollectionVO& vo) {
  if (isOpening_ || detailOpen_) return false;
  isOpening_ = true;
  detailOpen_ = true;
  detailType_ = vo.type;
  if (albumBigPicParent.Get()) albumBigPicParent->SetActive(true);
  if (AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get())
    album->ChangeState(vo.ID, vo.type, PhotoState::Checked);
  auto& list = vo.type == PhotoType::Album ? photoList : characterList;
  // The album's own copy has to change along with the model: FillPage binds cells from it, and a
  // page filled again would otherwise bring the new badge back.
  for (auto& item : list)
    if (item.ID == vo.ID) item.state = PhotoState::Checked;
  const engine::Handle<AlbumCollectionLogic> self(this);
  // Ends the opening phase, after kRevealSeconds for a photo or when the card's entrance calls
  // back for a character. Until then CanBackPress swallows the press.
  auto opened = [self] {
    if (AlbumCollectionLogic* logic = self.Get()) logic->isOpening_ = false;
  };
  if (vo.type == PhotoType::Album) {
    closer_ = CreaePhotoShowSpine(albumBigPicNode.Get(), vo.photoVO.PicName, loader_.get());
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "AlbumCollectionLogic.Opened", [opened](float) { opened(); }), kRevealSeconds,
        1, 0);
  } else {
    if (characterDetail.Get()) characterDetail->SetActive(true);
    Orv::GlimmerixUITools::DoEnterPopUI(characterDetail.Get(), engine::Action::Owned(this, "AlbumCollectionLogic.CardIn", opened));
  }
  return true;
}

void AlbumCollectionLogic::CloseDetail() {
  if (!detailOpen_) return;
  const engine::Handle<AlbumCollectionLogic> self(this);
  // detailOpen_ stays true until the closing effect calls this, so OpenDetail refuses other
  // records while the old detail is still leaving.
  auto closed = [self] {
    AlbumCollectionLogic* logic = self.Get();
    if (!logic) return;
    logic->detailOpen_ = false;
    if (logic->albumBigPicParent.Get()) logic->albumBigPicParent->SetActive(false);
  };
  if (detailType_ == PhotoType::Album) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::ALBUM_PHOTO_SHOWBIGPIC, false);
    if (closer_) {
      // The closer is moved out and the member emptied before the call, so a spent closer is not
      // left behind for a later close.
      auto close = std::move(*closer_);
      closer_.reset();
      close(closed);
    } else {
      closed();
    }
  } else {
    Orv::GlimmerixUITools::DoExitPopUI(characterDetail.Get(), engine::Action::Owned(this, "AlbumCollectionLogic.CardOut", closed));
  }
}

// Returns true only when the album itself may close. With a detail open, the press is spent on
// closing that detail.
bool AlbumCollectionLogic::CanBackPress() {
  if (isOpening_) return false;
  if (detailOpen_) {
    CloseDetail();
    return false;
  }
  return true;
}

void AlbumCollectionLogic::ShowPages(PhotoType type) {
  shownType = type == PhotoType::Album ? PhotoType::Album : PhotoType::Character;
  UpdateData(shownType);
  pageCount = PageCount(photoList.size(), characterList.size());
  if (Orv::UICircularScrollView* pages = pageScroll.Get()) {
    // The cell callback is bound once; later calls only hand the scroll view a new page count.
    if (!pagesBound_) {
      pagesBound_ = true;
      pages->Init(Orv::UICircularScrollView::CellCallback::Owned(
          this, "AlbumCollectionLogic.FillPage", [this](engine::GameObject* page, int index) { FillPage(page, index); }));
    }
    pages->ShowList(pageCount);
  }
  if (Orv::SliderControl* slider = pageSlider.Get()) slider->Init(pageCount);
}

void AlbumCollectionLogic::FillPage(engine::GameObject* page, int pageIndex) {
  if (!page) return;
  const engine::GameObject* tpl = cellTemplate.Get();
  if (!tpl) tpl = engine::Layout::Load(kCellAsset);
  if (!tpl) {
    engine::Debug::LogError(std::string("AlbumCollectionLogic: no cell template ") + kCellAsset);
    return;
  }
  // A page keeps its cells between fills, so they are created only as far as they are lacking.
  // Surplus cells are hidden below, not destroyed.
  while (page->childCount() < static_cast<size_t>(kPageCells)) {
    engine::GameObject& cell = engine::Instantiate(*tpl, &page->transform(), false);
    cell.SetActive(true);
  }
  const std::vector<AlbumCollectionVO>& list = List(shownType);
  const std::vector<bool> shown = VisibleCells(pageIndex, list.size());
  for (int i = 0; i < kPageCells; ++i) {
    engine::GameObject* cell = page->GetChild(static_cast<size_t>(i));
    if (!cell) continue;
    const bool on = shown[static_cast<size_t>(i)];
    cell->SetActive(on);
    PhotoItem* item = on ? cell->GetComponent<PhotoItem>() : nullptr;
    if (!item) continue;
    // This must be set before Init, which draws the cell: PhotoItem::Sprite chooses its loader by
    // this handle.
    item->pagedAlbum = engine::Handle<AlbumCollectionLogic>(this);
    item->set_data(list[static_cast<size_t>(pageIndex * kPageCells + i)]);
    item->Init();
  }
}
