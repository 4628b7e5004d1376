/*
 * Start lays out the intro, fills its texts and sets three timers: show the skip button, hide it,
 * and end. Both the end timer and the skip button arrive in CloseCG, which lets the first one
 * through and ignores the other. Start turns the back key off and CloseCG turns it on again, so
 * each path out has to go through CloseCG.
 */
#include "boot/YelvoLoginAnimation.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

// A negative `from` leaves the type out of the report: the start event passes -1, the finish event
// 0 or 1.
void YelvoLoginAnimation::SendCGEvent(const char* event, int from) const {
  engine::json::Value params = engine::json::Value::object();
  params["g_CG_Name"] = "VIDEO_Enter";
  if (from >= 0) params["g_CG_type"] = from;
  AnalyticInit::OnEvent(event, engine::json::Dump(params));
}

void YelvoLoginAnimation::Start() {
  if (engine::RectTransform* own = rectTransform()) {
    const float height = own->rect().height;
    // With a height of 960 both rectangles become 960 high; from 1136 up they keep their layout
    // size.
    if (height < 1136.0f) {
      for (engine::RectTransform* r : {viewRect.Get(), textRect.Get()}) {
        if (!r) continue;
        // The rectangles are sized absolutely here, so their anchors are kept and only the height set.
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
      }
    }
  }
  // Keys count from one: entry 0 takes "CG_2_1" and entry 5 "CG_2_6". Further entries keep their
  // text.
  for (size_t i = 0; i < textArray.size() && i < 6; ++i) {
    if (engine::Text* t = textArray[i].Get())
      t->set_text(LocalizedLang::GetUIValueByKey("CG_2_" + std::to_string(i + 1)));
  }
  if (engine::Text* label = skipText.Get()) label->set_text(LocalizedLang::GetUIValueByKey("Skip"));
  if (Orv::AniButton* skip = skipBtn.Get()) skip->gameObject().SetActive(false);
  Orv::AudioManager::Instance().PlayMusic("music_CG_1", false, true);
  Schedule(Orv::ScheduleAction::Owned(this, "YelvoLoginAnimation.ShowSkip",
                                      [this](float) {
                                        if (Orv::AniButton* skip = skipBtn.Get()) skip->gameObject().SetActive(true);
                                      }),
           2.0f, 1, -1);
  Schedule(Orv::ScheduleAction::Owned(this, "YelvoLoginAnimation.HideSkip",
                                      [this](float) {
                                        if (Orv::AniButton* skip = skipBtn.Get()) skip->gameObject().SetActive(false);
                                      }),
           18.0f, 1, -1);
  Schedule(Orv::ScheduleAction::Owned(this, "YelvoLoginAnimation.End", [this](float) { CloseCG(0); }), 19.53f, 1, -1);
  SendCGEvent("g_CG_start", -1);
  Orv::ViewManager::Instance().SetBackPressedActive(false);
}

void YelvoLoginAnimation::CloseCG(int from) {
  // After a skip at 5 s the end timer may still fire before the scene is unloaded; this check
  // keeps the finish event and LOGIN_CG_END to one each.
  if (ended_) return;
  ended_ = true;
  Orv::AudioManager::Instance().StopMusic();
  if (Orv::AniButton* skip = skipBtn.Get()) skip->gameObject().SetActive(false);
  SendCGEvent("g_CG_finish", from);
  if (engine::SceneManager::GetSceneByName(kSceneName)) engine::SceneManager::UnloadSceneAsync(kSceneName);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::LOGIN_CG_END);
  Orv::ViewManager::Instance().SetBackPressedActive(true);
}

void YelvoLoginAnimation::OnDestroy() { Clear(); }
