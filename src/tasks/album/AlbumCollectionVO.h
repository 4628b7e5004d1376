#pragma once
// One album entry: a photo or a character row with its collection state.
#include <cstdint>
#include <optional>

#include "core/BaseVO.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/album/PhotoType.h"

enum class PhotoState : int32_t { NotOpen = 0, New = 1, Checked = 2 };

class AlbumCollectionVO : public Orv::BaseVO {
 public:
  int32_t ID = 0;
  PhotoState state = PhotoState::NotOpen;
  IAlbumPhotoVO photoVO;  // the photo's row (photos)
  IAlbumCharacterVO characterVO;  // the character's row (characters)
  PhotoType type = PhotoType::Album;

  // Whether the entry's picture may be loaded now: a few built-in pictures always, the others once the
  // downloadable asset pack is complete.
  bool IsCanLoadImage() const;

  YELVO_FIELDS(AlbumCollectionVO, Orv::BaseVO, ID, state, photoVO, characterVO, type)
};
