// The game's standard buttons. Each plays "button" itself.
#pragma once

#include "ui/button.hpp"

namespace gUI {

/// The number of a button's art.
enum class Btn {
    /// The main action.
    vermilion = 6,
    /// Spending gold, claiming a reward.
    gold = 36,
    /// A quiet action.
    lacquer = 153,
    /// The other action.
    jade = 154,
};

struct CommonButtonOptions {
    Handle<Group> parent;
    std::string name;
    /// Set smaller when it would not fit.
    std::string text;
    Btn btnType = Btn::vermilion;
    /// Other art, in place of `btnType`.
    std::string path;
    float size = 22;
    Color color = Color::rgb(0xfff9d7);
    Color strokeColor = Color::rgb(0x4d2818);
    /// Off, it is grey and takes no touches.
    bool isAvailable = true;
    std::string sound = "button";
    /// The standard arts are 220 by 66; in a row of a list, 170 by 56 looks well.
    float width = 0, height = 0;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    /// As the finger comes down, for what must not wait for the release; it plays no sound.
    Callback<> onPress;
    Callback<> onRelease;
};
Handle<ui::Button> createCommonButton(const CommonButtonOptions& options);
/// The art of a standard button.
std::string buttonPicture(Btn type);

/// Round, 64 across.
enum class Glyph { close, back, plus, minus, left, right, up, down, dice, refresh, search, settings };

struct RoundButtonOptions {
    Handle<Group> parent;
    /// The glyph's own by default: "close", "plus".
    std::string name;
    Glyph glyph = Glyph::close;
    float diameter = 64;
    float x = 0, y = 0;
    Callback<> onRelease;
};
Handle<ui::Button> createRoundButton(const RoundButtonOptions& options);

struct IconButtonOptions {
    Handle<Group> parent;
    std::string name;
    /// A caption across the foot of the icon.
    std::string text;
    std::string path;
    /// The icon is scaled down to this, and the caption to a little more.
    float width = 96;
    float x = 0, y = 0;
    Callback<> onRelease;
};
/// An entry of a menu: it shrinks under the finger.
Handle<Group> createIconButton(const IconButtonOptions& options);

/// The link of a letter or a notice, named "link": a button with its caption at the top left of `parent` that opens
/// `url` in the browser. A player never reads an address.
Handle<ui::Button> createLinkButton(Handle<Group> parent, std::string url);

} // namespace gUI
