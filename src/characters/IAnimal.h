#pragma once
// A row of the animal table "Animal": how many animals of a kind the row makes and at what scale. The
// kind's name (trailing underscore included) names its ground areas, its collision layer and, followed
// by the row id, its template ("Bird_1").
#include <cstdint>
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

enum class AnimalType : int32_t { Bird_ = 1, Dolphin_ = 2, Crab_ = 3, SeaTurtle_ = 4 };

// The kind's name as the tables, areas and layers write it; "" for no kind.
std::string AnimalTypeName(AnimalType type);

class IAnimal : public IStoryBaseData {
 public:
  AnimalType animalType = AnimalType::Bird_;
  int32_t createCount = 0;
  float scal = 1;

  YELVO_FIELDS(IAnimal, IStoryBaseData, animalType, createCount, scal)
};
