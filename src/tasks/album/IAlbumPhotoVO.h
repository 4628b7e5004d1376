#pragma once
// A row of the album photo table "AlbumPhoto", keyed by PhotoID.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IAlbumPhotoVO {
 public:
  int32_t PhotoID = 0;
  std::string EnName;  // text key of the title
  std::string PicName;
  int32_t Type = 0;  // how a story shows the photo

  YELVO_RECORD(IAlbumPhotoVO, PhotoID, EnName, PicName, Type)
};
