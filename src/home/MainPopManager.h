#pragma once
// The one queue of automatic home pop-ups (offers, event openings, reminders, reward notices). Requests
// are collected per id for one home visit (from one ExitUpdatePopList to the next); an order list picks
// the first due id; one pop-up opens at a time, the next when the home screen asks again after the
// counted view closed (MAIN_POP_CLOSE_SHOW). Once three have opened in a visit, requests that are not
// forced are dropped. The conditions of each id and what each opens are CheckPopIdValue and OpenPopView.
//
// One instance for the run (Instance / GetInstance); the engine reset discards it. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/text/OrderedDict.h"
#include "home/CurrentSceneType.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopData.h"

namespace Orv {
class BaseViewLogic;
}

class MainPopManager {
 public:
  static MainPopManager& Instance();
  static MainPopManager& GetInstance() { return Instance(); }

  // The built-in order, used when the table "AutoBoardOrder" has no rows.
  static const std::vector<MainPopId> popOrder;
  // Rebuilds the order list from "AutoBoardOrder" (row order) or the built-in order.
  void InitAutoBoardOrderConfig();

  // Queues or updates the request of its id; param is kept and not read.
  void AddMainPop(const MainPopCheckData& popData, int32_t param);
  void RemoveMainPop(MainPopId popId);
  // The player opened the id's window from its own button: the showing the queue holds for it is spent
  // (as if the queue had opened it), so its close does not open it again; the entry stays and takes no
  // further ordinary request of the id in this visit. For the events shown once a day (the dining car,
  // the pizza delivery, the dice board, the slot machine, the lucky wheel) it is also today's showing.
  void OpenedByThePlayer(MainPopId popId);
  // Opens the next due pop-up when the situation allows; with isDelay it opens after 0.8 s behind the
  // touch blocker. At most one opens per call; entries dropped by the per-visit limit are skipped.
  void PopShowUpdate(bool isDelay);
  // Whether nothing more is due in this visit.
  bool IsShowPopOver() const;
  // A click landed on the touch blocker while a delayed pop-up waited: the wait ends without opening
  // it (the request stays due, uncounted) and the blocker goes, so the click can go on to the button
  // beneath. False when nothing waited.
  bool GiveUpTheWait();
  // The player's own press (one that ended the wait) opened windows of the home: a due pop-up whose
  // window is one of them has been seen, and is not opened again over the home when that window closes.
  void ServeWhatThePlayerOpened();
  // A pop-up the queue opened is withdrawn in its first moment, before the player has seen it, for a tap
  // meant for the home: its views close at once, it stays due (uncounted) and comes at the next ask.
  void WithdrawUnseenPopUp(MainPopId popId, const std::vector<engine::Handle<Orv::BaseViewLogic>>& views);
  // After such a withdrawal the tap opened a window of its own: once every counted window has closed the
  // queue is asked again, for a window that closes without asking the queue on (a scene event's) would
  // leave the withdrawn pop-up waiting for the next visit. Nothing is asked when it has come meanwhile,
  // its entry has gone or the player has left the town.
  void AskAgainOnceTheTappedWindowsClose(MainPopId popId);
  // Whether a press of the pointer landed on the wait's blocker with nothing of the interface beneath it:
  // the press then belongs to the town under the home (a slot's finished sign, its count-down), and the
  // wait starts afresh once it is over instead of opening the pop-up where the press was meant to go.
  bool PressGoesToTheTown(int pointerId) const;
  // Ends the home visit: the queued entries, the visit's marks and the count go; popping is allowed.
  void ExitUpdatePopList();

  // The refresh passes of an arrival home, always in this order before PopShowUpdate.
  void EnterUpdatePopList();
  void UpdateTimePopList();
  void EnterUpdatePreferentialGiftPopList();
  // A new request for the id, due (popId set) or not (popId None); checkPopType is not read.
  MainPopCheckData CheckPopIdValue(MainPopId popId, MainPopType checkPopType);
  // Opens what the id stands for; false when it opened nothing.
  bool OpenPopView(MainPopCheckData popCheckData);

  void SetCurrentSceneType(CurrentSceneType t) { currentSceneType = t; }
  CurrentSceneType GetCurrentSceneType() const { return currentSceneType; }
  void SetMarkPopState(bool on) { CanPop = on; }
  bool GetMarkPopState() const { return CanPop; }
  // Offers the mail guide when a valid mail waits (nothing in the game calls it).
  void PopGuide();

  std::vector<MainPopOrderData> m_PopOrderList;
  engine::OrderedDict<MainPopId, MainPopData> popDic;
  int32_t popNum = 0;    // pop-ups started in this visit, forced ones included
  bool isCanPop = true;  // false only while a delayed pop-up waits for its timer
  CurrentSceneType currentSceneType = CurrentSceneType::None;
  // Off while a view shows something that must not be covered; the view switches it on again.
  bool CanPop = true;

  MainPopId PopShowUpdatePopId() const;
  bool PopShowView(MainPopId id, bool isDelay);
  bool _CheckScreenByData(const MainPopOrderData* data) const;
  void _AddStrategyPopData(MainPopData& popData, int32_t groupIdx);
  void _UpdateStrategyPopData(MainPopCheckData& popData);

 private:
  void OnDelayedPop(MainPopCheckData request);
  void OpenUnseen(const MainPopCheckData& request);
  void WaitForThePlayer(MainPopCheckData request, float seconds);
  // An opening asked for at once while a press is on the screen waits for the press to end.
  void AskAgainAfterThePress();
  static constexpr float kAskAgainPoll = 0.1f;
  static constexpr float kWaitSeconds = 0.8f;  // the player's moment of the home before a pop-up opens
  bool IsQueuedForIce() const;
  void RunStrategyGroups();
};
