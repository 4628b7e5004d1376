#pragma once
// One cell of the album tabs' list: the photo part (picture, or the locked look) or the character part
// (portrait on its background, or the silhouette of the portrait, cut at the task panel's window), a new badge, a selection frame and a dimming
// mask. Bound by the album's ListView; a tap selects it through the album (a collected photo whose
// picture can be shown, or any collected character), else a short toast rising from the cells' row
// ("PhotosNotAvailable" over a photo, "RolesNotAvailable" over a friend).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "tasks/album/AlbumCollectionVO.h"
#include "ui/IListItem.h"

class AlbumCollectionLogic;
class AlbumNodeLogic;

class PhotoItem : public engine::Component, public Orv::IListItem<AlbumCollectionVO, engine::Handle<AlbumNodeLogic>> {
 public:
  static constexpr const char* headBg = "_bg";
  PhotoType photoType = PhotoType::Album;
  PhotoState photoState = PhotoState::NotOpen;

  engine::Handle<engine::GameObject> story, character, photoNew, characterNew, unlockbg, silhouetteBg;
  engine::Handle<engine::GameObject> photoSelectHeadBg, ChaSelectHeadBg;
  engine::Handle<engine::Button> albumBtn;
  engine::Handle<engine::Image> albumImg, characterImg, characterImgBg;
  engine::Handle<SilhouetteItem> silhouetteItem;

  void Init() override { UpdataView(); }
  void UpdataView();
  // (De)selects the cell; selecting a collected item opens it (the character card, or the photo's reveal
  // with its title in the big-picture area) and marks it Checked. Nothing while its picture cannot load.
  void SetSelectSelf(bool isSelect);
  void SetNewTag(bool active);
  void ClickAlbum();
  void ClickCharacter() { ClickAlbum(); }
  // The part of the cell the entry animation moves ("story" or "character").
  engine::GameObject* Part(PhotoType type) const { return type == PhotoType::Album ? story.Get() : character.Get(); }

  YELVO_FIELDS(PhotoItem, engine::Component, story, character, photoNew, characterNew, unlockbg, silhouetteBg,
               photoSelectHeadBg, ChaSelectHeadBg, albumBtn, albumImg, characterImg, characterImgBg, silhouetteItem)

 public:
  // Set when the cell is one of the paged album's: a tap goes to that album (a tip for an uncollected
  // record, else its detail) and pictures come through its loader.
  engine::Handle<AlbumCollectionLogic> pagedAlbum;

 private:
  engine::Sprite* Sprite(const std::string& name) const;
};
