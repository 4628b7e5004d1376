/*
 * Connects the timer scheduler to the frame loop and the engine reset, passing both unscaled and
 * scaled time so each subscription can use its own.
 */
#include "engine/rx/RegisterRx.h"

#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/rx/TimerScheduler.h"

namespace engine {

void RegisterRx() {
  Application::Get().AddHook(FrameSlot::Timers, "rx", [](float unscaledDt) {
    rx::TimerScheduler::Get().Update(unscaledDt, Time::deltaTime());
  });
  AddEngineResetHook("rx", [] { rx::TimerScheduler::Get().Reset(); });
}

}  // namespace engine
