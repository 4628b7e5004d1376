/*
 * Shows one requested skin and sets the buttons by the size of the request. InitTableview stores
 * the list size for the button methods, and InitBtn stores the camera position OnClickClose
 * returns to.
 */
#include "skins/CosplayChoose_Ranking.h"

#include "core/ObjectManager.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"

void CosplayChoose_Ranking::OnExit() {
  if (view && view->isClose && closeCallBack) closeCallBack(0);
}

int CosplayChoose_Ranking::InitTableview(std::vector<const ITownCosplayItem*>& list) {
  cosplayCount = static_cast<int>(list.size());
  const int skin = PreviewRequestSkin(slotId, previewCosplayId, list, cosplayCount);
  if (skin < 0) return -1;
  if (view) view->Preview(0, skin);
  return skin;
}

void CosplayChoose_Ranking::InitBtn() {
  // A request of 10000 with one skin hides the close button; a request of 500 hides OK and
  // remembers the camera.
  if (previewCosplayId > 9999) {
    SetCloseVisible(cosplayCount > 1);
  } else if (previewCosplayId > 0) {
    SetOkVisible(false);
    RememberCamera(cameraPos);
  }
}

int CosplayChoose_Ranking::OnClickClose() { return CloseToCurrentSkin(cameraPos, false); }

void CosplayChoose_Ranking::UpdateConfirmBtn(const ITownCosplayItem& row) {
  ShowOkUnlessAdvert(row);
  // Has to follow ShowOkUnlessAdvert, which could otherwise bring OK back during a look.
  if (previewCosplayId > 0 && previewCosplayId <= 9999) SetOkVisible(false);
  if (previewCosplayId > 9999 && cosplayCount == 1) SetCloseVisible(false);
}

float CosplayChoose_Ranking::DoOkLogic() {
  if (previewCosplayId > 0) ObjectManager::GetInstance().townModel->SetSlotVoStatus(slotId, SlotBuildStatus::SBS_COSPLAYED);
  return 0;
}
