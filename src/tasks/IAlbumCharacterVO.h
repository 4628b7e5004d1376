#pragma once
// A row of the album character table "AlbumCharacter", keyed by CharacterID. For now it holds the
// fields the core services read; its feature adds the rest.
#include <cstdint>

#include "engine/scene/Fields.h"

class IAlbumCharacterVO {
 public:
  int32_t CharacterID = 0;

  YELVO_RECORD(IAlbumCharacterVO, CharacterID)
};
