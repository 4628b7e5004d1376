#include "tasks/album/PhotoItem.h"

#include "boot/res/ResLoader.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
void SetActive(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void SetMask(engine::GameObject* part, bool on) {
  if (!part) return;
  if (engine::Transform* mask = part->transform().Find("photoMask")) mask->gameObject().SetActive(on);
}
}  // namespace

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

void PhotoItem::UpdataView() {
  const AlbumCollectionVO& vo = data();
  photoType = vo.type;
  photoState = vo.state;
  SetActive(photoNew.Get(), false);
  SetActive(characterNew.Get(), false);
  SetActive(story.Get(), false);
  SetActive(character.Get(), false);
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

void PhotoItem::SetNewTag(bool active) {
  SetActive(photoType == PhotoType::Album ? photoNew.Get() : characterNew.Get(), active);
  photoState = PhotoState::Checked;
}

void PhotoItem::SetSelectSelf(bool isSelect) {
  const AlbumCollectionVO& vo = data();
  if (!vo.IsCanLoadImage()) return;
  const bool open = vo.state != PhotoState::NotOpen;
  if (photoType == PhotoType::Character) {
    SetActive(ChaSelectHeadBg.Get(), isSelect);
    SetMask(character.Get(), !(isSelect && open));
    if (isSelect && open) SetNewTag(false);
  } else if (photoType == PhotoType::Album) {
    SetActive(photoSelectHeadBg.Get(), isSelect && open);
    SetMask(story.Get(), !(isSelect && open));
    if (isSelect && open) SetNewTag(false);
  }
}

void PhotoItem::ClickAlbum() {
  if (AlbumCollectionLogic* paged = pagedAlbum.Get()) {
    if (paged->ClickCell(data())) SetNewTag(false);
    return;
  }
  AlbumNodeLogic* album = parentLogic().Get();
  const AlbumCollectionVO& vo = data();
  if (album && photoState != PhotoState::NotOpen && (photoType == PhotoType::Character || vo.IsCanLoadImage())) {
    Orv::AudioManager::Instance().PlayEffect("sound_photo_generate");
    album->SelectPhoto(album->IndexOf(this));
    return;
  }
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>("Photos Not Available", 2.0f),
                                                            Orv::ViewManager::ViewLayer::POP, false);
}
