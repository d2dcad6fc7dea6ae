// The modal dialog with the buttons "ok" and "cancel". Back acts as Cancel; when only OK shows, as OK, unless a Cancel
// listener says otherwise, so that a dialog whose one button leaves never leaves the player where he was.
//
//     gUI::showTextOption({.text = "Удалить письмо?", .okListener = [this] { remove(); }});
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/buttons.hpp"

namespace gUI {

struct Paragraph {
    Paragraph(const char* text) : runs{{text}} {}
    Paragraph(std::string text) : runs{{std::move(text)}} {}
    /// A size or a gap of 0 is the dialog's own.
    Paragraph(std::string text, Color color, float size = 0, float gap = 0)
        : runs{{std::move(text), color}}, size(size), gap(gap)
    {
    }
    Paragraph(std::vector<TextRun> runs) : runs(std::move(runs)) {}

    std::vector<TextRun> runs;
    float size = 0;
    /// Above it.
    float gap = 0;
};

enum class ShowType { okAndCancel = 1, okAlone = 2 };

struct DialogOptions {
    /// The popup layer by default.
    Handle<Group> parent;
    std::string name = "dialog";
    /// The first paragraph, and further ones.
    std::string text;
    std::vector<Paragraph> texts;
    /// Built anywhere by the caller; it is moved into the dialog, below the paragraphs.
    Handle<DisplayObject> obj;
    ShowType showType = ShowType::okAndCancel;
    float fontSize = 24;
    std::string okText = "Подтвердить";
    std::string cancelText = "Отмена";
    Btn btnType = Btn::vermilion;
    float okBtnSize = 220;
    /// A dialog with a listener goes with the screen, which the listener is likely to use, unless this is set.
    bool outlivesScreen = false;
    /// One of them runs, once, after the dialog has been removed. Back runs the Cancel listener; on a dialog with OK
    /// alone and no Cancel listener, the OK listener. A button that only offers a way, and need not be taken, goes
    /// with a Cancel listener that does nothing.
    Callback<> okListener;
    Callback<> cancelListener;
};

// They differ in their back levels and the colour of their text.
Handle<Popup> showTextOption(const DialogOptions& options);
Handle<Popup> showCusOption(const DialogOptions& options);
Handle<Popup> showMultiTextOption(const DialogOptions& options);

} // namespace gUI
