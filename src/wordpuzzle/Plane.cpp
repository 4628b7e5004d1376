/*
 * Builds one letter board from its stage row and answers questions about its cells. Init drops the
 * old grid, makes the letter cells, hangs elements on them, fits the board into its parent and
 * creates the game plays last. GridObject holds the cells row by row, with empty handles for
 * unused squares. WordList in the logic data maps a word to its letters' indices in GridObject, so
 * lookups can go from word to index to cell. InitLetterByRecord and InitCommboByRecord restore
 * saved progress and need a board that Init has built.
 */
#include "wordpuzzle/Plane.h"

#include <algorithm>

#include "boot/res/ResCacheManager.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "player/GameDataModel.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

using Ev = CustomEvent::EventTypeVal;

// Both counters are static and so shared between boards; Init on any board sets them back to zero.
int Plane::ContinueErrorTimes = 0;
int Plane::PropContinueErrorTimes = 0;

namespace {

// CheckIsElement collects these kinds with any letter; the other kinds are passed over unless the
// call is for a reward word.
bool IsCollectable(GamePlayType t) {
  switch (t) {
    case GamePlayType::GPT_ELEMENT_LETTER:
    case GamePlayType::GPT_ELEMENT_WORD:
    case GamePlayType::GPT_CHALLENGE_COLLECTION:
    case GamePlayType::GPT_CHALLENGE_COOKBOOK:
    case GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK: return true;
    default: return false;
  }
}

}  // namespace

Plane::Plane() : m_stageData(GameViewLogicData::m_Instance().m_stageData) {}

void Plane::initView() { m_letterTrans = engine::Handle<engine::Transform>(transform().Find("Letter")); }

void Plane::OnDestroy() { Orv::TimeManager::Instance().ClearSchedule(this); }

// The static empty pointer lets this return a reference even before Init has set the logic data. A
// non-null result also proves that m_logicData is set, which several methods below rely on.
const std::shared_ptr<GameCsvData>& Plane::Config() const {
  static const std::shared_ptr<GameCsvData> none;
  return m_logicData ? m_logicData->m_stage : none;
}

int Plane::Width() const { return Config() ? Config()->width : 0; }
int Plane::Height() const { return Config() ? Config()->height : 0; }
int Plane::Stage() const { return Config() ? Config()->stage : 0; }

// An index of -1, which WordList holds for a letter without a square, gives null here, so callers
// need no separate test for it.
GeneralLetter* Plane::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(GridObject.size())) return nullptr;
  return GridObject[static_cast<size_t>(index)].Get();
}

std::vector<GeneralLetter*> Plane::Cells() const {
  std::vector<GeneralLetter*> out;
  for (const auto& h : GridObject)
    if (GeneralLetter* c = h.Get()) out.push_back(c);
  return out;
}

// On a 5 by 5 board beginVec is (-200, 200), so index 7, column 2 of row 1, lies at (0, 100). The
// width is raised to at least 1 to keep the division valid when there is no config.
engine::Vector3 Plane::GetGridPosition(int index) {
  const int w = std::max(Width(), 1);
  m_gridPos = {beginVec.x + static_cast<float>(index % w) * 100.0f, beginVec.y - static_cast<float>(index / w) * 100.0f,
               0};
  return m_gridPos;
}

// The order matters: Width and Height read the new logic data, initChache must recover the old
// cells before GridObject is resized, and CreateGrid needs both the empty slots and beginVec. The
// game plays are created when the cells already stand.
void Plane::Init(std::shared_ptr<PlaneLogicData> logicData, int index) {
  ContinueErrorTimes = 0;
  PropContinueErrorTimes = 0;
  m_logicData = std::move(logicData);
  m_curGameVO = ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType);
  initChache();
  const int w = Width(), h = Height();
  GridObject.assign(static_cast<size_t>(std::max(w, 0) * std::max(h, 0)), {});
  beginVec = {(static_cast<float>(w) * 0.5f - 0.5f) * -100.0f, (static_cast<float>(h) * 0.5f - 0.5f) * 100.0f, 0};
  CreateGrid();
  ResetPosition(index);
  m_GamePlayList.clear();
  if (const auto& config = Config())
    for (const auto& row : config->GamePlayList)
      if (auto play = GamePlayFactory::CreateGamePlay(row, config, *this)) m_GamePlayList.push_back(std::move(play));
}

// m_logicData is already the new board's data here. Its WordList has to be emptied because
// CreateGridLetters appends indices to whatever lists it finds, and a second Init with the same
// data would double them.
void Plane::initChache() {
  if (hasGrid)
    for (const auto& h : GridObject)
      if (GeneralLetter* c = h.Get()) c->Recovery();
  GridObject.clear();
  hasGrid = true;
  if (m_logicData) m_logicData->WordList.clear();
}

// Letters come before elements because an element finds its cell through WordList and GridObject,
// and the hiding step looks its cells up the same way.
void Plane::CreateGrid() {
  RecoveryElement();
  CreateGridLetters();
  CreateElements();
  CreateAppendGoldTrap();
}

void Plane::RecoveryElement() {
  for (const auto& [key, list] : m_Elements)
    for (const auto& h : *list)
      if (GameLetterElement* e = h.Get()) e->Recovery();
  m_Elements.clear();
}

// The name is more than a label: GetEmptyLetters sorts by it. The C of CAT is named
// "GridLetter_CAT_C", and a crossing cell gets one such part for each of its words.
std::string Plane::CellName(const LetterConfigData& d) const {
  std::string name = "GridLetter";
  for (const auto& [word, pos] : d.WordIndexTab) name += "_" + word + "_" + d.Letter;
  return name;
}

void Plane::CreateGridLetters() {
  const auto& config = Config();
  if (!config || !m_logicData) return;
  const int w = config->width, h = config->height;
  const bool single = m_stageData && m_stageData->StageType == StageType::Single;
  const bool cube = m_stageData && m_stageData->StageType == StageType::Multiple_Cube;
  for (const LetterConfigData& d : config->InitWordPools) {
    // A square off the board would land in another row's slot (or past the grid): the row is broken,
    // and neither this cell nor any later one is made.
    if (d.Column < 0 || d.Column >= w || d.Row < 0 || d.Row >= h) {
      engine::Debug::LogError("GameCSVData Error");
      return;
    }
    const int index = d.Column + d.Row * w;
    // The words are entered with empty lists first; the indices follow below, once the cells have
    // been made.
    for (const auto& [word, pos] : d.WordIndexTab)
      if (!m_logicData->WordList.contains(word)) m_logicData->WordList.insert_or_assign(word, std::vector<int>{});
    GeneralLetter* cell = ResCacheManager::GetInstance().GetRes<GeneralLetter>();
    if (!cell) {
      engine::Debug::LogError("Plane: no layout for the letter cell \"GeneralLetter\"");
      return;
    }
    cell->gameObject().set_name(CellName(d));
    cell->ID = cell->Index = index;
    cell->ConfigData = d;
    cell->IsFill = false;  // a cell that came back to the pool filled starts unfilled here
    engine::Transform& t = cell->transform();
    t.SetParent(m_letterTrans.Get() ? m_letterTrans.Get() : &transform(), false);
    t.set_localRotation(engine::Quaternion::identity());
    t.set_localScale(engine::Vector3::one());
    engine::Vector3 pos = GetGridPosition(index);
    // In a single-board stage the cell starts one and a half screen heights below its slot.
    if (single) pos.y -= static_cast<float>(engine::Screen::height()) * 1.5f;
    t.set_localPosition(pos);
    GridObject[static_cast<size_t>(index)] = engine::Handle<GeneralLetter>(cell);
    m_totalGridLetters.push_back(engine::Handle<GeneralLetter>(cell));
    // This clears the world rotation as well, so a parent that is turned at this moment does not
    // tilt the cell. ResetPosition turns the board afterwards, and the cell turns with it.
    t.set_rotation(engine::Quaternion::identity());
    cell->gameObject().SetActive(true);
    cell->SetHalfAlpha(true);
    if (cube)
      cell->InitMaterial();
    else
      cell->RemoveMaterial();
  }
  // Entry i of a word's list belongs to its character i, counted in UTF-8 characters and not
  // bytes. The -1 entries keep later letters at their own positions.
  for (auto& [word, indices] : m_logicData->WordList) {
    const size_t n = engine::Utf8::Length(word);
    for (size_t i = 0; i < n; ++i) {
      const LetterConfigData* d = config->FindInitWordsItem(word, static_cast<int32_t>(i));
      // A letter without a square keeps the word from ever counting as complete.
      indices.push_back(d ? d->Row * w + d->Column : -1);
    }
  }
}

void Plane::CreateElements() {
  const auto& config = Config();
  if (!config) return;
  for (const auto& row : config->GamePlayList)
    for (const ElementInfoVo& info : row->collectItems) createElementByInfoVo(info);
  if (m_curGameVO && !m_curGameVO->comboRewardWord.empty() && config->comboPlayData && m_curGameVO->openWordBox)
    if (auto reward = config->comboPlayData->GetComboReward()) {
      // The reward word is stored before the box is opened. This restores a box that the saved
      // game records as open.
      m_logicData->m_comboRewardWord = ComboRewardWordVo(*reward, m_curGameVO->comboRewardWord);
      OpenComboRewardBox(0, 0, 0, false, {});
    }
}

// A hidden cell is inactive, which also keeps it out of GetEmptyLetters until InitLetterByRecord
// or other code activates it.
void Plane::CreateAppendGoldTrap() {
  if (!Config() || !Config()->collectItemHideInLetterConfig) return;
  for (GeneralLetter* c : getElementGridList()) c->gameObject().SetActive(false);
}

// Starts from the identity placement, then positions the board by stage type and scales it to its
// parent. Without stage data the type is None, so the cases that read m_stageData are not reached.
void Plane::ResetPosition(int index) {
  engine::Transform& t = transform();
  t.set_localPosition({});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale(engine::Vector3::one());
  const int B = m_stageData ? m_stageData->GetStateCount() : 1;
  const ::StageType type = m_stageData ? m_stageData->StageType : ::StageType::None;
  const engine::Vector3 flag = GameConst::posFlag;
  switch (type) {
    case StageType::Multiple_Cube:
      if (const auto* p = GameConst::planPos.get(index)) t.set_localPosition(*p);
      if (const auto* r = GameConst::planRot.get(index)) t.set_localEulerAngles(*r);
      break;
    case StageType::Multiple_Tile:
      // With 3 boards, index 2 stands at x 0, index 1 at -1.5 widths and index 0 at -3 widths.
      t.set_localPosition({GameConst::width * static_cast<float>(B - index - 1) * -1.5f, flag.y, flag.z});
      break;
    case StageType::Multiple_Fan: {
      // The fan anchor is a world point; the board is placed in its parent's space.
      const engine::Transform* holder = t.parent();
      const engine::Vector3 anchor =
          holder ? holder->InverseTransformPoint(m_stageData->m_FanAnchorPos) : m_stageData->m_FanAnchorPos;
      // With 4 boards, index 1 is turned by 90 degrees. The offset from the anchor is turned by
      // the same angle, so the boards stand at equal distances around it.
      const engine::Quaternion q = engine::Quaternion::Euler({0, 0, 360.0f / static_cast<float>(B) * index});
      t.set_localPosition(anchor + q * (flag - anchor));
      t.set_localRotation(q);
      break;
    }
    // Index 0 stands in the middle and index 1 one width to its right.
    case StageType::Single: t.set_localPosition({GameConst::width * static_cast<float>(index), flag.y, flag.z}); break;
    default: break;
  }
  size = {static_cast<float>(Width()) * 100.0f, static_cast<float>(Height()) * 100.0f};
  if (m_logicData) m_logicData->PlaneSize = size;
  auto* parent = dynamic_cast<engine::RectTransform*>(t.parent());
  if (!parent) {
    engine::Debug::LogError("Plane: the board's parent is no UI rectangle; the board is not fitted");
  } else if (size.x > 0 && size.y > 0) {
    const engine::Rect r = parent->rect();
    // The smaller ratio wins so that the whole board fits without distortion: 500 by 700 in a 600
    // by 600 parent gives min(1.2, 0.857), so 0.857. A small board is enlarged in the same way.
    const float s = std::min(r.width / size.x, r.height / size.y);
    t.set_localScale({s, s, s});
  }
  // Stored after the fitting, so it holds the final scale, or one if the board was not fitted.
  if (m_logicData) m_logicData->LocalScale = t.localScale();
}

void Plane::InitLetterByRecord() {
  if (!m_stageData || !m_logicData) return;
  const int B = m_stageData->GetStateCount();
  // The saved index counts from the other end: with 3 boards, plane index 2 matches gameIndex 0. A
  // board that does not match skips the letter restore.
  const bool inProgress = m_curGameVO && B - m_stageData->GetPlaneIndex(Stage()) - 1 == m_curGameVO->gameIndex;
  if (inProgress) {
    auto& progress = *ObjectManager::GetInstance().gameDataModel;
    for (GeneralLetter* c : Cells()) {
      if (!progress.IsLetterSuccess(c->Index)) continue;
      c->SetLetter(false, true, false);
      // The key is built from RightRow and RightColumn, as in createElementByInfoVo. Without
      // notice, a collected element is recovered directly and no collection event is sent.
      CheckIsElement(c->ConfigData.RightRow * Width() + c->ConfigData.RightColumn, false, false);
    }
    UpdateFillWordList(true);
    // A separate pass after UpdateFillWordList, because SetLetterAlpha reads the list of filled
    // words and may change cells other than the one it is given.
    for (GeneralLetter* c : Cells()) SetLetterAlpha(*c);
  }
  const auto& hidden = Config() ? Config()->collectItemHideInLetterConfig : nullptr;
  int32_t n = 0;
  // The condition has to parse as a number. With "3" the hidden cells appear once AddFillWordList
  // holds at least 3 entries; text that does not parse leaves them hidden.
  if (hidden && engine::Strings::TryParse(engine::Strings::Trim(hidden->condition), n) &&
      static_cast<int32_t>(m_logicData->AddFillWordList.size()) >= n) {
    triggerHideWord = true;
    for (GeneralLetter* c : getElementGridList()) c->gameObject().SetActive(true);
  }
}

// The view event depends on the main stage's combo data, the reward word on this board's own. A
// reward of Type 0 is not restored.
void Plane::InitCommboByRecord() {
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (main && main->comboPlayData) Orv::EventManager::Instance().DispatchEvent(Ev::INIT_COMBO_VIEW);
  if (!m_curGameVO || m_curGameVO->comboRewardWord.empty() || !Config() || !Config()->comboPlayData) return;
  auto reward = Config()->comboPlayData->GetComboReward();
  if (reward && reward->Type != 0) m_logicData->m_comboRewardWord = ComboRewardWordVo(*reward, m_curGameVO->comboRewardWord);
}

// Timers of a cell are cleared before it is disposed of, so none can fire on it afterwards.
// GridObject keeps its handles, and the next Init goes through them again.
void Plane::CleanUp() {
  for (GeneralLetter* c : Cells()) {
    Orv::TimeManager::Instance().ClearSchedule(c);
    c->Despose();
  }
  for (auto& play : m_GamePlayList) play->CleanUp();
  m_GamePlayList.clear();
}

// ---------------------------------------------------------------- cells by letter

GeneralLetter* Plane::FindLetter(const std::string& letter, int letterIndex, const std::string& word) const {
  // A letter can occur twice in a word, and a crossing cell belongs to several words, so letter,
  // word and position in that word must match together.
  for (GeneralLetter* c : Cells()) {
    if (c->ConfigData.Letter != letter) continue;
    const int32_t* at = c->ConfigData.WordIndexTab.get(word);
    if (at && *at == letterIndex) return c;
  }
  return nullptr;
}

std::vector<GeneralLetter*> Plane::FindWordLetters(const std::string& word) const {
  std::vector<GeneralLetter*> out;
  const size_t n = engine::Utf8::Length(word);
  // A letter without a matching cell is skipped, so the result can be shorter than the word and
  // its indices need not equal letter positions.
  for (size_t i = 0; i < n; ++i)
    if (GeneralLetter* c = FindLetter(std::string(engine::Utf8::At(word, i)), static_cast<int>(i), word))
      out.push_back(c);
  return out;
}

std::vector<GeneralLetter*> Plane::GetEmptyLetters(int letterNum, bool findShortestWordLetter) {
  std::vector<GeneralLetter*> empty;
  for (GeneralLetter* c : Cells())
    if (!c->IsFill && c->gameObject().activeSelf()) empty.push_back(c);
  // The largest int asks for every empty cell: they come back in board order, and
  // findShortestWordLetter has no effect.
  if (letterNum == 2147483647) return empty;
  std::stable_sort(empty.begin(), empty.end(),
                   [](GeneralLetter* a, GeneralLetter* b) { return a->gameObject().name() < b->gameObject().name(); });
  // First letters move to the front while both groups keep their name order. The cut to letterNum
  // below therefore takes first letters before others.
  std::stable_partition(empty.begin(), empty.end(), [](GeneralLetter* c) { return c->ConfigData.IsFirstLetter(); });
  if (findShortestWordLetter) return GetShortestWordLetter(empty, letterNum);
  if (static_cast<int>(empty.size()) > letterNum) empty.resize(static_cast<size_t>(std::max(letterNum, 0)));
  return empty;
}

// The filter guarantees that the word is in WordIndexTab, so the comparator can dereference get
// without a test. A count of zero or less gives an empty result.
std::vector<GeneralLetter*> Plane::CellsOfWordInOrder(const std::vector<GeneralLetter*>& cells, const std::string& word,
                                                      int n) const {
  std::vector<GeneralLetter*> out;
  for (GeneralLetter* c : cells)
    if (c->ConfigData.WordIndexTab.contains(word)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [&](GeneralLetter* a, GeneralLetter* b) {
    return *a->ConfigData.WordIndexTab.get(word) < *b->ConfigData.WordIndexTab.get(word);
  });
  if (static_cast<int>(out.size()) > n) out.resize(static_cast<size_t>(std::max(n, 0)));
  return out;
}

// Stays with the word chosen last time while the given cells still include some of its letters;
// otherwise it picks a new word and remembers that one.
std::vector<GeneralLetter*> Plane::GetShortestWordLetter(const std::vector<GeneralLetter*>& cells, int n) {
  if (lastRandomLightWord) {
    auto out = CellsOfWordInOrder(cells, *lastRandomLightWord, n);
    if (!out.empty()) return out;
  }
  return FindShortesWord(cells, n);
}

std::vector<GeneralLetter*> Plane::FindShortesWord(const std::vector<GeneralLetter*>& cells, int n) {
  if (cells.empty()) return {};
  std::vector<GeneralLetter*> sorted = cells;
  // The sort is stable, so among words of equal length the caller's order decides, which for
  // GetEmptyLetters means first letters come first. An empty input returns earlier and leaves the
  // remembered word unchanged.
  std::stable_sort(sorted.begin(), sorted.end(), [](GeneralLetter* a, GeneralLetter* b) {
    return engine::Utf8::Length(a->ConfigData.GetShortestWord()) < engine::Utf8::Length(b->ConfigData.GetShortestWord());
  });
  lastRandomLightWord = sorted.front()->ConfigData.GetShortestWord();
  return CellsOfWordInOrder(sorted, *lastRandomLightWord, n);
}

// The first game play that returns true from ResetWordAlpha takes over, and the rest is skipped.
// Otherwise a cell shared by a filled CAT and an unfilled CAR brightens the cells of CAT, and one
// filled word is enough to keep it from being dimmed.
void Plane::SetLetterAlpha(GeneralLetter& cell) {
  for (auto& play : m_GamePlayList)
    if (play->ResetWordAlpha(cell)) return;
  if (!m_logicData) return;
  const auto& filled = m_logicData->m_fillWordList;
  bool any = false;
  for (const auto& [word, pos] : cell.ConfigData.WordIndexTab) {
    if (std::find(filled.begin(), filled.end(), word) == filled.end()) continue;
    any = true;
    if (const auto* indices = m_logicData->WordList.get(word))
      for (int i : *indices)
        if (GeneralLetter* c = CellAt(i)) c->SetHalfAlpha(false);
  }
  if (!any) cell.SetHalfAlpha(true);
}

// ---------------------------------------------------------------- elements

GameLetterElement* Plane::createElementByInfoVo(const ElementInfoVo& info) {
  if (!m_logicData) return nullptr;
  const auto* indices = m_logicData->WordList.get(info.BelongWord);
  // Index is the letter's position in BelongWord, not a board index. An unknown word, a position
  // past its end or a letter without a cell creates nothing.
  if (!indices || info.Index < 0 || info.Index >= static_cast<int>(indices->size())) return nullptr;
  GeneralLetter* cell = CellAt((*indices)[static_cast<size_t>(info.Index)]);
  if (!cell) return nullptr;
  GameLetterElement* e = ResCacheManager::GetInstance().GetRes<GameLetterElement>();
  if (!e) return nullptr;
  // On the main line, letter elements wait until the collect panel has been shown and other kinds
  // appear at once; in the other modes every kind waits. A waiting element is still created and
  // registered, just inactive.
  const bool shown = m_curGameVO && m_curGameVO->HasShowCollectPanel;
  const bool visible = GameViewLogicData::m_Instance().m_gameCsvType == GameCSVType::MainLine
                           ? (info.GPT != GamePlayType::GPT_ELEMENT_LETTER || shown)
                           : shown;
  e->gameObject().set_name("GameLetterElement");
  engine::Transform& t = e->transform();
  t.SetParent(cell->Content.Get() ? cell->Content.Get() : &cell->transform(), false);
  t.set_localPosition({});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale(engine::Vector3::one());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&t)) rt->set_anchoredPosition({0, 2});
  e->gameObject().SetActive(visible);
  e->SetData(info);
  // With width 5, RightRow 1 and RightColumn 2 give key 7. CheckIsElement must be called with a
  // key computed the same way.
  const int key = cell->ConfigData.RightColumn + cell->ConfigData.RightRow * Width();
  auto* list = m_Elements.get(key);
  if (!list) {
    m_Elements.insert_or_assign(key, std::make_shared<LetterElementList>());
    list = m_Elements.get(key);
  }
  (*list)->push_back(engine::Handle<GameLetterElement>(e));
  // The cell is given the board's own list rather than a separate one, so elements added later
  // under this key show up there too.
  cell->Elements = *list;
  return e;
}

void Plane::CheckIsElement(int key, bool needNotice, bool isRewardWord, GeneralLetter* letter) {
  const auto* list = m_Elements.get(key);
  if (!list) return;
  // Iterates over a copy because the loop body takes elements out of the live list, which would
  // invalidate its iterators.
  const LetterElementList copy = **list;
  for (const auto& h : copy) {
    GameLetterElement* e = h.Get();
    if (!e || (!IsCollectable(e->Data.GPT) && !isRewardWord)) continue;
    if (m_logicData) m_logicData->AddElementItem(*e);
    if (needNotice) {
      // Listeners get the element before it is removed from its cell, so they can still read its
      // data and place. The extra letter covers a caller whose cell is not the one at key.
      Orv::EventManager::Instance().DispatchEvent(Ev::ELEMENTCOLLECTION, e);
      if (GeneralLetter* c = CellAt(key)) c->RemoveElement(e, e->Data.GPT);
      if (letter) letter->RemoveElement(e, e->Data.GPT);
    } else {
      (*list)->erase(std::remove((*list)->begin(), (*list)->end(), h), (*list)->end());
      e->Recovery();
    }
  }
}

// Turns the hidden row's items into cells through WordList, leaving out those that do not resolve.
// Two items on the same cell list it twice, which does not matter to callers that just switch it
// on or off.
std::vector<GeneralLetter*> Plane::getElementGridList() const {
  std::vector<GeneralLetter*> out;
  const auto& row = Config() ? Config()->collectItemHideInLetterConfig : nullptr;
  if (!row || !m_logicData) return out;
  for (const ElementInfoVo& info : row->collectItems) {
    const auto* indices = m_logicData->WordList.get(info.BelongWord);
    if (!indices || info.Index < 0 || info.Index >= static_cast<int>(indices->size())) continue;
    if (GeneralLetter* c = CellAt((*indices)[static_cast<size_t>(info.Index)])) out.push_back(c);
  }
  return out;
}
