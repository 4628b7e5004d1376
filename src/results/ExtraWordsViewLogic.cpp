#include "results/ExtraWordsViewLogic.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/text/Utf8.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
constexpr int kBan = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

std::string ExtraWordsViewLogic::WordsText(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += engine::Utf8::ToUpper(w) + "     ";
  return out;
}

void ExtraWordsViewLogic::OnEnter() {
  Data = GetViewData<ExtraWordsViewData>();
  if (!Data) Data = std::make_shared<ExtraWordsViewData>();
  if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &ExtraWordsViewLogic::OnClickClose));
  InitView();
  Orv::EventManager::Instance().DispatchEvent(kBan, true);
}

void ExtraWordsViewLogic::InitView() {
  Show(BoxBubble, false);
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  const Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine);
  if (main) {
    if (engine::Text* t = progressText.Get())
      t->text = std::to_string(main->extraWordCount) + "/" + std::to_string(main->extraWordTargetNum);
    if (engine::Slider* s = progressBar.Get())
      s->set_value(main->extraWordTargetNum == 0 ? 0.0f
                                                 : static_cast<float>(main->extraWordCount) /
                                                       static_cast<float>(main->extraWordTargetNum));
  }
  std::vector<std::string> words;
  if (main) words = main->getExtraWordList();
  const GameCSVType line = GameViewLogicData::m_Instance().m_gameCsvType;
  if (line != GameCSVType::MainLine && line != GameCSVType::None)
    if (const Orv::GameDataVO* other = progress.GetGameDataVO(line)) words = other->getExtraWordList();
  if (engine::Text* t = extraWordContent.Get()) t->text = WordsText(words);
  if (engine::Text* t = noExtraWordText.Get()) t->gameObject().SetActive(words.empty());
  if (main) {
    const auto reward = StaticDataManager::GetInstance().GetExtraWordReward(main->extraWordRewardNum);
    if (!reward.empty())
      if (engine::Text* t = BoxRewardValue.Get()) t->text = "x" + std::to_string(reward.front().num);
  }
}

void ExtraWordsViewLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = titleText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Title_ExtraWords);
  if (engine::Text* t = noExtraWordText.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Extra_NoText);
}

void ExtraWordsViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  Orv::EventManager::Instance().DispatchEvent(kBan, false);
}

void ExtraWordsViewLogic::OnClickClose() { CloseViewAin(); }
void ExtraWordsViewLogic::OnGiftDown() { Show(BoxBubble, true); }
void ExtraWordsViewLogic::OnGiftUp() { Show(BoxBubble, false); }
void ExtraWordsViewLogic::OnHideBubble() { Show(BoxBubble, false); }
void ExtraWordsViewLogic::OnMouseDown() { Show(BoxBubble, false); }

void ExtraWordsViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void ExtraWordsViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}
