#pragma once
#include <string>
#include "core/BaseModel.h"

// The model of the photo album. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("AlbumCollectionModel.InitModel"); it grows with its feature.
class AlbumCollectionModel : public Orv::BaseModel {
 public:
  void InitModel() override;
 public:
  // The album characters for the server ("characters"): until the album comes nothing is adopted or
  // reported ("null"); the calls are noted in Orv::CallTrace ("AlbumCollectionModel.<operation>(<json>)").
  void SyncServerCharacterData(const std::string& dataJson);
  void DataConflictChangeCharacter(const std::string& dataJson);
  std::string GetCharacterDataToServer() { return "null"; }
};
