#pragma once
// Data of the extra-word list pop-up (none).
#include "ui/ViewData.h"

class ExtraWordsViewData : public Orv::ViewData {};
