/*
 * Shows either the profile's notice or an error text in one scrollable board, chosen by
 * isErrorPopDebug. OnEnter settles the data, then ShowNoticeTexts or ShowErrorTexts sets the texts
 * first and measures them second, and PlaceScroll lays them out from those heights. The same flag
 * keeps the error board out of the g_notice events on both opening and closing.
 */
#include "home/GameNoticeViewLogic.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "home/HomeViewParts.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "ui/GlimmerixUITools.h"

namespace {
void SetText(const engine::Handle<engine::Text>& h, const std::string& s) {
  if (engine::Text* t = h.Get()) t->set_text(s);
}
}  // namespace

// Title and content fall back separately, so a notice with only a body gets the default title. A
// null user gives both defaults.
std::pair<std::string, std::string> GameNoticeViewLogic::NoticeTexts(const UserDataModel* user) {
  const std::string title = user ? user->gameNoticeTitle : std::string();
  const std::string content = user ? user->gameNoticeContent : std::string();
  return {title.empty() ? LocalizedLang::GetUIValueByKey("Notice_Default_Title") : title,
          content.empty() ? LocalizedLang::GetUIValueByKey("Notice_Default_Content") : content};
}

void GameNoticeViewLogic::OnEnter() {
  if (auto* canvas = gameObject().GetComponentInParent<engine::Canvas>()) canvas->sortingLayerName = "UI";
  data = std::dynamic_pointer_cast<GameNoticeViewData>(viewData);
  // Missing or differently typed data opens as a plain notice with openType 1.
  if (!data) data = std::make_shared<GameNoticeViewData>();
  if (data->isErrorPopDebug) {
    ShowErrorTexts();
  } else {
    ShowNoticeTexts();
    AnalyticInit::OnEvent("g_notice", "{\"g_notice_open\":1,\"g_notice_openType\":" +
                                          engine::NumberFormat::ToString(data->openType) + "}");
  }
  SetText(titleText, data->textCommonTitle.empty() ? LocalizedLang::GetUIValueByKey("Push_Title") : data->textCommonTitle);
  SetText(confirmText, LocalizedLang::GetUIValueByKey("Currency_OK"));
  Orv::CallTrace::Record("GameNoticeViewLogic.OnEnter(" + data->textCommonTitle + "," + data->textContent + ")");
}

void GameNoticeViewLogic::ShowNoticeTexts() {
  const auto [title, body] = NoticeTexts(ObjectManager::GetInstance().userDataModel.get());
  SetText(noticeTitleText, title);
  SetText(contentText, body);
  const float titleHeight = PreferredHeight(noticeTitleText);
  // For a title 30 high and a body 200 high the content is 30 + 200 + 15 = 245 high and the body
  // stands at -45, below the title and its gap.
  PlaceScroll(titleHeight + PreferredHeight(contentText) + kContentGap, -kContentGap - titleHeight);
}

void GameNoticeViewLogic::ShowErrorTexts() {
  // The emptied title takes no part in the height: a body 200 high gives 215.
  SetText(noticeTitleText, "");
  SetText(contentText, data->textContent);
  PlaceScroll(PreferredHeight(contentText) + kContentGap, kErrorBodyY);
}

// A missing text counts as height 0, so the layout still goes through.
float GameNoticeViewLogic::PreferredHeight(const engine::Handle<engine::Text>& text) {
  const engine::Text* t = text.Get();
  return t ? t->preferredHeight() : 0.0f;
}

void GameNoticeViewLogic::PlaceScroll(float contentHeight, float bodyY) {
  if (engine::RectTransform* content = scrollContent.Get()) {
    // Width and x stay as they were laid out; only the height and y are set.
    content->set_sizeDelta({content->sizeDelta().x, contentHeight});
    content->set_anchoredPosition({content->anchoredPosition().x, 0});
  }
  if (engine::RectTransform* title = noticeTitleText.Get() ? noticeTitleText->rectTransform() : nullptr)
    title->set_anchoredPosition({title->anchoredPosition().x, 0});
  if (engine::RectTransform* body = contentText.Get() ? contentText->rectTransform() : nullptr)
    body->set_anchoredPosition({body->anchoredPosition().x, bodyY});
}

void GameNoticeViewLogic::OnExit() {
  // data is still null if OnEnter has not run, and no close is reported then.
  if (data && !data->isErrorPopDebug) AnalyticInit::OnEvent("g_notice", "{\"g_notice_close\":1}");
  Orv::BaseViewLogic::OnExit();
}

void GameNoticeViewLogic::OnClickClose() { CloseViewAin(); }

void GameNoticeViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void GameNoticeViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void GameNoticeViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }
