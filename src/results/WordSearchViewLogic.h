#pragma once
// The lookup panel inside the dictionary pop-up: shows up to ten definitions of a word from the online
// dictionary (fetched once per word and kept for the run in StageLogicData::m_wordDictionaryResultTab),
// with steps to the previous and next recorded word. Shown and hidden by the pop-up, not opened through
// the view manager. One request at a time: a new lookup or hiding the panel cancels the running one,
// and nothing of a cancelled request is shown or kept. Definition texts are shown as plain text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "results/WordJsonData.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class WordSearchViewData : public Orv::ViewData {
 public:
  std::string word;
  std::vector<std::string> wordList;
};

class WordSearchViewLogic : public Orv::BaseViewLogic {
 public:
  static constexpr int kTimeoutSeconds = 15;

  engine::Handle<engine::GameObject> LoadingLogo, NoWifi, WordContent, NullLine, searchLogo, ItemParent;
  engine::Handle<engine::Button> CloseBtn, LastWordBtn, NextWordBtn;
  engine::Handle<engine::Text> WordSearchContent, Word, TitleText;
  std::vector<std::string> WordList;
  std::string m_curWord;
  engine::tween::TweenHandle imgIcon;  // the loading mark's endless spin

  // The request's address: the dictionary setting, the word in lower case (percent-encoded) and the key.
  static std::string LookupUrl(const std::string& word);
  // The reply's definitions; none when it is not a JSON array.
  static std::optional<std::vector<WordJsonData>> ParseReply(const std::string& body);
  static std::string ClearHtml(const std::string& html);
  static std::string Zxj_ReplaceHtml(const std::string& pattern, const std::string& html);
  static std::string PercentEncode(const std::string& text);

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int tag, const engine::EventData& data) override;
  void SearchWord(const std::string& word);
  void ShowWordSearchResult(const std::vector<WordJsonData>& list);
  void OnClickLastWordBtn();
  void OnClickNextWordBtn();
  void OnClickCloseBtn();
  // Hides the panel and cancels its request.
  void Hide();
  bool RequestRunning() const { return request_ != nullptr; }

  YELVO_FIELDS(WordSearchViewLogic, Orv::BaseViewLogic, LoadingLogo, NoWifi, WordContent, NullLine, searchLogo,
               ItemParent, CloseBtn, LastWordBtn, NextWordBtn, WordSearchContent, Word, TitleText)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Cancel();
  void OnReply(engine::net::WebRequest& request, const std::string& word);
  void Place(engine::GameObject& copy);
  // The page's word (upper case) and its arrows: back unless it is the first word, on unless the last.
  void ShowPageHeader();

  std::shared_ptr<engine::net::WebRequest> request_;
};
