#pragma once
// The player's portrait: the album character row of the profile's portrait id names its sprite (and the
// same name plus "_bg" its background). Shared by the top bar, the main menu, the settings and the
// profile editor.
#include <string>

#include "engine/ui/Image.h"

class ResLoader;

class PlayerPortrait {
 public:
  // The sprite name of a portrait id: the album row's PicPortrait for an id of at least 1 whose row
  // names one, else `fallback`.
  static std::string Name(int characterId, const std::string& fallback = {});
  // Sets `icon` to `name` and `bg` to `name` + "_bg", each loaded through `loader` (native size when
  // asked). A picture that does not load leaves the image as it was. Nothing for an empty name.
  static void Show(ResLoader& loader, const std::string& name, engine::Image* icon, engine::Image* bg, bool nativeSize);
  // Opening the home screen or the settings: a profile without portrait takes the first collected album
  // character, one without name a random name; both go through the profile's setters (saved, queued).
  static void FillMissingProfile();
};
