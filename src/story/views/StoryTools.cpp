#include "story/views/StoryTools.h"

#include "core/ObjectManager.h"
#include "engine/text/Strings.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"

std::string StoryTools::ParseDialogText(const std::string& textKey) {
  std::string text = LocalizedLang::GetStoryValueByKey(textKey);
  if (text.empty()) text = textKey;
  UserDataModel& user = *ObjectManager::Instance().userDataModel;
  text = engine::Strings::Replace(text, "{USER}", user.UserName());
  return engine::Strings::Replace(text, "{DOG}", user.PetName());
}

std::string StoryTools::ParseNpcDialogText(const std::string& text, const std::string& name) {
  return engine::Strings::Replace(text, "{NAME}", name);
}
