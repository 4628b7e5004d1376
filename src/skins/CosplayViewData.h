#pragma once
// The open data of the area decoration view; it has no fields (the view is opened without data).
#include "ui/ViewData.h"

class CosplayViewData : public Orv::ViewData {};
