/*
 * Fills the pop-up once as it opens and afterwards shows and hides the reward bubble. OnEnter
 * wires the close button, lays the tap collider, fills the texts and raises the input ban, which
 * OnExit lifts again. Update waits for a new press, places the collider afresh and passes the
 * press to OnMouseDown unless it landed on the box. Count, target and next reward come from the
 * main line's record, while the words may come from the record of another line.
 */
#include "results/ExtraWordsViewLogic.h"

#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/app/Screen.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/text/Utf8.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/PrimaryPress.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
constexpr int kBan = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
// An unset handle is skipped, so callers need no check of their own.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

std::string ExtraWordsViewLogic::WordsText(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += engine::Utf8::ToUpper(w) + "     ";
  return out;
}

void ExtraWordsViewLogic::OnEnter() {
  Data = GetViewData<ExtraWordsViewData>();
  // An opener that passes no data still leaves Data non-null.
  if (!Data) Data = std::make_shared<ExtraWordsViewData>();
  if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &ExtraWordsViewLogic::OnClickClose));
  AddTapArea();
  InitView();
  // Raised once the view is filled; OnExit sends the matching false.
  Orv::EventManager::Instance().DispatchEvent(kBan, true);
}

void ExtraWordsViewLogic::AddTapArea() {
  auto* area = gameObject().GetComponent<engine::PolygonCollider2D>();
  // Reuses a collider already on the object, so a second call adds none.
  if (!area) area = &gameObject().AddComponent<engine::PolygonCollider2D>();
  PlaceTapArea(*area);
}

void ExtraWordsViewLogic::PlaceTapArea(engine::PolygonCollider2D& area) {
  // The screen's size in pixels, and never less than the canvas the screen is laid out in, centred on
  // that canvas: the pop-up layer is inset from the screen's edges, and a tap there must count too.
  float w = static_cast<float>(engine::Screen::width());
  float h = static_cast<float>(engine::Screen::height());
  // Stays so when the view has no parent canvas: the area is then centred on the view itself.
  area.offset = {0, 0};
  if (const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>()) {
    // The root is measured, as a nested canvas may cover only part of the screen.
    const engine::Canvas* root = canvas->rootCanvas();
    if (const engine::RectTransform* rt = root->rectTransform()) {
      // The larger value wins on each axis: a screen 1080 wide under a canvas 1200 wide gives
      // 1200, so the corners lie at -600 and 600.
      w = std::max(w, rt->rect().width);
      h = std::max(h, rt->rect().height);
    }
    // The root's centre in this view's local space, because the collider's offset and points are
    // local to its object.
    const engine::Vector3 centre = transform().InverseTransformPoint(root->transform().position());
    area.offset = {centre.x, centre.y};
  }
  area.points = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

void ExtraWordsViewLogic::Update() {
  if (!Orv::PrimaryPressThisFrame()) return;
  auto* area = gameObject().GetComponent<engine::PolygonCollider2D>();
  if (!area) return;
  // Placed again at each press: the view is put into its layer after it opens, and the screen may turn.
  PlaceTapArea(*area);
  // The pointer in the world of the view's canvas: through its camera, or the screen itself for an
  // overlay canvas.
  const engine::Vector2 screen = Orv::PrimaryPointerPosition();
  engine::Vector2 world = screen;
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr) {
    const engine::Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    world = {p.x, p.y};
  }
  // A press on the box itself is the box's own: it shows the bubble while held.
  if (const engine::GameObject* bubble = BoxBubble.Get())
    if (const engine::Transform* box = bubble->transform().parent())
      if (const auto* rect = box->gameObject().rectTransform();
          rect && box->gameObject().activeInHierarchy() &&
          engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, canvas ? canvas->eventCamera() : nullptr))
        return;
  // OverlapPoint takes the world point, while the box test above took the raw screen point and the
  // camera.
  if (area->isActiveAndEnabled() && area->OverlapPoint(world)) OnMouseDown();
}

void ExtraWordsViewLogic::InitView() {
  Show(BoxBubble, false);
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  const Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  if (main) {
    if (engine::Text* t = progressText.Get())
      t->text = std::to_string(main->extraWordCount) + "/" + std::to_string(main->extraWordTargetNum);
    // A target of 0 shows an empty bar instead of dividing by zero; 3 of 12 gives 0.25.
    if (engine::Slider* s = progressBar.Get())
      s->set_value(main->extraWordTargetNum == 0 ? 0.0f
                                                 : static_cast<float>(main->extraWordCount) /
                                                       static_cast<float>(main->extraWordTargetNum));
  }
  std::vector<std::string> words;
  if (main) words = main->getExtraWordList();
  const GameCSVType line = GameViewLogicData::m_Instance().m_gameCsvType;
  // None counts as the main line: only another, named line has its own record looked up.
  if (line != GameCSVType::MainLine && line != GameCSVType::None)
    if (const Orv::GameDataVO* other = progress.GetGameDataVO(line)) words = other->getExtraWordList();
  if (engine::Text* t = extraWordContent.Get()) t->text = WordsText(words);
  // Follows the final list, so the text also shows when no record was found at all.
  if (engine::Text* t = noExtraWordText.Get()) t->gameObject().SetActive(words.empty());
  if (main) {
    // Only the first reward is shown; an empty list leaves the text as it is.
    const auto reward = StaticDataManager::GetInstance().GetExtraWordReward(main->extraWordRewardNum);
    if (!reward.empty())
      if (engine::Text* t = BoxRewardValue.Get()) t->text = "x" + std::to_string(reward.front().num);
  }
}

void ExtraWordsViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Title_ExtraWords);
  if (engine::Text* t = noExtraWordText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Extra_NoText);
}

void ExtraWordsViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  // Without this the level's input would stay banned after the pop-up has gone.
  Orv::EventManager::Instance().DispatchEvent(kBan, false);
  ClearUp();
}

void ExtraWordsViewLogic::ClearUp() {
  if (engine::Button* b = closeBtn.Get()) engine::Destroy(b);
  if (engine::Slider* s = progressBar.Get()) engine::Destroy(s);
  if (engine::Text* t = progressText.Get()) engine::Destroy(t);
  if (engine::Text* t = noExtraWordText.Get()) engine::Destroy(t);
}

void ExtraWordsViewLogic::OnClickClose() { CloseViewAin(); }
void ExtraWordsViewLogic::OnGiftDown() { Show(BoxBubble, true); }
void ExtraWordsViewLogic::OnGiftUp() { Show(BoxBubble, false); }
void ExtraWordsViewLogic::OnHideBubble() { Show(BoxBubble, false); }
void ExtraWordsViewLogic::OnMouseDown() { Show(BoxBubble, false); }

void ExtraWordsViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void ExtraWordsViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
