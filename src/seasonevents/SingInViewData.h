#pragma once
// What the sign-in pop-up is opened with: nothing; the queue opens it without data.
#include "ui/ViewData.h"

class SingInViewData : public Orv::ViewData {};
