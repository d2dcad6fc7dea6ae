// Text that the player edits: one line, several lines, or a password.
#pragma once

#include "engine/display/stage.hpp"
#include "engine/text/text.hpp"

class Shape;

enum class InputPhase {
    began,
    /// The player changed the text.
    editing,
    /// The keyboard went elsewhere. Editing finishes with either this or `submitted`.
    ended,
    /// Enter was pressed in a field of one line.
    submitted,
};

struct TextFieldOptions {
    /// The field's origin is the centre of this.
    Rect area;
    /// From the edges of the area to the text.
    float padding = 0;
    std::string text;
    Color color = defaultTextColor;
    /// Shown while the text is empty.
    std::string placeholder;
    Color placeholderColor{0.5, 0.5, 0.5};
    float size = 22;
    Align align = Align::left;
    /// Shows an asterisk for each character.
    bool isSecure = false;
    /// Wraps, and starts at the top; a single line is centred in the height.
    bool isMultiLine = false;
    /// How many characters can be typed; 0 is no limit.
    int maxLength = 0;
    Callback<InputPhase> onInput;
};

/// It has no background of its own. A release on it starts the editing.
class TextField : public Group, public KeyboardTarget {
public:
    explicit TextField(TextFieldOptions options);

    const std::string& text() const { return options.text; }
    /// Sends no event.
    void setText(std::string_view text);
    void setPlaceholder(std::string placeholder);
    void setListener(Callback<InputPhase> onInput) { options.onInput = std::move(onInput); }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return static_cast<bool>(caretMark); }

    void insertText(std::string_view text) override;
    void pressKey(EditKey key) override;
    void loseKeyboard() override;

private:
    bool handleTouch(const Touch& touch);
    /// The bytes from `from` to `to` give way to `text`, and the caret goes after it.
    void replace(std::size_t from, std::size_t to, std::string_view text);
    void moveCaret(std::size_t position);
    /// `point` is in the label's coordinates.
    void moveCaretNear(Point point);
    Rect caretInLabel() const;
    Rect textArea() const { return localBounds().inset(options.padding); }
    void showText();
    void placeLabel();
    void notify(InputPhase phase) const;

    TextFieldOptions options;
    Handle<Text> label;
    Handle<Text> hint;
    Handle<Shape> caretMark;
    Timer blinking;
    /// In bytes.
    std::size_t caret = 0;
    bool isSubmitting = false;
};

Handle<TextField> newTextField(Handle<Group> parent, TextFieldOptions options);
