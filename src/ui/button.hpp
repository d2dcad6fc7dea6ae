// A button of two pictures and perhaps a label. For the game's standard ones see `gUI::createCommonButton`.
#pragma once

#include "engine/text/text.hpp"
#include "ui/gColor.hpp"
#include "ui/sprite9Image.hpp"

namespace ui {

struct ButtonOptions {
    Handle<Group> parent;
    std::string name;
    /// Set smaller when it would not fit.
    std::string text;
    std::string path;
    /// By default `path` with "_over" before its extension; without such a file, the resting picture darkened.
    std::string pathOver;
    std::optional<Edge> edge;
    float size = 26;
    Color color = gColor::lightWhite;
    std::optional<Color> overColor;
    Color strokeColor = gColor::lacquer;
    float textX = 0, textY = 0;
    /// What takes touches, about the button's origin, in place of its picture.
    std::optional<Rect> bounds;
    /// Played on release; empty for none.
    std::string sound = "button";
    bool isEnabled = true;
    /// The picture's own by default.
    float width = 0, height = 0;
    /// Across which the label is set smaller; by default the picture's width, less its margins.
    float labelWidth = 0;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    Callback<> onPress;
    /// The finger came over the button, or left it.
    Callback<bool> onHover;
    Callback<> onRelease;
};

class Button : public Group {
public:
    explicit Button(const ButtonOptions& options);

    std::string getText() const { return label ? label->text() : ""; }
    void setText(std::string text);
    /// Nothing changes on the screen.
    void setEnabled(bool isOn) { isEnabled = isOn; }
    /// Off, it is grey and takes no touches. For a grey one that still answers, use `setGray`.
    void setAvailable(bool isOn);
    /// Shows the pressed or the resting look.
    void setStatus(bool isOver);
    bool isOver() const { return overFace->isVisible(); }
    void setSize(Size size) override;

    Callback<> onRelease;
    /// Empty until the button has a text.
    Handle<Text> label;

private:
    Handle<Sprite9Image> face;
    Handle<Sprite9Image> overFace;
    TextStyle labelStyle;
    Color overColor;
    Point labelAt;
    float labelWidth;
};

Handle<Button> newButton(const ButtonOptions& options);

} // namespace ui
