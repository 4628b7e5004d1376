#pragma once
// The in-game debug console of the development and test builds. For now only its start exists: the
// scene entry starts it in the prepare and debug build modes, and it notes that in Orv::CallTrace
// ("DebugConsole.Init"); the options come with the debug tools.
class DebugConsole {
 public:
  static void Init();
  static bool IsInitialized();
  static void Reset();
};
