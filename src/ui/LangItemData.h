#pragma once
#include "ui/ViewData.h"

namespace Orv {

// A cell of the minimal chooser's opening data; it carries nothing.
class LangItemData : public ViewData {};

}  // namespace Orv
