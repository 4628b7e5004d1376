#pragma once
// An item icon under a wheel letter (the combo reward letter, the gold letter): pooled through
// ResCacheManager from the layout "UIElement", drawn beneath the letter.
#include <string>

#include "boot/res/ResBase.h"
#include "engine/ui/Image.h"

class UIElement : public ResBase {
 public:
  engine::Handle<engine::Image> icon;

  // Shows the sprite of this name at its own size, at scale one; an unknown name keeps the old one.
  void setIcon(const std::string& val);

  YELVO_NO_FIELDS(UIElement, ResBase)
};
