/*
 * Turns letters into picture numbers and back for the current language, and works out the colour
 * style of a level. InitLetterNumberTap has to run before the lookups, which otherwise find no
 * table, log and return their fallback. The style is made in two steps that share one state:
 * InitMainColor reads the bands into levelColorTab, then InitCurStageStyle picks the style for one
 * level, and GetColor hands it out. Both steps leave the style alone when GAME_TYPE is not MAIN.
 */
#include "wordpuzzle/CrossTools.h"

#include <algorithm>
#include <vector>

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {

using Table = engine::OrderedDict<std::string, int>;

struct Tables {
  engine::OrderedDict<int, Table> byLanguage;
};
// Built from constants only, so they outlive engine resets.
Tables& GlyphTables() {
  // Created on the first call, so it does not depend on the order in which other statics are set
  // up.
  static Tables t;
  return t;
}

// levelColorTab maps the first level of a band to its style, highest level first; curStageStyle
// stays unset until a level has been given a style.
struct StyleState {
  engine::OrderedDict<int, std::string> levelColorTab;
  std::optional<std::string> curStageStyle;
};
// Fetched anew at each use, because the instance goes with the engine reset and a kept reference
// would outlive it.
StyleState& Style() { return engine::Singleton<StyleState>::Instance(); }

const char* kLatin = "abcdefghijklmnopqrstuvwxyz";

// Letters as a space-separated list numbered from `first` on.
void AddRun(Table& t, std::string_view letters, int first) {
  // Empty pieces are dropped, so an empty list adds nothing and a doubled space does not use up a
  // number.
  for (const auto& l : engine::Strings::Split(letters, ' ', engine::Strings::SplitOptions::RemoveEmptyEntries))
    t.insert_or_assign(l, first++);
}

// Gives a to z the numbers 1 to 26 and the extra letters 27 onwards. For German "ä ö ü ß" this
// makes ä 27 and ß 30.
Table LatinThen(std::string_view more) {
  Table t;
  for (int i = 0; i < 26; ++i) t.insert_or_assign(std::string(1, kLatin[i]), i + 1);
  AddRun(t, more, 27);
  return t;
}

// The first four extras take 27 to 30. The rest is written out with its numbers because the run
// has gaps: 31, 32 and 67 belong to no letter here, so the list cannot be built with AddRun.
Table Danish() {
  Table t = LatinThen("æ ø å é");
  const std::vector<std::pair<const char*, int>> rest = {
      {"ñ", 33}, {"ö", 34}, {"à", 35}, {"ä", 36}, {"ó", 37}, {"í", 38}, {"ã", 39}, {"á", 40}, {"ì", 41},
      {"ú", 42}, {"ł", 43}, {"ë", 44}, {"õ", 45}, {"š", 46}, {"β", 47}, {"ç", 48}, {"ý", 49}, {"ř", 50},
      {"ï", 51}, {"î", 52}, {"ò", 53}, {"ι", 54}, {"α", 55}, {"ε", 56}, {"û", 57}, {"ž", 58}, {"с", 59},
      {"ć", 60}, {"ĺ", 61}, {"е", 62}, {"ù", 63}, {"ü", 64}, {"è", 65}, {"η", 66}, {"ÿ", 68}, {"œ", 69},
      {"ð", 70}, {"º", 71}, {"ê", 72}, {"â", 73}, {"ô", 74}};
  for (const auto& [l, n] : rest) t.insert_or_assign(l, n);
  return t;
}

Table Japanese() {
  Table t;
  // The space that ends the first literal matters: the two literals are joined into one string,
  // and without it を and あ would become a single entry and shift all later numbers.
  const std::string hira =
      "う く す つ ぬ ふ む ゆ る え け せ て ね へ め れ い き し ち に ひ み り お こ そ と の ほ も よ ろ を "
      "あ か さ た な は ま や ら わ ん が ざ だ ば ぎ じ ぢ び ぐ ず づ ぶ げ ぜ で べ ご ぞ ど ぼ ぱ ぴ ぷ ぺ ぽ";
  const std::string kata =
      "ウ ク ス ツ ヌ フ ム ユ ル エ ケ セ テ ネ ヘ メ レ イ キ シ チ ニ ヒ ミ リ オ コ ソ ト ノ ホ モ ヨ ロ ヲ "
      "ア カ サ タ ナ ハ マ ヤ ラ ワ ン ガ ザ ダ バ ギ ジ ヂ ビ グ ズ ヅ ブ ゲ ゼ デ ベ ゴ ゾ ド ボ パ ピ プ ペ ポ";
  // The numbering starts at 74, so う is 74 and く is 75. The small kana follow both full sets;
  // inserting a letter anywhere but at the end renumbers everything after it.
  AddRun(t, hira + " " + kata + " ぁ ぃ ぅ ぇ ぉ っ ゐ ゑ ゃ ゅ ょ ゎ ァ ィ ゥ ヴ ェ ォ ヵ ッ ヰ ヱ ャ ュ ョ ヮ", 74);
  return t;
}

// For languages whose pictures are numbered in the order of the list itself. French starts a 1, à
// 2, â 3, b 4, so the position of a letter in the list is its picture number and must not be
// tidied up alphabetically.
Table Ordered(std::string_view letters) {
  Table t;
  AddRun(t, letters, 1);
  return t;
}

LANGUAGE_ENUM Current() { return GameConst::GetLanguage(false); }

std::string Code(LANGUAGE_ENUM l) { return GameConst::LanguageName(l); }

}  // namespace

void CrossTools::InitLetterNumberTap() {
  Orv::CallTrace::Record("CrossTools.InitLetterNumberTap");
  auto& tabs = GlyphTables().byLanguage;
  // A repeated call leaves the filled tables as they are, so pointers already handed out by
  // LetterTable stay good.
  if (!tabs.empty()) return;
  using L = LANGUAGE_ENUM;
  auto add = [&](L lang, Table t) { tabs.insert_or_assign(static_cast<int>(lang), std::move(t)); };
  add(L::en, LatinThen(""));
  add(L::fr, Ordered("a à â b c ç d e é è ê ë f g h i î ï j k l m n o ô œ p q r s t u ù û v w x y z ö ü ä"));
  add(L::de, LatinThen("ä ö ü ß"));
  add(L::it, LatinThen("à è é ò ì ù"));
  add(L::es, LatinThen("á é í ó ú ñ ü"));
  add(L::pt, LatinThen("á ã à â ç é è ê ì î í ò ô ó õ ú ù û"));
  add(L::pl, Ordered("a b c d e f g h i j k l m n o p r s t u w y z ą ć ę ł ń ó ś ź ż q v x é"));
  add(L::da, Danish());
  add(L::no, LatinThen("æ ø å é ô ê â è"));
  add(L::sv, LatinThen("ä å ö é à á ê ü"));
  add(L::cs, LatinThen("á č ď é ě í ň ó ř š ť ú ů ý ž è ê â ô"));
  add(L::nl, Ordered("a b c d e f g h i j k l m n o p r s t u v w z x y"));
  add(L::idn, LatinThen(""));
  add(L::ja, Japanese());
  add(L::ru, Ordered("а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я"));
}

// Returns a pointer into the shared static tables, which the caller must not delete; null when the
// language has no table. US English has none of its own and uses the one of en.
const engine::OrderedDict<std::string, int>* CrossTools::LetterTable(LANGUAGE_ENUM lang) {
  if (lang == LANGUAGE_ENUM::us) lang = LANGUAGE_ENUM::en;
  return GlyphTables().byLanguage.get(static_cast<int>(lang));
}

int CrossTools::GetLetterSprite(const std::string& letter) {
  const LANGUAGE_ENUM lang = Current();
  const Table* t = LetterTable(lang);
  if (!t) {
    engine::Debug::Log("GetLetterSprite Error language:" + Code(GameConst::GAME_LANGUAGE));
    return 1;
  }
  if (const int* n = t->get(letter)) return *n;
  engine::Debug::Log("GetLetterSprite language:" + Code(lang) + " Error letter:" + letter);
  return 1;
}

// The reverse of GetLetterSprite: walks the table of the current language until the number
// matches. An unknown number or language is logged and gives an empty string.
std::string CrossTools::GetLetterTextById(int id) {
  const LANGUAGE_ENUM lang = Current();
  const Table* t = LetterTable(lang);
  if (!t) {
    engine::Debug::Log("GetLetterTextById language Error:" + Code(lang));
    return {};
  }
  for (const auto& [letter, n] : *t)
    if (n == id) return letter;
  engine::Debug::Log("GetLetterTextById language:" + Code(lang) + " Error id:" + engine::NumberFormat::ToString(id));
  return {};
}

void CrossTools::InitMainColor() {
  Orv::CallTrace::Record("CrossTools.InitMainColor");
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return;
  // A missing constant is read as empty text, which leaves no bands and so clears the table below.
  const auto value = StaticDataManager::GetInstance().getConfigConstant("Uilevel");
  std::vector<std::pair<int, std::string>> bands;
  for (const auto& band : engine::Strings::Split(value.value_or(""), ';', engine::Strings::SplitOptions::RemoveEmptyEntries)) {
    const auto f = engine::Strings::Split(band, ',');
    int level = 0;
    if (f.size() != 2 || !engine::Strings::TryParse(engine::Strings::Trim(f[1]), level)) {
      engine::Debug::LogWarning("Uilevel band skipped: " + band);
      continue;
    }
    const std::string style(engine::Strings::Trim(f[0]));
    // When two bands name the same first level, the earlier one in the constant wins.
    if (std::none_of(bands.begin(), bands.end(), [&](const auto& b) { return b.first == level; }))
      bands.emplace_back(level, style);
  }
  // Highest first level first, because InitCurStageStyle takes the first band that starts at or
  // below the level. With "green,1;blue,20" the order is 20, 1: level 25 gets blue and level 5
  // gets green. In ascending order both would get green.
  std::stable_sort(bands.begin(), bands.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  auto& tab = Style().levelColorTab;
  tab.clear();
  for (auto& [level, style] : bands) tab.insert_or_assign(level, style);
}

void CrossTools::InitCurStageStyle(const GameCsvData& config) {
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return;
  // A hard level is red whatever its number, so this is tested before the bands.
  if (config.isHardLevel == 1) {
    Style().curStageStyle = "red";
    return;
  }
  for (const auto& [first, style] : Style().levelColorTab)
    if (first <= config.level_id) {
      Style().curStageStyle = style;
      return;
    }
}

std::string CrossTools::GetColor() {
  if (GameConst::GAME_TYPE != GameConstType::MAIN) return "purple";
  if (GameViewLogicData::m_Instance().m_gameCsvType == GameCSVType::Halloween) return "purple";
  // Empty text means that no style has been chosen yet.
  return Style().curStageStyle.value_or("");
}

const engine::OrderedDict<int, std::string>& CrossTools::levelColorTab() { return Style().levelColorTab; }

const std::optional<std::string>& CrossTools::CurStageStyle() { return Style().curStageStyle; }
