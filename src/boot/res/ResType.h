#pragma once
// Kinds of asset-table entries (16-bit values, as the asset tables store them).
#include <cstdint>

class ResType {
 public:
  static constexpr int16_t AssetBundle = 0;  // a bundle file
  static constexpr int16_t ABAsset = 1;      // one asset inside a bundle
  static constexpr int16_t ABScene = 2;      // a scene inside a bundle
  static constexpr int16_t Internal = 3;     // a built-in resource of the app
  static constexpr int16_t Sprite = 4;       // a sprite; its first dependency holds it (texture or atlas)
};
