/*
 * Tells hung adornments from other cloth types and maps them to bone paths.
 */
#include "skins/ClothConst.h"

#include "skins/EClothType.h"

bool ClothConst::IsAdorn(EClothType type) {
  return type == EClothType::Glasses || type == EClothType::EarRing || type == EClothType::Necklace;
}

std::string ClothConst::GetAdornAttachPoint(EClothType type, int32_t part) {
  switch (type) {
    case EClothType::Glasses: return GlassesAttachPoint;
    case EClothType::EarRing: return part == 0 ? EarRingAttachPoint : "";
    case EClothType::Necklace: return NecklaceAttachPoint;
    // A type added to IsAdorn also needs a case above, or its path stays empty.
    default: return "";
  }
}
