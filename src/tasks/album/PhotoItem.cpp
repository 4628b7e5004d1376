/*
 * Draws one album cell and reacts to its tap and selection. Init redraws the cell from its bound
 * record; a tap goes to the paged album when pagedAlbum is set, otherwise to the node logic, whose
 * SelectPhoto then calls back SetSelectSelf on the cells. Opening a collected item marks it
 * Checked both in the cell and in the album model. photoType and photoState are copies taken when
 * the cell is drawn, so UpdataView has to run before a tap or a selection is handled.
 */
#include "tasks/album/PhotoItem.h"

#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "player/LocalizedLang.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
// Both overloads accept null, so a cell that lacks one of its parts can still be drawn.
void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
// The mask dims a part that is not open. A part without a "photoMask" child is left as it is.
void SetMask(engine::GameObject* part, bool on) {
  if (!part) return;
  if (engine::Transform* mask = part->transform().Find("photoMask")) mask->gameObject().SetActive(on);
}
}  // namespace

// The paged album's loader comes first, then the task panel's. An empty name or a missing loader
// gives null, and the callers then leave the image's sprite unchanged.
engine::Sprite* PhotoItem::Sprite(const std::string& name) const {
  if (AlbumCollectionLogic* paged = pagedAlbum.Get()) {
    ResLoader* loader = paged->Loader();
    return name.empty() || !loader ? nullptr : loader->LoadSync<engine::Sprite>(name);
  }
  AlbumNodeLogic* album = parentLogic().Get();
  TaskViewLogic* panel = album ? album->prentLogic.Get() : nullptr;
  if (name.empty() || !panel || !panel->resLoader) return nullptr;
  return panel->resLoader->LoadSync<engine::Sprite>(name);
}

// The badges and both parts are hidden first, because the cell may have shown a record of another
// type or state before. The branches below then turn on just what this record needs.
void PhotoItem::UpdataView() {
  const AlbumCollectionVO& vo = data();
  photoType = vo.type;
  photoState = vo.state;
  SetActive(photoNew.Get(), false);
  SetActive(characterNew.Get(), false);
  SetActive(story.Get(), false);
  SetActive(character.Get(), false);
  // The big picture's placeholder of an uncollected photo goes too: a selection shows it again.
  if (AlbumNodeLogic* album = parentLogic().Get()) SetActive(album->NotOpenObj.Get(), false);
  // A collected record whose picture cannot be loaded yet looks locked, just like an uncollected
  // one, and shows no new badge.
  const bool shown = vo.state != PhotoState::NotOpen && vo.IsCanLoadImage();
  if (photoType == PhotoType::Album) {
    SetActive(story.Get(), true);
    engine::Image* img = albumImg.Get();
    engine::Sprite* sprite = shown ? Sprite(vo.photoVO.PicName) : nullptr;
    if (img && sprite) img->sprite = *sprite;
    SetActive(img, shown);
    SetActive(unlockbg.Get(), !shown);
    if (shown) SetActive(photoNew.Get(), vo.state == PhotoState::New);
  } else if (photoType == PhotoType::Character) {
    SetActive(character.Get(), true);
    if (shown) {
      if (engine::Image* bg = characterImgBg.Get())
        if (engine::Sprite* s = Sprite(vo.characterVO.PicPortrait + headBg)) bg->sprite = *s;
      if (engine::Image* img = characterImg.Get())
        if (engine::Sprite* s = Sprite(vo.characterVO.PicPortrait)) img->sprite = *s;
      SetActive(characterNew.Get(), vo.state == PhotoState::New);
    }
    SetActive(characterImgBg.Get(), shown);
    SetActive(characterImg.Get(), shown);
    SetActive(silhouetteBg.Get(), !shown);
    if (SilhouetteItem* s = silhouetteItem.Get()) {
      s->gameObject().SetActive(!shown);
      if (!shown) {
        AlbumNodeLogic* album = parentLogic().Get();
        TaskViewLogic* panel = album ? album->prentLogic.Get() : nullptr;
        engine::Transform* edge = panel ? panel->rightPt.Get() : nullptr;
        s->InitData(vo.characterVO.PicPortrait, edge, edge);
      }
    }
  }
}

// Whatever value is passed for the badge, the cell's own state becomes Checked, so this may only
// be called for a collected item.
void PhotoItem::SetNewTag(bool active) {
  SetActive(photoType == PhotoType::Album ? photoNew.Get() : characterNew.Get(), active);
  photoState = PhotoState::Checked;
}

void PhotoItem::SetSelectSelf(bool isSelect) {
  const AlbumCollectionVO& vo = data();
  // Without a loadable picture the cell ignores the selection entirely: frame, mask and state all
  // stay as they were.
  if (!vo.IsCanLoadImage()) return;
  AlbumNodeLogic* album = parentLogic().Get();
  AlbumCollectionModel* model = ObjectManager::GetInstance().albumCollectionModel.get();
  if (photoType == PhotoType::Character) {
    SetActive(ChaSelectHeadBg.Get(), isSelect);
    // The mask goes on for every cell told about the selection and comes off again only at the
    // end, for the selected and collected one.
    SetMask(character.Get(), true);
    if (!isSelect || vo.state == PhotoState::NotOpen) return;
    if (AlbumCharacterDetails* card = album ? album->albumCharacterDetails.Get() : nullptr) {
      card->gameObject().SetActive(true);
      card->UpdateData(album->Loader(), &vo.characterVO);
    }
    SetNewTag(false);
    if (model) model->ChangeState(vo.ID, PhotoType::Character, PhotoState::Checked);
    SetMask(character.Get(), false);
  } else if (photoType == PhotoType::Album) {
    SetMask(story.Get(), true);
    if (album && album->albumBigPicNode.Get()) album->albumBigPicNode->SetActive(true);
    SetActive(photoSelectHeadBg.Get(), false);
    if (!isSelect) return;
    engine::Text* title = album ? album->albumBigPicTitle.Get() : nullptr;
    // The area is cleared for the placeholder where there is one: the last photo's title must not stay
    // over it. Without a placeholder the area keeps what it shows.
    if (engine::GameObject* placeholder = album ? album->NotOpenObj.Get() : nullptr) {
      // This reads photoState before SetNewTag overwrites it below, so the placeholder appears
      // only for an uncollected photo.
      placeholder->SetActive(photoState == PhotoState::NotOpen);
      if (title) title->text.clear();
    }
    if (photoState == PhotoState::NotOpen) return;
    SetActive(photoSelectHeadBg.Get(), true);
    SetNewTag(false);
    // The previous reveal is closed before album->action receives the new one; otherwise its
    // closer would be lost and the old picture would stay.
    if (album) album->CloseReveal();
    if (title) {
      // The title gets its text now but stays hidden until the timer below shows it 0.8 seconds
      // later, once the reveal is under way.
      title->gameObject().SetActive(false);
      title->text = LocalizedLang::GetUIValueByKey(vo.photoVO.EnName);
    }
    if (model) model->ChangeState(vo.ID, PhotoType::Album, PhotoState::Checked);
    if (album)
      album->action = AlbumCollectionLogic::CreaePhotoShowSpine(album->albumBigPicNode.Get(), vo.photoVO.PicName,
                                                                album->Loader());
    if (title) {
      title->transform().SetSiblingIndex(4);  // above the reveal
      // The timer holds the title by handle, since the title may be gone when it fires.
      const engine::Handle<engine::Text> shown(title);
      Orv::TimeManager::Instance().Schedule(
          this, Orv::ScheduleAction::Owned(this, "PhotoItem.ShowTitle", [shown](float) {
            if (engine::Text* t = shown.Get()) t->gameObject().SetActive(true);
          }),
          0.8f, 1, 0);
    }
    SetMask(story.Get(), false);
  }
}

// In the paged album the badge is cleared only if the detail really opened.
void PhotoItem::ClickAlbum() {
  if (AlbumCollectionLogic* paged = pagedAlbum.Get()) {
    if (paged->ClickCell(data())) SetNewTag(false);
    return;
  }
  AlbumNodeLogic* album = parentLogic().Get();
  const AlbumCollectionVO& vo = data();
  // A collected photo whose picture cannot be loaded yet does not pass this test and gets the "not
  // available" toast, while a collected character passes whatever its picture's state.
  if (album && photoState != PhotoState::NotOpen && (photoType == PhotoType::Character || vo.IsCanLoadImage())) {
    Orv::AudioManager::Instance().PlayEffect("sound_photo_generate");
    album->SelectPhoto(album->IndexOf(this));
    return;
  }
  // The toast rises from the cells' row, over pictures only: at its usual place it would cross the shown
  // photo's title or the friend's card.
  // A friend not met yet says so, as the paged album does: "Photos" over a friend's silhouette misleads.
  const LangTypeKey words = photoType == PhotoType::Character ? LangTypeKey::RolesNotAvailable : LangTypeKey::PhotosNotAvailable;
  auto tip = std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(words), 2.0f);
  tip->startY = transform().position().y;
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(tip, Orv::ViewManager::ViewLayer::POP, false);
}
