#pragma once
#include "core/BaseModel.h"

// The model of the photo album. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("AlbumCollectionModel.InitModel"); it grows with its feature.
class AlbumCollectionModel : public Orv::BaseModel {
 public:
  void InitModel() override;
};
