#pragma once
// An element of a challenge map page that joins the page-turn ripple: it plays its own turn clip after
// the delay it is given (level icons, path points and the reward boxes).

class IChallengeAnimation {
 public:
  virtual ~IChallengeAnimation() = default;
  virtual void PlayRefreshAnim(float delay) = 0;
};
