/*
 * Runs the letter wheel of the level screen. UpdateData rebuilds the wheel from pooled letters
 * when a board arrives, and Update then turns pointer movement into LetterList, the ordered
 * indexes of the swiped letters. The preview text, the line segments and the slide sounds are all
 * derived from that list, and Release raises the finished word as events before clearing it. The
 * outcome comes back as other events, which fly the letters, shake the preview or nudge a booster
 * button. OnEnter must run first because it creates resLoader, and LineImageCache must be filled
 * before a build, since letters get their segments only then.
 */
#include "level/GameUIViewLogic.h"

#include <algorithm>
#include <cmath>

#include "boot/res/ResCacheManager.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "engine/base/Time.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Callback.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/ABTestManager.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "restaurant/CookBookManager.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "ui/PrimaryPress.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterFly2PlaneData.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/TouchWordVo.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
constexpr int kGuideNewFunctionExtra = 5;  // GuideNewFunctionType.Extra
constexpr int kExtraFxPreload = 8;

// Both event enums end up in the same integer tag space here, so callers can raise either kind, or
// a plain integer, through one name.
void Raise(int tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
void Raise(Ev tag, const engine::EventData& data = {}) { Raise(static_cast<int>(tag), data); }
void Raise(UserEventType tag, const engine::EventData& data = {}) { Raise(static_cast<int>(tag), data); }

// Pooled and reparented nodes keep their old position, turn and size, so they pass through here
// before being placed again.
void ResetPlacement(engine::Transform& t) {
  t.set_localPosition({0, 0, 0});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale({1, 1, 1});
}

// SetDraw subtracts two of these results, so both nodes must sit under the same parent for the
// difference to mean anything. A node without a rect falls back to its local x and y.
engine::Vector2 AnchoredOf(const engine::Transform& t) {
  if (const auto* r = dynamic_cast<const engine::RectTransform*>(&t)) return r->anchoredPosition();
  const engine::Vector3 p = t.localPosition();
  return {p.x, p.y};
}

// An empty handle is ignored, so callers need not check whether the layout filled the field.
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

// Entering registers the listeners but builds no letters; the wheel appears when GAMEUIVIEW_UPDATE
// reaches UpdateData.
void GameUIViewLogic::OnEnter() {
  m_stageData = GameViewLogicData::Instance().m_stageData;
  // Must come before the preload below, which takes this loader. An existing loader is kept.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();

  Orv::FxEffectManager::Instance().PreLoadFx(resLoader.get(), kExtraWordFx, kExtraFxPreload, FxEffectType::InGame);
  SetPreviewText("");

  AddEventListener(Ev::GAMEUIVIEW_UPDATE, engine::Bind(this, &GameUIViewLogic::UpdateData));
  AddEventListener(UserEventType::PLAY_GUIDE, engine::Bind(this, &GameUIViewLogic::ClearLetterPanel));
  AddEventListener(Ev::UILetterFly2PlaneLetter, engine::Bind(this, &GameUIViewLogic::UILetterFly2PlaneLetter));
  AddEventListener(Ev::PlayExistWordAni, engine::Bind(this, &GameUIViewLogic::PlayExistWordAni));
  AddEventListener(Ev::PlayErrorWordAni, engine::Bind(this, &GameUIViewLogic::PlayErrorWordAni));
  AddEventListener(Ev::BAN_OPERTION, engine::Bind(this, &GameUIViewLogic::BanOpertion));
  AddEventListener(Ev::LockUI, engine::Bind(this, &GameUIViewLogic::LockUI));
  AddEventListener(Ev::UnLockUI, engine::Bind(this, &GameUIViewLogic::UnLockUI));
  InitPlayTypeHooks();
  EnterFrame();
  RegisterComboListeners();
  RegisterBoosterListeners();
  RegisterGoalListeners();
  AddChallengeEvent();
}

// Fills the cache that CreateTextLb draws from, so that a flying word seldom has to create labels
// in play. The parent chosen here is provisional: CreateTextLb reparents a label each time it
// hands one out.
void GameUIViewLogic::AddCacheLetters() {
  engine::Text* tpl = PreviewLetter.Get();
  if (!tpl) return;
  engine::Transform* parent = challengeUi.TopUI.Get() ? challengeUi.TopUI.Get() : &Root();
  for (int i = 0; i < kFlyLabelPool; ++i) {
    engine::GameObject& copy = engine::Instantiate(tpl->gameObject(), parent, false);
    copy.transform().set_position(tpl->transform().position());
    copy.SetActive(false);
    m_flyLetterCache.emplace_back(copy.GetComponent<engine::Text>());
  }
}

// Prepares one hidden master segment that CreateAllLetter clones for each letter. The sprite is
// set on the master, so the clones carry it without loading it again. Needs resLoader, and must
// run before the wheel is built: a letter without a segment makes SetDraw stop at that letter.
void GameUIViewLogic::LoadLineImageCache() {
  engine::GameObject* tpl = Load<engine::GameObject>("LineImage");
  if (!tpl) return;
  engine::GameObject& cache = engine::Instantiate(*tpl, &Root(), false);
  cache.SetActive(false);
  if (auto* line = cache.GetComponent<LineImage>(); line && line->ImageLine.Get()) {
    const std::string sprite = CrossTools::GetColor() + "_line_" + LetterObject::ArtLanguageName();
    if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(sprite)) line->ImageLine->sprite = *s;
  }
  LineImageCache = engine::Handle<engine::GameObject>(&cache);
}

void GameUIViewLogic::OnExit() {
  if (engine::GameObject* cache = LineImageCache.Get()) engine::Destroy(cache);
  LineImageCache = {};
  // Multi-touch is an input setting for the whole application and outlives this screen, so it is
  // left on here.
  engine::Input::SetMultiTouchEnabled(true);
  Orv::BaseViewLogic::OnExit();  // every listener of the screen goes
  m_flyLetterCache.clear();
  ExitFrame();
}

// A playSound hook replaces the audio manager entirely, and muteOthers does not reach it.
void GameUIViewLogic::Play(const std::string& sound, float muteOthers) {
  if (playSound) {
    playSound(sound);
  } else {
    Orv::AudioManager::Instance().PlayEffect(sound, muteOthers);
  }
}

// The camera is looked up by name once and then held by handle; the search is repeated only while
// the handle is empty. The result can be null, so callers check it before converting points.
engine::Camera* GameUIViewLogic::GetLocalCamera() {
  if (!camera_.Get()) {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    camera_ = engine::Handle<engine::Camera>(cam ? cam->GetComponent<engine::Camera>() : nullptr);
  }
  return camera_.Get();
}

// Works in screen pixels with both edges included, so on a screen 1080 wide x may be 0 or 1080.
bool GameUIViewLogic::judgeScreenRange(engine::Vector2 p) {
  return p.x >= 0 && p.x <= static_cast<float>(engine::Screen::width()) && p.y >= 0 &&
         p.y <= static_cast<float>(engine::Screen::height());
}

// ---- building the wheel

void GameUIViewLogic::UpdateData(int, const engine::EventData&) {
  // The stage data may not have been set yet when OnEnter read it, so it is fetched again while it
  // is still null.
  if (!m_stageData) m_stageData = GameViewLogicData::Instance().m_stageData;
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  const auto row = plane ? plane->m_stage : nullptr;
  // Without a board row the list is empty, which still sends the old letters back to the pool and
  // leaves the wheel blank.
  CreateAllLetter(row ? engine::Utf8::Chars(row->word) : std::vector<std::string>{});
  if (row) {
    UpdateUIView(*row);
    // Has to follow CreateAllLetter, because the reward is attached to one of the letters just
    // built.
    InitByRecord(m_comboPlayData);
  }
  UpdateUICollectItem();
  if (!row) return;
  // A new board brings its own combo stars: the bar lays them out again.
  if (GameConst::GAME_TYPE == GameConstType::MAIN)
    if (ComboViewLogic* bar = ComboView()) {
      bar->initCombo = false;
      bar->InitComboStar();
    }
}

void GameUIViewLogic::CreateAllLetter(const std::vector<std::string>& letters) {
  LettersPosList.clear();
  // Returns the old letters to the pool before new ones are requested, so CreateLetter can reuse
  // them in this same build.
  RecoveryWordRes();
  const int n = static_cast<int>(letters.size());
  engine::RectTransform* panel = LetterPanel.Get();
  if (n == 0 || !panel) return;
  // The division is done in integers, so the step is in whole degrees: 5 letters give 72 and 7
  // letters give 51.
  m_angle = static_cast<float>(360 / n);
  for (int i = 0; i < n; ++i) {
    LetterObject* l = CreateLetter(letters[static_cast<size_t>(i)]);
    engine::GameObject* node = l ? l->Obj() : nullptr;
    if (!node) continue;
    l->initView(*panel, i, n, m_angle, radius);
    engine::Transform& t = node->transform();
    // Recorded only after initView has placed the letter. DoRefreshEffect uses these positions as
    // the wheel's places when it shuffles.
    LettersPosList.try_emplace(l, t.localPosition());
    LetterObjects.push_back(l);
    // The size set by initView is saved before the letter is shrunk to nothing, because it is the
    // target the letter grows back to.
    const engine::Vector3 scale = t.localScale();
    t.set_localScale({0, 0, 0});
    engine::tween::DOScale(t, scale, kLetterPopTime).SetLink(node);
    // A pooled letter still has the segment of its last wheel; it goes with the new one's arrival.
    if (::LineImage* old = l->LineImage.Get()) engine::Destroy(&old->gameObject());
    l->LineImage = {};
    if (engine::GameObject* cache = LineImageCache.Get()) {
      engine::GameObject& seg = engine::Instantiate(*cache, &t, false);
      seg.SetActive(false);
      ResetPlacement(seg.transform());
      // The segment goes before the letter's other children, so it is drawn beneath them.
      seg.transform().SetAsFirstSibling();
      l->LineImage = engine::Handle<::LineImage>(seg.GetComponent<::LineImage>());
    }
  }
}

// Takes a letter from the pool when its node still exists and otherwise builds a new one. Only one
// pool entry is tried: if its node is gone, that entry is dropped and a new letter is made.
// Returns null when there is no template.
LetterObject* GameUIViewLogic::CreateLetter(const std::string& letter) {
  if (!letterPools.empty()) {
    LetterObject* l = letterPools.back();
    letterPools.pop_back();
    if (l && l->Obj()) {
      l->SetActive(true);
      l->UpdateView(letter);
      return l;
    }
  }
  engine::GameObject* tpl = TouchLetter.Get();
  if (!tpl) return nullptr;
  auto letterObj = std::make_unique<LetterObject>();
  letterObj->resLoader = resLoader.get();
  engine::GameObject& node =
      engine::Instantiate(*tpl, LetterPanel.Get() ? static_cast<engine::Transform*>(LetterPanel.Get()) : &Root(), false);
  letterObj->InitLetter(node, letter);
  // ownedLetters_ is the sole owner. LetterObjects and letterPools hold raw pointers into it, so
  // an entry must not be removed while either list may still name it.
  ownedLetters_.push_back(std::move(letterObj));
  return ownedLetters_.back().get();
}

// Moves the wheel's letters to letterPools without destroying them. LetterObjects is emptied
// afterwards, so no letter is both on the wheel and in the pool.
void GameUIViewLogic::RecoveryWordRes() {
  for (LetterObject* l : LetterObjects) {
    if (!l) continue;
    // A pooled letter carries no reward, so its mark goes back to the cache with it.
    if (engine::GameObject* node = l->Obj())
      for (UIElement* mark : node->GetComponentsInChildren<UIElement>(true)) ResCacheManager::GetInstance().RecoveryRes(*mark);
    l->SetActive(false);
    letterPools.push_back(l);
  }
  LetterObjects.clear();
}

void GameUIViewLogic::UpdateUIView(const GameCsvData& row) {
  UpdateStageLbView(row.stage);
  RefreshBoostersForBoard();
}

// Puts the recorded combo reward back on its letter after a build. A negative index or a reward of
// type 0 means there is nothing to restore. The letter is matched by its m_index, and one that
// already holds a reward is skipped, so a repeated call adds no second mark.
void GameUIViewLogic::InitByRecord(const std::shared_ptr<GamePlayCsvData>& row) {
  if (!row) return;
  Orv::GameDataVO* record =
      ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::Instance().m_gameCsvType);
  if (!record || record->comboRewardLetterIndex < 0) return;
  const auto reward = row->GetComboReward();
  if (!reward || reward->Type == 0) return;
  const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(reward->Type);
  for (LetterObject* l : LetterObjects) {
    if (!l || l->m_index != record->comboRewardLetterIndex || l->m_RewarVo) continue;
    l->m_RewarVo = reward;
    UIElement* mark = CreateElement(*l);
    if (mark && item) mark->setIcon(item->icon);
  }
}

// ---- the swipe

void GameUIViewLogic::Update() {
  // The challenge bar and clock keep going after the win and through the exit: the end animation
  // still moves the bar and counts the rest down.
  UpdateChallengeTime(engine::Time::deltaTime());
  if (isExitUI) return;
  if (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->IsWin()) return;
  CheckIdleOffers();
  const bool released = Orv::PrimaryReleaseThisFrame();
  // Cleared ahead of the lock and ban check, so a finger lifted while input is blocked does not
  // leave the flag set and DoRefreshEffect refusing to shuffle.
  if (released) isDrawingLetter = false;
  UpdateFrame();
  if (DisableDraw || m_isLock) return;
  const engine::Vector2 pos = Orv::PrimaryPointerPosition();
  // The points the finger passed this frame: a quick swipe (or a slow frame) brings several, and the
  // press itself may have moved on before the frame saw it. The press counts where the finger came down.
  const std::vector<engine::Vector2> path =
      engine::Input::touchCount() > 0 ? engine::Input::TouchPath(engine::Input::GetTouch(0).fingerId)
                                      : std::vector<engine::Vector2>{};
  if (Orv::PrimaryPressThisFrame()) PressIfInside(path.empty() ? pos : path.front());
  if (LetterPanel.Get() && TouchStart && judgeScreenRange(pos)) {
    const engine::Vector2 d = Orv::PrimaryPointerDelta();
    // Any movement takes the letter under the pointer: a mouse dragged straight along a row or down a
    // column moves on one axis only, and requiring both lost the letter it came to rest on.
    if (d.x != 0 || d.y != 0) {
      // TakeLettersAlong skips the first point, so a lone position is passed twice to have it
      // tested once.
      TakeLettersAlong(path.size() >= 2 ? path : std::vector<engine::Vector2>{pos, pos});
      engine::Camera* cam = GetLocalCamera();
      if (cam && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*LetterPanel, pos, cam, Pointer))
        SetDraw();
    }
  }
  // Comes after the movement handling, so a letter reached in the same frame as the lift still
  // belongs to the word.
  if (released) Release();
}

// For example, two points 20 pixels apart give ceil(20 / 6) = 4 steps of 5 pixels. Two equal
// points give 0, raised to 1, so the end point is tested once and the division by steps never
// meets zero.
void GameUIViewLogic::TakeLettersAlong(const std::vector<engine::Vector2>& path) {
  // Each stretch between two reported points is walked in short steps, so a letter the finger crossed
  // between two reports is taken in the order it was crossed (the first point was tested already).
  constexpr float kStepPixels = 6;
  for (size_t i = 1; i < path.size(); ++i) {
    const engine::Vector2 a = path[i - 1], b = path[i];
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kStepPixels)));
    for (int k = 1; k <= steps; ++k) GetTouchLetterAt(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)));
  }
}

// Starts a swipe when the point lies on the wheel's panel, even in a gap between letters;
// BEGIN_CROSS_WORD is raised either way. TouchStart has to be set before the hit test, because
// without it OnPointerEnter adds the letter but shows and draws nothing.
void GameUIViewLogic::PressIfInside(engine::Vector2 screen) {
  engine::Camera* cam = GetLocalCamera();
  engine::RectTransform* panel = LetterPanel.Get();
  if (!judgeScreenRange(screen) || !panel || !cam ||
      !engine::RectTransformUtility::RectangleContainsScreenPoint(*panel, screen, cam))
    return;
  // Forgets the sounds of the last swipe. A letter still listed here would stay silent when taken
  // again.
  letterAudioTab.clear();
  TouchStart = true;
  LetterList.clear();
  GetTouchLetterAt(screen);
  Raise(UserEventType::BEGIN_CROSS_WORD);
}

// A word already filled on this board, or one in the stage's extra list, is free. Any other word
// costs a step, including one that turns out to be wrong.
bool GameUIViewLogic::CostsChallengeStep(const std::string& word) const {
  // Only group 1 pays a step per swipe; the other step-limited groups keep their steps on the wheel.
  if (GameViewLogicData::Instance().m_gameCsvType != GameCSVType::Challenge || !m_stageData ||
      ABTestManager::ChallengeABTestTag() != 1)
    return false;
  if (const auto& plane = m_stageData->m_NowPlaneData) {
    const auto& filled = plane->m_fillWordList;
    if (std::find(filled.begin(), filled.end(), word) != filled.end()) return false;
  }
  const auto& extra = m_stageData->GetExtraWords();
  return std::find(extra.begin(), extra.end(), word) == extra.end();
}

// Runs on a lift even when the press began outside the wheel. The word is then empty, so nothing
// is submitted, but the panel is still cleared and END_CROSS_WORD raised.
void GameUIViewLogic::Release() {
  const std::string word = GetWord();
  if (engine::Utf8::Length(word) >= static_cast<size_t>(kMinWordLength)) {
    // The cost is judged before the word is announced, so it is measured against the filled words
    // as they stood when the finger lifted.
    if (CostsChallengeStep(word)) m_stageData->TakeChallengeStep();
    // Built while LetterList still holds the swipe; ClearLetterPanel empties the list below.
    const engine::EventData vo = TouchWordVo(LetterList, word, Preview).ToEventData();
    Raise(Ev::ADDWORDTOGAME, vo);
    Raise(Ev::CheckWordAlpha, vo);
  }
  ClearLetterPanel();
  Raise(UserEventType::END_CROSS_WORD);
}

int GameUIViewLogic::GetTouchLetter() {
  return engine::Input::touchCount() == 0 ? -1 : GetTouchLetterAt(engine::Input::GetTouch(0).position);
}

// Returns the index of the first letter whose box holds the point, after passing it to
// OnPointerEnter, or -1 for no hit. So this changes the swipe and is not a mere query.
int GameUIViewLogic::GetTouchLetterAt(engine::Vector2 screen) {
  engine::Camera* cam = GetLocalCamera();
  if (!cam || engine::Input::touchCount() == 0) return -1;
  for (size_t i = 0; i < LetterObjects.size(); ++i) {
    engine::GameObject* node = LetterObjects[i] ? LetterObjects[i]->Obj() : nullptr;
    // A missing node ends the search, so letters after it are not tested.
    if (!node) break;
    engine::RectTransform* r = node->rectTransform();
    engine::Vector2 local;
    if (!r || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, screen, cam, local)) continue;
    const engine::Rect box = r->rect();
    // The test assumes the letter's pivot is at its centre. A box 100 wide accepts x strictly
    // between -50 and 50, and a point exactly on the border misses.
    if (-box.width / 2 < local.x && local.x < box.width / 2 && -box.height / 2 < local.y && local.y < box.height / 2) {
      OnPointerEnter(static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Adds a letter, or takes back the last one when the finger returns to the letter before it. With
// [2, 0, 4], entering 0 leaves [2, 0], while entering 2 changes nothing because it is neither new
// nor the previous letter. An index therefore appears at most once in LetterList.
void GameUIViewLogic::OnPointerEnter(int index) {
  if (m_isLock) return;
  if (!LetterList.empty() && LetterList.back() == index) return;
  const auto it = std::find(LetterList.begin(), LetterList.end(), index);
  if (it == LetterList.end()) {
    LetterList.push_back(index);
  } else if (LetterList.size() >= 2 && LetterList[LetterList.size() - 2] == index) {
    LetterList.pop_back();
  } else {
    return;
  }
  if (!TouchStart) return;
  SetPreviewText(engine::Utf8::ToUpper(GetWord()));
  SetUILetter();
}

// Recomputes every letter's state from LetterList instead of tracking changes, so the same pass
// serves adding, backing off and clearing. letterAudioTab remembers which letters have sounded, so
// repeated passes do not replay them.
void GameUIViewLogic::SetUILetter() {
  for (size_t j = 0; j < LetterObjects.size(); ++j) {
    LetterObject* l = LetterObjects[j];
    if (!l) continue;
    const auto at = std::find(LetterList.begin(), LetterList.end(), static_cast<int>(j));
    const int p = at == LetterList.end() ? -1 : static_cast<int>(at - LetterList.begin());
    if (p < 0) {
      if (TouchStart) {
        // The finger backed off this letter: its own sound plays once more, and dropping the entry
        // lets it sound again if it is retaken.
        if (auto s = letterAudioTab.find(l); s != letterAudioTab.end()) {
          Play(s->second);
          letterAudioTab.erase(s);
        }
      }
    } else if (TouchStart && !letterAudioTab.contains(l)) {
      // The number follows the letter's place in the word and wraps after nine: the first letter
      // plays 1, the ninth 9 and the tenth 1 again.
      const std::string sound = "sound_slide_word_" + engine::NumberFormat::ToString(p % 9 + 1);
      letterAudioTab[l] = sound;
      Play(sound);
    }
    l->SetOn(p >= 0 && TouchStart);
  }
  if (!LetterList.empty()) {
    Raise(Ev::AwakeDog);
    Raise(Ev::UnScheduleLastWord);
  }
  SetDraw();
}

// Redraws the whole line from LetterList. Each selected letter owns the segment that leaves it:
// towards the next letter, or towards the pointer for the last one. All segments are hidden first,
// so those of letters taken back disappear.
void GameUIViewLogic::SetDraw() {
  for (LetterObject* l : LetterObjects)
    if (::LineImage* seg = l ? l->LineImage.Get() : nullptr) seg->gameObject().SetActive(false);
  engine::RectTransform* panel = LetterPanel.Get();
  if (!panel) return;
  for (size_t k = 0; k < LetterList.size(); ++k) {
    const int idx = LetterList[k];
    LetterObject* a = idx >= 0 && static_cast<size_t>(idx) < LetterObjects.size() ? LetterObjects[idx] : nullptr;
    ::LineImage* seg = a ? a->LineImage.Get() : nullptr;
    engine::GameObject* aNode = a ? a->Obj() : nullptr;
    if (!seg || !aNode) break;
    engine::Transform& at = aNode->transform();
    engine::Transform& st = seg->transform();
    // The segment is placed under its letter while it is drawn, so its position is measured from
    // that letter. It moves to the panel below, keeping its place on screen.
    st.SetParent(&at, false);
    ResetPlacement(st);
    engine::Transform* b = nullptr;
    if (k + 1 < LetterList.size()) {
      const int next = LetterList[k + 1];
      LetterObject* bl = next >= 0 && static_cast<size_t>(next) < LetterObjects.size() ? LetterObjects[next] : nullptr;
      if (bl && bl->Obj()) b = &bl->Obj()->transform();
    } else {
      engine::Camera* cam = GetLocalCamera();
      engine::RectTransform* mouse = MouseImage.Get();
      engine::RectTransform* bgRect = LetterPanelBg.Get();
      if (!cam || !mouse || !bgRect) break;
      // The pointer is converted in the background's coordinates, so the marker must be a child of
      // the background while it is positioned. It is then moved to the panel, where its anchored
      // position can be compared with the letters'.
      mouse->SetParent(bgRect, false);
      ResetPlacement(*mouse);
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*bgRect, Orv::PrimaryPointerPosition(), cam,
                                                                       MousePointer);
      mouse->set_localPosition({MousePointer.x, MousePointer.y, 0});
      mouse->SetParent(panel, true);
      b = mouse;
    }
    if (!b) break;
    seg->DrawLine(at, *b);
    // Half the way from the letter to the other end, which centres the segment between them: from
    // (0, 100) to (80, -20) the offset is (40, -60).
    const engine::Vector2 half = (AnchoredOf(*b) - AnchoredOf(at)) * 0.5f;
    if (auto* sr = seg->gameObject().rectTransform()) sr->set_anchoredPosition(half);
    st.SetParent(panel, true);
    seg->gameObject().SetActive(true);
    // Puts the line behind the letters, which are children of the same panel.
    st.SetAsFirstSibling();
    isDrawingLetter = true;
  }
}

// Joins the letters in swipe order and skips indexes that no longer match a letter. Case is left
// as Name gives it; only the preview is put in capitals.
std::string GameUIViewLogic::GetWord() const {
  std::string word;
  for (int idx : LetterList)
    if (idx >= 0 && static_cast<size_t>(idx) < LetterObjects.size() && LetterObjects[idx])
      word += LetterObjects[idx]->Name();
  return word;
}

void GameUIViewLogic::SetPreviewText(const std::string& text) {
  if (text.empty()) {
    SetActive(Preview, false);
    return;
  }
  SetActive(Preview, true);
  if (engine::Text* t = PreviewText.Get()) {
    t->text = text;
    // Kept in root coordinates because FlyWord starts its letters from here. Hiding the preview
    // with an empty text leaves the last position in place.
    m_localPreviewPos = Root().InverseTransformPoint(t->transform().position());
  }
}

// TouchStart and LetterList are reset before SetUILetter runs, so that pass switches every letter
// off without playing the back-off sounds. During the error shake the preview text is left for the
// shake's timer to hide.
void GameUIViewLogic::ClearLetterPanel(int, const engine::EventData&) {
  TouchStart = false;
  LetterList.clear();
  for (LetterObject* l : LetterObjects)
    if (::LineImage* seg = l ? l->LineImage.Get() : nullptr) seg->gameObject().SetActive(false);
  if (!IsErrorAnimation) SetPreviewText("");
  SetUILetter();
  isDrawingLetter = false;
}

// The lock is a plain flag and not a count, so one UnLockUI ends it however many LockUI events
// came before.
void GameUIViewLogic::LockUI(int, const engine::EventData&) {
  if (m_stageData && m_stageData->StageType != ::StageType::Single) {
    const int n = m_stageData->GetStateCount();
    // Counts down from the full number: with 3 boards, index 0 passes 3 and index 2 passes 1.
    SetLevelCounter(n - m_stageData->GetCurStageIndex(), n);
  }
  m_isLock = true;
  SetActive(MaskUI, true);
}

void GameUIViewLogic::UnLockUI(int, const engine::EventData&) {
  m_isLock = false;
  SetActive(MaskUI, false);
}

void GameUIViewLogic::BanOpertion(int, const engine::EventData& data) {
  // A lift while no ban is in force ends nothing: the finger's pick view lifts its ban as it closes,
  // after its guide has lifted it already, and that second lift used to cut the player's next swipe.
  if (!data.AsBool() && !DisableDraw) return;
  TouchStart = false;
  DisableDraw = data.AsBool();
  // A swipe cut off by a pop-up is dropped: otherwise the first release after the ban sends it.
  if (DisableDraw && (!LetterList.empty() || isDrawingLetter)) ClearLetterPanel();
}

// Swaps random pairs of letters on the wheel; with an odd number one letter stays put, so 5
// letters make two swaps. Only positions change: LetterObjects keeps its order, so indexes stay
// valid. A swipe in progress blocks it, because its lines are tied to where the letters stand.
void GameUIViewLogic::DoRefreshEffect() {
  if (isDrawingLetter) return;
  Raise(Ev::AwakeDog);
  Raise(Ev::UnScheduleLastWord);
  Play("sound_power_button_click_4");
  std::vector<LetterObject*> rest(LetterObjects.begin(), LetterObjects.end());
  std::erase(rest, nullptr);
  while (rest.size() >= 2) {
    LetterObject* last = rest.back();
    // The upper bound is exclusive, so the last letter is never paired with itself.
    const size_t other = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rest.size()) - 1));
    LetterObject* o = rest[other];
    auto& homeLast = LettersPosList[last];
    auto& homeOther = LettersPosList[o];
    if (last->Obj()) engine::tween::DOLocalMove(last->Obj()->transform(), homeOther, kShuffleTime).SetLink(last->Obj());
    if (o->Obj()) engine::tween::DOLocalMove(o->Obj()->transform(), homeLast, kShuffleTime).SetLink(o->Obj());
    // Targets come from these recorded places and not from the nodes' current positions, so a
    // shuffle begun while letters still move takes no halfway point as a target.
    std::swap(homeLast, homeOther);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(other));
    rest.pop_back();
  }
}

void GameUIViewLogic::SwitchPanel_UIAnimatin() {
  if (engine::RectTransform* panel = LetterPanel.Get())
    engine::tween::DOLocalRotate(*panel, {0, 0, LetterObject::kSpinAngle}, LetterObject::kSpinTime, engine::tween::RotateMode::Fast)
        .SetEase(engine::tween::Ease::OutSine)
        .SetLink(&panel->gameObject());
  std::vector<LetterObject*> order(LetterObjects.begin(), LetterObjects.end());
  std::erase(order, nullptr);
  // Shuffles a copy from the end, each slot swapping with a random one at or before it. Only the
  // order of the turning effect is random; LetterObjects is untouched.
  for (size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(i)))]);
  for (size_t i = 0; i < order.size(); ++i) order[i]->PlayRotateEffect(static_cast<int>(i));
}

// ---- feedback

engine::Text* GameUIViewLogic::CreateTextLb(const std::string& text, engine::Transform& parent, engine::Vector3 pos) {
  engine::Text* label = nullptr;
  // Cached labels can have been destroyed meanwhile; their handles give null and are discarded
  // until a live one turns up.
  while (!label && !m_flyLetterCache.empty()) {
    label = m_flyLetterCache.front().Get();
    m_flyLetterCache.erase(m_flyLetterCache.begin());
  }
  if (!label) {
    engine::Text* tpl = PreviewLetter.Get();
    if (!tpl) return nullptr;
    label = engine::Instantiate(tpl->gameObject(), &parent, false).GetComponent<engine::Text>();
    if (!label) return nullptr;
  }
  engine::Transform& t = label->transform();
  t.SetParent(&parent, false);
  // A reused label still has the scale of its last flight to the board, so it must be reset before
  // it is shown.
  ResetPlacement(t);
  label->text = text;
  label->gameObject().SetActive(true);
  if (auto* r = label->rectTransform()) r->set_anchoredPosition3D(pos);
  return label;
}

// Takes a null label without effect, which lets LandLetter call it for extra words and for letters
// that never got a label.
void GameUIViewLogic::ReturnLabel(engine::Text* label) {
  if (!label) return;
  label->gameObject().SetActive(false);
  m_flyLetterCache.emplace_back(label);
}

void GameUIViewLogic::UILetterFly2PlaneLetter(int, const engine::EventData& data) {
  FlyWord(LetterFly2PlaneData::FromEventData(data));
}

// Sends the word's letters off one by one. With target positions they fly to the board as labels;
// without them the word counts as an extra word and plays effects instead. Both kinds end in
// LandLetter, and flight times grow with the index, so the last letter is due last.
void GameUIViewLogic::FlyWord(const LetterFly2PlaneData& data) {
  const std::vector<std::string> chars = engine::Utf8::Chars(data.Word);
  const int n = static_cast<int>(chars.size());
  if (n == 0) return;
  // The landing callbacks run after this call has returned, so they share a copy and do not refer
  // to the caller's data.
  const auto shared = std::make_shared<LetterFly2PlaneData>(data);
  const bool isExtra = data.LetterPosList.empty();
  engine::Text* preview = PreviewText.Get();
  const float w = preview && preview->rectTransform() ? preview->rectTransform()->rect().width : 0.0f;
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  for (int i = 0; i < n; ++i) {
    const float fi = static_cast<float>(i);
    // Spreads the letters evenly over the preview's width, each at the centre of its share: width
    // 300 and 3 letters give -100, 0 and 100 from the middle.
    const engine::Vector3 s{m_localPreviewPos.x - w / 2 + (fi + 0.5f) * w / static_cast<float>(n), m_localPreviewPos.y,
                            m_localPreviewPos.z};
    if (!isExtra) {
      const float t = 0.5f + 0.05f * fi;
      engine::Text* label = CreateTextLb(engine::Utf8::ToUpper(chars[static_cast<size_t>(i)]), Root(), s);
      if (!label) {
        // Lands the letter at once when no label can be made, so the per-letter callback still
        // comes for it.
        LandLetter(i, n, false, nullptr, nullptr, *shared);
        continue;
      }
      engine::Transform& lt = label->transform();
      lt.SetAsFirstSibling();
      const engine::Vector3 target = static_cast<size_t>(i) < data.LetterPosList.size()
                                         ? Root().InverseTransformPoint(data.LetterPosList[static_cast<size_t>(i)])
                                         : s;
      const engine::Handle<engine::Text> h(label);
      MovingItem* mover = label->gameObject().GetComponent<MovingItem>();
      if (!mover) mover = &label->gameObject().AddComponent<MovingItem>();
      mover->Move2Target(target, true,
                         MovingItem::OnMoveOver::Owned(this, "GameUIViewLogic.LetterLanded",
                                                       [this, i, n, h, shared](MovingItem*) {
                                                         LandLetter(i, n, false, h.Get(), nullptr, *shared);
                                                       }),
                         t, 0, false);
      const float rows = plane && plane->m_stage ? static_cast<float>(plane->m_stage->height) : 0.0f;
      const float labelHeight = label->rectTransform() ? label->rectTransform()->rect().height : 0.0f;
      if (rows > 0 && labelHeight > 0) {
        // Scales the label to the height of one board row: a board 600 high with 6 rows and a
        // label 50 high gives 2, which is then multiplied by the board's own scale.
        const float k = plane->PlaneSize.y / rows / labelHeight;
        engine::tween::DOScale(lt, plane->LocalScale * k, t).SetLink(&label->gameObject());
      }
      continue;
    }
    const float t = 0.8f + 0.2f * fi;
    engine::Vector3 at = preview ? preview->transform().position() : Root().position();
    at.y += 1.0f;
    engine::GameObject* fx = Orv::FxEffectManager::Instance().PlayFxAtPosition(
        kExtraWordFx, &Root(), at, {1, 1, 1}, 2.0f, FxEffectType::InGame, true);
    engine::GameObject* clipHost = nullptr;
    if (fx) {
      // The effect is fetched early so its glyph can be swapped while hidden; the delayed call
      // below shows it when its turn comes.
      fx->SetActive(false);
      clipHost = fx->transform().childCount() > 0 ? &fx->transform().GetChild(0)->gameObject() : nullptr;
      engine::Transform* glyphNode =
          clipHost && clipHost->transform().childCount() > 0 ? clipHost->transform().GetChild(0) : nullptr;
      if (auto* img = glyphNode ? glyphNode->gameObject().GetComponent<engine::Image>() : nullptr)
        if (const engine::Sprite* sp =
                resLoader->LoadSync<engine::Sprite>(LetterObject::GlyphSpriteName(chars[static_cast<size_t>(i)])))
          img->sprite = *sp;
    }
    const engine::Handle<engine::GameObject> fxh(fx);
    const engine::Handle<engine::GameObject> clip(clipHost);
    engine::tween::DelayedCall(t, engine::Action::Owned(this, "GameUIViewLogic.ExtraLanded", [this, i, n, fxh, shared] {
                          LandLetter(i, n, true, nullptr, fxh.Get(), *shared);
                        }),
                        false);
    // Letters appear 0.2 seconds apart and each lands 0.8 seconds after it appears: the third
    // shows at 0.4 and lands at 1.2. Handles are captured because the effect may be gone by then;
    // the sounds play regardless. Without a clip the length stays 0 and the menu sound follows at
    // once.
    engine::tween::DelayedCall(0.2f * fi, engine::Action::Owned(this, "GameUIViewLogic.ExtraShown", [this, i, fxh, clip] {
                          if (engine::GameObject* f = fxh.Get()) f->SetActive(true);
                          float length = 0;
                          if (auto* anim = clip.Get() ? clip->GetComponent<engine::Animation>() : nullptr) {
                            anim->Play();
                            if (auto c = anim->defaultClip()) length = c->length;
                          }
                          Play("sound_additional_word_" + engine::NumberFormat::ToString(i + 1));
                          engine::tween::DelayedCall(length, engine::Action::Owned(this, "GameUIViewLogic.ExtraInMenu",
                                                                            [this] { Play("sound_additional_word_in_menu"); }),
                                              false);
                        }),
                        false);
  }
}

// Ends one letter's flight. The per-letter callback runs for each index, while the steps after it
// run only for the last index, which stands for the whole word having arrived.
void GameUIViewLogic::LandLetter(int index, int count, bool isExtra, engine::Text* label, engine::GameObject* fx,
                                 const LetterFly2PlaneData& data) {
  ReturnLabel(label);
  if (fx) fx->SetActive(false);
  if (data.EveryLetterFlyOver) data.EveryLetterFlyOver(index);
  if (index != count - 1) return;
  Raise(Ev::UnScheduleLastWord);
  if (!isExtra) return;
  // Read on landing, so the counter changes when the word arrives. The main-line record is used
  // whatever kind of level is being played.
  if (Orv::GameDataVO* rec = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine)) {
    if (engine::Text* counter = ExtraWordCount.Get())
      counter->text = engine::NumberFormat::ToString(rec->extraWordCount) + "/" +
                      engine::NumberFormat::ToString(rec->extraWordTargetNum);
  }
  Raise(UserEventType::GUIDE_OPEN_NEW_FUNCTION, kGuideNewFunctionExtra);
}

// Picks the booster the player owns most of: 0 lightning, 1 finger, 2 hint. Ties go to the earlier
// one, so counts 2, 2, 1 give 0 and 0, 3, 3 give 1. With none owned the choice is random.
int GameUIViewLogic::ChooseNudgedBooster(int lightning, int finger, int hint) {
  const int m = std::max({lightning, finger, hint});
  if (m > 0) return lightning == m ? 0 : (finger == m ? 1 : 2);
  return engine::Random::Range(0, 3);
}

void GameUIViewLogic::NudgeBooster() {
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  const int choice = ChooseNudgedBooster(items.GetItemNum(static_cast<int>(EItemID::Lightning)),
                                         items.GetItemNum(static_cast<int>(EItemID::Finger)),
                                         items.GetItemNum(static_cast<int>(EItemID::Hint)));
  engine::GameObject* btn = (choice == 0 ? Shandian : choice == 1 ? Shouzhi : Tishi).Get();
  // A hidden button (a booster not yet unlocked, the finger while its view is open) is not nudged: its
  // clip would not advance and would count as playing until the button shows, so every later nudge of
  // it would be skipped.
  auto* anim = btn && btn->activeInHierarchy() ? btn->GetComponent<engine::Animation>() : nullptr;
  if (!anim || anim->isPlaying()) return;
  anim->Play();
}

void GameUIViewLogic::PlayErrorWordAni(int, const engine::EventData& data) {
  int threshold = 0;
  // Missing or not a number: every wrong word nudges.
  if (!engine::Strings::TryParse(StaticDataManager::GetInstance().getConfigConstant("GamePropErrorNum", ""), threshold))
    threshold = 0;
  // With a threshold of 3, values 1 and 2 pass without a nudge and 3 brings one.
  if (data.AsInt() >= threshold) {
    if (resetPropContinueErrorTimes) resetPropContinueErrorTimes();
    NudgeBooster();
  }
  HideComboScreenFx();
  Play("sound_slide_word_error");
  IsErrorAnimation = true;
  if (!m_previewAnim)
    if (engine::GameObject* preview = Preview.Get())
      m_previewAnim = engine::Handle<engine::Animation>(preview->GetComponent<engine::Animation>());
  engine::Animation* shake = m_previewAnim.Get();
  // A shake that is still playing is not restarted: the earlier shake's timer ends it. The clip lasts a
  // little longer than that timer, so no wrong word falls between the clip's end and the timer.
  if (!shake || shake->isPlaying()) return;
  shake->Play();
  // This timer, and not the end of the clip, hides the preview and lets ClearLetterPanel blank it
  // again.
  engine::tween::DelayedCall(kPreviewShakeTime, engine::Action::Owned(this, "GameUIViewLogic.ShakeOver", [this] {
                        SetActive(Preview, false);
                        IsErrorAnimation = false;
                      }),
                      false);
}

void GameUIViewLogic::PlayExistWordAni(int, const engine::EventData&) {
  Play("sound_slide_word_repeat");
  if (engine::Animation* anim = ExtraWordBtnAnim.Get()) anim->Play(kExtraWordAnim);
}

// Switches off all three strengths, so the caller need not know which one is showing.
void GameUIViewLogic::HideComboScreenFx() {
  SetActive(highComboFx, false);
  SetActive(middleComboFx, false);
  SetActive(lowComboFx, false);
}
