/*
 * Draws one sign-in day and, for today, picks the reward and plays its reveal. Init sets the
 * resting face and must come first, since ShowTodayEffect does nothing without the row it stores.
 * ShowTodayEffect then takes the reward from RollTodayReward, fills the reward face and, for an
 * unclaimed day, starts a timer that sets `isRotate`, after which FrameUpdate turns the glow. The
 * rolled text is kept in SignInModel, so showing the day again before it is claimed gives the same
 * reward.
 */
#include "seasonevents/DayItemLogic.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "seasonevents/SignInModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "ui/AudioManager.h"
#include "core/ComponentUtil.h"

namespace {

void DayItemShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

template <class C>
void DayItemShowOf(const engine::Handle<C>& h, bool on) {
  if (C* c = h.Get()) c->gameObject().SetActive(on);
}

}  // namespace

// The row is kept as a plain pointer, so it has to outlive the cell's use of it. A null row is
// drawn as an ordinary unclaimed day with the number 0.
void DayItemLogic::Init(ISignInVO* vo, SignInViewLogic* view) {
  currentVO = vo;
  mlogic = engine::Handle<SignInViewLogic>(view);
  rewardVO = vo ? vo->SignInReward : nullptr;
  DayItemShow(mainGo, false);
  DayItemShow(gou, false);
  DayItemShow(timerGo, false);
  DayItemShow(defaultGo, true);
  // The claimed face needs both the state and a reward to show; a claimed row without a reward
  // stays on the default face.
  if (vo && vo->SignInState == SignInState::YES && vo->SignInReward) {
    DayItemShow(effect, false);
    DayItemShow(mainGo, true);
    DayItemShow(gou, true);
    DayItemShow(defaultGo, false);
    SetLifeTimeSHow();
  }
  const int id = vo ? vo->ID : 0;
  // Day 7 has its day word as a picture per language, sized to the sprite; the other days use a
  // text label.
  if (id == 7) {
    if (engine::Image* pic = day7img_day.Get()) {
      const std::string name = std::string("ui_signin_day_") + GameConst::LanguageName(GameConst::GetLanguage());
      if (const engine::Sprite* s = Load<engine::Sprite>(name)) {
        pic->sprite = *s;
        pic->SetNativeSize();
      } else {
        engine::Debug::LogError("DayItemLogic: the day picture \"" + name + "\" is missing");
      }
    }
  } else if (engine::Text* word = dayTxt.Get()) {
    word->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Day_sign);
  }
  if (engine::Text* num = dayNum.Get()) num->text = engine::NumberFormat::ToString(id);
  UpdateDayWordOrder();
}

// Day 7 exchanges its two pictures, the other days their two texts. Current local positions are
// swapped, not fixed ones set, and nothing moves if either part is missing from the layout.
void DayItemLogic::UpdateDayWordOrder() {
  if (GameConst::GetLanguage(true) == LANGUAGE_ENUM::ja) return;
  const bool seventh = currentVO && currentVO->ID == 7;
  engine::Transform* a = seventh ? (day7img_7.Get() ? &day7img_7->transform() : nullptr)
                                 : (dayNum.Get() ? &dayNum->transform() : nullptr);
  engine::Transform* b = seventh ? (day7img_day.Get() ? &day7img_day->transform() : nullptr)
                                 : (dayTxt.Get() ? &dayTxt->transform() : nullptr);
  if (!a || !b) return;
  const engine::Vector3 pa = a->localPosition();
  a->set_localPosition(b->localPosition());
  b->set_localPosition(pa);
}

void DayItemLogic::SetLifeTimeSHow() {
  if (!rewardVO) return;
  int life = 0;
  const std::string name = SignInViewLogic::GetSpriteByTypeID(*rewardVO, life);
  lifeTime = life;
  engine::Image* pic = mainImg.Get();
  const engine::Sprite* sprite = pic && !name.empty() ? Load<engine::Sprite>(name) : nullptr;
  // The height check protects the division for the aspect. A picture that cannot be loaded leaves
  // the old one in place and is logged.
  if (pic && sprite && sprite->size().y > 0) {
    engine::RectTransform* r = pic->rectTransform();
    // Read only once, before the first resize. With a laid-out width of 100 and a 200 x 100 sprite
    // the aspect is 2 and the picture becomes 80 x 40; a later fill starts from 100 again, not
    // from 80.
    if (mainImgWidth_ <= 0 && r) mainImgWidth_ = r->sizeDelta().x;
    const float w = mainImgWidth_;
    const float aspect = sprite->size().x / sprite->size().y;
    if (r && w > 0 && aspect > 0) r->set_sizeDelta({w * 0.8f, w / aspect * 0.8f});
    pic->sprite = *sprite;
    pic->gameObject().SetActive(true);
  } else if (!name.empty()) {
    engine::Debug::LogError("DayItemLogic: the reward picture \"" + name + "\" is missing");
  }
  SetRewardNum();
  // A cosplay reward shows no amount.
  if (engine::Text* t = rewardNum.Get()) t->gameObject().SetActive(rewardVO->Type != SignInRewardType::Cosplay);
}

void DayItemLogic::SetRewardNum() {
  if (!rewardVO) return;
  const std::string text = "x " + engine::NumberFormat::ToString(rewardVO->Num);
  if (engine::Text* t = rewardNum.Get()) t->text = text;
  if (engine::Text* t = timerRewardNum.Get()) t->text = text;
}

void DayItemLogic::ShowTodayEffect() {
  if (!currentVO) return;
  const bool claimed = currentVO->SignInState == SignInState::YES;
  rewardVO = RollTodayReward(*currentVO, *ObjectManager::GetInstance().signInModel);
  DayItemShow(effect, false);
  DayItemShow(timerGo, false);
  DayItemShow(mainGo, true);
  DayItemShow(defaultGo, true);
  SetLifeTimeSHow();
  // A claimed day only gets its reward face filled; the tear sound, clip and glow are for a day
  // still to be claimed.
  if (!claimed && rewardVO) StartReveal();
}

void DayItemLogic::StartReveal() {
  DayItemShowOf(SkeletonGraphic, true);
  if (engine::Animation* clip = Animation.Get()) clip->Play();
  DayItemShow(defalultBg, false);
  Orv::AudioManager::Instance().PlayEffect("sound_sign_in_tear");
  // One-shot and owned by this cell, which the callback reaches through `this`. Until it fires the
  // default face stays active beside the reward face, and the glow is hidden and still.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "DayItemLogic.Reveal", [this](float) {
                                          DayItemShow(effect, true);
                                          DayItemShow(defaultGo, false);
                                          isRotate = true;
                                        }),
                                        RevealSeconds, 1, -1);
}

void DayItemLogic::FrameUpdate(float deltaTime) {
  if (!isRotate) return;
  // Scaled by the frame time so the speed does not depend on the frame rate: a 0.02 s frame turns
  // it by -2 degrees.
  if (engine::GameObject* glow = effect.Get()) glow->transform().Rotate({0, 0, GlowTurnSpeed * deltaTime});
}

void DayItemLogic::ShowGou(engine::Action finish) {
  engine::GameObject* mark = gou.Get();
  // Without a check mark there is no animation to call `finish`, so it runs here and the caller's
  // next step still happens.
  if (!mark) {
    if (finish) finish();
    return;
  }
  mark->SetActive(true);
  Orv::ComponentUtil::SequenceScalAnim(&mark->transform(), SignInViewLogic::kvpGou, std::move(finish), 1);
}

std::shared_ptr<ISignInRewardVO> DayItemLogic::GetISignInRewardVOByRewardContent(const std::string& text) {
  const std::vector<std::string> parts = SignInModel::SplitContent(text, ',');
  // "1,5,10" becomes type 1, id 5, amount 10. Pieces after the third are ignored, and one that is
  // not a number voids the whole reward.
  if (parts.size() < 3) return nullptr;
  int32_t type = 0, id = 0, num = 0;
  if (!engine::Strings::TryParse(parts[0], type) || !engine::Strings::TryParse(parts[1], id) ||
      !engine::Strings::TryParse(parts[2], num))
    return nullptr;
  auto vo = std::make_shared<ISignInRewardVO>();
  vo->Type = static_cast<SignInRewardType>(type);
  vo->ID = id;
  vo->Num = num;
  return vo;
}

std::shared_ptr<ISignInRewardVO> DayItemLogic::RollTodayReward(const ISignInVO& row, SignInModel& model) {
  if (row.SignInState == SignInState::YES) return row.SignInReward;
  const std::string stored = model.GetTodayReward();
  if (!stored.empty()) {
    if (auto pending = GetISignInRewardVOByRewardContent(stored)) return pending;
    model.SaveTodayReward("");  // an older form, or unreadable: roll again
  }
  std::string best;
  int64_t bestScore = -1;
  // Candidates are separated by '|', each written as reward:weight. For "1,5,10:20|1,6,1:30" with
  // draws of 90 and 50 the scores are 1800 and 1500, so the first wins despite its lower weight.
  for (const std::string& candidate : SignInModel::SplitContent(row.RewardId, '|')) {
    const std::vector<std::string> pieces = SignInModel::SplitContent(candidate, ':');
    if (pieces.empty()) continue;
    int32_t weight = 10;
    if (pieces.size() > 1 && !engine::Strings::TryParse(pieces[1], weight)) {
      engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has the weight \"" + pieces[1] +
                              "\", not a number; it counts 0");
      weight = 0;
    } else if (weight < 0) {
      engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has the negative weight " +
                              std::to_string(weight) + "; it counts 0");
      weight = 0;
    }
    // Widened before multiplying: a weight of 30,000,000 times 99 is 2,970,000,000, more than 32
    // bits signed can hold.
    const int64_t score = static_cast<int64_t>(weight) * engine::Random::Range(0, 100);
    // `bestScore` starts at -1, so even a score of 0 can win, as when every weight is 0.
    if (score > bestScore) {
      bestScore = score;
      best = pieces[0];
    }
  }
  if (best.empty()) {
    engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has no reward candidate");
    return nullptr;
  }
  // Only the part before ':' is stored, which is the form the pending branch above parses. An
  // empty result returned earlier, so it never overwrites the stored text.
  model.SaveTodayReward(best);
  std::shared_ptr<ISignInRewardVO> won = GetISignInRewardVOByRewardContent(best);
  if (!won)
    engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " rolled the candidate \"" + best +
                            "\", not a reward; the day gives none");
  return won;
}
