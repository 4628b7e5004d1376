/*
 * Fills the buff bubble once on entry, reports the preview, then polls input each frame until a
 * release closes it. OnEnter settles Data first, because InitView and _Event read it without a
 * null check. The isProsperityReward flag picks both the texts and the reported type, 1 for
 * prosperity and 2 for staff.
 */
#include "sceneevents/BuffTipsViewLogic.h"

#include "engine/input/Input.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"

namespace {
void BuffTipShow(engine::Component* c, bool on) {
  // The whole game object is switched, not just the component; a null component is skipped.
  if (c) c->gameObject().SetActive(on);
}
void BuffTipText(const engine::Handle<engine::Text>& label, const std::string& value) {
  if (engine::Text* t = label.Get()) t->set_text(value);
}
}  // namespace

void BuffTipsViewLogic::OnEnter() {
  Data = GetViewData<BuffTipsViewData>();
  // Without passed data the defaults apply: a prosperity bubble with "0%" for skins and no
  // decoration row.
  if (!Data) Data = std::make_shared<BuffTipsViewData>();
  InitView();
  _Event();
}

void BuffTipsViewLogic::InitView() {
  if (Data->isProsperityReward) {
    LocalizedLang::SetUITextLocalization(lbBubbleTitle.Get(), "SCENE_EVENT_BuffBubble_ProsperityTitle");
    LocalizedLang::SetUITextLocalization(lbBubbleTips_1_1.Get(), "SCENE_EVENT_BuffBubble_CosplayTips");
    BuffTipText(lbBubbleTips_1_2, std::to_string(Data->buff_cosplay) + "%");
    // The second row needs a positive bonus: 0 hides label and value together, 15 shows "15%".
    const bool map = Data->buff_map > 0;
    BuffTipShow(lbBubbleTips_2_1.Get(), map);
    BuffTipShow(lbBubbleTips_2_2.Get(), map);
    if (map) {
      LocalizedLang::SetUITextLocalization(lbBubbleTips_2_1.Get(), "SCENE_EVENT_BuffBubble_MapTips");
      BuffTipText(lbBubbleTips_2_2, std::to_string(Data->buff_map) + "%");
    }
  } else {
    BuffTipShow(lbBubbleTips_2_1.Get(), false);
    BuffTipShow(lbBubbleTips_2_2.Get(), false);
    LocalizedLang::SetUITextLocalization(lbBubbleTitle.Get(), "SCENE_EVENT_BuffBubble_NpcTitle");
    LocalizedLang::SetUITextLocalization(lbBubbleTips_1_1.Get(), "SCENE_EVENT_BuffBubble_NpcTips");
    BuffTipText(lbBubbleTips_1_2, std::to_string(Data->buff_npc) + "s");
  }
  if (engine::Image* bg = ContentBg.Get()) {
    const engine::Vector3 at = bg->transform().localPosition();
    // The offset is divided by 100 and added to the current place, so x = 250 moves the bubble by
    // 2.5. A second InitView would move it again. z is forced to 0.
    bg->transform().set_localPosition({at.x + Data->pos.x / 100, at.y + Data->pos.y / 100, 0});
  }
}

void BuffTipsViewLogic::_Event() {
  AnalyticInit::OnEvent("g_senseEvent",
                        engine::json::Dump(engine::json::Value::object({{"buff_preview", 1},
                                                               {"buff_preview_type", Data->isProsperityReward ? 1 : 2}})));
}

void BuffTipsViewLogic::OnClickClose() {
  if (!IsClosed()) CloseViewAin();
}

void BuffTipsViewLogic::Update() {
  bool released = engine::Input::GetMouseButtonUp(0);
  // Touches are looked at only when no mouse release was seen, and only the first touch counts.
  if (!released && engine::Input::touchCount() > 0) released = engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
  if (released) OnClickClose();
}
