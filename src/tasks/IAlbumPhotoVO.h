#pragma once
// A row of the album photo table "AlbumPhoto", keyed by PhotoID. For now it holds the fields the core
// services read; its feature adds the rest.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IAlbumPhotoVO {
 public:
  int32_t PhotoID = 0;
  std::string PicName;

  YELVO_RECORD(IAlbumPhotoVO, PhotoID, PicName)
};
