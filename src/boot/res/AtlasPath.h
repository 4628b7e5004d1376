#pragma once
#include <string_view>

// Atlas names that views pass when they set an image from an atlas.
class AtlasPath {
 public:
  static constexpr std::string_view ui_imagine_iconatlas = "ui_imagine_iconatlas";
};
