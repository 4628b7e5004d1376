/*
 * Drives the look and motion of a board cell. initView looks up the child images under Content
 * once and keeps them as handles, which later methods test before use, so a part absent from the
 * layout is skipped. Effects are taken through PlayFx, delayed steps go through After as timers
 * owned by the cell, and movement is handed to MovingItem or RotatingItem components that are
 * added on first use and report back through a callback. Both ShowLetter and initView take their
 * art from the cell's loader.
 */
#include "wordpuzzle/LetterBase.h"

#include <algorithm>
#include <cmath>

#include "boot/res/ResLoader.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/render/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "player/GameDataModel.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/RotateLetterConfigData.h"
#include "wordpuzzle/RotatingItem.h"
#include "wordpuzzle/StaticItem.h"

using Ev = CustomEvent::EventTypeVal;
namespace tw = engine::tween;

namespace {

// Null when the parent, the named child or its Image is absent, so initView can pass the result
// straight into a handle.
engine::Image* ImageUnder(engine::Transform* parent, const char* name) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->Find(name);
  return t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
}

void Show(engine::Image* img, bool on) {
  if (img) img->gameObject().SetActive(on);
}

// The material of cube stages; made from the default UI shader the first time it is asked for.
std::shared_ptr<engine::Material> CullMaterial() {
  // Looking it up by name first lets all cells share one material instead of making one each.
  if (auto m = engine::Material::Find("cull")) return m;
  auto m = engine::Material::Create("UI/Default");
  if (!m) return nullptr;
  m->name = "cull";
  engine::Material::Register("cull", m);
  return m;
}

}  // namespace

// `part` brings its own separators: "_fang_" gives colour, "_fang_", language. GlyphName adds the
// underscores itself.
std::string LetterBase::ArtName(const std::string& part) {
  return CrossTools::GetColor() + part + GameConst::LanguageName(GameConst::GetLanguage(false));
}

std::string LetterBase::GlyphName(const std::string& letter) {
  return CrossTools::GetColor() + "_" + GameConst::LanguageName(GameConst::GetLanguage(false)) + "_" +
         std::to_string(CrossTools::GetLetterSprite(letter));
}

// An empty sprite stands for both no loader and art that did not load; ShowLetter tests for it
// before touching the tile.
engine::Sprite LetterBase::LoadArt(const std::string& name) const {
  if (!resLoader) return {};
  engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(name);
  return s ? *s : engine::Sprite{};
}

void LetterBase::initView() {
  engine::Transform* content = transform().Find("Content");
  Content = engine::Handle<engine::Transform>(content);
  if (engine::Image* back = ImageUnder(content, "BackImage")) {
    BackImage = engine::Handle<engine::Image>(back);
    back->sprite = LoadArt(ArtName("_fang_empty_"));
  }
  transform().set_localRotation(engine::Quaternion::identity());
  if (engine::Image* letter = ImageUnder(content, "Letter")) {
    letterImg = engine::Handle<engine::Image>(letter);
    Show(letter, false);
  }
  if (engine::Image* wenhao = ImageUnder(content, "Wenhao")) {
    WenhaoImg = engine::Handle<engine::Image>(wenhao);
    wenhao->sprite = LoadArt(ArtName("_wenhao_"));
    Show(wenhao, false);
  }
  Glare_Effect = engine::Handle<engine::Image>(ImageUnder(content, "EditLetter_Selected"));
  if (engine::Image* letter = letterImg.Get()) letter->transform().set_localScale(engine::Vector3::one());
}

// Later siblings are drawn over earlier ones. With the tile at index 0 the effect goes to index 1,
// and a letter that stood there moves up and covers it. Without a tile beside it, the effect goes
// to the very back of Content.
void LetterBase::HangUnderLetter(engine::Transform& fx) const {
  const engine::Image* back = BackImage.Get();
  if (back && back->transform().parent() == fx.parent())
    fx.SetSiblingIndex(back->transform().GetSiblingIndex() + 1);
  else if (fx.parent() == Content.Get())
    fx.SetAsFirstSibling();
}

// The timers capture this cell, so none may outlive it.
void LetterBase::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }

void LetterBase::After(float seconds, const std::string& key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }), seconds, 1, -1);
}

engine::GameObject* LetterBase::PlayFx(const std::string& name, float life) {
  return Orv::FxEffectManager::Instance().PlayFxAtTarget(name, &transform(), life, FxEffectType::InGame);
}

// Clearing the caller's handle makes a second call do nothing; otherwise an effect already back in
// the pool, and perhaps playing elsewhere, could be recycled again.
void LetterBase::RecycleFx(engine::Handle<engine::GameObject>& fx) {
  if (engine::GameObject* g = fx.Get())
    if (auto* helper = g->GetComponent<Orv::ParticlePlayHelper>()) helper->RecycleFx();
  fx = {};
}

void LetterBase::ShowLetter(bool showCreamFx) {
  if (!resLoader) return;
  engine::Sprite filled = LoadArt(ArtName("_fang_"));
  // If the filled art did not load, the tile keeps its present sprite rather than going blank.
  if (filled)
    if (engine::Image* back = BackImage.Get()) back->sprite = filled;
  Show(letterImg.Get(), true);
  // A key hung on the tile before the letter came stays under it, however it was put there.
  if (engine::GameObject* key = LitterKey.Get()) HangUnderLetter(key->transform());
  if (!showCreamFx || ShowCreamFx) return;
  const auto& cream = ObjectManager::GetInstance().gameDataModel->creamLetters;
  if (std::find(cream.begin(), cream.end(), ConfigData.Letter) == cream.end()) return;
  if (GameViewLogicData::m_Instance().m_gameCsvType != GameCSVType::MainLine) return;
  // Set only after the letter and the line of play have passed, so a cell turned down above can
  // still raise the signal on a later call.
  ShowCreamFx = true;
  Orv::EventManager::Instance().DispatchEvent(Ev::ShowCreamCollectLetterFx, &gameObject());
}

void LetterBase::SetHalfAlpha(bool isHalf) {
  engine::Image* back = BackImage.Get();
  // m_isHalf changes only together with the image, so it matches the alpha last applied here.
  if (!back || isHalf == m_isHalf) return;
  m_isHalf = isHalf;
  // Colour is copied and only its alpha changed, which keeps the tile's tint.
  engine::Color c = back->color;
  c.a = isHalf ? 0.5f : 1.0f;
  back->color = c;
}

void LetterBase::InitMaterial() {
  auto m = CullMaterial();
  if (engine::Image* back = BackImage.Get()) back->set_material(m);
  if (engine::Image* letter = letterImg.Get()) letter->set_material(m);
}

void LetterBase::RemoveMaterial() {
  if (engine::Image* back = BackImage.Get()) back->set_material(nullptr);
  if (engine::Image* letter = letterImg.Get()) letter->set_material(nullptr);
}

void LetterBase::PlayFillFx() {
  PlayFx("Effect_ui_huancifangkuan_hao", 0.3f);
  PlayFx("Effect_ui_huancifangkuan_lizi", 0.4f);
}

void LetterBase::PlayExistAnim(float delayTime) {
  After(delayTime, "LetterBase.PlayExistAnim", [this] { PlayFx("Effect_ui_huancifangkuan_hao", 0.5f); });
}

void LetterBase::PlayLaserBtnFx(int) {
  // The two delays add up: the lightning starts at 0.3 s and the letter appears at 0.5 s, while
  // the effect, living 0.3 s, still runs until 0.6 s.
  After(0.3f, "LetterBase.PlayLaserBtnFx", [this] {
    PlayFx("effect_ui_daoju_shandian_new", 0.3f);
    After(0.2f, "LetterBase.PlayLaserBtnFx.Show", [this] {
      ShowLetter(true);
      Orv::EventManager::Instance().DispatchEvent(Ev::RefreshLetterAlpha, this);
      // Read when the timer fires, so the tips play on the plane that is current then; it may be
      // null.
      if (auto& plane = GameViewLogicData::m_Instance().m_stageData->m_NowPlaneData) plane->PlayComboTips();
    });
  });
}

void LetterBase::PlayRocketFx() {
  PlayFx("effect_daoju_huojian_baozha", 0.5f);
  ShowLetter(true);
}

void LetterBase::PlayLightBtnFx() { PlayFx("effect_ui_daoju_tishi_1", 1.0f); }

void LetterBase::PlayTriggerCoinWordStarFx(engine::Vector3 targetPos) {
  // The flight takes 1 s of the effect's 2.5 s life, leaving 1.5 s for the trail to fade at the
  // target.
  if (engine::GameObject* fx = PlayFx("effect_jinbici_tuowei", 2.5f)) tw::DOMove(fx->transform(), targetPos, 1.0f);
}

void LetterBase::PlayItemsScaleAnim(float delay) {
  for (const auto& h : *Elements)
    if (GameLetterElement* e = h.Get()) {
      // Shrunk to nothing at once, so the element stays invisible through the delay instead of
      // showing at full size first.
      e->transform().set_localScale(engine::Vector3::zero());
      e->PlayScaleAnimation(delay);
    }
}

void LetterBase::PlayLetterBgScaleAnim(float delay) {
  engine::Image* back = BackImage.Get();
  if (!back) return;
  back->transform().set_localScale(engine::Vector3::zero());
  // The tile is already at zero scale, so it stays hidden for `delay` and then grows to full size
  // in 0.3 s.
  tw::DOScale(back->transform(), 1.0f, 0.3f).SetDelay(delay);
}

void LetterBase::PlayLastWordAnim(float delay) {
  if (!IsFill) {
    After(delay, "LetterBase.PlayLastWordAnim.Fx", [this] {
      // An effect still held from an earlier call is replayed, so the cell keeps at most one in
      // lastFx; SetLetter and Recovery hand it back.
      if (engine::GameObject* fx = lastFx.Get()) {
        if (auto* helper = fx->GetComponent<Orv::ParticlePlayHelper>()) helper->PlayEffect(fx->transform());
        return;
      }
      engine::GameObject* fx = PlayFx("Effect_ui_huancifangkuan_b", kHeldFx);
      if (!fx) return;
      lastFx = engine::Handle<engine::GameObject>(fx);
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&fx->transform())) rt->set_anchoredPosition({0, 3});
    });
  }
  After(delay, "LetterBase.PlayLastWordAnim.Pulse", [this] {
    tw::DOScale(transform(), 1.1f, 0.3f).OnComplete(engine::Action::Owned(this, "LetterBase.PulseBack", [this] {
      // IsFill is read when the swell to 1.1 ends: a cell filled meanwhile settles at full size,
      // an empty one rests slightly smaller at 0.96 until SetLetter sets its scale to one.
      tw::DOScale(transform(), IsFill ? 1.0f : 0.96f, 0.3f);
    }));
  });
}

void LetterBase::GlareLetter() {
  engine::Image* glare = Glare_Effect.Get();
  if (!glare) return;
  Show(glare, true);
  // The handle is resolved again when the timer fires, as the image may be gone by then.
  After(0.3f, "LetterBase.GlareLetter", [this] { Show(Glare_Effect.Get(), false); });
}

// Takes the element off this cell's list and stops its tweens, without destroying it. The list
// object is shared with the board, so the removal shows there too. An element not on the list is
// left alone.
void LetterBase::RemoveElement(GameLetterElement* element, GamePlayType gpt) {
  if (!element) return;
  auto it = std::find(Elements->begin(), Elements->end(), engine::Handle<GameLetterElement>(element));
  if (it == Elements->end()) return;
  Elements->erase(it);
  tw::Kill(element->transform());
  if (gpt == GamePlayType::GPT_COMBO_WORD) ClearScaleAnim();
}

void LetterBase::ClearScaleAnim() {
  engine::Image* letter = letterImg.Get();
  if (!letter) return;
  // The glyph pulse is the motion component "ScaleItem"; reached by its registered name.
  if (engine::Component* pulse = letter->gameObject().GetComponent("ScaleItem")) engine::DestroyImmediate(pulse);
  // The pulse can be cut off at any size, so the glyph is set back to full scale.
  letter->transform().set_localScale(engine::Vector3::one());
}

// Ignores the letter's configured path and goes straight to the given local position.
void LetterBase::FilledMoveAnimation(const LetterConfigData&, engine::Vector3 targetLocalPos, OverCallback onOver) {
  MoveToTarget(targetLocalPos, true, std::move(onOver));
}

void LetterBase::FilledRotateAnimation(const RotateLetterConfigData& animationData, engine::Transform& centerTarget,
                                       OverCallback onOver) {
  // Wraps the callback because the orbit reports its RotatingItem, which callers of this method do
  // not receive.
  RotateAroundTarget(centerTarget, animationData.Angle, animationData.IsClock,
                     [onOver = std::move(onOver)](RotatingItem*) {
                       if (onOver) onOver();
                     });
}

// Starts the orbit from an upright cell. The callback is kept in OnRotateOverDel until the orbit
// ends, so a further call replaces it. RotatingItem and StaticItem are reused when already
// present, and a new StaticItem gets the identity as its rest rotation.
void LetterBase::RotateAroundTarget(engine::Transform& target, float angle, bool isClock, RotateOverCallback onOver) {
  OnRotateOverDel = std::move(onOver);
  RotatingItem* orbit = gameObject().GetComponent<RotatingItem>();
  if (!orbit) orbit = &gameObject().AddComponent<RotatingItem>();
  if (engine::Transform* content = Content.Get()) {
    StaticItem* still = content->gameObject().GetComponent<StaticItem>();
    if (!still) {
      still = &content->gameObject().AddComponent<StaticItem>();
      still->mOriginRotation = engine::Quaternion::identity();
    }
    still->EnableRotate = false;
  }
  transform().set_rotation(engine::Quaternion::identity());
  orbit->RotateAroundTarget(&target, angle, isClock,
                            RotatingItem::OnRotateOver::Owned(this, "LetterBase.OnRotateOver",
                                                              [this](RotatingItem* item) { OnRotateOver(item); }));
}

// Undoes the set-up of RotateAroundTarget. StaticItem is destroyed immediately, before Content is
// turned upright, so it cannot turn it again afterwards. The callback comes last and finds the
// content already settled.
void LetterBase::OnRotateOver(RotatingItem* item) {
  if (engine::Transform* content = Content.Get()) {
    if (StaticItem* still = content->gameObject().GetComponent<StaticItem>()) engine::DestroyImmediate(still);
    content->set_localRotation(engine::Quaternion::identity());
  }
  if (OnRotateOverDel) OnRotateOverDel(item);
}

void LetterBase::MoveToTarget(engine::Vector3 targetPos, bool isLocal, OverCallback onOver) {
  MovingItem* mover = gameObject().GetComponent<MovingItem>();
  // Kept on the cell after the move, so later moves reuse the same component.
  if (!mover) mover = &gameObject().AddComponent<MovingItem>();
  mover->Move2Target(targetPos, isLocal, MovingItem::OnMoveOver::Owned(this, "LetterBase.MoveToTarget", [onOver = std::move(onOver)](MovingItem*) {
                       if (onOver) onOver();
                     }),
                     0.5f, 0, false);
}
