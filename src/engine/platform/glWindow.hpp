// A window with an OpenGL ES 3 context, made current; or a hidden one that needs no display.
#pragma once

struct SDL_Window;

class GlWindow {
public:
    enum class Kind { visible, offscreen };

    explicit GlWindow(Kind kind);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    static bool isAnyCurrent();
    SDL_Window* native() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
