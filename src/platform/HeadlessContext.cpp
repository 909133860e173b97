/*
 * Sets up OpenGL ES 3 without a window, on Mesa's surfaceless platform, with an off-screen buffer
 * to draw to. The constructor goes from display to config, surface and context, each needing the
 * one before, and Require turns the first step that fails into a FatalError. The context becomes
 * current on the constructing thread, so drawing belongs on that thread.
 */
#include "platform/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/scene/Faults.h"

namespace platform {
namespace {

// eglGetError tells only about the latest EGL call of this thread, so this check has to follow
// directly on the call it is about.
void Require(bool holds, const char* step) {
  if (!holds) {
    throw engine::FatalError(fmt::format("cannot draw without a display: {} (EGL error {:#x})", step, eglGetError()));
  }
}

EGLConfig ChooseConfig(EGLDisplay display, int colorBits) {
  // Four samples a pixel are preferred; plain configs are tried only if none of those fits.
  for (const EGLint samples : {4, 0}) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, colorBits, EGL_GREEN_SIZE, colorBits, EGL_BLUE_SIZE, colorBits,
                             EGL_DEPTH_SIZE, 24, EGL_SAMPLES, samples, EGL_NONE};
    // clang-format on
    constexpr int kMostConfigs = 64;
    EGLConfig configs[kMostConfigs];
    EGLint count = 0;
    // If nothing matches, or the call fails, `count` stays 0 and the loop below is skipped.
    eglChooseConfig(display, wanted, configs, kMostConfigs, &count);
    // Deeper colours are listed first, and pictures are read with the depth asked for.
    for (int i = 0; i < count; ++i) {
      EGLint redBits = 0;
      eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &redBits);
      // The sizes asked for are minimums, so a request for 8 bits can also list configs with 10,
      // which are passed over here.
      if (redBits == colorBits) return configs[i];
    }
  }
  return nullptr;
}

}  // namespace

HeadlessContext::HeadlessContext(int width, int height, int colorBits)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  Require(display_ && eglInitialize(display_, nullptr, nullptr), "no surfaceless EGL");
  EGLConfig config = ChooseConfig(display_, colorBits);
  // eglCreateContext makes a context for the API that is bound on the thread, so the binding comes
  // first.
  Require(config && eglBindAPI(EGL_OPENGL_ES_API), "no OpenGL ES 3");

  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config, size);
  Require(surface_, "no surface of that size");
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
  Require(context_ && eglMakeCurrent(display_, surface_, surface_, context_), "no OpenGL ES 3 context");
}

// The display stays open: it belongs to the whole process, and opening it again loads the driver again.
HeadlessContext::~HeadlessContext() {
  // EGL puts off destroying a context or surface that is still current, so both are released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
}

}  // namespace platform
