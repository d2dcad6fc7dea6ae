// A box that is ticked and cleared by turns, with perhaps a caption at its right that takes the touch as well.
#pragma once

#include "engine/display/image.hpp"
#include "ui/gColor.hpp"

namespace ui {

struct CheckBoxOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    bool isChecked = false;
    std::string path = "assets/image/widget/checkBox.png";
    std::string pathOver = "assets/image/widget/checkBox_over.png";
    std::string check = "assets/image/widget/check.png";
    float size = 22;
    Color color = gColor::lightWhite;
    bool isEnabled = true;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    /// With the new state.
    Callback<bool> onRelease;
};

class CheckBox : public Group {
public:
    explicit CheckBox(const CheckBoxOptions& options);

    bool isChecked() const { return mark->isVisible(); }
    /// Calls nothing.
    void setChecked(bool isChecked);

private:
    Handle<Image> face;
    Handle<Image> overFace;
    Handle<Image> mark;
};

/// Box and caption are placed as one piece.
Handle<CheckBox> newCheckBox(const CheckBoxOptions& options);

} // namespace ui
