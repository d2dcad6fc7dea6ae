/*
 * Runs the desktop program in turns. Each turn waits until something is due, runs the engine's
 * frame, passes the queued SDL events to the stage or the device, and draws if a redraw was asked
 * for. Because events come before drawing, a redraw they ask for is met in the same turn. One
 * millisecond clock, started with the loop, times both the engine and the waiting.
 */
#include "engine/platform/mainLoop.hpp"

#include "engine/engine.hpp"
#include "engine/platform/desktopDevice.hpp"
#include "engine/platform/glWindow.hpp"
#include "engine/platform/http.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

/// How far one notch of the wheel scrolls, in stage units.
constexpr float wheelStep = 120;

// Only editing keys are mapped here; typed characters arrive separately as SDL_TEXTINPUT.
std::optional<EditKey> editKeyOf(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE: return EditKey::backspace;
    case SDLK_DELETE: return EditKey::erase;
    case SDLK_LEFT: return EditKey::left;
    case SDLK_RIGHT: return EditKey::right;
    case SDLK_UP: return EditKey::up;
    case SDLK_DOWN: return EditKey::down;
    case SDLK_HOME: return EditKey::home;
    case SDLK_END: return EditKey::end;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::enter;
    default: break;
    }
    // By position, so that it works in a Cyrillic layout too.
    return key.scancode == SDL_SCANCODE_V && (key.mod & KMOD_CTRL) ? std::optional(EditKey::paste) : std::nullopt;
}

class Loop {
public:
    Loop(SDL_Window* window, Engine& engine, DesktopDevice& device) : window(window), engine(engine), device(device) {}

    void run()
    {
        // The flag is read between turns, so the turn that sets it still finishes its events and
        // drawing.
        while (!device.isExitRequested) {
            waitForFrame();
            engine.runFrame(now());
            for (SDL_Event event; SDL_PollEvent(&event);)
                reportingFailure([&] { handle(event); });
            stage().endFrame();
            followKeyboardFocus();
            // Pictures are readied ahead in the frames that are drawn, even on a still screen.
            if (renderer().picturesAhead() > 0)
                stage().requestRedraw();
            // While suspended, takeRedraw is not reached, so the request stays pending and is
            // drawn after resuming.
            if (!isSuspended && stage().takeRedraw())
                reportingFailure([&] { draw(); });
        }
        reportingFailure([&] { device.exiting.emit(); });
    }

private:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double, std::milli>;

    double now() const { return Duration(Clock::now() - start).count(); }

    void waitForFrame()
    {
        // A redraw pending while suspended must not count as work, or a minimised window would
        // keep the loop awake.
        const bool isBusy = http().isBusy() || (!isSuspended && stage().isRedrawPending());
        const std::optional<double> due = isBusy ? 0 : scheduler().nextDue();
        // With nothing scheduled, only an event can wake the loop. Passing nullptr leaves that
        // event in the queue for run to poll.
        if (!due)
            SDL_WaitEvent(nullptr);
        else if (*due > std::max(now(), nextFrame))
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*due - now())));
        std::this_thread::sleep_for(Duration(nextFrame - now()));
        // Adding to the old time keeps the rhythm when a wake-up is slightly late. After a long
        // sleep now() wins, so missed frames are not made up in a burst.
        nextFrame = std::max(nextFrame + frameMillis, now());
    }

    void draw() const
    {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        renderer().drawStage(width, height);
        SDL_GL_SwapWindow(window);
    }

    static void followKeyboardFocus()
    {
        // SDL's own state is compared, so text input is switched only when the focus appears or
        // goes.
        if (const bool isEditing = static_cast<bool>(stage().keyboardFocus()); isEditing != SDL_IsTextInputActive())
            isEditing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Point toStage(int x, int y) const
    {
        int width = 0;
        int height = 0;
        // Mouse positions are in window units, whereas draw needs pixels. On a dense display 375
        // units may be 750 pixels, and mixing the two would misplace touches.
        SDL_GetWindowSize(window, &width, &height);
        return letterbox({static_cast<float>(width), static_cast<float>(height)})
            .inverted()
            .apply(Point{static_cast<float>(x), static_cast<float>(y)});
    }

    void setSuspended(bool isNow)
    {
        // Signals go out only on a change: a restore followed by a focus gain emits `resumed`
        // once.
        if (std::exchange(isSuspended, isNow) != isNow)
            (isNow ? device.suspended : device.resumed).emit();
    }

    void handleWindow(const SDL_WindowEvent& event)
    {
        stage().requestRedraw();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            setSuspended(true);
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            setSuspended(false);
    }

    void handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: return device.requestExit();
        case SDL_APP_LOWMEMORY: return device.memoryWarning.emit();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage().touchDown(toStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage().touchUp(toStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return stage().touchMove(pointer = toStage(event.motion.x, event.motion.y));
        // Both axes drive one scroll: a notch away from the user has y = 1 and gives -120, a notch
        // to the right gives 120.
        case SDL_MOUSEWHEEL: return stage().wheel(pointer, (event.wheel.preciseX - event.wheel.preciseY) * wheelStep);
        case SDL_TEXTINPUT: return stage().typeText(event.text.text);
        case SDL_KEYDOWN:
            // Repeats of a held key pass as well, so holding Backspace goes on erasing.
            if (const auto key = editKeyOf(event.key.keysym))
                stage().pressKey(*key);
            return;
        case SDL_KEYUP:
            // Taken on release, since a held key repeats its press and would go back several
            // times.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                stage().pressBack();
            return;
        default: return;
        }
    }

    SDL_Window* window;
    Engine& engine;
    DesktopDevice& device;
    Clock::time_point start = Clock::now();
    // The earliest start of the next frame, in milliseconds of now().
    double nextFrame = 0;
    // The last mouse position in stage units, kept for the wheel.
    Point pointer;
    bool isSuspended = false;
};

} // namespace

void runMainLoop(GlWindow& window, Engine& engine, DesktopDevice& device)
{
    Loop(window.native(), engine, device).run();
}
