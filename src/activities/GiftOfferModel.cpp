#include "activities/GiftOfferModel.h"

#include "core/CallTrace.h"

void GiftOfferModel::InitModel() { Orv::CallTrace::Record("GiftOfferModel.InitModel"); }

void GiftOfferModel::OpenIceView() { Orv::CallTrace::Record("GiftOfferModel.OpenIceView"); }
