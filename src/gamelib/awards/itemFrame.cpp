/*
 * Asks for confirmation before something is spent, in a popup that comes in two styles. Both
 * public functions turn the same options into a form holding the art, the button words and the
 * pieces of the sentence, and a single popup class builds itself from the two. Its constructor
 * creates the contents, stacks them in a column and only then sizes the background from the
 * measured height. Each way out passes one listener to the popup's close: the ok button its own,
 * the cancel button and dismissal the cancel listener.
 */
#include "gamelib/awards/itemFrame.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int itemFrameLevel = 1002;
constexpr float frameWidth = 673;
// Narrower than the frame by 83, which leaves about 41 free on either side of centred text.
constexpr float sentenceWidth = 590;
constexpr Color wordColor = Color::rgb(0xf6e6c8);
constexpr Color nameColor = Color::rgb(0x6afd00);

/// What the two frames differ in.
struct FrameForm {
    std::string background;
    std::string okText;
    Btn okArt, cancelArt;
    // Sizes the sentence only; the green line and the shortage warning take `text3Size` from the
    // options.
    float size;
    /// Between a name and the quantity, and between a resource's picture and the quantity.
    std::string_view afterName, afterPicture;
    std::string before;
    // Runs rather than one string, because a part of the sentence may have a colour of its own.
    std::vector<TextRun> after;
    std::string fragment;
    // Empty when the form has no separate line; then no text is created for it.
    std::string secondLine;
};

class ItemFrame : public Popup {
public:
    // Options and form are read only during construction. What is needed later, the two listeners,
    // is copied: one into a member, the other into the ok button's handler.
    ItemFrame(const ItemFrameOptions& options, const FrameForm& form)
        : Popup({.level = itemFrameLevel, .dim = 0.5f, .popsOut = false}), cancelListener(options.cancelListener)
    {
        setName("itemFrame");
        // Carries what the tile shows, not what will be spent. The quantity in the sentence comes
        // from `options.num`.
        const AwardEntry spent = options.prop != 0 ? asHeld(AwardEntry::item(options.prop)) : options.format;
        const auto cell = createIconWithNum({.parent = panel, .award = spent});
        // Stays an empty handle when there is no text, and takes its place in the column list all
        // the same, as `lack` does.
        Handle<Text> secondLine;
        if (!form.secondLine.empty())
            secondLine = ui::newText({.parent = panel,
                                      .text = form.secondLine,
                                      .size = options.text3Size,
                                      .color = gColor::green,
                                      .width = sentenceWidth});
        // An item that the player holds too few of is told before the tap, and where it is got; the tap is refused
        // as before.
        const bool isLacking = options.prop != 0 && heldNumber(spent) < options.num;
        // Only items are compared with the stock: with 2 held and 3 asked the warning appears,
        // with 3 held it does not. A `format` gets no warning.
        const Handle<Text> lack = isLacking ? addLack(options, spent) : Handle<Text>();
        // The list decides the order from top to bottom. The tile has its final y only after this
        // call, and the halo below relies on it.
        const Rect body = layout::column(
            {cell, addSentence(options, form, spent), secondLine, lack, addButtons(options, form)}, {.gap = 22});
        // Sent to the back before the background is, so that the background ends up beneath it.
        // Swapped, the halo would be covered.
        newImage(panel, "assets/image/awards/halo.png", 0, cell->y())->toBack();
        // Height follows the contents once they outgrow the minimum: with `nHeight` 355, a body of
        // 200 gives 355 and a body of 300 gives 400.
        ui::newSprite9Image({.parent = panel,
                             .path = form.background,
                             .edge = ui::Edge::all(70),
                             .width = frameWidth,
                             .height = std::max(options.nHeight, body.height() + 100)})
            ->toBack();
    }

    // The cancel button comes through here too, so a change to cancelling belongs in this one
    // place.
    void dismiss() override { close(cancelListener); }

private:
    // An item's own name comes first, then an outfit's name if no fragment was given, then the
    // fragment. An empty result makes `addSentence` leave out the quantity along with the name.
    static std::string nameOf(const ItemFrameOptions& options, const FrameForm& form)
    {
        if (options.prop != 0)
            return getPropName(options.prop);
        if (form.fragment.empty() && options.format.kind == AwardKind::outfit)
            return getSkinIndexName(options.format.id);
        return form.fragment;
    }

    // A resource is shown as a picture with its amount, which needs a row of separate objects.
    // Anything else is named in words and fits into a single text that wraps by itself.
    Handle<DisplayObject> addSentence(const ItemFrameOptions& options, const FrameForm& form, const AwardEntry& spent)
    {
        const auto sentence = newGroup(panel);
        const auto words = [&](std::vector<TextRun> runs, float width = 0) {
            return ui::newText(
                {.parent = sentence, .texts = std::move(runs), .size = form.size, .color = wordColor, .width = width});
        };
        // A copy, since the pieces that come before these words are inserted at its front.
        std::vector<TextRun> runs = form.after;
        if (spent.kind == AwardKind::resource) {
            runs.insert(runs.begin(), {fmt::format("{}{}", form.afterPicture, options.num), nameColor});
            const auto line = newGroup(sentence);
            const auto amount = ui::newText({.parent = line, .texts = runs, .size = form.size, .color = wordColor});
            // The row call in the condition below also places these pieces, so it has to run even
            // when there is nothing to split off.
            const layout::Objects pieces{
                ui::newText({.parent = line, .text = form.before, .size = form.size, .color = wordColor}),
                createAwardIcon(line, spent, 1.75f * form.size), amount};
            // A sentence too long for one line keeps the picture and its amount on the first, and wraps the rest.
            if (layout::row(pieces, {.gap = 0}).width() > sentenceWidth && runs.size() > 2) {
                // The first two runs are the amount and the words right after it. From
                // `newCreateItemFrame` there are five, so `text3`, `text4` and `text5` move down
                // to the wrapped text.
                amount->setRuns({runs.begin(), runs.begin() + 2});
                // The amount has just become shorter, so the row is laid out again.
                layout::row(pieces, {.gap = 0});
                layout::column({line, words({runs.begin() + 2, runs.end()}, sentenceWidth)}, {.gap = 6});
            }
            // From `createItemFrame` there are only two runs, which are never split; a line wider
            // than 590 is shrunk instead.
            sentence->shrinkToFit({sentenceWidth, stageSize.height});
            return sentence;
        }
        std::string before = form.before;
        if (const std::string name = nameOf(options, form); !name.empty()) {
            // With the name «Пилюля бодрости», " ×" and 1 this run reads «Пилюля бодрости ×1».
            runs.insert(runs.begin(), {fmt::format("{}{}{}", name, form.afterName, options.num), nameColor, true});
            // The name keeps the form the tables give it: «Потратить: Пилюля бодрости ×1, чтобы…».
            before = russian::leadingName(before);
        }
        // Inserted last so that it comes first: the words before, the name with its quantity, the
        // words after.
        runs.insert(runs.begin(), {std::move(before)});
        words(runs, sentenceWidth);
        return sentence;
    }

    // The first line sets the needed number against the held one. Where to get the item is added
    // only if its table row exists and has such a text.
    Handle<Text> addLack(const ItemFrameOptions& options, const AwardEntry& spent)
    {
        std::string lack =
            "Не хватает: " + russian::timesHeld(getPropName(options.prop), options.num, heldNumber(spent));
        if (const PropRow* prop = serverData().tables().find<PropRow>(options.prop); prop && !prop->approach.empty())
            lack += "\nГде получить: " + prop->approach.str();
        return ui::newText({.parent = panel,
                            .name = "lack",
                            .text = std::move(lack),
                            .size = options.text3Size,
                            .color = gColor::warning,
                            .width = sentenceWidth});
    }

    Handle<DisplayObject> addButtons(const ItemFrameOptions& options, const FrameForm& form)
    {
        const auto buttons = newGroup(panel);
        // The ok handler closes with its own listener and does not go through `dismiss`, so the
        // cancel listener is not passed along with it.
        layout::row({createCommonButton({.parent = buttons,
                                         .name = "ok",
                                         .text = form.okText,
                                         .btnType = form.okArt,
                                         .onRelease = [this, listener = options.okListener] { close(listener); }}),
                     createCommonButton({.parent = buttons,
                                         .name = "cancel",
                                         .text = "Отмена",
                                         .btnType = form.cancelArt,
                                         .onRelease = [this] { dismiss(); }})},
                    {.gap = 50});
        return buttons;
    }

    Callback<> cancelListener;
};

} // namespace

Handle<Popup> createItemFrame(const ItemFrameOptions& options)
{
    // Callers may leave out the space before `text2`: "чтобы" gets one, while ", чтобы" and an
    // empty text stay as they are. `text1` is given its closing space in the same way below.
    const bool needsBlank = !options.text2.empty() && options.text2.find_first_of(" ,.?") != 0;
    return openPopup<ItemFrame>(
        options,
        FrameForm{.background = "assets/image/image9/image37.png",
                  .okText = "Подтвердить",
                  .okArt = Btn::gold,
                  .cancelArt = Btn::jade,
                  .size = options.textSize,
                  .afterName = " ×",
                  // Beside its picture an amount stands alone: «Потратить [слиток] 20, чтобы…».
                  .afterPicture = " ",
                  .before = options.text1.empty() || options.text1.ends_with(' ') ? options.text1 : options.text1 + " ",
                  .after = {{(needsBlank ? " " : "") + options.text2}},
                  .fragment = options.fragment,
                  .secondLine = options.text3});
}

// The texts are joined just as they come, so spaces between them are up to the caller. `text3` is
// part of the sentence here, hence no second line, and `textSize` gives way to a fixed 26.
Handle<Popup> newCreateItemFrame(const ItemFrameOptions& options)
{
    return openPopup<ItemFrame>(
        options,
        FrameForm{.background = "assets/image/scene/war/image/image24.png",
                  .okText = "Подтвердить",
                  .okArt = Btn::lacquer,
                  .cancelArt = Btn::lacquer,
                  .size = 26,
                  .afterName = "×",
                  .afterPicture = " ",
                  .before = options.text1,
                  .after = {{options.text2}, {options.text3}, {options.text4, gColor::green}, {options.text5}}});
}

} // namespace gUI
