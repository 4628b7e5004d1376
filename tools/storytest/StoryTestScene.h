#pragma once
// The story-test scene: the least game set-up a legacy command-script story needs (screen, views,
// resources, tables, texts, models, the story engine), then the story. Its preference store is a
// throw-away one opened by the scene itself, so clearing it at start can never reach a player's save.
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "core/EventTarget.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
class Canvas;
}

// What the scene plays once it is set up: a script's text, a script asset path, a "StoryList" id, or
// one of the player's development entries (the "StoryTemp/story" script, the "StoryTemp/chaai"
// character). `bundles` are mounted first, each entry standing in for the data file of its name.
struct StoryTestRequest {
  enum class Entry { Script, TestStory, TestChaAI };
  Entry entry = Entry::Script;
  std::string scriptText;
  std::string scriptPath;
  int storyId = -1;
  std::vector<std::string> bundles;
};

class StoryLaunchLogic : public Orv::EventTarget {
 public:
  // Opens the scene's own in-memory store in place of whatever is open, then empties it.
  static void UseThrowAwayStore();
  // Empties the preference store only while it is the scene's own; otherwise refuses with an error.
  static bool ClearThrowAwayStore();
  // Mounts the bundle and names each of its entries as an asset ("StoryTemp/story.txt" is the asset
  // "StoryTemp/story"); false with an error when it cannot be opened.
  static bool MountAssets(const std::string& bundleFile);
  void LaunchGame();
  void OnCrashReportStart() {}

  YELVO_NO_FIELDS(StoryLaunchLogic, Orv::EventTarget)
};

class StoryMain : public engine::Component {
 public:
  engine::Handle<engine::Camera> gameCamera, uiCamera;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::GameObject> gameLayer;
  StoryTestRequest request;
  bool ended = false;
  // The character the AI entry made (its id), -1 when none.
  int madeCharacter = -1;

  YELVO_NO_FIELDS(StoryMain, engine::Component)

 protected:
  void Start() override;
  void Update() override;
};

class StoryLoader {
 public:
  static StoryLoader& Instance();
  static void Dispose();
  void AddUIRes(const std::string&) {}
  void AddPastureRes(const std::string&) {}
  void Init() {}
  std::vector<std::string> resPaths;
  ResLoader loader;
};
