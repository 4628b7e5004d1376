/*
 * Lists the pack's languages as cells, keeps one of them marked and switches the language on
 * confirmation. OnEnter builds the cells and marks the current language; each tap comes back
 * through TapLanguageItem, which stores the choice in ChooseLanguage and refreshes the cells. Only
 * OnClickSelectLanguage applies that choice; closing any other way discards it. The entries pushed
 * to the top and main views in OnEnter are taken off again in OnExit.
 */
#include "ui/ChooseLanguageViewLogic.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/LogHelper.h"
#include "core/GameConst.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "player/LanguageModel.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"

namespace Orv {
namespace {
}  // namespace

// Both an order and a filter: InitTable drops a pack language that is not listed here.
const std::vector<std::string> ChooseLanguageViewLogic::kMultiLanguageOrder = {
    "en", "us", "ja", "es", "fr", "de", "ru", "pt", "it", "no", "cs", "da", "nl", "pl", "sv", "idn"};

void ChooseLanguageViewLogic::OnEnter() {
  Data = GetViewData<ChooseLanguageViewData>();
  if (!Data) Data = std::make_shared<ChooseLanguageViewData>();
  InitTable();
  // Both entries are keyed by this view's object, the same key OnExit uses to pop them.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void ChooseLanguageViewLogic::InitTable() {
  std::vector<std::string> languages = LanguageModel::PackageLanguageList();
  // For this configuration the display order replaces the pack's: "de", "en", "fr" becomes "en",
  // "fr", "de". Other configurations keep the order of their own list.
  if (LanguageModel::PackageLanguageConfig() == "en") {
    std::vector<std::string> ordered;
    for (const std::string& code : kMultiLanguageOrder)
      if (std::find(languages.begin(), languages.end(), code) != languages.end()) ordered.push_back(code);
    languages = std::move(ordered);
  }
  if (languages.empty()) {
    // Through the framework log, as the other checks of the view framework: the pack's languages are
    // chosen at start-up, so only a broken "PackageConfig" or a chooser opened before start-up gets here.
    LogHelper::LogError("UI支持语言列表为空！");
    return;
  }
  engine::GameObject* tpl = languageItemGO.Get();
  engine::Transform* table = Table.Get();
  if (!tpl || !table) {
    engine::Debug::LogError("ChooseLanguageViewLogic: the layout has no cell template or table");
    return;
  }
  for (const std::string& code : languages) {
    engine::GameObject* cell = CloneGamemObject(*tpl, table, engine::Vector3::zero());
    if (!cell) continue;
    cell->SetActive(true);
    auto* item = cell->GetComponent<ChooseLanguageItemLogic>();
    // A cell without the component is destroyed and skipped, so itemLogicList holds only cells
    // that can be marked.
    if (!item) {
      engine::Debug::LogError("ChooseLanguageViewLogic: the cell template carries no ChooseLanguageItemLogic");
      engine::Destroy(cell);
      continue;
    }
    auto data = std::make_shared<ChooseLanguageItemData>();
    data->language = code;
    data->resLoader = resLoader.get();
    data->parentViewLogic = this;
    item->Init(data);
    itemLogicList.emplace_back(item);
  }
  // "us" stays "us": the current language with its country.
  TapLanguageItem(GameConst::LanguageName(GameConst::GetLanguage(true)));
}

// Marks by comparing codes in each cell. If no cell has this code, none is ticked, but
// ChooseLanguage still holds it and would be applied on confirmation.
void ChooseLanguageViewLogic::TapLanguageItem(const std::string& language) {
  ChooseLanguage = language;
  for (const auto& h : itemLogicList)
    if (ChooseLanguageItemLogic* item = h.Get()) item->TapLanguageUpdate(language);
}

void ChooseLanguageViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "ChooseLanguage_Title");
  LocalizedLang::SetUITextLocalization(lbContent.Get(), "ChooseLanguage_Tips");
  LocalizedLang::SetUITextLocalization(lbSelect.Get(), "ChooseLanguage_btnSelect");
}

void ChooseLanguageViewLogic::OnClickSelectLanguage() {
  // The view stays up during its exit animation, so a second tap could otherwise change the
  // language and start the close again.
  if (selectingLanguage) return;
  selectingLanguage = true;
  LanguageModel::ChangeLanguage(ChooseLanguage);
  CloseViewAin();
}

void ChooseLanguageViewLogic::OnClickClose() { CloseViewAin(); }

void ChooseLanguageViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
}

void ChooseLanguageViewLogic::CloseCountCallBack() {
  // CloseView calls this right after OnExit, so both entries are already popped when the event
  // goes out.
  EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
}

void ChooseLanguageViewLogic::EnterAnimation(engine::Action onComplete) {
  GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void ChooseLanguageViewLogic::ExitAnimation(engine::Action onComplete) {
  GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

}  // namespace Orv
