#pragma once
// The cut-scene dialog: letterbox bars, a text box with the speaker's name, portraits on a left and a
// right side, a photo a story can show and the new-item icons of a line. It types each line (0.01 s a
// character, rich-text tags kept whole), waits for a tap (or a 30-second time-out) and hands control back
// through the line's end action; the skip button ends the dialog, and every later line of a closed
// dialog ends at once. Driven by the story items; it never starts anything by itself.
//
// For now this is the dialog's logic on a plain object of the dialog layer: the shown line, name,
// portraits, photo and icons are kept in fields (read by tests) until the "DialogView" layout, its
// pictures and its line wrapping by measured widths come. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class IPotraitItem;
class VxSayDialogEvent2_0;

enum class DialogProgress : int { WRITING = 0, ACTING = 1, WAIT = 2, FINISHED = 3 };
enum class PortraitLocation : int { LEFT = 0, RIGHT = 1 };
enum class StoryNewIconType : int { TASK = 0, RECIPE = 1, FOOD = 2 };

class DialogViewLogic : public engine::Component {
 public:
  static constexpr float kSecondsPerCharacter = 0.01f;
  static constexpr float kBarsIn = 0.25f;
  static constexpr float kBarsOut = 0.45f;  // a 0.2 s wait, then 0.25 s

  DialogProgress _diaProgress = DialogProgress::WAIT;
  std::string _writingStr;
  int32_t _curChaId = -1;
  std::string DialogAction = "1";
  std::string photoName;
  bool PhotoResident = false;
  std::vector<int32_t> _PotraitIdList;
  std::string textKeyID;
  int64_t StartDialogTimer = 0;
  int DialogEndType = 0;
  int MaxDialogTimeout = 30;

  // What is shown.
  bool barsShown = false;
  bool boxShown = false;
  bool arrowShown = false;
  std::string dialogText;  // the part of the line typed so far
  std::string chaNameText;
  struct Portrait {
    int32_t chaId;
    PortraitLocation side;
  };
  std::vector<Portrait> portraits;
  int32_t speakerId = -1;  // the portrait that speaks (the others are dimmed)
  std::string speakerExpress;
  struct Icon {
    int32_t id;
    StoryNewIconType type;
  };
  std::vector<Icon> icons;

  void StartDialog(const engine::Action& endCall);
  void PlayDialog(int32_t chaId, const IPotraitItem* express, const std::string& textKey, int32_t imagineId,
                  bool photoResident, bool isPlaySayAnimation, const engine::Action& endAction);
  void PlayDialogNew(const VxSayDialogEvent2_0& data, const engine::Action& endAction);
  // Closes the dialog; on a closed dialog the end call runs at once (whoever waits on it goes on).
  void FinishDialog(const engine::Action& endCall);
  void SkipDialog();
  void OnClickDialog();
  void OnClickSkip();
  void CreatePortrait(int32_t chaId, PortraitLocation location, const engine::Action& endAction);
  void RemovePotrait(int32_t chaId);
  DialogProgress GetProgress() const { return _diaProgress; }
  void ShowPhoto(const std::string& PhotoName, float alpha, int photoType, float scale, bool photoResident, bool isFlash,
                 const engine::Action& callback);
  void RemovePhoto();
  // One icon per non-zero id; no list clears them.
  void SetNewIconView(const std::vector<int32_t>* newIconList, StoryNewIconType type);
  static bool IsNumberic(const std::string& text);

  YELVO_FIELDS(DialogViewLogic, engine::Component, MaxDialogTimeout)

 protected:
  void Update() override;

 private:
  void ResetDialogTime();
  void CloseDialogTime();
  void ShowAtOnce(const std::string& text);
  void StartWriting(const std::string& text);
  void SendTalkEnd();
  void Wait(float seconds, engine::Action then);

  engine::Action _dialogEndAction;
  engine::Action _showPhotoEndAction;
  float typed_ = 0;  // seconds of typing so far
  float actingLeft_ = 0;
  float waitLeft_ = -1;
  engine::Action afterWait_;
};
