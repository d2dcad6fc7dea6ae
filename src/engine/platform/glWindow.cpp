#include "engine/platform/glWindow.hpp"

#include "engine/geometry.hpp"
#include "util/memoryUse.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace {

/// The share of the desktop's height that the window takes at first, which leaves room for its frame.
constexpr float desktopShare = 0.9f;

void require(bool isMet, const char* what)
{
    if (!isMet)
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

float firstScale()
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        desktop.h = 1080;
    return std::min(1.f, static_cast<float>(desktop.h) * desktopShare / stageSize.height);
}

} // namespace

GlWindow::GlWindow(Kind kind)
{
    const bool isVisible = kind == Kind::visible;
    if (!isVisible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A hidden context lives inside other programs, which keep their own way with Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isVisible ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot open the display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The driver stays loaded until the process ends: unloading it is slow, and leaks what it keeps in its globals.
    require(SDL_GL_LoadLibrary(nullptr) == 0, "OpenGL ES is not available");
    // The desktop's software driver allocates and frees megabytes for the vertices of each draw. Given back to the
    // system as they were freed, they were faulted in again a few frames later, and each return cost a frame
    // milliseconds; the heap keeps them instead, and what it gives back it gives on a thread of its own.
    setHeapRules();
    const float scale = isVisible ? firstScale() : 1;
    window = SDL_CreateWindow("Vermilion", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(stageSize.width * scale), static_cast<int>(stageSize.height * scale),
                              SDL_WINDOW_OPENGL |
                                  (isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN));
    require(window != nullptr, "cannot open a window");
    context = SDL_GL_CreateContext(window);
    require(context != nullptr, "OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(isVisible ? 1 : 0);
}

GlWindow::~GlWindow()
{
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

bool GlWindow::isAnyCurrent()
{
    return SDL_GL_GetCurrentContext() != nullptr;
}
