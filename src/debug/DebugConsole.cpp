/*
 * Holds one started flag, which Init sets and Reset clears, and records the start and panel calls
 * in CallTrace; the panel calls do not check the flag.
 */
#include "debug/DebugConsole.h"

#include "core/CallTrace.h"

namespace {
bool& Initialized() {
  static bool on = false;  // cleared by the engine reset (RegisterDebug)
  return on;
}
}  // namespace

void DebugConsole::Init() {
  Initialized() = true;
  Orv::CallTrace::Record("DebugConsole.Init");
}

bool DebugConsole::IsInitialized() { return Initialized(); }

void DebugConsole::Reset() { Initialized() = false; }

void DebugConsole::HidePanel() { Orv::CallTrace::Record("DebugConsole.HidePanel"); }

void DebugConsole::ShowPanel() { Orv::CallTrace::Record("DebugConsole.ShowPanel"); }
