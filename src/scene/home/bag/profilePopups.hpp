// The popups in which the player changes his own name, declaration and figure.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/bag/propsViewModel.hpp"

namespace bag {

/// Named "rename", with "field", "ok" and "cancel".
class RenamePopup : public WindowPopup {
public:
    /// `onRename` gets a cleaned name that differs from the present one, once the popup has gone.
    explicit RenamePopup(Callback<const std::string&> onRename);

    void dismiss() override;
};

/// Named "declaration", with "field" and "ok". It stays open until the server has accepted the text.
class DeclarationPopup : public WindowPopup {
public:
    DeclarationPopup(PropsViewModel& model, int propID);

    void dismiss() override;
};

/// Named "figures". It fills the screen, and stays open until the server has accepted a new figure.
class FigurePopup : public Popup {
public:
    explicit FigurePopup(PropsViewModel& model);
};

} // namespace bag
