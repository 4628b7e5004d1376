#pragma once
// How a view answers a reward flight's request for its targets. The bus carries only plain data, so
// the requests (PLAY_COLLECT_ANIM, SETTLEMENT_COIN_COLLECT_ANIM, SIGNIN_PROP_FLY) carry an action; the
// answering view calls Answer with its objects, and the requester reads them with Current() while its
// action runs (outside such a call Current() is empty).
//
// The objects by request: PLAY_COLLECT_ANIM the top bar's star, coin, diamond and prosperity nodes;
// SETTLEMENT_COIN_COLLECT_ANIM four groups of (target, counter text object, top bar object) for coins,
// gems, prosperity and stars; SIGNIN_PROP_FLY the home screen's play button.
#include <vector>

#include "engine/scene/EventData.h"
#include "engine/scene/GameObject.h"

class FlyTargetAnswer {
 public:
  // Runs the request's action (when it carries one) with `objects` as the current answer.
  static void Answer(const engine::EventData& request, const std::vector<engine::GameObject*>& objects);
  static const std::vector<engine::GameObject*>& Current() { return current_; }

 private:
  static std::vector<engine::GameObject*> current_;  // set only for the length of one answer
};
