#pragma once
// The results counter of the exchange event takes no parameters.
#include "ui/ViewData.h"

class ExchangeSettlementViewData : public Orv::ViewData {};
