/*
 * Drives a text field through taps, typing, edit keys and the clipboard, then compares its text,
 * what its visible children show and the phases it reported. The fixture lays its fields over one
 * fixed area and gathers their phases in one list, in order, so an expected list covers everything
 * since the test began.
 */
#include "engine/text/textField.hpp"

#include "support/engineFixture.hpp"

using testing::ElementsAre;
using enum InputPhase;

namespace {

class TextFieldTest : public EngineFixture {
protected:
    static constexpr Rect area{100, 100, 300, 200};

    // Overwrites any area or onInput passed in; a test that needs another listener sets it on the
    // field afterwards.
    Handle<TextField> make(TextFieldOptions options = {})
    {
        options.area = area;
        options.onInput = [this](InputPhase phase) { phases.push_back(phase); };
        return newTextField(root, std::move(options));
    }
    static void press(std::initializer_list<EditKey> keys)
    {
        for (const EditKey key : keys)
            stage().pressKey(key);
    }
    // Joins the visible Text children in child order, so a placeholder counts while it is shown
    // and hidden children do not.
    static std::string shownBy(Handle<TextField> field)
    {
        std::string shown;
        for (const auto& child : field->childHandles())
            if (const auto text = child.as<Text>(); text && text->isVisible())
                shown += text->text();
        return shown;
    }

    std::vector<InputPhase> phases;
};

TEST_F(TextFieldTest, EditsByCharactersAndReportsEachPhase)
{
    const auto field = make({.placeholder = "Имя"});
    EXPECT_EQ(shownBy(field), "Имя");
    // A drag that starts on the field and ends outside is no tap: it neither begins editing nor
    // adds a phase.
    drag(area.center(), {500, 500});
    EXPECT_FALSE(field->isEditing());

    tap(area.center());
    stage().typeText("Ан皇на");
    // Two steps left from the end put the caret just after 皇, which backspace removes as one
    // character although it takes three bytes. Erase at the end finds nothing to remove and
    // reports nothing, and enter submits.
    press({EditKey::left, EditKey::left, EditKey::backspace, EditKey::end, EditKey::erase, EditKey::enter});
    stage().typeText("lost");
    EXPECT_EQ(shownBy(field), "Анна");

    tap(area.center());
    // A tap at the left edge puts the caret before the first letter, so the next one typed goes in
    // front.
    tap({area.left + 1, area.center().y});
    stage().typeText("О");
    tap({500, 500});
    EXPECT_EQ(field->text(), "ОАнна");
    EXPECT_THAT(phases, ElementsAre(began, editing, editing, submitted, began, editing, ended));
}

TEST_F(TextFieldTest, APasteIsCleanedLimitedAndHiddenWhenSecure)
{
    const auto field = make({.text = "я", .isSecure = true, .maxLength = 5});
    field->beginEditing();
    // The invalid byte is dropped and \r\n becomes one blank. After я there is room for б, the
    // blank, в and г, five characters in all, so the second paste changes nothing and reports
    // nothing.
    device.setClipboard("б\xff\r\nвгде");
    press({EditKey::paste, EditKey::paste});
    EXPECT_EQ(field->text(), "яб вг");
    EXPECT_EQ(shownBy(field), "*****");
    EXPECT_THAT(phases, ElementsAre(began, editing));
}

TEST_F(TextFieldTest, SeveralLinesTakeEnterAndTheArrows)
{
    const auto field = make({.text = "00", .isMultiLine = true});
    field->beginEditing();
    press({EditKey::enter});
    stage().typeText("1");
    // From after the 1, up keeps the column and lands after the first 0, giving 0-0; down and home
    // then put the plus before the 1.
    press({EditKey::up});
    stage().typeText("-");
    press({EditKey::down, EditKey::home});
    stage().typeText("+");
    EXPECT_EQ(field->text(), "0-0\n+1");
}

TEST_F(TextFieldTest, TheCaretStaysInViewOfALongText)
{
    for (const bool isMultiLine : {false, true}) {
        const auto field = make({.text = std::string(200, 'w'), .isMultiLine = isMultiLine});
        field->beginEditing();
        // Relies on the order of the children: the caret is the last, the label the second.
        const Rect caret = field->children().back()->contentBounds();
        const Rect label = field->children()[1]->contentBounds();
        EXPECT_TRUE(area.inset(-0.1f).contains({caret.right, caret.bottom}));
        // The caret stands at the end of the text, so it meets the label's right edge on a single
        // line and its bottom edge over several.
        EXPECT_NEAR(isMultiLine ? label.bottom : label.right, isMultiLine ? caret.bottom : caret.left, 0.1);
    }
}

TEST_F(TextFieldTest, AListenerMayRemoveTheField)
{
    for (const InputPhase fatal : {began, editing, submitted}) {
        const auto field = make();
        // The field is removed from within its own report, in turn at the tap, the letter and the
        // enter key; the input and time that follow must cope with its absence.
        field->setListener([=](InputPhase phase) {
            if (phase == fatal)
                field.remove();
        });
        tap(area.center());
        stage().typeText("a");
        press({EditKey::enter});
        advance(1000);
        EXPECT_FALSE(field);
    }
}

} // namespace
