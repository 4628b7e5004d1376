#pragma once
#include "activities/CommonActivityGiftBaseModel.h"

// The model of the booster gift pack. For now it holds nothing of its own; it grows with its feature. It
// starts through the shared start-up of its base.
class CommonPropGiftModel : public CommonActivityGiftBaseModel {};
