// What a full screen is built in: a backdrop, a title bar, the close button and perhaps the help button.
//
//     const auto frame = gUI::createScreenFrame({.parent = this, .text = "Почта"});
//     gUI::createRowView({.parent = frame->content, .area = frame->area, ...});
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/navigation/scenes.hpp"

namespace gUI {

struct ScreenFrameOptions {
    Handle<Group> parent;
    /// The title.
    std::string text;
    /// Stretched over the stage; empty for none.
    std::string path{sharedBackdrop};
    /// With any, there is a button named "help".
    Rules rules;
    int ruleStyle = 0;
    /// By default the View around the frame is left.
    Callback<> onClose;
};

class ScreenFrame : public Group {
public:
    /// On the stage: all below the title bar, less the margins.
    static constexpr Rect area{20, 124, 730, 1314};

    explicit ScreenFrame(const ScreenFrameOptions& options);

    /// A long title with a colon takes two lines, what follows the colon in the smaller.
    void setTitle(std::string text);

    Handle<Image> backdrop;
    /// In stage coordinates, between the backdrop and the title bar.
    Handle<Group> content;

private:
    Handle<Text> title, subtitle;
};
Handle<ScreenFrame> createScreenFrame(const ScreenFrameOptions& options);

/// The portrait background of that id, or the standard one when it has no picture.
Handle<Image> createVip13BgID(Handle<Group> parent, int backgroundId);

} // namespace gUI
