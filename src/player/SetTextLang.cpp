#include "player/SetTextLang.h"

#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "player/Localization.h"

namespace Orv {

void SetTextLang::Awake() {
  if (engine::Strings::Trim(key).empty()) return;
  if (engine::Text* text = gameObject().GetComponent<engine::Text>()) {
    textList.push_back({key, text});
  } else {
    engine::Debug::LogError("多语言找不到Text组件 " + gameObject().name());
  }
}

void SetTextLang::OnEnable() {
  SetLang(EventManager::EVENT_SET_LOCALIZATION, {});
  EventManager::Instance().AddEventListener(EventManager::EVENT_SET_LOCALIZATION, engine::Bind(this, &SetTextLang::SetLang));
}

void SetTextLang::OnDisable() {
  EventManager::Instance().RemoveEventListener(EventManager::EVENT_SET_LOCALIZATION,
                                               engine::Bind(this, &SetTextLang::SetLang));
}

void SetTextLang::SetLang(int, const engine::EventData&) {
  for (const TextLangData& entry : textList) Localization::SetLabelText(entry.text.Get(), entry.key);
}

}  // namespace Orv
