/*
 * Draws a recipe cell, used both in the book, where a click opens the details, and inside the
 * details as a picture only. InitView and UpdateData first replace the cell's copy of the record
 * with the model's current one, then DrawPicture picks sprite and opacity by status. A click on a
 * new recipe also marks it as seen in the model. Show and hide clips spread from a cell to the
 * followers registered with AddNextPlayItem, and Update keeps the new badge swinging at intervals.
 */
#include "restaurant/cookbook/CookBookItemLogic.h"

#include "core/ObjectManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "player/LocalizedLang.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {

void CookBookCellShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

void CookBookCellAlpha(engine::Button* node, float a) {
  // The canvas group is added on first use and fades the node together with its children.
  if (node) engine::CanvasGroup::GetOrAdd(node->gameObject()).alpha = a;
}

}  // namespace

void CookBookItemLogic::SetSprite(engine::Image* image, const std::string& name) {
  Orv::BaseViewLogic* owner = parentLogic().Get();
  // An empty name or a failed load leaves the present sprite in place.
  if (!image || !owner || name.empty()) return;
  if (engine::Sprite* s = owner->Load<engine::Sprite>(name)) {
    image->sprite = *s;
    image->SetNativeSize();
  }
}

void CookBookItemLogic::InitView() {
  // Everything optional is hidden first, so a cell reused for another recipe keeps no badge, and
  // one that returns early below stays blank.
  for (engine::Component* c : {static_cast<engine::Component*>(newIcon.Get()), static_cast<engine::Component*>(makeIcon.Get()),
                               static_cast<engine::Component*>(learnIcon.Get()), static_cast<engine::Component*>(cookBookIcon.Get())})
    CookBookCellShow(c, false);
  if (engine::GameObject* story = storyIcon.Get()) story->SetActive(false);
  if (engine::Button* b = clickNode.Get()) b->set_interactable(!IsOnlyShow);
  configVO = nullptr;
  CookBookModel* model = ObjectManager::GetInstance().cookBookModel.get();
  if (!parentLogic().Get() || !model) return;
  // The data handed in may be older than the model; if the model has no such record, the given
  // copy is kept.
  if (const CookBookVO* live = model->GetCookBookVOById(data().CookBookId)) set_data(*live);
  configVO = CookBookModel::GetICookBookVOById(data().CookBookId);
  if (!configVO) return;
  const ICookBookVO& row = *configVO;
  SetSprite(qualityBg.Get(), ICookBookVO::GetIconBgByQuality(row.Type));
  SetSprite(qualityIcon.Get(), ICookBookVO::GetQualityIconByQuality(row.Quality));
  if (row.StoryID > 0 || row.AddNPC > 0) {
    if (engine::Text* t = StoryText.Get()) t->text = LocalizedLang::GetUIValueByKey("Reci_Story");
    if (engine::GameObject* story = storyIcon.Get()) story->SetActive(true);
  }
  if (data().IsLearned()) CookBookCellShow(learnIcon.Get(), true);
  if (engine::Text* t = NewText.Get()) t->text = LocalizedLang::GetUIValueByKey("Reci_New");
  DrawPicture(data(), row, true);
}

void CookBookItemLogic::DrawPicture(const CookBookVO& vo, const ICookBookVO& row, bool withNewBadge) {
  std::string picture = row.PicName;
  float opacity = 1;
  // With PicName "soup", a recipe not owned loads "soup_sketch" at full opacity, a collected one
  // "soup" at half, and a learned one "soup" at full.
  if (vo.IsNotOwned()) {
    picture += "_sketch";  // the outline of a recipe not owned
  } else if (vo.Status == CookBookStatus::OWN_NOT_LEARN) {
    opacity = 0.5f;
  } else if (vo.Status == CookBookStatus::NEW_LEARN && withNewBadge) {
    CookBookCellShow(newIcon.Get(), true);
    newPlayDelay = 0;
    PlayNewAnim();
  }
  shownPicture = picture;
  shownOpacity = opacity;
  if (engine::Image* icon = cookBookIcon.Get()) {
    // Colour is copied and only its alpha changed, so the tint set in the layout survives.
    engine::Color c = icon->color;
    c.a = opacity;
    icon->color = c;
    icon->gameObject().SetActive(true);
    SetSprite(icon, picture);
  }
}

// Refreshes the picture after a status change without touching badges, backgrounds or texts;
// passing false keeps the new badge from being shown here.
void CookBookItemLogic::UpdateData() {
  CookBookModel* model = ObjectManager::GetInstance().cookBookModel.get();
  if (!model) return;
  if (const CookBookVO* live = model->GetCookBookVOById(data().CookBookId)) set_data(*live);
  configVO = CookBookModel::GetICookBookVOById(data().CookBookId);
  if (configVO) DrawPicture(data(), *configVO, false);
}

void CookBookItemLogic::OnClickCookBook() {
  if (IsOnlyShow) return;
  CookBookModel* model = ObjectManager::GetInstance().cookBookModel.get();
  if (!model) return;
  const CookBookVO* live = model->GetCookBookVOById(data().CookBookId);
  if (!live) return;
  // Must be read before the status is changed below, since afterwards the record no longer tells
  // that it was new.
  const bool wasNew = live->Status == CookBookStatus::NEW_LEARN;
  if (wasNew) {
    model->ChangeCookBookStatus(live->CookBookId, CookBookStatus::OWN_LEARN, true);
    CookBookCellShow(newIcon.Get(), false);
    if (engine::Image* badge = newIcon.Get()) tw::Kill(badge->transform());
    // Cleared by hand because the swing is killed here, and the flag is otherwise reset when the
    // swing completes.
    isPlayNewAnim = false;
  }
  set_data(*live);
  auto details = std::make_shared<CookBookDetailsViewData>();
  details->cookBookVO = *live;
  // The details screen sends this on as g_open_new.
  details->IsNew = wasNew ? 1 : 0;
  Orv::ViewManager::Instance().ShowView<CookBookDetailsViewLogic>(details, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void CookBookItemLogic::SetAnimInit() { CookBookCellAlpha(clickNode.Get(), 0); }

void CookBookItemLogic::AddNextPlayItem(CookBookItemLogic* next) {
  if (!next) return;
  // Stored as a handle, so a follower destroyed before its turn is skipped.
  nextList.emplace_back(next);
  next->hasLeader = true;
}

// The clip starts at once; delay only postpones the action. resetAlpha also tells showing from
// hiding: true hides the node until the clip reveals it and makes the followers show, false makes
// them hide.
void CookBookItemLogic::PlayClip(const std::string& clip, float delay, engine::Action action, bool resetAlpha) {
  if (resetAlpha) CookBookCellAlpha(clickNode.Get(), 0);
  if (engine::Animation* a = ItemAnim.Get()) {
    a->Stop();
    a->Play(clip);
  }
  if (action) tw::DelayedCall(delay, std::move(action), false);
  if (nextList.empty()) return;
  // The copy fixes who follows this run, even if nextList is changed or cleared before the delay
  // ends.
  std::vector<engine::Handle<CookBookItemLogic>> next = nextList;
  const bool show = resetAlpha;
  tw::DelayedCall(kFollowerDelay, engine::Action::Owned(this, "CookBookItemLogic.Followers", [next, show] {
                    for (const auto& h : next)
                      if (CookBookItemLogic* cell = h.Get()) {
                        if (show)
                          cell->ShowItem(0, {});
                        else
                          cell->HideItem(0, {});
                      }
                  }),
                  false);
}

void CookBookItemLogic::ShowItem(float delay, engine::Action action) { PlayClip(ShowClip, delay, std::move(action), true); }

void CookBookItemLogic::HideItem(float delay, engine::Action action) { PlayClip(HideClip, delay, std::move(action), false); }

void CookBookItemLogic::PlayNewAnim() {
  engine::Image* badge = newIcon.Get();
  if (!badge) return;
  isPlayNewAnim = true;
  engine::Transform& t = badge->transform();
  // Stops a swing still running, so two never turn the badge at once; the angle is then reset
  // because the old swing may have stopped midway.
  tw::Kill(t);
  t.set_localEulerAngles({0, 0, 0});
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOLocalRotate(t, {0, 0, 20}, 0.333f).SetEase(tw::Ease::InOutSine));
  // The middle turn covers 40 degrees, twice the others, in twice the time, which keeps the pace
  // even. One swing takes about 1.33 seconds.
  s.Append(tw::DOLocalRotate(t, {0, 0, -20}, 0.666f).SetEase(tw::Ease::InOutSine));
  s.Append(tw::DOLocalRotate(t, {0, 0, 0}, 0.333f).SetEase(tw::Ease::InOutSine));
  // Kill finds tweens by their target, so without this the calls that kill by the badge's
  // transform would miss the sequence.
  s.SetTarget(&t);
  s.OnComplete(engine::Action::Owned(this, "CookBookItemLogic.NewAnimEnd", [this] { isPlayNewAnim = false; }));
}

void CookBookItemLogic::Update() {
  engine::Image* badge = newIcon.Get();
  if (!badge || !badge->gameObject().activeInHierarchy()) return;
  // The pause is counted only while no swing runs: after more than one second of rest the badge
  // swings again. Hidden badges neither count nor swing.
  if (newPlayDelay > 1) {
    newPlayDelay = 0;
    PlayNewAnim();
  } else if (!isPlayNewAnim) {
    newPlayDelay += engine::Time::deltaTime();
  }
}

void CookBookItemLogic::OnDestroy() {
  // The tween turns the badge's transform and must not outlive it.
  if (engine::Image* badge = newIcon.Get()) tw::Kill(badge->transform());
  nextList.clear();
  configVO = nullptr;
  set_parentLogic({});
}
