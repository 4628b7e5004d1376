#pragma once
#include "ui/ViewData.h"

namespace Orv {

// The floating number's opening data; it carries nothing.
class Ani_UIpiaoziData : public ViewData {};

}  // namespace Orv
