#pragma once
// The daily sign-in pop-up. The day decision lives here as statics, because the home pop-up queue asks
// it before any view exists: `CheckPopSignIn` says whether today's day can be claimed and leaves the day
// index in `today`.
#include <functional>
#include <memory>

#include "core/ComponentUtil.h"

class ISignInRewardVO;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SignInViewLogic {
 public:
  // The bounce of a button that receives a sign-in prop (scale steps, each with its seconds).
  static inline const Orv::ComponentUtil::StepList kvpPropBtn{{{1.2f, 1.2f, 1.2f}, 0.1f}, {{0.9f, 0.9f, 0.9f}, 0.1f},
                                                              {{1, 1, 1}, 0.1f}};
  // The day index the last day decision found (-1 before any).
  static inline int today = -1;

  // False while a guide plays, or between the first entry and the second while condition 4 does not
  // hold; otherwise the day decision's answer.
  static bool CheckPopSignIn();
  // The day index to claim today (0..6) and whether a claim is possible, from the stored last claim and
  // the local dates of the device's UTC clock. A stored time that cannot be read counts as a claim on an
  // earlier day (logged), so a broken save never locks the sign-in.
  static int CalTodaySignData(bool& isShow);

  // The claim of day `today` with `reward` (none: the day is recorded without reward and nothing is
  // credited): clears the pending roll, records the day, reports it ("1" only when a video paid, else
  // "0"), credits an item (reason WatchAD only when a video paid) and gives a skin to its slot as a
  // replayed order does. A booster asks the home screen for its flight target (SIGNIN_PROP_FLY) and
  // hands it to `fly`; any other item opens the reward pop-up from `from`. Then the pop-up counts as
  // shown today and the queue goes on (MAIN_AUTO_POP_SHOW).
  static void ClaimToday(const std::shared_ptr<ISignInRewardVO>& reward, bool videoPaid, engine::Transform* from,
                         std::function<void(engine::GameObject*)> fly);
};
