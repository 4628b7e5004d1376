/*
 * Builds the tutorial's speech boxes and runs them from appearing to vanishing. Create copies the
 * layout or falls back to Build; Show then picks one variant, has it resolve and size its text,
 * and starts the chain that pops its parts in. That chain runs on tween completions, and the run_
 * counter lets steps left from an older show end without effect. Dialog holds the variant picked
 * last, which Hide and Shown work on. The caller's end action is passed down to the variant, or
 * called at once when there is nothing to show.
 */
#include "story/views/GuideChaDialog.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ABTestManager.h"
#include "player/GameCSVType.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "ui/AniButton.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
bool MainBuild() { return GameConst::GAME_TYPE == GameConstType::MAIN; }

engine::Text* TextOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* go = h.Get();
  return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Without a language model the key comes back unchanged, which TextFor reads as a missing text, so
// the box then shows the suffixed key.
std::string UiText(const std::string& key) {
  LanguageModel* texts = LocalizedLang::GetLangModel();
  return texts ? texts->GetUIValueByKey(key) : key;
}
}  // namespace

// ---------------------------------------------------------------- a variant

std::string GuideDialog::TextFor(const std::string& key, const Lookup& uiText) {
  const std::string a = key + "_A";
  const std::string atext = uiText(a);
  // The lookup returns the key itself on a miss, so an unchanged result means there is no "_A"
  // text and the build decides the suffix.
  if (atext != a) return atext;
  std::string variant;
  if (MainBuild()) {
    // The match is on part of the key, so longer keys count too: in a challenge level
    // "Guide_6_008_1" becomes "Guide_6_008_1_M_S" for tag 1, while "Guide_6_007_1" gets the plain
    // "_M".
    const bool challengeKey = key.find("Guide_6_007_2") != std::string::npos || key.find("Guide_6_008") != std::string::npos;
    if (GameViewLogicData::Instance().GameCsvType() == GameCSVType::Challenge && challengeKey)
      variant = key + (ABTestManager::ChallengeABTestTag() == 1 ? "_M_S" : "_M_T");
    else
      variant = key + "_M";
  } else {
    variant = key + "_S";
  }
  return uiText(variant);
}

GuideDialog::TextBox GuideDialog::SizeFor(float width, bool mainBuild, TextBox now) {
  // Whatever a branch leaves alone keeps its value from now. In the word-game build a width of 600
  // gives 521 and 300 stays 300; in the main build 408 is left-aligned with its size kept, and 407
  // is centred at height 60.
  TextBox out = now;
  if (!mainBuild) {
    out.size.x = std::min(width, kWordGameMaxWidth);
  } else if (width >= kMainLeftFrom) {
    out.alignment = engine::TextAnchor::MiddleLeft;
  } else {
    out.alignment = engine::TextAnchor::MiddleCenter;
    out.size.y = kMainCentredHeight;
  }
  return out;
}

void GuideDialog::SetText(const std::string& key) {
  const std::string shown = TextFor(key, UiText);
  engine::Text* label = TextOf(textObj);
  engine::Text* copy = TextOf(textObjCopy);
  if (label) {
    float width = label->rectTransform() ? label->rectTransform()->sizeDelta().x : 0;
    // The copy takes the text first, so its preferred width is that of the new text and the shown
    // label is sized before it changes. Without a copy the label's present width stands in.
    if (copy) {
      copy->text = shown;
      width = copy->preferredWidth();
    }
    engine::RectTransform* rt = label->rectTransform();
    TextBox now{rt ? rt->sizeDelta() : engine::Vector2{}, label->alignment};
    const TextBox box = SizeFor(width, MainBuild(), now);
    if (rt) rt->set_sizeDelta(box.size);
    label->alignment = box.alignment;
    label->text = shown;
  }
  if (engine::GameObject* btn = GotItBtn.Get()) {
    if (InterceptViewLogic* mask = GuideManager::Instance().InterceptView()) mask->AddTouchObject(btn);
    if (engine::Transform* caption = btn->transform().Find("Text"))
      if (auto* t = caption->gameObject().GetComponent<engine::Text>()) t->text = UiText("Button_Gotit");
  }
  After(0.1f, engine::Action::Owned(this, "GuideDialog.UpdateSize", [this] { UpdateSize(); }));
}

std::string GuideDialog::text() const {
  const engine::Text* label = TextOf(textObj);
  return label ? label->text : std::string();
}

void GuideDialog::PlayShowAnim(engine::Action callback) {
  ShowCallback = std::move(callback);
  // Each step of the chain carries this number and compares it with run_ before acting, so a
  // second show started midway takes over from the first.
  const int run = ++run_;
  // Every part, the arrow included, is shrunk before the first pop; otherwise the text and button
  // would stand at full size while the head is still growing.
  for (auto* part : {&EffectJiantouWu, &HeadTransform, &TextTransform, &BtnTransform})
    if (engine::GameObject* go = part->Get()) go->transform().set_localScale({0, 0, 0});
  PopFrom(0, run);
}

// Parts 0 head, 1 text, 2 button: each present part pops and then starts the next.
void GuideDialog::PopFrom(int part, int run) {
  if (run != run_) return;
  const engine::Handle<engine::GameObject>* parts[] = {&HeadTransform, &TextTransform, &BtnTransform};
  const float times[] = {kHeadPop, kTextPop, kBtnPop};
  while (part < 3 && !parts[part]->Get()) ++part;
  // Reached when no part is left. Without a button, the text's completion asks for part 2, the
  // search runs on to 3, and the callback runs after the text has popped.
  if (part >= 3) {
    RunShowCallback();
    return;
  }
  engine::GameObject* go = parts[part]->Get();
  // With all three parts, the head takes 0.2 s and the text 0.4 s, so the callback runs at about
  // 0.6 s, the button is full size at 1.0 s and the arrow starts at 1.4 s.
  if (part == 2) RunShowCallback();
  engine::tween::DOScale(go->transform(), 1.0f, times[part])
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLink(&gameObject())
      .OnComplete(engine::Action::Owned(this, "GuideDialog.pop", [this, part, run] {
        if (run != run_) return;
        if (part < 2) return PopFrom(part + 1, run);
        if (!IsShowArrow || !EffectJiantouWu.Get()) return;
        After(kArrowDelay, engine::Action::Owned(this, "GuideDialog.arrow", [this, run] {
                engine::GameObject* arrow = EffectJiantouWu.Get();
                // Checked again because the delay leaves time for a new show, a cleared
                // IsShowArrow or the loss of the arrow object.
                if (run != run_ || !arrow || !IsShowArrow) return;
                engine::tween::DOScale(arrow->transform(), 1.0f, kArrowPop)
                    .SetEase(engine::tween::Ease::InOutSine)
                    .SetLink(&gameObject());
              }));
      }));
}

void GuideDialog::RunShowCallback() {
  // The field is emptied before the call, so the callback runs once, and a callback that starts
  // another show doesn't have its new ShowCallback wiped on return.
  engine::Action cb = std::move(ShowCallback);
  ShowCallback = {};
  if (cb) cb();
}

void GuideDialog::OnGotoClick() {
  if (GuideManager::Instance().GotitClickAny)
    Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_CLICK, engine::EventData{});
}

// A delay on the tween clock (the overlays' clock), bound to this variant: gone with it.
void GuideDialog::After(float seconds, engine::Action then) {
  engine::tween::NewSequence().AppendInterval(seconds).AppendCallback(std::move(then)).SetLink(&gameObject());
}

void GuideDialog::OnDestroy() {
  // A callback still waiting is dropped, not run: whoever waits on a show gets no call from a
  // variant destroyed before that point.
  ShowCallback = {};
  IsShowArrow = false;
  ++run_;
}

// ---------------------------------------------------------------- a box

GuideChaDialog::Choice GuideChaDialog::VariantFor(int chaType, bool mainBuild) {
  const bool withBtn = chaType == 1;  // TEXTANDBTN
  if (!mainBuild) return {withBtn ? "BtnDialog" : "TextDialog", false};
  // Kind 2 in the main build gives "MainDialog" with the hint; in the word-game build it gives
  // "TextDialog" without it. A kind other than 1 gets a variant without a button.
  return {withBtn ? "MainBtnDialog" : "MainDialog", chaType == 2};  // TEXTANDTOPBTN: the tap hint too
}

GuideDialog* GuideChaDialog::Shown() const {
  engine::GameObject* go = Dialog.Get();
  return go ? go->GetComponent<GuideDialog>() : nullptr;
}

void GuideChaDialog::Show(int chaType, engine::Vector3 vec, const std::string& key, bool showArrow, engine::Action endAct) {
  // All variants and the hint go off first, so changing kind between two shows leaves a single
  // variant visible.
  for (auto* v : {&TextDialog, &BtnDialog, &MainDialog, &MainBtnDialog, &TapText})
    if (engine::GameObject* go = v->Get()) go->SetActive(false);
  const Choice choice = VariantFor(chaType, MainBuild());
  const std::string want = choice.variant;
  // Variants are found by object name, not by field, so the objects in the layout and in Build
  // must carry the names VariantFor returns.
  for (auto* v : {&TextDialog, &BtnDialog, &MainDialog, &MainBtnDialog})
    if (engine::GameObject* go = v->Get(); go && go->name() == want) Dialog = *v;
  if (choice.tapHint)
    if (engine::GameObject* tap = TapText.Get()) tap->SetActive(true);
  engine::GameObject* variant = Dialog.Get();
  GuideDialog* dialog = Shown();
  if (!variant || !dialog) {
    if (endAct) endAct();
    return;
  }
  variant->SetActive(true);
  // Hide leaves the variant at scale 0, so a box shown again needs its full scale back.
  variant->transform().set_localScale({1, 1, 1});
  auto* group = variant->GetComponent<engine::CanvasGroup>();
  if (group) group->alpha = 0;
  dialog->SetText(key);
  // Set before PlayShowAnim because the chain reads it later, once the button has popped.
  dialog->IsShowArrow = showArrow;
  variant->transform().set_localPosition(variant->transform().localPosition() + vec);
  if (group) engine::tween::DOFade(*group, 1, kFadeIn).SetLink(variant);
  dialog->PlayShowAnim(std::move(endAct));
}

void GuideChaDialog::Hide(engine::Action endAct) {
  engine::GameObject* variant = Dialog.Get();
  if (!variant) {
    if (endAct) endAct();
    return;
  }
  // Tweens still running on the variant's scale and alpha are ended first; a fade-in cut short
  // would otherwise pull against the fade-out. The variant stays active afterwards, only shrunk to
  // nothing.
  engine::tween::Kill(variant->transform());
  if (auto* group = variant->GetComponent<engine::CanvasGroup>()) {
    engine::tween::Kill(*group);
    engine::tween::DOFade(*group, 0, kHide).SetEase(engine::tween::Ease::InOutSine).SetLink(variant);
  }
  engine::tween::DOScale(variant->transform(), 0.0f, kHide)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLink(variant)
      .OnComplete(engine::Action::Forever([endAct] {
        if (endAct) endAct();
      }));
}

namespace {
engine::GameObject& Part(const char* name, engine::Transform& parent, engine::Vector2 pos, engine::Vector2 size) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent, true);
  if (auto* rt = go.rectTransform()) {
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
  }
  return go;
}

engine::Text& Label(engine::GameObject& go, int fontSize) {
  auto& t = go.AddComponent<engine::Text>();
  t.color = engine::Color{0.25f, 0.16f, 0.1f, 1};
  t.fontSize = fontSize;
  t.alignment = engine::TextAnchor::MiddleCenter;
  // Labels and pictures take no raycasts, so they don't catch taps meant for what lies beneath;
  // the got-it button's image is the one that keeps its default.
  t.raycastTarget = false;
  return t;
}

// One variant: a panel with the guide's head on its left and the text beside it; with a button, the
// got-it button under the text; an arrow under the panel.
engine::GameObject& Variant(const char* name, engine::Transform& box, bool main, bool withBtn) {
  const float w = GuideChaDialog::kBoxWidth, h = withBtn ? GuideChaDialog::kBtnBoxHeight : GuideChaDialog::kBoxHeight;
  engine::GameObject& v = Part(name, box, {0, 0}, {w, h});
  // Show and Hide fade the whole variant through this group; without it they would only scale and
  // pop.
  v.AddComponent<engine::CanvasGroup>();
  auto& panel = v.AddComponent<engine::Image>();
  panel.sprite = engine::Sprite(main ? "ui_guide_box_main" : "ui_guide_box_word");
  panel.color = engine::Color{1, 1, 1, 1};  // the panel's colours are its picture's
  panel.raycastTarget = false;
  GuideDialog& dialog = v.AddComponent<GuideDialog>();
  engine::GameObject& head = Part("Head", v.transform(), {-w / 2 + 56, 0}, {88, 88});
  auto& headImg = head.AddComponent<engine::Image>();
  headImg.sprite = engine::Sprite("ui_guide_head");
  headImg.raycastTarget = false;
  // With a button the panel is 116 high: the text spans -4 to 48 and the button -48 to -4, so they
  // meet without overlapping. Without one, the text is 100 - 24 = 76 high, centred.
  const float textH = withBtn ? 52.0f : h - 24;
  engine::GameObject& textPart = Part("TextPart", v.transform(), {48, withBtn ? 22.0f : 0.0f}, {w - 128, textH});
  engine::GameObject& text = Part("Text", textPart.transform(), {0, 0}, {w - 128, textH});
  Label(text, 30);
  engine::GameObject& copy = Part("TextCopy", textPart.transform(), {0, 0}, {w - 128, textH});
  Label(copy, 30).set_enabled(false);  // measures only
  dialog.HeadTransform = engine::Handle<engine::GameObject>(&head);
  // The pop scales the outer part while SetText resizes the label inside it, so the two never
  // write to the same transform.
  dialog.TextTransform = engine::Handle<engine::GameObject>(&textPart);
  dialog.textObj = engine::Handle<engine::GameObject>(&text);
  dialog.textObjCopy = engine::Handle<engine::GameObject>(&copy);
  if (withBtn) {
    engine::GameObject& btn = Part("GotitBtn", v.transform(), {48, -26}, {160, 44});
    auto& img = btn.AddComponent<engine::Image>();
    img.sprite = engine::Sprite("ui_guide_gotit");
    auto& button = btn.AddComponent<Orv::AniButton>();
    button.onClick.AddListener(engine::Action::Owned(&dialog, "GuideDialog.OnGotoClick", [&dialog] { dialog.OnGotoClick(); }));
    Label(Part("Text", btn.transform(), {0, 0}, {160, 44}), 24).color = engine::Color{1, 1, 1, 1};
    dialog.GotItBtn = engine::Handle<engine::GameObject>(&btn);
    dialog.BtnTransform = engine::Handle<engine::GameObject>(&btn);
  }
  // For a panel 100 high the centre is at -68, so the 34-unit arrow spans -51 to -85, just under
  // the rim at -50.
  engine::GameObject& arrow = Part("Arrow", v.transform(), {0, -h / 2 - 18}, {44, 34});
  auto& arrowImg = arrow.AddComponent<engine::Image>();
  arrowImg.sprite = engine::Sprite("ui_guide_arrow");
  arrowImg.raycastTarget = false;
  arrow.transform().set_localScale({0, 0, 0});
  dialog.EffectJiantouWu = engine::Handle<engine::GameObject>(&arrow);
  v.SetActive(false);
  return v;
}
}  // namespace

GuideChaDialog& GuideChaDialog::Create(engine::Transform* parent) {
  static bool reported = false;
  engine::GameObject* tpl = nullptr;
  if (engine::Assets::Exists("text", std::string(kLayout) + ".json")) tpl = engine::Layout::Load(kLayout);
  GuideChaDialog* shape = tpl ? tpl->GetComponent<GuideChaDialog>() : nullptr;
  // The template is checked before anything is copied: one missing variant or hint rejects the
  // whole layout, so a half-filled box never reaches Show. The copy below relies on this when it
  // uses TapText without a check.
  if (shape && shape->TextDialog.Get() && shape->BtnDialog.Get() && shape->MainDialog.Get() &&
      shape->MainBtnDialog.Get() && shape->TapText.Get()) {
    engine::GameObject& box = engine::Instantiate(*tpl, parent, false);
    box.set_name(kName);
    box.SetActive(true);
    GuideChaDialog& c = *box.GetComponent<GuideChaDialog>();
    if (engine::Text* tap = c.TapText->GetComponent<engine::Text>()) tap->text = UiText("guide_tap_to_go_on");
    return c;
  }
  // The flag is static, so later boxes fall back to Build without logging again.
  if (!reported) {
    reported = true;
    engine::Debug::LogError(std::string("GuideChaDialog: the layout ") + kLayout +
                            " is missing or lacks a variant; the speech boxes are built in code");
  }
  return Build(parent);
}

GuideChaDialog& GuideChaDialog::Build(engine::Transform* parent) {
  engine::GameObject& box = engine::GameObject::Create(kName, parent, true);
  if (auto* rt = box.rectTransform()) rt->set_sizeDelta({kBoxWidth, kBoxHeight});
  GuideChaDialog& c = box.AddComponent<GuideChaDialog>();
  c.TextDialog = engine::Handle<engine::GameObject>(&Variant("TextDialog", box.transform(), false, false));
  c.BtnDialog = engine::Handle<engine::GameObject>(&Variant("BtnDialog", box.transform(), false, true));
  c.MainDialog = engine::Handle<engine::GameObject>(&Variant("MainDialog", box.transform(), true, false));
  c.MainBtnDialog = engine::Handle<engine::GameObject>(&Variant("MainBtnDialog", box.transform(), true, true));
  // The centre is at -50 - 28 = -78 and the height 36, so the hint starts 10 units below the
  // 100-high panel it appears with.
  engine::GameObject& tap = Part("TapText", box.transform(), {0, -kBoxHeight / 2 - 28}, {kBoxWidth, 36});
  Label(tap, 24).text = UiText("guide_tap_to_go_on");
  tap.SetActive(false);
  c.TapText = engine::Handle<engine::GameObject>(&tap);
  return c;
}
