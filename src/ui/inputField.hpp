// A text field on its plate.
#pragma once

#include "engine/text/textField.hpp"
#include "ui/gColor.hpp"

namespace ui {

struct InputOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    /// Shown while the text is empty.
    std::string holder;
    float size = 22;
    Color color = gColor::lightWhite;
    Color holderColor = gColor::gray2;
    Align align = Align::left;
    bool isSecure = false;
    bool isMultiText = false;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    /// Empty for none.
    std::string platePath = "assets/image/widget/input.png";
    float width = 400, height = 60;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    Callback<InputPhase> inputListener;
};

Handle<TextField> newInputField(const InputOptions& options);

} // namespace ui
