#include "story/VxStoryAutoRun.h"

#include <algorithm>

#include "engine/base/Singleton.h"

VxStoryAutoRun& VxStoryAutoRun::Instance() { return engine::Singleton<VxStoryAutoRun>::Instance(); }

bool VxStoryAutoRun::Exists() { return engine::Singleton<VxStoryAutoRun>::Exists(); }

bool VxStoryAutoRun::IsOpenAllowView(const std::string& viewName) const {
  if (!isRun || allowViewList.empty()) return true;
  return std::find(allowViewList.begin(), allowViewList.end(), viewName) != allowViewList.end();
}


void VxStoryAutoRun::RequestStep(const std::string& step, const std::function<void()>& action) {
  (void)step;
  if (isRun && action) action();
}
