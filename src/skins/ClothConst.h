#pragma once
// What the clothes code knows of the dressed skeleton: which cloth types are adornments, and the paths
// below the bone "Bip001" where adornments hang.
#include <cstdint>
#include <string>

enum class EClothType : int32_t;

class ClothConst {
 public:
  static constexpr const char* GlassesAttachPoint =
      "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Dummy001";
  static constexpr const char* EarRingAttachPoint =
      "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Dummy009";
  static constexpr const char* NecklaceAttachPoint = "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Dummy004";

  // Glasses, earrings and necklaces: hung on bones rather than worn as meshes.
  static bool IsAdorn(EClothType type);
  // The attach path of an adornment; "" for other types and for an earring of a part other than 0.
  static std::string GetAdornAttachPoint(EClothType type, int32_t part);
};
