#include "story/views/DialogViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "characters/ICharacterItem.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "platform/AnalyticInit.h"
#include "story/IPotraitItem.h"
#include "story/VxStoryManager.h"
#include "story/events/VxSayDialogEvent2_0.h"
#include "story/views/StoryTools.h"
#include "ui/AudioManager.h"

namespace {

// Frame times add up in float: ten 0.1 s frames fall a hair short of 1 s.
constexpr float kTimeSlack = 1e-4f;

// The first `count` characters of `text`, a rich-text tag counting as one and never cut.
std::string TypedPrefix(const std::string& text, size_t count) {
  size_t at = 0;
  size_t typed = 0;
  while (at < text.size() && typed < count) {
    if (text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text[at]);
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++typed;
  }
  // Tags right after the last typed character belong to it (a closing tag ends the line whole).
  while (at < text.size() && text[at] == '<') {
    const size_t close = text.find('>', at);
    if (close == std::string::npos) break;
    at = close + 1;
  }
  return text.substr(0, std::min(at, text.size()));
}

// Characters of the text without its tags.
size_t VisibleLength(const std::string& text) {
  size_t n = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != std::string::npos) {
        at = close + 1;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text[at]);
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++n;
  }
  return n;
}

engine::json::Value TalkData(const std::string& textKey) {
  const VxStoryManager& m = VxStoryManager::Instance();
  engine::json::Value v = engine::json::Value::object();
  v["g_task_id"] = m.curTaskID;
  v["g_talk_id"] = textKey;
  v["g_plot_id"] = m.curStoryId;
  return v;
}

}  // namespace

void DialogViewLogic::Wait(float seconds, engine::Action then) {
  waitLeft_ = seconds;
  afterWait_ = std::move(then);
}

void DialogViewLogic::StartDialog(const engine::Action& endCall) {
  _diaProgress = DialogProgress::WAIT;
  DialogAction = "1";
  ResetDialogTime();
  portraits.clear();
  speakerId = -1;
  barsShown = true;
  Wait(kBarsIn, endCall);
}

void DialogViewLogic::PlayDialog(int32_t chaId, const IPotraitItem* express, const std::string& textKey, int32_t imagineId,
                                 bool photoResident, bool isPlaySayAnimation, const engine::Action& endAction) {
  (void)imagineId;
  if (_diaProgress == DialogProgress::FINISHED) {
    endAction();
    return;
  }
  textKeyID = textKey;
  StartDialogTimer = engine::Clock::UnixMillis();
  boxShown = true;
  arrowShown = false;
  RemovePhoto();
  PhotoResident = photoResident;
  const ICharacterItem* row = StoryDataManager::Instance().GetCharacterById(chaId);
  chaNameText = row ? StoryTools::ParseDialogText(row->gameName) : "";
  _dialogEndAction = endAction;
  speakerId = chaId;
  speakerExpress = express ? express->expressName : "";
  dialogText.clear();
  Orv::AudioManager::Instance().PlayEffect("cound_plot_duihua");
  AnalyticInit::OnEvent("g_talk_start", engine::json::Dump(TalkData(textKey)));

  const std::string text = StoryTools::ParseDialogText(textKey);
  const bool newSpeaker = chaId != _curChaId;
  if (!isPlaySayAnimation) {
    ShowAtOnce(text);
  } else if (newSpeaker && (DialogAction == "1" || DialogAction == "3")) {
    _diaProgress = DialogProgress::ACTING;
    _writingStr = text;
    actingLeft_ = (_curChaId == -1 ? 0.0f : 0.2f) + 0.5f;  // the old box fades out, the new one in
  } else {
    StartWriting(text);
  }
  if (newSpeaker) _curChaId = chaId;
}

void DialogViewLogic::PlayDialogNew(const VxSayDialogEvent2_0& data, const engine::Action& endAction) {
  StoryDataManager& tables = StoryDataManager::Instance();
  if (data.DialogAction == "1" || data.DialogAction == "3") {
    _PotraitIdList.clear();
    StartDialog({});
    _PotraitIdList = data.PotraitIdList;
    for (size_t i = 0; i < _PotraitIdList.size(); ++i) {
      if (_PotraitIdList[i] <= 0) continue;
      const IPotraitItem* portrait = tables.GetPotraitById(_PotraitIdList[i]);
      const ICharacterItem* character = portrait ? tables.GetCharacter(portrait->chaName) : nullptr;
      if (!character) {
        engine::Debug::LogError("DialogView: portrait " + std::to_string(_PotraitIdList[i]) + " names no character");
        continue;
      }
      CreatePortrait(character->id, i < 2 ? PortraitLocation::LEFT : PortraitLocation::RIGHT, {});
    }
  }
  const IPotraitItem* speaker = tables.GetPotraitById(data.SayPotraitId);
  const ICharacterItem* character = speaker ? tables.GetCharacter(speaker->chaName) : nullptr;
  DialogAction = data.DialogAction;
  PlayDialog(character ? character->id : -1, speaker, data.dialogId, -1, data.isPhotoResident, data.isPlaySayAnimation,
             endAction);
}

void DialogViewLogic::ShowAtOnce(const std::string& text) {
  _writingStr = text;
  dialogText = text;
  arrowShown = true;
  _diaProgress = DialogProgress::WAIT;
}

void DialogViewLogic::StartWriting(const std::string& text) {
  _diaProgress = DialogProgress::WRITING;
  _writingStr = text;
  typed_ = 0;
  dialogText.clear();
}

void DialogViewLogic::Update() {
  const float dt = engine::Time::deltaTime();
  if (waitLeft_ >= 0) {
    waitLeft_ -= dt;
    if (waitLeft_ <= kTimeSlack) {
      waitLeft_ = -1;
      engine::Action then = std::move(afterWait_);
      afterWait_ = {};
      then();
    }
  }
  if (_diaProgress == DialogProgress::ACTING) {
    actingLeft_ -= dt;
    if (actingLeft_ <= kTimeSlack) StartWriting(_writingStr);
  } else if (_diaProgress == DialogProgress::WRITING) {
    typed_ += dt;
    const size_t length = VisibleLength(_writingStr);
    const auto count = static_cast<size_t>(typed_ / kSecondsPerCharacter + kTimeSlack);
    if (count >= length) {
      ShowAtOnce(_writingStr);
    } else {
      dialogText = TypedPrefix(_writingStr, count);
    }
  }
}

void DialogViewLogic::OnClickDialog() {
  if (_diaProgress == DialogProgress::WAIT) {
    SetNewIconView(nullptr, StoryNewIconType::TASK);
    RemovePhoto();
    DialogEndType = 0;
    ResetDialogTime();
    SendTalkEnd();
    engine::Action end = std::move(_dialogEndAction);
    _dialogEndAction = {};
    end();
  } else if (_diaProgress == DialogProgress::WRITING) {
    dialogText = _writingStr;
    _diaProgress = DialogProgress::WAIT;
    _writingStr.clear();
    arrowShown = true;
  } else {
    return;
  }
  if (_diaProgress != DialogProgress::FINISHED) ResetDialogTime();
}

void DialogViewLogic::OnClickSkip() {
  if (_diaProgress != DialogProgress::WRITING && _diaProgress != DialogProgress::WAIT) return;
  SetNewIconView(nullptr, StoryNewIconType::TASK);
  RemovePhoto();
  SkipDialog();
  engine::Action end = std::move(_dialogEndAction);
  _dialogEndAction = {};
  end();
}

void DialogViewLogic::SkipDialog() {
  if (!_writingStr.empty()) dialogText = _writingStr;
  DialogEndType = 1;
  SendTalkEnd();
  FinishDialog({});
}

void DialogViewLogic::FinishDialog(const engine::Action& endCall) {
  if (_diaProgress == DialogProgress::FINISHED) {
    endCall();
    return;
  }
  CloseDialogTime();
  _diaProgress = DialogProgress::FINISHED;
  _curChaId = -1;
  DialogAction = "2";
  PhotoResident = false;
  RemovePhoto();
  arrowShown = false;
  boxShown = false;
  portraits.clear();
  speakerId = -1;
  barsShown = false;
  Wait(kBarsOut, endCall);
}

void DialogViewLogic::CreatePortrait(int32_t chaId, PortraitLocation location, const engine::Action& endAction) {
  (void)endAction;
  if (_diaProgress == DialogProgress::FINISHED) return;
  RemovePotrait(chaId);
  portraits.push_back({chaId, location});
}

void DialogViewLogic::RemovePotrait(int32_t chaId) {
  std::erase_if(portraits, [chaId](const Portrait& p) { return p.chaId == chaId; });
}

void DialogViewLogic::ShowPhoto(const std::string& PhotoName, float alpha, int photoType, float scale,
                                bool photoResident, bool isFlash, const engine::Action& callback) {
  (void)alpha;
  (void)photoType;
  (void)scale;
  (void)isFlash;
  photoName = PhotoName;
  PhotoResident = photoResident;
  _showPhotoEndAction = callback;
}

void DialogViewLogic::RemovePhoto() {
  if (photoName.empty() && !_showPhotoEndAction) return;
  if (!PhotoResident) photoName.clear();
  engine::Action end = std::move(_showPhotoEndAction);
  _showPhotoEndAction = {};
  end();
}

void DialogViewLogic::SetNewIconView(const std::vector<int32_t>* newIconList, StoryNewIconType type) {
  if (!newIconList) {
    icons.clear();
    return;
  }
  for (int32_t id : *newIconList) {
    if (id != 0) icons.push_back({id, type});
  }
}

bool DialogViewLogic::IsNumberic(const std::string& text) {
  int32_t v = 0;
  return engine::Strings::TryParse(text, v);
}

void DialogViewLogic::ResetDialogTime() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "DialogViewLogic.TimeOut", [this](float) { OnClickDialog(); }),
      static_cast<float>(MaxDialogTimeout), 1, -1);
}

void DialogViewLogic::CloseDialogTime() { Orv::TimeManager::Instance().ClearSchedule(this); }

void DialogViewLogic::SendTalkEnd() {
  engine::json::Value v = TalkData(textKeyID);
  v["g_end_type"] = DialogEndType;
  v["g_talk_dur"] = static_cast<double>(engine::Clock::UnixMillis() - StartDialogTimer) / 1000.0;
  AnalyticInit::OnEvent("g_talk_end", engine::json::Dump(v));
}
