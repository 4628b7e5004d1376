/*
 * Builds one chip per listed word when the pop-up opens, then arranges them in two timed steps:
 * backgrounds are fitted to their text, and afterwards the chips are wrapped into rows from the
 * positions the layout group gave them. A tapped chip passes its word and the upper-case list to
 * the embedded lookup panel, which this view fills, activates and enters itself. The close button
 * leaves the panel first and the pop-up second. The ban event sent with true on opening is
 * answered with false in OnExit.
 */
#include "results/WordDictionaryViewLogic.h"

#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
constexpr int kBan = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
}  // namespace

// Cuts the single line at multiples of 430, then rebuilds x inside each row from the widths. Three
// chips of width 200 at x 0, 200 and 400 give 192, 400 and 608 with the gap term, so rows 0, 0 and
// 1 and positions (0, 0), (208, 0) and (0, -50). Both vectors must have the same length.
std::vector<WordDictionaryViewLogic::ChipPlace> WordDictionaryViewLogic::LayoutChips(const std::vector<float>& xs,
                                                                                     const std::vector<float>& widths) {
  std::vector<ChipPlace> out(xs.size());
  // Starting at -1 lets a first chip in row 0 take index 0 through the same-row branch.
  int row = 0, counter = -1;
  for (size_t i = 0; i < xs.size(); ++i) {
    const int r = static_cast<int>(xs[i] + widths[i] + 8.0f * (static_cast<float>(i) - 1)) / 430;
    if (r == row) {
      ++counter;
    } else {
      row = r;
      counter = 0;
    }
    out[i].row = row;
    out[i].index = counter;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    float x = 0;
    // The index counts the chips before this one in its row, so i - index is the row's first chip
    // and cannot fall below zero.
    for (size_t k = i - static_cast<size_t>(out[i].index); k < i; ++k) x += widths[k] + 8;
    out[i].pos = {x, -50.0f * static_cast<float>(out[i].row)};
  }
  return out;
}

std::vector<std::string> WordDictionaryViewLogic::ListedWords() {
  std::vector<std::string> words;
  if (const Orv::GameDataVO* vo =
          ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType))
    words = vo->GetDictionaryList();
  // A won level's record has already moved on to the next stage (and dropped its words) when the
  // results open the dictionary: the words the level found are still the running level's.
  if (const auto& level = GameViewLogicData::m_Instance().m_stageData)
    for (const std::string& w : level->m_wordDictionary) {
      // Compared in upper case so that "cat" and "CAT" count as one word. Words appended earlier
      // in this loop are checked too, so a repeat is added once.
      const bool listed = std::any_of(words.begin(), words.end(), [&](const std::string& known) {
        return engine::Utf8::ToUpper(known) == engine::Utf8::ToUpper(w);
      });
      if (!listed) words.push_back(w);
    }
  return words;
}

void WordDictionaryViewLogic::Awake() {
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &WordDictionaryViewLogic::OnClickCloseBtn));
  if (WordSearchViewLogic* panel = SearchViewLogic.Get()) panel->gameObject().SetActive(false);
}

void WordDictionaryViewLogic::OnEnter() {
  WordDictionaryItem* tpl = Item.Get();
  if (!tpl) {
    engine::Debug::Log("WordDictionaryItem null!");
    return;
  }
  WordList.clear();
  ItemList.clear();
  const std::vector<std::string> words = ListedWords();
  engine::GameObject* parent = ItemParent.Get();
  for (const std::string& w : words) {
    engine::GameObject& copy = engine::Instantiate(tpl->gameObject(), parent ? &parent->transform() : &transform(), false);
    copy.SetActive(true);
    copy.transform().set_localPosition({0, 0, 0});
    copy.transform().set_localScale(engine::Vector3::one());
    auto* chip = copy.GetComponent<WordDictionaryItem>();
    if (!chip) continue;
    chip->InitWord(w);
    chip->OnClickItem = [self = engine::Handle<WordDictionaryViewLogic>(this)](const std::string& word) {
      if (WordDictionaryViewLogic* v = self.Get()) v->OnClickWord(word);
    };
    ItemList.emplace_back(chip);
    // Upper case like the chip's label, because the lookup panel finds its word in this list by
    // exact comparison.
    WordList.push_back(engine::Utf8::ToUpper(w));
  }
  // Sizes come first because RefreshItemsLayout reads them; the further 0.1 wait gives the layout
  // group time to line up the resized chips before their x is read.
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "WordDictionary.Backs",
                                 [this](float) {
                                   for (auto& h : ItemList)
                                     if (WordDictionaryItem* c = h.Get()) c->ResetBack();
                                   Orv::TimeManager::Instance().Schedule(
                                       this,
                                       Orv::ScheduleAction::Owned(this, "WordDictionary.Layout",
                                                                  [this](float) { RefreshItemsLayout(); }),
                                       0.1f, 1, -1);
                                 }),
      0.03f, 1, -1);
  AnalyticInit::OnEvent("g_dictionary", "{\"g_dictionary_open\":\"1\"}");
  Orv::EventManager::Instance().DispatchEvent(kBan, true);
}

void WordDictionaryViewLogic::RefreshItemsLayout() {
  // Switched off so that the group does not pull the chips back into one line after they are
  // placed.
  if (engine::GameObject* parent = ItemParent.Get())
    if (auto* group = parent->GetComponent<engine::HorizontalLayoutGroup>()) group->set_enabled(false);
  std::vector<float> xs, ws;
  std::vector<WordDictionaryItem*> chips;
  for (auto& h : ItemList)
    if (WordDictionaryItem* c = h.Get()) {
      auto* rt = dynamic_cast<engine::RectTransform*>(&c->transform());
      xs.push_back(rt ? rt->anchoredPosition().x : 0);
      ws.push_back(c->size.x);
      chips.push_back(c);
    }
  const auto places = LayoutChips(xs, ws);
  for (size_t i = 0; i < chips.size(); ++i) {
    chips[i]->Layout_X = places[i].row;
    chips[i]->Layout_Y = places[i].index;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&chips[i]->transform())) rt->set_anchoredPosition(places[i].pos);
  }
}

void WordDictionaryViewLogic::OnClickWord(const std::string& word) {
  if (word.empty()) return;
  WordSearchViewLogic* panel = SearchViewLogic.Get();
  if (!panel) return;
  auto data = std::make_shared<WordSearchViewData>();
  data->word = word;
  data->wordList = WordList;
  panel->viewData = data;
  panel->gameObject().SetActive(true);
  panel->OnEnter();
}

void WordDictionaryViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Dictionary_title);
  if (engine::Text* t = NoWorldText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Dictionary_content);
}

void WordDictionaryViewLogic::OnClickCloseBtn() {
  WordSearchViewLogic* panel = SearchViewLogic.Get();
  if (panel && panel->gameObject().activeSelf()) {
    panel->Hide();
    return;
  }
  CloseViewAin();
  // Swapped out before running, so a callback that adds to closeStarEffect does not disturb this
  // loop and its addition waits for the next close.
  std::vector<engine::Action> callbacks;
  callbacks.swap(closeStarEffect);
  for (auto& cb : callbacks)
    if (cb) cb();
}

// Hiding the panel also cancels a lookup still running, so no reply arrives for a closed pop-up.
void WordDictionaryViewLogic::OnExit() {
  if (WordSearchViewLogic* panel = SearchViewLogic.Get()) panel->Hide();
  BaseViewLogic::OnExit();
  Orv::EventManager::Instance().DispatchEvent(kBan, false);
}

void WordDictionaryViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void WordDictionaryViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
