#pragma once
// The album's character card: the full drawing, name, motto, profession and profile of a character row.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/album/IAlbumCharacterVO.h"

class ResLoader;

class AlbumCharacterDetails : public engine::Component {
 public:
  engine::Handle<engine::Image> characterImg;  // the full drawing, at its native size
  engine::Handle<engine::Text> characterNameTxt, signatureTxt, occupationTxt, archivesTxt;
  std::string drawing;  // the sprite the card's characterImg shows

  // Nothing without a loader or a row.
  void UpdateData(ResLoader* loader, const IAlbumCharacterVO* vo);

  YELVO_FIELDS(AlbumCharacterDetails, engine::Component, characterImg, characterNameTxt, signatureTxt, occupationTxt, archivesTxt)
};
