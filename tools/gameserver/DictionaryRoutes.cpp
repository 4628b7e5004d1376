// The word look-up stand-in: definitions from the WordNet data files of Debian's wordnet-base
// (/usr/share/wordnet, or $YELVO_WORDNET_DIR), answered in the online dictionary's reply format: a
// JSON array of {"partOfSpeech","attributionText","sourceDictionary","text"}. A word WordNet files
// under its base form (cats, ran, happier: the level packs take them) is answered with the base form's
// senses, found as WordNet's own morphology does: its exception lists, then its ending rules. An
// unknown word gives an empty array. The query's api_key must equal the "dictionary_key" setting (never logged).
// A word game for everyone shows no name-calling: senses WordNet files as slurs, disparagement or
// obscenity, senses whose gloss calls itself an offensive or derogatory term, and the words for a woman
// as an unpleasant person are left out (LeftOut); and no example sentence of killing or a violent death
// (WithoutViolentExamples: the sense itself stays).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GameServer.h"

namespace gameserver {
namespace {

struct PartFiles {
  const char* suffix;
  const char* name;
};
constexpr PartFiles kParts[] = {{"noun", "noun"}, {"verb", "verb"}, {"adj", "adjective"}, {"adv", "adverb"}};

// WordNet's detachment rules, per part of speech in kParts' order: an ending and what takes its place.
struct Ending {
  std::string_view suffix;
  std::string_view replacement;
};
const std::vector<Ending> kEndings[] = {
    {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
};

std::string WordNetDir() {
  const char* env = std::getenv("YELVO_WORDNET_DIR");
  return env && *env ? env : "/usr/share/wordnet";
}

// WordNet 3.0 synsets (noun offsets): the usage domains of slurs, disparagement and obscenity, whose
// members carry a ";u" pointer to them, and "unpleasant woman", whose hyponyms (bag, cow, dog, dragon,
// shrew, vixen, ...) are insults whatever their gloss says.
constexpr long kLeftOutDomains[] = {6717170 /* disparagement */, 6718862 /* ethnic slur */, 7124340 /* obscenity */};
constexpr long kLeftOutHypernyms[] = {10739636 /* unpleasant woman */};

bool Listed(const long* begin, const long* end, long offset) { return std::find(begin, end, offset) != end; }

// True when a data-file line (one synset) is a sense the look-up leaves out.
bool LeftOut(const std::string& line, const std::string& gloss) {
  static const std::regex marked(
      R"(^(\((ethnic slur|offensive slang|often derogatory|slang)\) *)?(an? )?(extremely )?)"
      R"((offensive|derogatory|disparaging|obscene|vulgar|insulting)( and \w+)? )"
      R"((term|terms|name|names|word|words|slang|reference)\b|\(ethnic slur\))",
      std::regex::icase);
  if (std::regex_search(gloss, marked)) return true;
  std::istringstream f(line.substr(0, line.find(" | ")));
  std::string skip, hexWords;
  f >> skip >> skip >> skip >> hexWords;  // offset, lexicographer file, part of speech, word count (hex)
  const long words = std::strtol(hexWords.c_str(), nullptr, 16);
  for (long i = 0; i < words; ++i) f >> skip >> skip;  // word, lex id
  int pointers = 0;
  f >> pointers;
  for (int i = 0; i < pointers; ++i) {
    std::string symbol, pos, sourceTarget;
    long target = 0;
    if (!(f >> symbol >> target >> pos >> sourceTarget)) break;
    if (pos != "n") continue;
    if (symbol == ";u" && Listed(std::begin(kLeftOutDomains), std::end(kLeftOutDomains), target)) return true;
    if (symbol == "@" && Listed(std::begin(kLeftOutHypernyms), std::end(kLeftOutHypernyms), target)) return true;
  }
  return false;
}

// A gloss is the definition followed by its quoted examples, each after "; ". Examples that tell of
// killing or a violent death ("one strong stab to the heart killed him") are dropped; the definition and
// the other examples stay as they are.
std::string WithoutViolentExamples(const std::string& gloss) {
  static const std::regex violent(
      R"(\b(kill|kills|killed|killer|killing|murder\w*|slay\w*|slain|knifed|stabbed|stabbing|strangl\w*|)"
      R"(victim\w*|corpse\w*|suicide|to death|dead|died|blood\w*|gun\w*|rape\w*|tortur\w*)\b)",
      std::regex::icase);
  std::string out;
  size_t start = 0;
  while (start <= gloss.size()) {
    size_t end = gloss.find("; ", start);
    if (end == std::string::npos) end = gloss.size();
    const std::string part = gloss.substr(start, end - start);
    const bool example = !part.empty() && part.front() == '"';
    if (!(example && std::regex_search(part, violent))) out += (out.empty() ? "" : "; ") + part;
    start = end + 2;
  }
  return out;
}

// lemma -> synset offsets, one map per part of speech; read once, on the first look-up.
class WordNet {
 public:
  std::vector<std::pair<std::string, std::string>> Definitions(const std::string& lemma, size_t limit) {
    std::lock_guard lock(mutex_);
    Load();
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t p = 0; p < std::size(kParts) && out.size() < limit; ++p) {
      std::ifstream data(WordNetDir() + "/data." + kParts[p].suffix, std::ios::binary);
      std::set<long> seen;  // a synset that holds both the word and its base form comes once
      for (const std::string& base : BaseForms(p, lemma)) {
        for (long offset : index_[p].at(base)) {
          if (out.size() >= limit) break;
          if (!seen.insert(offset).second) continue;
          data.clear();
          data.seekg(offset);
          std::string line;
          if (!std::getline(data, line)) continue;
          const size_t bar = line.find(" | ");
          if (bar == std::string::npos) continue;
          std::string gloss = line.substr(bar + 3);
          while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) gloss.pop_back();
          if (LeftOut(line, gloss)) continue;
          out.emplace_back(kParts[p].name, WithoutViolentExamples(gloss));
        }
      }
    }
    return out;
  }

 private:
  // The lemmas of one part of speech that a word is a form of, as WordNet's morphology finds them, each
  // only when indexed: the word itself, then either its listed exceptions (ran -> run, found -> find) or,
  // for a word the lists do not hold, the result of each ending rule (cats -> cat, arts -> art as well).
  std::vector<std::string> BaseForms(size_t p, const std::string& word) const {
    std::vector<std::string> out;
    auto add = [&](const std::string& w) {
      if (index_[p].count(w) && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    };
    add(word);
    if (auto it = exceptions_[p].find(word); it != exceptions_[p].end()) {
      for (const std::string& base : it->second) add(base);
      return out;
    }
    for (const Ending& e : kEndings[p])
      if (word.size() > e.suffix.size() && word.ends_with(e.suffix))
        add(word.substr(0, word.size() - e.suffix.size()) + std::string(e.replacement));
    return out;
  }

  void Load() {
    if (loaded_) return;
    loaded_ = true;
    for (size_t p = 0; p < std::size(kParts); ++p) {
      std::ifstream in(WordNetDir() + "/index." + kParts[p].suffix);
      std::string line;
      while (std::getline(in, line)) {
        if (line.empty() || line[0] == ' ') continue;  // the licence header
        std::istringstream f(line);
        std::string lemma, pos;
        int synsets = 0, pointers = 0;
        f >> lemma >> pos >> synsets >> pointers;
        std::string skip;
        for (int i = 0; i < pointers; ++i) f >> skip;
        f >> skip >> skip;  // sense count, tagged sense count
        std::vector<long> offsets;
        for (int i = 0; i < synsets; ++i) {
          long o = 0;
          if (f >> o) offsets.push_back(o);
        }
        index_[p].emplace(lemma, std::move(offsets));
      }
      std::ifstream exc(WordNetDir() + "/" + kParts[p].suffix + ".exc");
      while (std::getline(exc, line)) {  // "inflected base..."
        std::istringstream f(line);
        std::string inflected, base;
        if (!(f >> inflected)) continue;
        while (f >> base) exceptions_[p][inflected].push_back(base);
      }
    }
  }

  std::mutex mutex_;
  bool loaded_ = false;
  std::map<std::string, std::vector<long>> index_[std::size(kParts)];
  std::map<std::string, std::vector<std::string>> exceptions_[std::size(kParts)];
};

WordNet& Data() {
  static WordNet wordnet;
  return wordnet;
}

}  // namespace

void RegisterDictionaryRoutes(GameServer& server) {
  // The game's dictionary address is the server's "/dict"; the service's own path follows it.
  server.Http().Get(R"((?:/dict)?/v4/word\.json/([^/]+)/definitions)", [&server](const httplib::Request& req,
                                                                               httplib::Response& res) {
    const std::string key = server.Options().Setting("dictionary_key");
    if (key.empty() || req.get_param_value("api_key") != key) {
      res.status = 401;
      res.set_content("{\"message\":\"unauthorized\"}", "application/json");
      return;
    }
    std::string word = req.matches[1];  // already percent-decoded by the listener
    for (char& c : word) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t limit = 10;
    if (req.has_param("limit")) {
      const long n = std::strtol(req.get_param_value("limit").c_str(), nullptr, 10);
      if (n > 0 && n <= 100) limit = static_cast<size_t>(n);
    }
    nlohmann::ordered_json reply = nlohmann::ordered_json::array();
    for (const auto& [pos, text] : Data().Definitions(word, limit))
      reply.push_back({{"partOfSpeech", pos},
                       {"attributionText", "from WordNet 3.0, Princeton University"},
                       {"sourceDictionary", "wordnet"},
                       {"text", text}});
    res.set_content(reply.dump(), "application/json");
  });
}

}  // namespace gameserver
