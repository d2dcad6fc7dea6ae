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

/// A popup of a screen is a child of its View: `view->add<MyPopup>(...)`. A shared one is opened with `openPopup`.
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

/// Opens a popup above the screen and the tutorial, and below the error dialog and the spinner.
template <std::derived_from<Popup> T, class... Args>
Handle<T> openPopup(Args&&... args)
{
    return ui::layers().popups->add<T>(std::forward<Args>(args)...);
}
