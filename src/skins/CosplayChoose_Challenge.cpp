/*
 * Hides the OK button at setup and at each confirm-button update.
 */
#include "skins/CosplayChoose_Challenge.h"

void CosplayChoose_Challenge::InitBtn() { SetOkVisible(false); }

void CosplayChoose_Challenge::UpdateConfirmBtn(const ITownCosplayItem&) { SetOkVisible(false); }
