#pragma once
// The in-game debug console of the development and test builds. For now only its start exists: the
// scene entry starts it in the prepare and debug build modes, and it notes that in Orv::CallTrace
// ("DebugConsole.Init"). Its options are DebugOptions::Options(); the two panel services the options
// call are noted there too ("DebugConsole.HidePanel", "DebugConsole.ShowPanel") until the panel is drawn.
class DebugConsole {
 public:
  static void Init();
  static bool IsInitialized();
  static void Reset();
  static void HidePanel();
  static void ShowPanel();
};
