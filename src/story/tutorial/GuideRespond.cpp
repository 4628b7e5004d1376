#include "story/tutorial/GuideRespond.h"

#include "story/tutorial/GuideManager.h"

void GuideRespond::Process(const std::string& data) { GuideManager::Instance().mGuideModel.SyncGuideServerData(data); }

void GuideRespond::SpecialProcess(const std::string& data) {
  GuideManager::Instance().mGuideModel.DataConflictChange(data);
}

std::optional<std::string> GuideRespond::Toobtain() {
  const std::vector<int> ids = GuideManager::Instance().mGuideModel.GetGuideDataToServer();
  if (ids.empty()) return std::nullopt;
  std::string out = "[";
  for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "]";
}
