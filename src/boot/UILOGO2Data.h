#pragma once
#include "ui/ViewData.h"

// The overlay's data record; empty.
class UILOGO2Data : public Orv::ViewData {};
