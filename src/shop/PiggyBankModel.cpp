#include "shop/PiggyBankModel.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "engine/base/Singleton.h"

PiggyBankModel::PiggyBankModel() {
  Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE,
                                                 engine::Bind(this, &PiggyBankModel::OnPurchaseComplete));
}

PiggyBankModel::~PiggyBankModel() {
  // Models live for the run; this only matters when tests tear the registry down before the bus.
  if (engine::Singleton<Orv::EventManager>::Exists())
    Orv::EventManager::Instance().RemoveEventListener(Orv::EventManager::EVENT_PURCHASE_COMPLETE,
                                                      engine::Bind(this, &PiggyBankModel::OnPurchaseComplete));
}

void PiggyBankModel::InitModel() { Orv::CallTrace::Record("PiggyBankModel.InitModel"); }

void PiggyBankModel::OnPurchaseComplete(int, const engine::EventData&) { ++purchaseCompleteCount; }

void PiggyBankModel::CheckPiggyBankOpen() { Orv::CallTrace::Record("PiggyBankModel.CheckPiggyBankOpen"); }
