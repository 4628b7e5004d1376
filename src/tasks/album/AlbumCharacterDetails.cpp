/*
 * Fills the character card from one table row, fetching the drawing through the loader and the
 * texts through LocalizedLang. Missing widgets are skipped one by one, so a partly built card
 * still shows the rest.
 */
#include "tasks/album/AlbumCharacterDetails.h"

#include "boot/res/ResLoader.h"
#include "player/LocalizedLang.h"

namespace {
void SetText(engine::Text* label, const std::string& key) {
  if (label) label->text = LocalizedLang::GetUIValueByKey(key);
}
void SetLabel(engine::GameObject& card, const char* path, const char* key) {
  if (engine::GameObject* obj = card.Find(path))
    if (auto* label = obj->GetComponent<engine::Text>()) label->text = LocalizedLang::GetUIValueByKey(key);
}
}  // namespace

void AlbumCharacterDetails::UpdateData(ResLoader* loader, const IAlbumCharacterVO* vo) {
  if (!loader || !vo) return;
  drawing = vo->PicDrawing;
  // An empty name or a null load result leaves the image's sprite and size as they were.
  if (engine::Image* img = characterImg.Get())
    if (engine::Sprite* sprite = drawing.empty() ? nullptr : loader->LoadSync<engine::Sprite>(drawing)) {
      img->sprite = *sprite;
      img->SetNativeSize();
    }
  // The row's fields are used as localization keys, not as finished text.
  SetText(characterNameTxt.Get(), vo->EnName);
  SetText(signatureTxt.Get(), vo->Signature);
  SetText(occupationTxt.Get(), vo->Profession);
  SetText(archivesTxt.Get(), vo->File);
  SetLabel(gameObject(), "occupation_bg/GameObject/Text", "Profession");
  SetLabel(gameObject(), "archives_bg/Text", "Files");
}
