#pragma once
#include "ui/ViewData.h"

namespace Orv {

// The minimal chooser's opening data; it carries nothing.
class ChooseLanguageData : public ViewData {};

}  // namespace Orv
