// yelvo: the game program. Registers everything, makes the application, and runs the frame loop in a
// window or headless.
//   yelvo [--headless] [--frames N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/RegisterGame.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/app/RegisterEngine.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: yelvo [--headless] [--frames N]\n");
      return 0;
    } else {
      std::fprintf(stderr, "yelvo: unknown argument '%s'\n", argv[i]);
      return 2;
    }
  }
  (void)headless;  // until the window arrives every run is headless
  engine::RegisterEngine();
  Orv::RegisterGame();
  engine::SceneManager::LoadScene("Main");
  if (headless && frames < 0) frames = 1;
  int rc = engine::Application::Get().Run(frames);
  engine::ResetEngine();
  return rc;
}
