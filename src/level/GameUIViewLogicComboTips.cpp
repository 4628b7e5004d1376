// The combo tip of each step of a run: the badge, a full-screen glow by the step's size, the trace that
// drops onto the combo bar (and goes out on it), then the bar's step.
#include "core/TimeManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "level/GameUIViewLogic.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

// Plays the feedback for one combo step. The event's combo count is parsed, and the count minus
// one drives the badge, the bar's bubble and the choice among three full-screen glows, which are
// instantiated on demand, kept in their handles and tinted by the current colour style. Two timers
// carry on after ShowComboTip returns: one sends the trace to the bar, the later one steps the bar
// itself. Both look up the bar again when they run, and the later one rereads the combo count from
// the current board. A style missing from the tint table yields no tint, so the glow keeps its
// template's colour.
std::optional<engine::Color> GameUIViewLogic::ComboFxTint(const std::string& style) {
  struct Tint {
    const char* style;
    int r, g, b, a;
  };
  static constexpr Tint kTints[] = {{"green", 14, 250, 0, 200},      {"red", 255, 240, 88, 200},
                                    {"orange", 248, 200, 151, 180},  {"blue", 49, 233, 253, 200},
                                    {"purple", 255, 155, 255, 160},  {"lightgreen", 0, 243, 186, 200},
                                    {"lightyellow", 239, 250, 32, 200}, {"lightblue", 49, 233, 253, 200},
                                    {"lightpurple", 144, 121, 255, 200}};
  for (const Tint& t : kTints)
    if (style == t.style) return engine::Color{t.r / 255.0f, t.g / 255.0f, t.b / 255.0f, t.a / 255.0f};
  return std::nullopt;
}

// Challenge skips every check in the first block; other game types need combo data and a bar that
// is not already showing its success.
void GameUIViewLogic::UpdateComboTips(int, const engine::EventData& data) {
  if (GameViewLogicData::Instance().m_gameCsvType != GameCSVType::Challenge) {
    // The data is fetched from the main stage on demand and then kept, so later calls do not ask
    // the stage again.
    if (!m_comboPlayData && m_stageData && m_stageData->GetMainStage())
      m_comboPlayData = m_stageData->GetMainStage()->comboPlayData;
    if (!m_comboPlayData) return;
    if (ComboViewLogic* bar = ComboView(); bar && bar->IsShowingSuccess) return;
  }
  int n = 0;
  if (!engine::Strings::TryParse(data.ToString(), n)) return;
  ShowComboTip(n);
}

void GameUIViewLogic::ShowComboTip(int n) {
  // A count of 1 gives k = 0 and stops here with no effect at all; a count of 2 is the first tip
  // and shows 1.
  const int k = n - 1;
  if (k < 1) return;
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::HappyState);
  if (ComboTipLogic* tip = comboUi.ComboTip.Get()) {
    tip->gameObject().SetActive(true);
    tip->UpdateView(k);
  }
  ComboViewLogic* bar = ComboView();
  if (bar) bar->UpdateComboBubble(k, false);
  if (engine::RectTransform* trace = comboUi.ComoboTipsTraceEffect.Get()) {
    // The previous tip's move left the trace at the bar, so it goes back to its start before it is
    // shown.
    trace->set_anchoredPosition(comboTracePos);
    if (GameViewLogicData::Instance().m_gameCsvType == GameCSVType::MainLine) {
      trace->gameObject().SetActive(true);
      // The move starts later, so the callbacks hold a handle and test it instead of keeping the
      // raw pointer.
      const engine::Handle<engine::RectTransform> h(trace);
      Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.BeginMove", [this, h](float) {
                                              ComboViewLogic* b = ComboView();
                                              engine::RectTransform* t = h.Get();
                                              if (!t || !b || !b->ComboBar.Get()) return;
                                              // It lands on the bar itself and goes out there: the band under
                                              // the bar holds the bubble and the badge, whose text it covered.
                                              engine::tween::DOMove(*t, b->ComboBar->transform().position(), 0.35f)
                                                  .SetLink(&t->gameObject())
                                                  .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.TraceLanded", [h] {
                                                    if (engine::RectTransform* landed = h.Get()) landed->gameObject().SetActive(false);
                                                  }));
                                            }),
                                            0.25f, 1, 0);
    }
  }
  // Pointers to the handles let the chosen slot be filled in place by CreateScreenFx.
  engine::Handle<engine::GameObject>* slots[] = {&lowComboFx, &middleComboFx, &highComboFx};
  // A k of 1 or 2 picks the low glow, 3 or 4 the middle one, 5 and up the high one. A count of 5
  // gives k = 4 and so effect_combo_quanping_2.
  const int chosen = k <= 2 ? 0 : k <= 4 ? 1 : 2;
  static constexpr const char* kTemplates[] = {"effect_combo_quanping_1", "effect_combo_quanping_2",
                                               "effect_combo_quanping_3"};
  // If the template fails to load, the slot stays empty and the next tip of that size tries again.
  if (!slots[chosen]->Get()) CreateScreenFx(*slots[chosen], kTemplates[chosen]);
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* fx = slots[i]->Get()) fx->SetActive(i == chosen);
  // The trace starts at 0.25 s and travels for 0.35 s, landing at about 0.60 s; stepping the bar
  // at 0.75 s keeps that order.
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.ComboTipSMoveEffect", [this](float dt) { ComboTipSMoveEffect(dt); }),
      0.75f, 1, 1);
}

void GameUIViewLogic::ComboTipSMoveEffect(float) {
  // This also hides a trace whose move never started because the bar was absent, hence its place
  // before the bar check.
  if (engine::RectTransform* trace = comboUi.ComoboTipsTraceEffect.Get()) trace->gameObject().SetActive(false);
  ComboViewLogic* bar = ComboView();
  if (!bar) return;
  if (engine::GameObject* fill = bar->ComboBarFillEffect.Get()) {
    fill->SetActive(true);
    const engine::Handle<engine::GameObject> h(fill);
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.HideFillComboEffect", [h](float) {
                                            if (engine::GameObject* o = h.Get()) o->SetActive(false);
                                          }),
                                          0.5f, 1, 0);
  }
  // The live count is used, not the one that raised the tip. A count of 3 sends 3 to the bar and 2
  // to the bubble, the same offset as k.
  const int c = m_stageData && m_stageData->m_NowPlaneData ? m_stageData->m_NowPlaneData->m_comboCount : 0;
  bar->UpdateView(c, true, true);
  bar->UpdateComboBubble(c - 1, false);
}

void GameUIViewLogic::CreateScreenFx(engine::Handle<engine::GameObject>& slot, const std::string& templateName) {
  engine::GameObject* tpl = Load<engine::GameObject>(templateName);
  if (!tpl) return;
  engine::Transform* parent = comboUi.ComboScreenEffectParent.Get() ? comboUi.ComboScreenEffectParent.Get() : &transform();
  engine::GameObject& copy = engine::Instantiate(*tpl, parent, false);
  // Anchors at the parent's corners with zero offsets make the rect fill its parent at whatever
  // size that has.
  const auto stretch = [](engine::RectTransform* r) {
    if (!r) return;
    r->set_anchorMin({0, 0});
    r->set_anchorMax({1, 1});
    r->set_offsetMin({0, 0});
    r->set_offsetMax({0, 0});
  };
  stretch(copy.rectTransform());
  if (copy.transform().childCount() > 0) stretch(copy.transform().GetChild(0)->gameObject().rectTransform());
  if (const auto tint = ComboFxTint(CrossTools::GetColor()))
    if (auto* img = copy.GetComponentInChildren<engine::Image>()) img->color = *tint;
  slot = engine::Handle<engine::GameObject>(&copy);
}
