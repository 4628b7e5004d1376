/*
 * Looks up the current word and shows its definitions, taking them from the running level's cache
 * when present and from the online service otherwise. OnEnter and the two arrows set m_curWord and
 * call SearchWord, which draws the header, drops any running request and either shows the cached
 * list or sends a new request. OnReply parses, cleans and caches the answer, and
 * ShowWordSearchResult builds the rows a moment later. The shared state is m_curWord, WordList and
 * request_; a reply counts only while request_ still points to the request that produced it.
 */
#include "results/WordSearchViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <cmath>
#include <map>
#include <regex>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/app/Settings.h"
#include "engine/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
void ShowBtn(const engine::Handle<engine::Button>& h, bool on) {
  if (engine::Button* b = h.Get()) b->gameObject().SetActive(on);
}
void ReportClick(const std::string& value) {
  AnalyticInit::OnEvent("g_dictionary", engine::json::Dump(engine::json::Value{{"g_dictionary_click", value}}));
}
// Null when no level is running; callers then work without a cache. Keys are upper-case words.
engine::OrderedDict<std::string, std::vector<WordJsonData>>* Cache() {
  auto& level = GameViewLogicData::m_Instance().m_stageData;
  return level ? &level->GetWordSearchResult() : nullptr;
}
constexpr const char* kQuery =
    "/definitions?limit=10&includeRelated=false&sourceDictionaries=wiktionary&useCanonical=false&includeTags=false&"
    "api_key=";
// Applied in this order, each on the output of the one before.
const char* const kHtmlPatterns[] = {
    "&#[^>]*;", "</?marquee[^>]*>", "</?object[^>]*>", "</?param[^>]*>", "</?embed[^>]*>", "</?table[^>]*>", nullptr,
    "</?tr[^>]*>", "</?th[^>]*>", "</?p[^>]*>", "</?a[^>]*>", "</?img[^>]*>", "</?tbody[^>]*>", "</?li[^>]*>",
    "</?span[^>]*>", "</?div[^>]*>", "</?xref[^>]*>", "</?th[^>]*>", "</?td[^>]*>", "</?script[^>]*>",
    "(javascript|jscript|vbscript|vbs):", "on(mouse|exit|error|click|key)", "<\\?xml[^>]*>", "<\\/?[a-z]+:[^>]*>",
    "</?font[^>]*>", "</?b[^>]*>", "</?u[^>]*>", "</?i[^>]*>", "</?strong[^>]*>"};
}  // namespace

std::string WordSearchViewLogic::PercentEncode(const std::string& text) { return engine::Strings::PercentEncode(text); }

// Trailing slashes of the setting are dropped so the path joins with a single one; "CAT" gives a
// path ending in /v4/word.json/cat before the query.
std::string WordSearchViewLogic::LookupUrl(const std::string& word) {
  std::string base = engine::Settings::GetString("dictionary_url");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/v4/word.json/" + PercentEncode(engine::Utf8::ToLower(word)) + kQuery +
         PercentEncode(engine::Settings::GetString("dictionary_key"));
}

std::string WordSearchViewLogic::Zxj_ReplaceHtml(const std::string& pattern, const std::string& html) {
  if (html.empty()) return {};
  // Compiled expressions are kept for the whole run, because building a std::regex is costly and
  // ClearHtml applies the full table to each definition. A malformed pattern throws
  // std::regex_error before anything is stored.
  static std::map<std::string, std::regex> compiled;
  auto it = compiled.find(pattern);
  if (it == compiled.end())
    it = compiled.emplace(pattern, std::regex(pattern, std::regex::ECMAScript | std::regex::icase)).first;
  return std::regex_replace(html, it->second, "");
}

std::string WordSearchViewLogic::ClearHtml(const std::string& html) {
  std::string s = html;
  for (const char* pattern : kHtmlPatterns) {
    if (pattern) {
      s = Zxj_ReplaceHtml(pattern, s);
      continue;
    }
    // The no-break space, as text rather than a pattern (it is one character of two bytes).
    for (size_t at; (at = s.find("\xC2\xA0")) != std::string::npos;) s.erase(at, 2);
  }
  return s;
}

// An empty array is a valid reply and gives an empty list, which is different from no value. The
// caller caches the former and not the latter.
std::optional<std::vector<WordJsonData>> WordSearchViewLogic::ParseReply(const std::string& body) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(body, v) || !v.is_array()) return std::nullopt;
  std::vector<WordJsonData> out;
  // A missing or non-string field becomes an empty string; reading it as a string directly would
  // throw for another JSON type.
  auto field = [](const engine::json::Value& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  for (const auto& e : v) {
    if (!e.is_object()) {
      // A blank record holds the place, so the numbers shown still follow the positions in the
      // reply.
      out.emplace_back();
      continue;
    }
    WordJsonData d;
    d.partOfSpeech = field(e, "partOfSpeech");
    d.attributionText = field(e, "attributionText");
    d.sourceDictionary = field(e, "sourceDictionary");
    d.text = ClearHtml(field(e, "text"));
    out.push_back(std::move(d));
  }
  return out;
}

void WordSearchViewLogic::Awake() {
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &WordSearchViewLogic::OnClickCloseBtn));
  if (engine::Button* b = LastWordBtn.Get())
    b->onClick.AddListener(engine::Bind(this, &WordSearchViewLogic::OnClickLastWordBtn));
  if (engine::Button* b = NextWordBtn.Get())
    b->onClick.AddListener(engine::Bind(this, &WordSearchViewLogic::OnClickNextWordBtn));
  Show(WordContent, false);
  Show(NoWifi, false);
  Show(LoadingLogo, false);
}

void WordSearchViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Dictionary_title);
}

void WordSearchViewLogic::OnEnter() {
  // Without view data the word and list of the previous visit stay in use.
  if (auto data = GetViewData<WordSearchViewData>()) {
    WordList = data->wordList;
    m_curWord = data->word;
  }
  SetLocalization(0, {});
  SearchWord(m_curWord);
  // OnEnter runs again for each tapped chip, so the old spin is ended first; otherwise several
  // endless tweens would turn the same mark.
  imgIcon.Kill();
  if (engine::GameObject* logo = LoadingLogo.Get())
    imgIcon = engine::tween::DOLocalRotate(logo->transform(), {0, 0, 360}, 1.0f, engine::tween::RotateMode::FastBeyond360)
                  .SetEase(engine::tween::Ease::Linear)
                  .SetLoops(-1);
}

void WordSearchViewLogic::ShowPageHeader() {
  if (engine::Text* t = Word.Get()) t->text = engine::Utf8::ToUpper(m_curWord);
  // With CAT, DOG, SUN the first page has just the next arrow, the last just the back arrow, and a
  // list of one word has neither. For a word not in the list the next arrow stays visible, and its
  // click handler then does nothing.
  const auto at = std::find(WordList.begin(), WordList.end(), m_curWord);
  ShowBtn(LastWordBtn, !(at == WordList.begin()));
  ShowBtn(NextWordBtn, !(at != WordList.end() && at + 1 == WordList.end()));
}

// Set m_curWord to the same word before calling: the header and the request use m_curWord, while
// the cache key comes from the argument.
void WordSearchViewLogic::SearchWord(const std::string& word) {
  // Every page names its word and sets its arrows at once, whether its definitions come, are on their way
  // or cannot come (no network): a page never shows the word of the one before.
  ShowPageHeader();
  auto* cache = Cache();
  const std::string key = engine::Utf8::ToUpper(word);
  // The cache is asked before the network state, so a word already fetched opens offline too.
  // Cancel stops an earlier word's reply from replacing this page.
  if (cache)
    if (const auto* found = cache->get(key)) {
      Cancel();
      ReportClick("success");
      ShowWordSearchResult(*found);
      return;
    }
  if (engine::net::Net::InternetReachability() == engine::net::NetworkReachability::NotReachable) {
    Cancel();
    Show(NoWifi, true);
    Show(WordContent, false);
    return;
  }
  // Must come before the loading mark is shown, since Cancel hides it.
  Cancel();
  Show(LoadingLogo, true);
  request_ = engine::net::WebRequest::Get(LookupUrl(m_curWord));
  request_->SetRequestHeader("Content-Type", "application/json; charset=utf-8");
  request_->SetTimeout(kTimeoutSeconds);
  const engine::Handle<WordSearchViewLogic> self(this);
  // The callback keeps its own reference to compare with request_ and to keep the request alive
  // after request_ is reset. The word is copied as well, so the reply is filed under the word that
  // was asked for.
  const std::shared_ptr<engine::net::WebRequest> mine = request_;
  request_->Send([self, mine, word = m_curWord](engine::net::WebRequest& r) {
    WordSearchViewLogic* panel = self.Get();
    if (!panel || panel->request_ != mine) return;  // cancelled, or the panel is gone
    panel->request_.reset();
    panel->OnReply(r, word);
  });
}

void WordSearchViewLogic::OnReply(engine::net::WebRequest& r, const std::string& word) {
  Show(LoadingLogo, false);
  // Network, HTTP and timeout failures all show the no-network page. Nothing is cached, so opening
  // the word again sends a new request.
  if (r.IsNetworkError() || r.IsHttpError() || r.IsTimeout()) {
    ReportClick(r.Error());
    engine::Debug::Log("SearchWordRequest answer:" + r.Error());
    Show(NoWifi, true);
    Show(WordContent, false);
    return;
  }
  // The request succeeded: reported before its body is read.
  ReportClick("success");
  auto list = ParseReply(r.Text());
  if (!list) {
    engine::Debug::LogWarning("SearchWordRequest: the reply for a word is not a JSON array");
    return;
  }
  // Fetched anew, because the level may have ended or changed while the request was under way.
  auto* cache = Cache();
  const std::string key = engine::Utf8::ToUpper(word);
  if (!cache) {
    ShowWordSearchResult(*list);
    return;
  }
  // An entry already present is kept. After the move the local list no longer holds the
  // definitions, so the page is drawn from the cache.
  if (!cache->get(key)) cache->insert_or_assign(key, std::move(*list));
  ShowWordSearchResult(*cache->get(key));
}

void WordSearchViewLogic::Place(engine::GameObject& copy) {
  copy.SetActive(true);
  copy.transform().set_localPosition({0, 0, 0});
  copy.transform().set_localScale(engine::Vector3::one());
  copy.transform().set_localRotation(engine::Quaternion::identity());
}

// Rows of the previous page are switched off at once, and the new ones are created in the
// scheduled step. An empty list leaves just the closing logo.
void WordSearchViewLogic::ShowWordSearchResult(const std::vector<WordJsonData>& list) {
  Show(WordContent, true);
  Show(NoWifi, false);
  engine::GameObject* parent = ItemParent.Get();
  if (parent)
    for (size_t i = 0; i < parent->transform().childCount(); ++i) parent->transform().GetChild(i)->gameObject().SetActive(false);
  // A copy is needed because the step runs after this call returns, when the caller's list may be
  // gone: OnReply passes a local one if there is no cache.
  auto shown = std::make_shared<std::vector<WordJsonData>>(list);
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, "WordSearch.Show",
                                 [this, shown](float) {
                                   ShowPageHeader();
                                   // Looked up again, since the parent may have been destroyed
                                   // during the delay.
                                   engine::GameObject* parent = ItemParent.Get();
                                   if (!parent) return;
                                   for (size_t i = 0; i < shown->size(); ++i) {
                                     const WordJsonData& d = (*shown)[i];
                                     if (engine::Text* tpl = WordSearchContent.Get()) {
                                       engine::GameObject& c = engine::Instantiate(tpl->gameObject(), &parent->transform());
                                       Place(c);
                                       if (auto* t = c.GetComponent<engine::Text>()) {
                                         t->supportRichText = false;  // the service's text is never markup
                                         // Numbered from 1: a noun with the text "A small animal."
                                         // reads "1.(noun)A small animal."
                                         t->text = std::to_string(i + 1) + ".(" + d.partOfSpeech + ")" + d.text;
                                       }
                                     }
                                     if (engine::GameObject* line = NullLine.Get())
                                       Place(engine::Instantiate(*line, &parent->transform()));
                                   }
                                   if (engine::GameObject* logo = searchLogo.Get())
                                     Place(engine::Instantiate(*logo, &parent->transform()));
                                 }),
      0.05f, 1, -1);
}

void WordSearchViewLogic::OnClickLastWordBtn() {
  const auto at = std::find(WordList.begin(), WordList.end(), m_curWord);
  // The end check comes first for a word missing from the list; the begin check keeps at - 1
  // inside it. From DOG in CAT, DOG this steps to CAT.
  if (at == WordList.end() || at == WordList.begin()) {
    engine::Debug::Log("OnClickLastWordBtn null");
    return;
  }
  m_curWord = *(at - 1);
  SearchWord(m_curWord);
}

void WordSearchViewLogic::OnClickNextWordBtn() {
  const auto at = std::find(WordList.begin(), WordList.end(), m_curWord);
  if (at == WordList.end() || at + 1 == WordList.end()) {
    engine::Debug::Log("OnClickLastWordBtn null");
    return;
  }
  m_curWord = *(at + 1);
  SearchWord(m_curWord);
}

// Clearing request_ is what makes a late callback ignore itself. Calling this with no request
// running just hides the loading mark.
void WordSearchViewLogic::Cancel() {
  if (request_) request_->Dispose();
  request_.reset();
  Show(LoadingLogo, false);
}

// Stops the request but not the spin, which lasts until the next OnEnter or OnDestroy.
void WordSearchViewLogic::Hide() {
  Cancel();
  gameObject().SetActive(false);
}

void WordSearchViewLogic::OnClickCloseBtn() { Hide(); }

// The tween and the scheduled step both work on this panel's objects, so they are ended before the
// base class finishes the teardown.
void WordSearchViewLogic::OnDestroy() {
  imgIcon.Kill();
  Cancel();
  Orv::TimeManager::Instance().ClearSchedule(this);
  BaseViewLogic::OnDestroy();
}
