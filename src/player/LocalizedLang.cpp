/*
 * Owns the LanguageModel and is the way to its texts for labels, images and table rows. A look-up
 * goes from the key to the model's text, then through the placeholder filling, and finally into
 * the label. Until InitLocalizationLang has made the model, look-ups answer the key itself. Table
 * rows are translated in place, so each row's original keys are remembered by its address and used
 * again at the next language change.
 */
#include "player/LocalizedLang.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/LanguageModel.h"
#include "characters/ICharacterItem.h"
#include "core/IItemVO.h"
#include "restaurant/ICookBookVO.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/ITownCosplayItem.h"

namespace {

struct LocalizedState {
  std::unique_ptr<LanguageModel> langModel;
  ResLoader resLoader;
  // Row object -> its localised fields' untranslated texts (field name -> text).
  std::unordered_map<const void*, std::unordered_map<std::string, std::string>> hashTable;
  // The same for the rows of the generic localiser `SetLocalizationHelp`.
  std::unordered_map<const void*, std::unordered_map<std::string, std::string>> hashTable2;
};

LocalizedState& State() { return engine::Singleton<LocalizedState>::Instance(); }

struct Placeholder {
  size_t pos;
  std::string text;
};

// Every "{#d}" of the text, left to right.
std::vector<Placeholder> FindPlaceholders(const std::string& t) {
  std::vector<Placeholder> out;
  // Matches exactly one digit: "{#1}" is found, "{#12}" is not. The bound leaves room for all four
  // characters.
  for (size_t i = 0; i + 4 <= t.size(); ++i)
    if (t[i] == '{' && t[i + 1] == '#' && t[i + 2] >= '0' && t[i + 2] <= '9' && t[i + 3] == '}') {
      out.push_back({i, t.substr(i, 4)});
      // Together with the loop's own ++i this moves past the four characters of the match.
      i += 3;
    }
  return out;
}

// Rebuilds the text with each placeholder at `pos` replaced by `valueOf(index)` when that gives one.
template <class ValueOf>
std::string Rebuild(const std::string& t, const std::vector<Placeholder>& found, ValueOf valueOf) {
  // Needs the placeholders in ascending position, as FindPlaceholders returns them, because the
  // text between them is copied from a cursor that only moves forward. A null value keeps the
  // placeholder as written, and inserted values are not searched for further placeholders.
  std::string out;
  size_t at = 0;
  for (size_t i = 0; i < found.size(); ++i) {
    out.append(t, at, found[i].pos - at);
    const std::string* v = valueOf(i);
    out += v ? *v : found[i].text;
    at = found[i].pos + 4;
  }
  out.append(t, at, std::string::npos);
  return out;
}

// Gives the key's text (or the key without a model, noting the call).
std::string UIText(const std::string& key) {
  if (LanguageModel* m = State().langModel.get()) return m->GetUIValueByKey(key);
  Orv::CallTrace::Record("LocalizedLang.GetUIValueByKey(" + key + ")");
  return key;
}

// Replaces the listed string fields of one row and passes over nested records and lists. It keeps
// references to the caller's field list and key map, so it must not outlive the LocalizeRow call
// that makes it.
class TextFieldLocalizer final : public engine::NullFieldVisitor {
 public:
  TextFieldLocalizer(const std::vector<std::string>& fields, std::unordered_map<std::string, std::string>& keys,
                     bool firstTime, bool story)
      : fields_(fields), keys_(keys), firstTime_(firstTime), story_(story) {}
  void Field(const char* name, std::string& v) override {
    if (std::find(fields_.begin(), fields_.end(), name) == fields_.end()) return;
    // On the first visit the field still holds its key, which is saved before the text overwrites
    // it. Later visits must use the saved key: once "fruit_1" has become "Apple", a look-up of the
    // field's own content would search for "Apple".
    if (firstTime_) keys_[name] = v;
    const std::string& key = keys_[name];
    v = story_ ? LocalizedLang::GetStoryValueByKey(key) : LocalizedLang::GetUIValueByKey(key);
  }
  void Record(const char*, engine::RecordAccess&) override {}
  void List(const char*, engine::ListAccess&) override {}

 private:
  const std::vector<std::string>& fields_;
  std::unordered_map<std::string, std::string>& keys_;
  bool firstTime_;
  bool story_;
};

}  // namespace

void LocalizedLang::InitLocalizationLang() {
  // Replaces an earlier model, so pointers from GetLangModel must not be kept across this call.
  // The event follows the assignment, which lets its listeners look texts up already.
  State().langModel = std::make_unique<LanguageModel>();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::INIT_LOCALLIZED_MODEL);
}

LanguageModel* LocalizedLang::GetLangModel() {
  // Tests for the singleton first, so that merely asking for the model does not create the state.
  return engine::Singleton<LocalizedState>::Exists() ? State().langModel.get() : nullptr;
}

ResLoader& LocalizedLang::GetResLoader() { return State().resLoader; }

std::string LocalizedLang::GetUIValueByKey(const std::string& key) { return UIText(key); }

std::string LocalizedLang::GetUIValueByKey(LangTypeKey key) { return UIText(std::string(LangTypeKeyName(key))); }

std::string LocalizedLang::GetUIValueByKey(const std::string& key, const std::vector<std::string>& values) {
  return ReplacePlaceholders(UIText(key), values);
}

std::string LocalizedLang::GetUIValueByKey(LangTypeKey key, const std::vector<std::string>& values) {
  return GetUIValueByKey(std::string(LangTypeKeyName(key)), values);
}

// Fills every occurrence of whichever placeholder comes first and keeps the others: "{#1}, {#0},
// {#1}" with "x" gives "x, {#0}, x".
std::string LocalizedLang::GetUIValueByKey(LangTypeKey key, const std::string& value) {
  const std::string t = UIText(std::string(LangTypeKeyName(key)));
  const auto found = FindPlaceholders(t);
  if (found.empty()) return t;
  const std::string first = found[0].text;
  return Rebuild(t, found, [&](size_t i) { return found[i].text == first ? &value : nullptr; });
}

// Values are assigned by order of appearance; the digit only tells whether two placeholders are
// the same. "{#1} of {#0}" with "a" and "b" gives "a of b".
std::string LocalizedLang::ReplacePlaceholders(const std::string& t, const std::vector<std::string>& values) {
  if (values.empty()) return t;
  const auto found = FindPlaceholders(t);
  // A placeholder text met again shows the value its first occurrence took.
  std::vector<const std::string*> chosen(found.size(), nullptr);
  std::unordered_map<std::string, const std::string*> taken;
  for (size_t i = 0; i < found.size(); ++i) {
    auto it = taken.find(found[i].text);
    if (it != taken.end()) {
      chosen[i] = it->second;
      continue;
    }
    // The index counts repeated placeholders too: "{#0} {#0} {#1}" with a, b, c gives "a a c".
    // When the values run out, the placeholder stays in the text.
    const std::string* v = i < values.size() ? &values[i] : nullptr;
    if (v) taken.emplace(found[i].text, v);
    chosen[i] = v;
  }
  return Rebuild(t, found, [&](size_t i) { return chosen[i]; });
}

std::string LocalizedLang::GetStoryValueByKey(const std::string& key) {
  if (LanguageModel* m = GetLangModel()) return m->GetStoryValueByKey(key);
  return key;
}

// The key's text is itself the name of the sprite to load, which lets each language name its own
// picture. A sprite that does not load gives an empty one.
engine::Sprite LocalizedLang::GetSpriteByKey(const std::string& key) {
  const engine::Sprite* s = GetResLoader().LoadSync<engine::Sprite>(GetUIValueByKey(key));
  return s ? *s : engine::Sprite();
}

void LocalizedLang::SetUITextLocalization(engine::Text* text, const std::string& key, bool useKey) {
  // Without a model the label keeps its text, unlike the overloads with values, which would then
  // write the key.
  if (!text || key.empty() || !GetLangModel()) return;
  const std::string v = GetUIValueByKey(key);
  if (!v.empty())
    text->set_text(v);
  else if (useKey)
    text->set_text(key);
}

void LocalizedLang::SetUITextLocalization(engine::Text* text, LangTypeKey key, const std::vector<std::string>* values,
                                          bool useKey) {
  const std::string name(LangTypeKeyName(key));
  // A null list counts as no values, so placeholders in the text stay as they are.
  SetUITextLocalization(text, name, values ? *values : std::vector<std::string>{}, useKey);
}

void LocalizedLang::SetUITextLocalization(engine::Text* text, const std::string& key,
                                          const std::vector<std::string>& values) {
  SetUITextLocalization(text, key, values, true);
}

void LocalizedLang::SetUITextLocalization(engine::Text* text, const std::string& key,
                                          const std::vector<std::string>& values, bool useKey) {
  if (!text) return;
  const std::string v = GetUIValueByKey(key, values);
  if (!v.empty())
    text->set_text(v);
  else if (useKey)
    text->set_text(key);
}

void LocalizedLang::SetImageLocalization(engine::Image* image, const std::string& key) {
  if (!image || key.empty()) return;
  // An empty sprite tests false, so a failed load keeps the picture the image already has.
  if (engine::Sprite s = GetSpriteByKey(key)) image->sprite = s;
}

void LocalizedLang::SetImageLocalization(engine::Image* image, LangTypeKey key) {
  SetImageLocalization(image, std::string(LangTypeKeyName(key)));
}

// The address is the row's identity, so a row must stay in place between calls for its saved keys
// to be found. Pass the same fields each time for a given row: first time is decided per row, and
// a field added later would have no saved key.
void LocalizedLang::LocalizeRow(const void* row, engine::RecordAccess& record, const std::vector<std::string>& fields,
                                bool storyTexts, bool helpTable) {
  auto& table = helpTable ? State().hashTable2 : State().hashTable;
  // Must be read before table[row] below, which inserts the entry and would make every row look
  // already visited.
  const bool firstTime = !table.contains(row);
  TextFieldLocalizer localizer(fields, table[row], firstTime, storyTexts);
  record.Visit(localizer);
}

void LocalizedLang::SetCharacterLocalization() {
  // Character names are looked up among the story texts; the other table localisers here use the
  // UI texts.
  LocalizeRows(StoryDataManager::GetInstance().characterMap.list, {"gameName"}, true, false);
}

void LocalizedLang::SetAlbumCollectionLocalization() {
  StaticDataManager& sdm = StaticDataManager::GetInstance();
  LocalizeRows(sdm.AlbumPhotoMap.list, {"EnName"}, false, false);
  LocalizeRows(sdm.AlbumCharacterMap.list, {"EnName", "Signature", "Profession", "File"}, false, false);
}

void LocalizedLang::SetCookBookLocalization() {
  LocalizeRows(StaticDataManager::GetInstance().CookBookMap.list, {"EnName", "Description"}, false, false);
}

void LocalizedLang::SetTaskLocalization() {
  LocalizeRows(StaticDataManager::GetInstance().TaskMap.list, {"Description"}, false, false);
}

void LocalizedLang::SetRecipeItemLocalization() {
  LocalizeRows(StaticDataManager::GetInstance().ItemMap.list, {"name"}, false, false);
}

void LocalizedLang::SetCosplayLocalization() {
  for (auto& [town, table] : StoryDataManager::GetInstance().townCosplayItemDic)
    if (table) LocalizeRows(table->list, {"des"}, false, false);
}

void LocalizedLang::SetNpcStoryDialogTextLocalization(engine::Text* text, const std::string& key) {
  if (text && !key.empty()) text->set_text(GetStoryValueByKey(key));
}

void LocalizedLang::SetNpcStoryAnswerTextLocalization(engine::Text* text, const std::string& key,
                                                      const std::vector<std::string>& values) {
  // The placeholders are filled after the story look-up, so when the look-up answers the key
  // itself, any placeholders in that key are filled as well.
  if (text && !key.empty()) text->set_text(ReplacePlaceholders(GetStoryValueByKey(key), values));
}
