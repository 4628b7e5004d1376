/*
 * Turns the board's combo counters into a moving bar, reward markers and a bubble. UpdateView
 * converts a run length into a bar value, UpdateBar sets the target fill, and Update moves the
 * fill there frame by frame, calling CheckReward as the drawn bar passes further combo steps.
 * CheckReward raises the events for the reward points and, in the SUB build, sends stars flying.
 * InitComboStar has to run before markers, box or stars can react, since it fills the tables the
 * other methods search. Counters on the board count words, while bar and markers count one less.
 */
#include "level/ComboViewLogic.h"

#include <algorithm>
#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/text/Strings.h"
#include "core/IItemVO.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
void Raise(Ev tag) { Orv::EventManager::Instance().DispatchEvent(tag); }
// Takes handles to objects and to components alike; for a component its whole game object is
// switched. An empty handle is passed over, so callers need no check.
void Show(const engine::HandleBase& h, bool on) {
  if (auto* o = dynamic_cast<engine::GameObject*>(h.GetObject())) {
    o->SetActive(on);
  } else if (auto* c = dynamic_cast<engine::Component*>(h.GetObject())) {
    c->gameObject().SetActive(on);
  }
}
// Reads the object's own flag, not that of its parents, and gives false for an empty handle.
bool Shown(const engine::HandleBase& h) {
  if (auto* o = dynamic_cast<engine::GameObject*>(h.GetObject())) return o->activeSelf();
  if (auto* c = dynamic_cast<engine::Component*>(h.GetObject())) return c->gameObject().activeSelf();
  return false;
}
std::string Label(int a, int b) { return engine::NumberFormat::ToString(a) + "/" + engine::NumberFormat::ToString(b); }
std::string IconOf(int item) {
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item);
  return row ? row->icon : std::string();
}
}  // namespace

// Limited to a full bar: 3 of 12 gives 0.25, 15 of 12 gives 1.
float ComboViewLogic::Share(int value, int maxCombo) {
  if (maxCombo <= 0) return 0;
  return std::min(static_cast<float>(value) / static_cast<float>(maxCombo), 1.0f);
}

// The marker is centred on its combo's point and moved 7 left. With a bar of 500, a marker of 40,
// combo 5 and a maximum of 10, x is 250 - 20 - 7 = 223.
engine::Vector2 ComboViewLogic::MarkerPosition(float barWidth, float markerWidth, int combo, int maxCombo) {
  const float x = maxCombo > 0 ? barWidth / static_cast<float>(maxCombo) * static_cast<float>(combo) - markerWidth / 2 - 7
                               : -markerWidth / 2 - 7;
  // Height follows a shallow V around x = 250: -23 at the middle, one unit higher for each 25
  // units of distance, and never above -18. For x = 223 it is 27 / 25 - 23 = -21.92.
  const float y = std::min(-18.0f, std::fabs(x - 250) / 25 - 23);
  return {x, y};
}

void ComboViewLogic::Play(const std::string& sound) {
  if (playSound) {
    playSound(sound);
  } else {
    Orv::AudioManager::Instance().PlayEffect(sound);
  }
}

void ComboViewLogic::After(float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [f = std::move(fn)](float) { f(); }),
                                        seconds, 1, 0);
}

// Null when there is no data model, so callers test the result before use.
Orv::GameDataVO* ComboViewLogic::Record() const {
  auto& model = ObjectManager::GetInstance().gameDataModel;
  return model ? model->GetGameDataVO(GameViewLogicData::Instance().m_gameCsvType) : nullptr;
}

std::shared_ptr<PlaneLogicData> ComboViewLogic::Current() const {
  const auto& stage = GameViewLogicData::Instance().m_stageData;
  return stage ? stage->m_NowPlaneData : nullptr;
}

// Falls back to the plane in play when the stage has no main plane, and is null only if both are
// absent. The bar's maximum comes from here, whereas UpdateView limits its value by Current.
std::shared_ptr<PlaneLogicData> ComboViewLogic::Main() const {
  const auto& stage = GameViewLogicData::Instance().m_stageData;
  auto main = stage ? stage->GetMainPlaneData() : nullptr;
  return main ? main : Current();
}

void ComboViewLogic::SetAddFill(float v) {
  if (Orv::SwitchImageTools* add = ComboBarAddEffect.Get())
    if (engine::Image* img = add->TargetImage.Get()) img->set_fillAmount(v);
}

void ComboViewLogic::Awake() {
  Show(ComboSuccess, false);
  if (engine::Text* lab = ComboBarLab.Get()) {
    const bool main = GameConst::GAME_TYPE == GameConstType::MAIN;
    if (auto* r = lab->rectTransform()) r->set_anchoredPosition(main ? engine::Vector2{0, -53} : engine::Vector2{295, -47});
    lab->fontSize = main ? 22 : 18;
    // Only the build that is not MAIN switches shadows on. Outline is itself a kind of Shadow,
    // hence the cast that leaves existing outlines alone.
    if (main) {
      lab->color = engine::Color{1, 1, 1, 1};
    } else {
      // The word game's label also casts the layout's shadow.
      for (engine::Shadow* shadow : lab->gameObject().GetComponents<engine::Shadow>())
        if (!dynamic_cast<engine::Outline*>(shadow)) shadow->set_enabled(true);
    }
    // Both labels wear a brown outline. The main build's white one stands on the bar, whose light gold
    // fill would swallow it bare or behind a thin rim: its rim is dark and two pixels wide.
    auto& outline = lab->gameObject().AddComponent<engine::Outline>();
    outline.effectColor = main ? engine::Color{0x5A / 255.0f, 0x3A / 255.0f, 0x1E / 255.0f, 1}
                               : engine::Color{122 / 255.0f, 59 / 255.0f, 56 / 255.0f, 1};
    outline.effectDistance = main ? engine::Vector2{2, 2} : engine::Vector2{1, 1};
    outline.set_enabled(true);
  }
}

void ComboViewLogic::OnEnter() {
  Data = GetViewData<ComboViewData>();
  if (!Data) Data = std::make_shared<ComboViewData>();
}

// Resets the bar's effects and takes over the level's row; a null row leaves everything as it was.
// The success banner is loaded by language name and placed under ComboSuccess, which stays hidden
// until the bar fills.
void ComboViewLogic::initData(std::shared_ptr<GamePlayCsvData> row) {
  if (!row) return;
  const std::string tpl = std::string("ComboSucces_") + GameConst::LanguageName(GameConst::GetLanguage());
  if (engine::GameObject* banner = Load<engine::GameObject>(tpl); banner && ComboSuccess.Get()) {
    engine::GameObject& copy = engine::Instantiate(*banner, &ComboSuccess->transform(), false);
    copy.transform().set_localPosition({0, 0, 0});
  }
  Show(ComboBarGray, false);
  Show(ComboInfoLayer, false);
  Show(ComboBarFullEffect, false);
  Show(ComboBarClearEffect, false);
  Show(ComboBarFillEffect, false);
  m_comboPlayData = row;
  // A level already finished in the record starts with normalReward set, so CheckReward does not
  // announce FinishNormalCombo again.
  if (const Orv::GameDataVO* r = Record()) normalReward = r->comboFinsh;
  SetAddFill(0);
  const auto plane = Current();
  // The first word of a run is not yet a combo, so a count of 5 words is shown as 4. Without a
  // plane the value is -1, which keeps the bubble closed unless it is open already.
  const int c = plane ? plane->m_comboCount - 1 : -1;
  UpdateComboCount(c);
  UpdateComboBubble(c, false);
  // Markers start hidden. InitComboStar switches on those it places, except in the MAIN build.
  if (engine::Transform* parent = CollectItemParent.Get())
    for (int i = 0; i < static_cast<int>(parent->childCount()); ++i) parent->GetChild(i)->gameObject().SetActive(false);
  Show(ComboStarLogo, GameConst::GAME_TYPE == GameConstType::SUB && !row->ComboStarTab.empty());
}

void ComboViewLogic::ShowRewardPicture(const GamePlayCsvData& row) {
  engine::Image* icon = ComboRewardIcon.Get();
  const auto reward = row.GetComboReward();
  if (!icon || !reward || reward->Type == 0) return;
  const IItemVO* item = StaticDataManager::GetInstance().ItemMap.GetItem(reward->Type);
  // An item without a row or icon is logged, and the icon keeps the picture it had.
  if (!item || item->icon.empty()) {
    engine::Debug::LogError("ComboViewLogic: no picture for the combo reward item " + std::to_string(reward->Type));
    return;
  }
  icon->sprite = engine::Sprite(item->icon);
  icon->color = engine::Color::white();
  icon->preserveAspect = true;
}

// Places the reward markers once per view. The row is read again from the main stage on each call,
// but the rest is guarded by initCombo. That flag is set only when both row and record exist, so a
// call that comes too early can be repeated later.
void ComboViewLogic::InitComboStar() {
  const auto& stage = GameViewLogicData::Instance().m_stageData;
  const auto mainRow = stage ? stage->GetMainStage() : nullptr;
  m_comboPlayData = mainRow ? mainRow->comboPlayData : nullptr;
  Orv::GameDataVO* record = Record();
  if (!m_comboPlayData || initCombo || !record) return;
  initCombo = true;
  ShowRewardPicture(*m_comboPlayData);
  // Taken from the record so that a level finished earlier does not play its success show again
  // when the bar is full.
  success = record->comboFinsh;
  m_collectItemTab.clear();
  // For this type the condition text holds the combo that CheckReward waits for. For other types
  // normalFinishCombo keeps its value.
  if (m_comboPlayData->gameplay_type == 3) engine::Strings::TryParse(m_comboPlayData->condition, normalFinishCombo);
  // -1 means the level has no box; CheckReward tests for it.
  boxOpenCombo = -1;
  m_collectItemDataTab = m_comboPlayData->ComboStarTab;
  const bool main = GameConst::GAME_TYPE == GameConstType::MAIN;
  if (engine::Transform* parent = CollectItemParent.Get()) {
    const auto board = Main();
    const int maxCombo = board ? board->m_maxCombo : 0;
    const float barWidth = ComboBar.Get() && ComboBar->rectTransform() ? ComboBar->rectTransform()->rect().width : 0;
    int i = 0;
    // The map runs in rising combo order. Rewards already given are skipped, and once the combo is
    // finished so is everything but the box. Only placed markers advance i, so the layout's
    // children are used without gaps: with points 3, 6, 9 and a rewarded count of 3, point 6 takes
    // child 0 and point 9 child 1.
    for (const auto& [c, item] : m_collectItemDataTab) {
      if (c <= record->comboRewardCount) continue;
      const bool isBox = item.id == kBoxItem;
      if (!isBox && record->comboFinsh) continue;
      engine::GameObject* marker = i < static_cast<int>(parent->childCount()) ? &parent->GetChild(i)->gameObject() : nullptr;
      if (!marker) {
        if (isBox) {
          engine::Debug::LogError("ComboViewLogic: no marker object for the combo box");
          return;
        }
        break;
      }
      auto* image = marker->GetComponent<engine::Image>();
      if (engine::Transform* fx = marker->transform().Find("effect")) fx->gameObject().SetActive(false);
      const float w = image && image->rectTransform() ? image->rectTransform()->rect().width : 0;
      engine::Vector2 at = MarkerPosition(barWidth, w, c, maxCombo);
      if (isBox) {
        boxOpenCombo = c;
        // Shifts only x, after the height has been worked out: 223 becomes 233 in the MAIN build
        // and 178 otherwise.
        at.x += main ? 10 : -45;
      }
      if (auto* r = marker->rectTransform()) r->set_anchoredPosition(at);
      // Stars that UpdateBar has put on hideStarList stay hidden.
      if (!main) marker->SetActive(std::find(hideStarList.begin(), hideStarList.end(), c) == hideStarList.end());
      if (isBox) {
        if (image) CreateComboBox(*image, *marker, c, *record);
      } else if (image) {
        image->color = engine::Color{1, 1, 1, 1};
        if (const engine::Sprite* s = Load<engine::Sprite>(IconOf(item.id) + "_bg")) image->sprite = *s;
        if (auto* t = marker->GetComponentInChildren<engine::Text>(true)) t->text = engine::NumberFormat::ToString(c);
        m_collectItemTab.emplace_back(c, engine::Handle<engine::Image>(image));
      }
      ++i;
    }
  }
  Raise(Ev::UPDATE_COMBO_VIEW);
  // The gray bar shows the cached run while the present one is still shorter than it.
  if (record->commboCount < record->comboCountCache && !record->comboFinsh) UpdateGrayBar(record->comboCountCache);
}

// The box's place on the bar is worked out from its marker's width (it stands as far inside the bar's end
// as any marker); a picture drawn larger than the marker shrinks to it, keeping its shape, so it does not
// spread over the end of the bar and the reward picture beside it.
void ComboViewLogic::FitInto(engine::Image& box, const engine::Image& marker) {
  engine::RectTransform* rt = box.rectTransform();
  const engine::RectTransform* mark = marker.rectTransform();
  if (!rt || !mark) return;
  const engine::Vector2 size = rt->sizeDelta();
  const float w = mark->rect().width, h = mark->rect().height;
  // Sizes that are not positive leave the box as it is, which also keeps the divisions below
  // valid.
  if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0) return;
  // The tighter side decides, and 1 as the upper limit prevents enlarging. A box of 120 by 80 in a
  // marker of 60 by 60 gives min(1, 0.5, 0.75) = 0.5, so it becomes 60 by 40.
  const float k = std::min({1.0f, w / size.x, h / size.y});
  rt->set_sizeDelta({size.x * k, size.y * k});
}

// Builds the clickable box as a copy of its marker, hung directly under the view, and hides the
// marker itself. A second call does nothing while the first box exists.
void ComboViewLogic::CreateComboBox(engine::Image& image, engine::GameObject& marker, int combo,
                                    const Orv::GameDataVO& record) {
  if (ComboBox.Get()) return;
  engine::GameObject& copy = engine::Instantiate(marker, &transform(), false);
  if (auto* btn = copy.GetComponent<engine::Button>())
    btn->onClick.AddListener(engine::Action::Owned(this, "ComboViewLogic.OnClickComboBox", [this] { OnClickComboBox(); }));
  if (auto* t = copy.GetComponentInChildren<engine::Text>(true)) t->gameObject().SetActive(false);
  // The copy has another parent than the marker, so the world position is carried over explicitly.
  copy.transform().set_position(marker.transform().position());
  marker.SetActive(false);
  engine::Transform* boxCombo = copy.transform().Find("BoxCombo");
  if (GameConst::GAME_TYPE == GameConstType::SUB && boxCombo) {
    boxCombo->gameObject().SetActive(true);
    if (auto* t = boxCombo->gameObject().GetComponentInChildren<engine::Text>(true))
      t->text = engine::NumberFormat::ToString(combo);
  }
  auto* copyImage = copy.GetComponent<engine::Image>();
  if (copyImage) {
    // openWordBox is set by CheckReward, so a box opened earlier is drawn open.
    const std::string icon = IconOf(kBoxItem) + (record.openWordBox ? "_open" : "");
    if (const engine::Sprite* s = Load<engine::Sprite>(icon)) copyImage->sprite = *s;
    // Native size has to come before FitInto; the other way round it would undo the shrinking.
    copyImage->SetNativeSize();
    FitInto(*copyImage, image);
    // The table holds the copy, not the marker, so HideUI reaches the box that is really on
    // screen.
    m_collectItemTab.emplace_back(combo, engine::Handle<engine::Image>(copyImage));
  }
  image.color = engine::Color{1, 1, 1, 0};
  ComboBox = engine::Handle<engine::GameObject>(&copy);
  // The info picture starts hidden; OnClickComboBox shows it for two seconds.
  if (engine::Transform* info = copy.transform().Find("BoxCombo/Image")) {
    info->set_localPosition(info->localPosition() + engine::Vector3{0, 8, 0});
    info->gameObject().SetActive(false);
    box_Info = engine::Handle<engine::GameObject>(&info->gameObject());
  }
  // The box itself is visible only if the record has HasShowCollectPanel set.
  copy.SetActive(record.HasShowCollectPanel);
}

void ComboViewLogic::OnClickComboBox() {
  Show(box_Info, true);
  After(2, "ComboViewLogic.HideBoxInfo", [this] { Show(box_Info, false); });
}

// Converts words to combo steps and limits them to the plane's maximum: with a maximum of 10, a
// run of 1 gives 0, 5 gives 4 and 14 gives 10.
void ComboViewLogic::UpdateView(int combo, bool isAnim, bool isNewCombo) {
  int v = std::max(combo - 1, 0);
  if (const auto plane = Current(); plane && plane->m_maxCombo < v) v = plane->m_maxCombo;
  // Repeated values are dropped, except zero: targetCombo starts at 0, so the first draw of an
  // empty bar would otherwise be lost.
  if (v != targetCombo || targetCombo == 0) {
    targetCombo = v;
    UpdateBar(v, isAnim, isNewCombo);
  }
}

bool ComboViewLogic::UpdateBar(int v, bool isAnim, bool isNewCombo) {
  if (const Orv::GameDataVO* r = Record(); r && r->commboCount >= 2) Show(ComboBarGray, false);
  newCombo = isNewCombo;
  const auto main = Main();
  const int m = main ? main->m_maxCombo : 0;
  float target = 0;
  std::string label;
  // Once the best run has reached the target the bar stays full, even after the run breaks. With a
  // target of 10, a best run of 11 words and a present value of 2, the label reads "10/10" and not
  // "2/10".
  if (main && m > 0 && main->BiggestCombo - 1 >= m) {
    target = 1;
    label = Label(m, m);
  } else {
    target = Share(v, m);
    label = Label(v, m);
  }
  if (engine::Text* lab = ComboBarLab.Get()) lab->text = label;
  engine::Image* bar = ComboBar.Get();
  if (isAnim) {
    targetValue = target;
    canBarAnim = true;
    curTime = 0;
    // Starts from the fill now on screen, so a new value arriving in mid-animation causes no jump.
    orignValue = bar ? bar->fillAmount() : 0;
    // In the SUB build n is the number of stars collected, elsewhere it is v itself. The bubble
    // then opens only if that is at least 1 and v lies exactly on a reward point.
    const int n = UpdateComboCount(v);
    if (!isNewCombo && !Shown(ComboInfoLayer) && m_comboPlayData && n >= 1 && m_collectItemDataTab.contains(v)) ShowBubble();
    const auto plane = Current();
    int p = 0;
    for (const auto& [k, item] : m_collectItemDataTab) {
      // Keys rise, so no later point can have been reached.
      if (k > v) break;
      if (item.id == kStarItem && plane && plane->EveryStarFinishTime.contains(k) && CollectItemParent.Get() &&
          p < static_cast<int>(CollectItemParent->childCount())) {
        CollectItemParent->GetChild(p)->gameObject().SetActive(false);
        hideStarList.push_back(k);
      }
      ++p;
    }
  } else {
    // Cancels a running animation and sets the fill at once. Update returns early from then on, so
    // this path does not lead to CheckReward.
    canBarAnim = false;
    if (bar) bar->set_fillAmount(target);
    orignValue = target;
    SetAddFill(target);
    if (!Shown(ComboBarAddEffect) && !isUIExit) Show(ComboBarAddEffect, true);
  }
  return target >= 1;
}

void ComboViewLogic::Update() {
  if (!canBarAnim) return;
  curTime += engine::Time::deltaTime();
  engine::Image* bar = ComboBar.Get();
  if (curTime <= animTime) {
    if (bar) {
      // Linear from start to target: from 0.2 to 0.6 over 0.5 seconds, the fill after 0.25 seconds
      // is 0.4.
      bar->set_fillAmount(orignValue + (targetValue - orignValue) * curTime / animTime);
      SetAddFill(bar->fillAmount());
    }
  } else {
    if (!bar || !ComboBarAddEffect.Get() || !ComboBarFullEffect.Get()) return;
    bar->set_fillAmount(targetValue);
    SetAddFill(targetValue);
    // After HideUI the effect must not come back, even if an animation is still finishing.
    if (!Shown(ComboBarAddEffect) && !isUIExit) Show(ComboBarAddEffect, true);
    // Only a new combo counts as a win; a bar that is full for another reason gets no show.
    const bool full = newCombo && bar->fillAmount() >= 1;
    if (full && success) return;
    if (full) {
      if (ComboSuccess.Get()) {
        // The combo tip makes room for the success banner.
        Show(comboTipLogic, false);
        IsShowingSuccess = true;
        success = true;
        Play("sound_level_combo_lianji");
        Show(ComboSuccess, true);
        After(1.4f, "ComboViewLogic.SuccessOver", [this] {
          IsShowingSuccess = false;
          Show(ComboSuccess, false);
        });
      }
      Raise(Ev::DogComboFinish);
      Show(ComboBarFullEffect, true);
      Orv::FxEffectManager::Instance().PlayFxAtTarget("effect_combo_caidai_1", &bar->transform(), 3000,
                                                      FxEffectType::InGame);
      Play("sound_combo_win");
      After(1.5f, "ComboViewLogic.FullOver", [this] { Show(ComboBarFullEffect, false); });
    }
    canBarAnim = false;
    curTime = 0;
  }
  const auto plane = Current();
  // Fill times maximum is the combo the bar shows at this moment, in fractions. With a maximum of
  // 10 and the last check at 2, a fill of 0.25 gives 2.5 and waits, while 0.31 gives 3.1 and runs
  // CheckReward. Rewards thus follow the visible bar rather than the counters.
  const float a = (bar ? bar->fillAmount() : 0) * static_cast<float>(plane ? plane->m_maxCombo : 0);
  if (a - lastRewardCombo >= 1) {
    lastRewardCombo = a;
    CheckReward();
  }
}

void ComboViewLogic::CheckReward() {
  const auto b = Current();
  Orv::GameDataVO* r = Record();
  if (!b || !r) return;
  // BiggestCombo counts words, hence the + 1: a condition of 4 needs a run of 5 words. The board
  // must also report NormalComboComplete.
  if (!normalReward && GameConst::GAME_TYPE == GameConstType::MAIN && b->BiggestCombo >= normalFinishCombo + 1 &&
      b->NormalComboComplete) {
    normalReward = true;
    Raise(Ev::FinishNormalCombo);
  }
  if (!b->OpenComboBox && boxOpenCombo != -1 && b->BiggestCombo >= boxOpenCombo + 1) {
    // Set before the event is raised, so that the box is announced once per plane.
    b->OpenComboBox = true;
    Raise(Ev::ComboBox_Open);
    r->openWordBox = true;
    // A record that is not null proves that Record found a data model, so the pointer needs no
    // test here.
    ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None);
  }
  if (GameConst::GAME_TYPE != GameConstType::SUB) return;
  // The cached run can be ahead of the bar. With a target of 3 and a cache of 6, a is 5, so stars
  // at 2 and 4 are given and one at 6 waits.
  const int a = std::max(targetCombo, r->comboCountCache - 1);
  if (b->CurStarCombo >= a) return;
  for (const auto& [c, image] : m_collectItemTab) {
    const auto it = m_collectItemDataTab.find(c);
    if (it != m_collectItemDataTab.end() && it->second.id == kBoxItem) continue;
    if (b->CurStarCombo >= c || c > a) continue;
    // Moving both counters on keeps each star to one flight: CurStarCombo stops the next check,
    // comboRewardCount makes InitComboStar skip the point.
    b->CurStarCombo = c;
    r->comboRewardCount = c;
    if (engine::Image* img = image.Get())
      if (engine::Transform* fx = img->transform().Find("effect")) fx->gameObject().SetActive(true);
    After(0.3f, "ComboViewLogic.FlyStar", [this, combo = c] { FlyStar(combo); });
  }
}

// Flies a copy of the marker to the star logo and hides the original. It is started by
// CheckReward's timer, so the marker is looked up again by its combo and may be gone by then.
void ComboViewLogic::FlyStar(int combo) {
  engine::Image* image = nullptr;
  for (const auto& [c, h] : m_collectItemTab)
    if (c == combo) image = h.Get();
  if (!image) return;
  engine::GameObject& copy = engine::Instantiate(image->gameObject(), &transform(), false);
  image->gameObject().SetActive(false);
  if (auto* t = copy.GetComponentInChildren<engine::Text>()) t->gameObject().SetActive(false);
  if (engine::Transform* fx = copy.transform().Find("effect")) fx->gameObject().SetActive(true);
  copy.transform().set_position(image->transform().position());
  float rate = 1;
  if (engine::Image* logo = ComboStarLogo.Get()) {
    const auto it = m_collectItemDataTab.find(combo);
    if (const engine::Sprite* s = it != m_collectItemDataTab.end() ? Load<engine::Sprite>(IconOf(it->second.id)) : nullptr) {
      logo->sprite = *s;
      if (auto* ci = copy.GetComponent<engine::Image>()) ci->sprite = *s;
    }
    const float w = copy.rectTransform() ? copy.rectTransform()->rect().width : 0;
    // The copy lands at the logo's width: a logo of 30 and a copy of 60 give a rate of 0.5.
    if (w > 0 && logo->rectTransform()) rate = logo->rectTransform()->rect().width / w;
    // Growing to double size and shrinking to the final rate take 0.25 seconds each, together as
    // long as the flight.
    engine::tween::DOScale(copy.transform(), {2, 2, 2}, 0.25f).SetEase(engine::tween::Ease::OutQuart).SetLink(&copy);
    engine::tween::DOScale(copy.transform(), {rate, rate, rate}, 0.25f)
        .SetDelay(0.25f)
        .SetEase(engine::tween::Ease::OutQuart)
        .SetLink(&copy);
    Play("sound_level_star_flutter");
    // A handle is captured instead of the reference, so the callback can test whether the copy
    // still exists.
    const engine::Handle<engine::GameObject> h(&copy);
    engine::tween::DOMove(copy.transform(), logo->transform().position() + engine::Vector3{0.5f, 0, 0}, 0.5f)
        .SetLink(&copy)
        .OnComplete(engine::Action::Owned(this, "ComboViewLogic.StarLanded", [h] {
          if (engine::GameObject* o = h.Get()) engine::Destroy(o);
        }));
  }
  // The argument does not matter in the SUB build, where the label is worked out from the stars
  // reached.
  UpdateComboCount(0);
  if (!Shown(ComboInfoLayer)) ShowBubble();
}

void ComboViewLogic::ShowBubble() {
  Show(ComboInfoLayer, true);
  // Cancels a hide still pending from HideComboCount, which would close the bubble just opened.
  // The action is named by the same owner and key; its empty body never runs.
  Orv::TimeManager::Instance().UnSchedule(
      Orv::ScheduleAction::Owned(this, "ComboViewLogic.HideComboCountLayer", [](float) {}), this);
  if (engine::Image* bubble = ComboInfoLayer.Get())
    if (auto* anim = bubble->gameObject().GetComponent<engine::Animation>()) anim->Play(ShowComboCountAnim);
}

void ComboViewLogic::UpdateComboBubble(int combo, bool clear) {
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return;
  const auto plane = Current();
  engine::Text* lab = ComboInfoLab.Get();
  bool show = false;
  // The prop text appears on request, or when a run that had got past one word has dropped back to
  // one or none.
  if (clear || (plane && plane->m_comboCount <= 1 && plane->BiggestCombo > 1)) {
    if (lab) {
      lab->text = "USE PROP ";
      lab->fontSize = 20;
      lab->color = itemColor;
    }
    show = true;
  } else {
    if (lab) {
      lab->text = "COMBO x " + engine::NumberFormat::ToString(combo);
      lab->fontSize = 20;
      lab->color = comboColor;
    }
    // The label is rewritten in any case, but zero or less does not open the bubble. Nothing here
    // closes an open one.
    show = combo > 0;
  }
  if (show && !Shown(ComboInfoLayer)) ShowBubble();
}

// Works only while the present run has at most one word; UpdateBar hides the gray bar from two on.
// A cached run of 7 with a maximum of 10 fills 0.6.
void ComboViewLogic::UpdateGrayBar(int c) {
  const Orv::GameDataVO* r = Record();
  const auto plane = Current();
  engine::Image* gray = ComboBarGray.Get();
  if (!r || r->commboCount > 1 || !gray || !plane) return;
  gray->gameObject().SetActive(true);
  gray->set_fillAmount(Share(c - 1, plane->m_maxCombo));
}

// Outside the SUB build the value comes back unchanged. Otherwise it returns the stars collected,
// or the value itself if the row has no reward table.
int ComboViewLogic::UpdateComboCount(int value) {
  if (GameConst::GAME_TYPE != GameConstType::SUB) return value;
  if (engine::Text* lab = ComboInfoLab.Get()) lab->text = " x 0";
  if (!m_comboPlayData || m_comboPlayData->ComboStarTab.empty()) return value;
  const auto plane = Current();
  int last = 0;
  if (plane)
    for (const auto& [k, t] : plane->EveryStarFinishTime) last = k;
  // comboStar remembers the furthest star counted, so the total does not fall when the plane's own
  // list is shorter.
  const int b = std::max(last, comboStar);
  int sum = 0;
  // Adds up the star items as far as b: with 1 star at 3 and 2 at 6, b = 5 gives " x 1" and b = 6
  // gives " x 3".
  for (const auto& [k, item] : m_comboPlayData->ComboStarTab) {
    if (k > b || item.id != kStarItem) continue;
    sum += item.num;
    comboStar = k;
  }
  if (engine::Text* lab = ComboInfoLab.Get()) lab->text = " x " + engine::NumberFormat::ToString(sum);
  return sum;
}

void ComboViewLogic::HideComboCount() {
  if (GameConst::GAME_TYPE != GameConstType::SUB) return;
  // The layer must be active for its closing animation to be seen; it is switched off when the
  // clip's length has passed, or after a length of 0 if there is no clip.
  Show(ComboInfoLayer, true);
  float length = 0;
  if (engine::Image* bubble = ComboInfoLayer.Get())
    if (auto* anim = bubble->gameObject().GetComponent<engine::Animation>()) {
      anim->Play(HideComboCountAnim);
      if (auto* clip = anim->GetClip(HideComboCountAnim)) length = clip->length;
    }
  const auto act = Orv::ScheduleAction::Owned(this, "ComboViewLogic.HideComboCountLayer",
                                              [this](float dt) { HideComboCountLayer(dt); });
  // Removing the earlier timer first makes a repeated call start the wait again.
  Orv::TimeManager::Instance().UnSchedule(act, this);
  Orv::TimeManager::Instance().Schedule(this, act, length, 1, 0);
}

void ComboViewLogic::HideComboCountLayer(float) { Show(ComboInfoLayer, false); }

void ComboViewLogic::HideUI() {
  // Also stops UpdateBar and Update from showing the add effect again; nothing in this class
  // resets it.
  isUIExit = true;
  Show(ComboBarGray, false);
  Show(ComboBarAddEffect, false);
  Show(ComboBarFullEffect, false);
  Show(ComboBarFillEffect, false);
  Show(ComboBarClearEffect, false);
  Show(ComboBox, false);
  for (const auto& [c, image] : m_collectItemTab) Show(image, false);
}
