#pragma once
// Opening data of the level screen: none is carried (the board view opens the screen without data).
#include "ui/ViewData.h"

class GameUIViewData : public Orv::ViewData {};
