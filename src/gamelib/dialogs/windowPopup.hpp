// The base of a popup in the standard window, whose button "close" does what Back does.
//
//     UsePopup::UsePopup() : WindowPopup({.text = "Использовать"})
//     {
//         layout::column({ui::newText({.parent = content, ...}), gUI::createCommonButton({.parent = content, ...})},
//                        {.anchor = anchor::top});
//         fitToContent();
//     }
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/commonBox.hpp"

struct WindowOptions {
    std::string name;
    /// The title.
    std::string text;
    std::string titlePath;
    gUI::BoxSkin skin = gUI::BoxSkin::lacquer;
    int level = backLevel::popup;
    float dim = 0.7f;
    /// False leaves out the close button, and Back does nothing.
    bool isClosable = true;
    /// Up to 690 by 1160.
    float width = 650, height = 500;
};

class WindowPopup : public Popup {
public:
    explicit WindowPopup(const WindowOptions& options)
        : Popup({.level = options.level, .dim = options.dim, .closesOnBack = options.isClosable}),
          box(gUI::createCommonBox({.parent = panel,
                                    .text = options.text,
                                    .titlePath = options.titlePath,
                                    .skin = options.skin,
                                    .width = options.width,
                                    .height = options.height,
                                    .onClose = options.isClosable ? [this] { dismiss(); } : Callback<>()})),
          content(box->content)
    {
        setName(options.name);
    }

    /// The room in `content`: x runs both ways from 0, y down from 0.
    Rect area() const { return box->area(); }
    /// Makes the window as high as its content reaches.
    void fitToContent() { box->fitToContent(); }

    Handle<gUI::CommonBox> box;
    Handle<Group> content;
};
