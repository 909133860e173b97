// The yardstick for the game's launch and memory: it opens the game's window and context, shows one empty frame, and
// waits to be ended.
#include <GLES3/gl3.h>
#include <unistd.h>

#include <csignal>

#include "platform/Window.h"

int main() {
  platform::Window window(platform::Size{540, 960}, {});
  std::signal(SIGTERM, SIG_DFL);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  window.Present();
  pause();
}
