// Preloaded into a program, this watches it from the outside. For each frame that the program presents it prints the
// steady clock, and how long the program has slept since the last one, in seconds.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

thread_local double slept = 0;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

template <class Function>
Function* Real(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int nanosleep(const timespec* wanted, timespec* left) {
  static const auto real = Real(nanosleep, "nanosleep");
  const double start = Now();
  const int result = real(wanted, left);
  slept += Now() - start;
  return result;
}

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto real = Real(SDL_GL_SwapWindow, "SDL_GL_SwapWindow");
  real(window);
  std::printf("%.6f %.6f\n", Now(), std::exchange(slept, 0));
  std::fflush(stdout);
}
