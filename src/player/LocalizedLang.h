#pragma once
// The static front through which views, widgets and features get the texts of the current language:
// it makes and holds the current text model (loading step 2), answers UI and story texts by key (a
// missing key answers the key itself), fills numbered placeholders, and sets text components and
// images from keys.
//
// Placeholders are "{#" + one digit + "}". The i-th placeholder found takes the i-th value, and the same
// placeholder text met again shows the value it took first; the digit does not pick the value. The
// substitution is one pass over the text as it was: a value that itself contains a placeholder is not
// substituted again, and a placeholder left without a value stays as it is.
//
// Before the text model exists every look-up answers its key and notes the call in Orv::CallTrace as
// "LocalizedLang.GetUIValueByKey(<key>)". Static; main thread only; the engine reset discards the model.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "player/LangTypeKey.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LanguageModel;
class ResLoader;

class LocalizedLang {
 public:
  // Makes a new current text model from the loaded UI table and raises INIT_LOCALLIZED_MODEL.
  static void InitLocalizationLang();
  static LanguageModel* GetLangModel();
  static ResLoader& GetResLoader();

  static std::string GetUIValueByKey(const std::string& key);
  static std::string GetUIValueByKey(LangTypeKey key);
  static std::string GetUIValueByKey(const std::string& key, const std::vector<std::string>& values);
  static std::string GetUIValueByKey(LangTypeKey key, const std::vector<std::string>& values);
  // Every occurrence of the text's first placeholder becomes the value; other placeholders stay.
  static std::string GetUIValueByKey(LangTypeKey key, const std::string& value);
  static std::string getString(const std::string& key) { return GetUIValueByKey(key); }
  static std::string GetStoryValueByKey(const std::string& key);
  // The sprite named by the key's UI text; none when there is no such sprite.
  static engine::Sprite GetSpriteByKey(const std::string& key);

  // The substitution itself (exposed for the text components and tests).
  static std::string ReplacePlaceholders(const std::string& text, const std::vector<std::string>& values);

  // Sets the component's text to the key's UI text. Nothing without a component, a key or a text
  // model. A text that comes out empty falls back to the key (useKey) or keeps the component's text.
  static void SetUITextLocalization(engine::Text* text, const std::string& key, bool useKey = true);
  static void SetUITextLocalization(engine::Text* text, LangTypeKey key, const std::vector<std::string>* values,
                                    bool useKey = true);
  static void SetUITextLocalization(engine::Text* text, const std::string& key, const std::vector<std::string>& values);
  static void SetUITextLocalization(engine::Text* text, const std::string& key, const std::vector<std::string>& values,
                                    bool useKey);
  // Gives the image the sprite named by the key's UI text, or leaves its sprite when there is none.
  static void SetImageLocalization(engine::Image* image, const std::string& key);
  static void SetImageLocalization(engine::Image* image, LangTypeKey key);

  // Story command data: the text id (dialogId of a dialogue line or bubble, desc of a screen
  // transition) becomes its story text.
  template <class SayDialogData>
  static void SetDialogLocalization(SayDialogData& data) {
    data.dialogId = GetStoryValueByKey(data.dialogId);
  }
  template <class SayBubbleData>
  static void SetBubbleLocalization(SayBubbleData& data) {
    data.dialogId = GetStoryValueByKey(data.dialogId);
  }
  template <class ScreenTransitionData>
  static void SetScreenTranLocalization(ScreenTransitionData& data) {
    data.desc = GetStoryValueByKey(data.desc);
  }

  // Row localisers (nothing in the game calls them): the named text fields of each row become their
  // texts; each row's untranslated texts are kept, so running them again after a language switch
  // starts from the keys.
  static void SetCharacterLocalization();
  static void SetAlbumCollectionLocalization();
  static void SetCookBookLocalization();
  static void SetTaskLocalization();
  static void SetRecipeItemLocalization();
  static void SetCosplayLocalization();
  // Any rows and fields, from the story texts; the untranslated texts are kept apart from those of
  // the named localisers above (`hashTable2`).
  template <class Row>
  static void SetLocalizationHelp(std::vector<Row>& rows, const std::vector<std::string>& fields) {
    LocalizeRows(rows, fields, true, true);
  }

  // The NPC story texts (lines, replies, questions, answers) from the story text table; the key itself
  // when the table has no text for it. Nothing without a component or a key.
  static void SetNpcStoryDialogTextLocalization(engine::Text* text, const std::string& key);
  static void SetNpcStoryAnswerTextLocalization(engine::Text* text, const std::string& key,
                                                const std::vector<std::string>& values = {});

 private:
  // `helpTable`: the row's untranslated texts live in `hashTable2` (the generic localiser), else in `hashTable`.
  template <class Row>
  static void LocalizeRows(std::vector<Row>& rows, const std::vector<std::string>& fields, bool storyTexts,
                           bool helpTable) {
    for (Row& row : rows) {
      engine::detail::RecordAdapter<Row> a(row);
      LocalizeRow(&row, a, fields, storyTexts, helpTable);
    }
  }
  static void LocalizeRow(const void* row, engine::RecordAccess& record, const std::vector<std::string>& fields,
                          bool storyTexts, bool helpTable);
};
