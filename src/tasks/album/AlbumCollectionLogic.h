#pragma once
// The photo reveal, used by the album tabs and by the story dialog when a cut-scene shows a photo: the
// skeletal template "task_zhaopian_spine" carries the picture and plays "begin"; its closer plays
// "over_1" and removes it 0.3 s later. The older paged album of this class is not built (nothing opens
// it).
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"

class ResLoader;

class AlbumCollectionLogic {
 public:
  // Takes one completion (possibly empty); its owner calls it at most once.
  using Closer = std::function<void(std::function<void()>)>;

  // None for a missing parent, picture name or loader, or a missing template (logged).
  static std::optional<Closer> CreaePhotoShowSpine(engine::GameObject* parent, const std::string& picName, ResLoader* loader);
};
