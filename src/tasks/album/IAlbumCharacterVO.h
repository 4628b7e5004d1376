#pragma once
// A row of the album character table "AlbumCharacter", keyed by CharacterID (only ids above 0 take part
// in the album). The first row is the player's default avatar.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

class IAlbumCharacterVO {
 public:
  int32_t CharacterID = 0;
  std::string EnName;  // text keys: name, motto, profession, profile
  std::string PicPortrait;  // the same name plus "_bg" is its background
  std::string Signature;
  std::string Profession;
  std::string File;
  std::string PicDrawing;

  YELVO_RECORD(IAlbumCharacterVO, CharacterID, EnName, PicPortrait, Signature, Profession, File, PicDrawing)
};
