// The shell of every popup: the mask, the pop-in, the back level and the closing.
#pragma once

#include "gamelib/navigation/backLevels.hpp"
#include "ui/layers.hpp"

struct PopupOptions {
    int level = backLevel::popup;
    /// The opacity of the mask.
    float dim = 0.7f;
    bool popsIn = true;
    bool popsOut = true;
    /// Otherwise Back does nothing while the popup is on top.
    bool closesOnBack = true;
    /// A tap anywhere that no control takes dismisses it.
    bool closesOnTap = false;
};

/// A popup of a screen is a child of its View: `view->add<MyPopup>(...)`. A shared one is opened with `openPopup`; it
/// goes with the screen or overlay that stood on top when it opened, unless it outlives screens.
class Popup : public Group {
public:
    explicit Popup(PopupOptions options = {});

    /// Pops out, is removed, and then runs `onClosed` and `then`. Only the first closing counts.
    void close(Callback<> then = {});
    /// The same without the pop-out.
    void closeAtOnce(Callback<> then = {});
    /// What Back, the close button and a closing tap do.
    virtual void dismiss() { close(); }
    bool isClosing() const { return hasBegunToClose; }
    /// It goes, as with its screen, as soon as `opener` does: for a popup that uses another popup or a part of a
    /// screen which may go first.
    void closesWith(Handle<DisplayObject> opener);

    /// The content goes here. Its origin is the centre of the stage.
    Handle<Group> panel;
    /// Not run when the popup goes with its screen.
    Callback<> onClosed;
    /// For a shared popup that holds nothing of the screen beneath it.
    bool outlivesScreen = false;

private:
    void finish(const Callback<>& then);

    bool popsOut;
    bool hasBegunToClose = false;
};

/// The screen or overlay on top, which a popup opened now goes with; empty before the first screen.
Handle<DisplayObject> topScreen();

/// Wraps the callback of a request that opens a popup for the screen on top: once that screen has gone, it does
/// nothing, since what the popup would use of it went with it.
template <class Action>
auto whileTopScreen(Action action)
{
    return [screen = topScreen(), hadOne = bool(topScreen()), action = std::move(action)](auto&&... args) mutable
        requires std::is_invocable_v<Action&, decltype(args)...>
    {
        if (!hadOne || screen)
            action(std::forward<decltype(args)>(args)...);
    };
}

/// Opens a popup above the screen and the tutorial, and below the error dialog and the spinner.
template <std::derived_from<Popup> T, class... Args>
Handle<T> openPopup(Args&&... args)
{
    return ui::layers().popups->add<T>(std::forward<Args>(args)...);
}
