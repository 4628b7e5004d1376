#include "skins/ChangeClothViewLogic.h"

#include <string>

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "skins/EClothType.h"

bool ChangeClothViewLogic::HaveHotClothRes(int32_t chaId) {
  return chaId == 89 || StaticDataManager::Instance().IsLoadFinish(false);
}

void ChangeClothViewLogic::ShowChangeClothView(int32_t chaId, int32_t source,
                                               const std::vector<int32_t>& previewOnlyClothes,
                                               const std::map<EClothType, int32_t>& shownPreviewClothes,
                                               bool showSaveButton) {
  Orv::CallTrace::Record("ChangeClothViewLogic.ShowChangeClothView(" + std::to_string(chaId) + "," +
                         std::to_string(source) + ")");
  lastShow() = ShowRequest{chaId, source, previewOnlyClothes, shownPreviewClothes, showSaveButton};
}

std::optional<ChangeClothViewLogic::ShowRequest>& ChangeClothViewLogic::lastShow() {
  static std::optional<ShowRequest> last;
  return last;
}
