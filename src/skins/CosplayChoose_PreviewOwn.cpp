/*
 * Picks the skin to show when the chooser opens from a slot and hides the close button when the
 * skin just obtained is the only one. InitTableview stores the list size that both button methods
 * rely on, so it has to run before them.
 */
#include "skins/CosplayChoose_PreviewOwn.h"

#include "core/ObjectManager.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"

int CosplayChoose_PreviewOwn::InitTableview(std::vector<const ITownCosplayItem*>& list) {
  cosplayCount = static_cast<int>(list.size());
  if (previewCosplayId <= 0 || isClickPreview) return -1;
  if (PreviewRequestSkin(slotId, previewCosplayId, list, cosplayCount) < 0) return -1;
  int skin = -1;
  if (previewCosplayId == ownNumber) {
    skin = list.back()->id;
    // The first skin not yet revealed is the one just got.
    const CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
    // The last skin stays chosen unless an unrevealed one exists: with 11 revealed and 12 and 13
    // not, 12 is shown.
    if (list.size() > 1)
      for (const ITownCosplayItem* r : list)
        if (!skins.GetCosplayAnimState(r->slotID, r->id)) {
          skin = r->id;
          break;
        }
  }
  if (view) view->Preview(0, skin);
  return skin;
}

void CosplayChoose_PreviewOwn::InitBtn() {
  if (previewCosplayId == ownNumber) SetCloseVisible(cosplayCount > 1);
}

void CosplayChoose_PreviewOwn::UpdateConfirmBtn(const ITownCosplayItem& row) {
  // Runs first, since the close button is hidden on top of its result.
  ShowOkUnlessAdvert(row);
  if (previewCosplayId == ownNumber && cosplayCount == 1) SetCloseVisible(false);
}

float CosplayChoose_PreviewOwn::DoOkLogic() {
  if (previewCosplayId > 0) ObjectManager::GetInstance().townModel->SetSlotVoStatus(slotId, SlotBuildStatus::SBS_COSPLAYED);
  return 0;
}
