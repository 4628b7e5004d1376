#pragma once
// The tutorial debug window: forces a guide script by name (read from the development folder when the
// guide manager next plays it on a desktop) and starts it through one of the ways a guide starts. The
// scene component is built and wired to the GUI pass, but it switches itself off when created and
// nothing switches it on again, so the window is not shown in this build; a developer build that
// calls EnableDebug(true) gets it. The last script name and level are kept under "GuideDebug".
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"

enum class GuideStartType : int;

struct GuideDebugCacheData {
  std::string guideName;
  std::string guideLevel;
  YELVO_RECORD(GuideDebugCacheData, guideName, guideLevel)
};

// The window's saved fields: JSON text of GuideDebugCacheData in the preference store.
class GuideDebugCache {
 public:
  static constexpr const char* kSaveKey = "GuideDebug";
  GuideDebugCacheData data;
  // Reads the stored text; an empty or missing entry (or text that does not read) leaves both fields empty.
  void Load();
  void Save() const;
};

class GuideDebug : public engine::Component {
 public:
  engine::Rect screenRect;            // where the window may be dragged: the whole screen
  float defaultWidth = 150, defaultHeight = 30;
  engine::Rect layoutRectPosition;    // the window: collapsed (0 × 0) at first
  bool showContext = false;
  GuideDebugCache cache;
  GuideDebugCacheData* cacheData = nullptr;  // what the window edits: the cache's data

  void OpenGuideByName(const std::string& scriptName, GuideStartType type);
  void OpenGuideByEnterGame(const std::string& levelText, const std::string& scriptName);
  void OpenGuideByPopLevelEnter(const std::string& levelText, const std::string& scriptName);
  void OpenGuideByBackToMainView(const std::string& scriptName);
  void OpenGuideByStory(const std::string& scriptName);
  void CloseCurrentGuide();
  void EnableDebug(bool on);
  void DrawGUIDebugWindow(int windowId);

  YELVO_NO_FIELDS(GuideDebug, engine::Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGUI();
};
