#include "story/tutorial/GuideRespond.h"

#include "story/tutorial/GuideManager.h"

void GuideRespond::Process(const std::string& data) { GuideManager::Instance().mGuideModel.SyncGuideServerData(data); }

void GuideRespond::SpecialProcess(const std::string& data) {
  GuideManager::Instance().mGuideModel.DataConflictChange(data);
}

std::vector<int> GuideRespond::Toobtain() { return GuideManager::Instance().mGuideModel.GetGuideDataToServer(); }
