#pragma once
// A row of the animal table "Animal". For now it holds the fields the core services read; its feature
// adds the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IAnimal : public IStoryBaseData {
 public:
  YELVO_NO_FIELDS(IAnimal, IStoryBaseData)
};
