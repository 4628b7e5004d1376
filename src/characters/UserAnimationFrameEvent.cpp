/*
 * Routes each clip event to a callback: start and completion events look up their text, the clip's
 * name, in a map and fall back to a shared callback, while the other three go straight to one
 * callback for the whole object.
 */
#include "characters/UserAnimationFrameEvent.h"

namespace {
// The callback is copied before the call: it may register the clip's next callback in its place.
void AnimEventCall(const std::map<std::string, UserAnimationFrameEvent::TextCallback>& map,
                   const UserAnimationFrameEvent::TextCallback& fallback, const std::string& clipName) {
  auto it = map.find(clipName);
  UserAnimationFrameEvent::TextCallback cb = it != map.end() ? it->second : fallback;
  cb(clipName);
}

// Erasing, rather than storing an empty callback, is what lets the clip's next event reach the
// fallback: the lookup goes by the key alone.
void AnimEventSet(std::map<std::string, UserAnimationFrameEvent::TextCallback>& map, const std::string& clipName,
                  UserAnimationFrameEvent::TextCallback callback) {
  if (callback) {
    map[clipName] = std::move(callback);
  } else {
    map.erase(clipName);
  }
}
}  // namespace

void UserAnimationFrameEvent::onComplete(const std::string& clipName) {
  AnimEventCall(completeCallbackMap, onCompleteCallback, clipName);
}

void UserAnimationFrameEvent::onStart(const std::string& clipName) {
  AnimEventCall(onStartCallbackMap, onStartCallback, clipName);
}

void UserAnimationFrameEvent::onFrameEvent(const std::string& data) {
  // Copied first because the handler may start another clip, which replaces this field while the
  // handler still runs.
  TextCallback cb = onFrameEventCallback;
  cb(data);
}

void UserAnimationFrameEvent::onPlayEffect(const std::string& data) {
  TextCallback cb = onPlayEffectCallback;
  cb(data);
}

void UserAnimationFrameEvent::onPlayParticle(const std::string& data) {
  TextCallback cb = onPlayParticleCallback;
  cb(data);
}

void UserAnimationFrameEvent::setCompleteCallback(const std::string& clipName, TextCallback callback) {
  AnimEventSet(completeCallbackMap, clipName, std::move(callback));
}

void UserAnimationFrameEvent::setStartCallback(const std::string& clipName, TextCallback callback) {
  AnimEventSet(onStartCallbackMap, clipName, std::move(callback));
}
