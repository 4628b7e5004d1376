#pragma once
// Receives the clip events of the legacy animation on its object (the engine calls them by method name
// with the event's text) and hands them to the callbacks registered per clip name. A completion
// callback stays registered for its clip until replaced or removed, so a looping clip calls it at the
// end of every loop: repeat counting and action lists rest on that.
#include <map>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

class UserAnimationFrameEvent : public engine::Component {
 public:
  using TextCallback = engine::Callback<void(const std::string&)>;

  TextCallback onCompleteCallback;  // for clips without a callback of their own
  TextCallback onStartCallback;
  std::map<std::string, TextCallback> completeCallbackMap;
  std::map<std::string, TextCallback> onStartCallbackMap;
  TextCallback onFrameEventCallback;
  TextCallback onPlayEffectCallback;
  TextCallback onPlayParticleCallback;

  // Event receivers (by method name).
  void onComplete(const std::string& clipName);
  void onStart(const std::string& clipName);
  void onFrameEvent(const std::string& data);
  void onPlayEffect(const std::string& data);
  void onPlayParticle(const std::string& data);

  // A callback replaces the clip's entry; an empty one removes it.
  void setCompleteCallback(const std::string& clipName, TextCallback callback);
  void setStartCallback(const std::string& clipName, TextCallback callback);

  YELVO_NO_FIELDS(UserAnimationFrameEvent, engine::Component)
};
