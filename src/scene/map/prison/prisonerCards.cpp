/*
 * Builds the two popups about one prisoner. The card is a window with his picture on the left and
 * a column of facts on the right, put together from the row's name, price, limit and rewards. The
 * notice is a popup class of its own, which slides in and refuses to be dismissed until it has
 * arrived. Both copy what they need into their texts and pictures while they are built, and
 * neither sends a request.
 */
#include "scene/map/prison/prisonerCards.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "model/names.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/ranges.h>

namespace prison {
namespace {

constexpr float dim = 0.5f;
constexpr int noticeDigits = 23;
// The notice starts this far above its resting place and takes noticeArrival to come down.
constexpr float noticeDrop = 100;
constexpr Millis noticeArrival = 700;

/// Each bracket begins a line.
std::string getSplitName(std::string_view name)
{
    // The full-width bracket wins if the name has one; otherwise the name is split at the ASCII
    // one.
    const std::string bracket = name.find("（") != std::string_view::npos ? "（" : "(";
    // Splitting takes the bracket out and the separator puts it back after a line break, so "A(B)"
    // becomes "A", then "(B)" on the next line. The join only views the split parts and the
    // separator, which are temporaries, so it must be turned into a string within this same
    // expression.
    return fmt::to_string(fmt::join(common::split(name, bracket), "\n" + bracket));
}

// Equal awards are combined before they are named, so a repeated award is listed once. An empty
// list gives an empty string.
std::string getAwardToStr(const Awards& awards)
{
    std::vector<std::string> names;
    for (const AwardEntry& award : conbineFormat(awards))
        names.push_back(getFormatName(award));
    return fmt::to_string(fmt::join(names, ", "));
}

// Turns off the popup's own entrance with popsIn, because the constructor runs its own arrival
// tween on the panel.
class CaptureNotice : public Popup {
public:
    explicit CaptureNotice(const PrisonerEntry& prisoner) : Popup({.dim = dim, .popsIn = false, .closesOnTap = true})
    {
        setName("notice");
        newImage(panel, artPath("notice"));
        newImage(panel, prisoner.bodyPath(), 0, -70)->setScale(0.84f);
        // Added after the body so that it covers part of him; the order of these three pictures is
        // their depth.
        newImage(panel, artPath("noticeFront"));
        gUI::createNumImg({.parent = panel,
                           .text = std::to_string(prisoner.prisonerID),
                           .imgType = noticeDigits,
                           .x = -212,
                           .y = -286});
        ui::newMultiText({.parent = panel,
                          .texts = {{"Ваша милость, преступник "},
                                    {.text = prisoner.name + " ", .color = gColor::deepYellow, .keepTogether = true},
                                    {"взят под стражу! Ждём вашего указа."}},
                          .size = 24,
                          .fitHeight = 150,
                          .width = 520,
                          .y = 290});
        // The panel is lifted and made transparent only after its contents are in place, then both
        // changes are undone by one tween.
        panel->moveBy(0, -noticeDrop);
        panel->setAlpha(0);
        arrival = panel->tween({.y = stageCenter.y, .alpha = 1, .time = noticeArrival});
    }

    void dismiss() override
    {
        // A tap during the 700 ms of the arrival is ignored, so a player still tapping from the
        // previous screen does not lose the notice unread.
        if (!arrival.isActive())
            close();
    }

private:
    Timer arrival;
};

} // namespace

void showPrisonerCard(Handle<Group> parent, const PrisonerEntry& prisoner)
{
    constexpr Point figureAt{-172, 280};
    constexpr float textLeft = 0;
    constexpr float textWidth = 315;
    const auto window = parent->add<WindowPopup>(WindowOptions{
        .name = "card", .text = "Заключённый", .level = backLevel::popup + 1, .dim = dim, .width = 690, .height = 580});
    const auto content = window->content;
    newImage(content, artPath("cell"), figureAt.x, figureAt.y);
    newImage(content, prisoner.bodyPath(), figureAt.x, figureAt.y + 10)->setScale(0.85f);

    const auto addText = [&](std::vector<TextRun> runs, float size) {
        return ui::newMultiText({.parent = content,
                                 .texts = std::move(runs),
                                 .size = size,
                                 .lineGap = 6,
                                 .width = textWidth,
                                 .anchor = anchor::left});
    };
    // The label ends in a line break, so the value stands below it in its own colour within a
    // single text.
    const auto addFact = [&](const std::string& label, std::string value, Color color = gColor::lightWhite) {
        return addText({{label + "\n", gColor::muted}, {std::move(value), color}}, 23);
    };
    // The extra prisoner has no line for the re-education limit: an empty handle takes its place
    // in the column.
    layout::column(
        {addText({{getSplitName(prisoner.name), gColor::golden}}, 30),
         addFact("Нужно известности: ", numlib::grouped(prisoner.needPrestige)),
         prisoner.isExtra() ? nullptr : addFact("Лимит перевоспитаний: ", numlib::grouped(prisoner.maxTimes)),
         addFact("Можно получить: ", getAwardToStr(prisoner.rewardFormat), gColor::yellow)},
        {.gap = 34, .x = textLeft, .y = figureAt.y, .anchor = anchor::left});
}

void showCaptureNotice(Handle<Group> parent, const PrisonerEntry& prisoner)
{
    parent->add<CaptureNotice>(prisoner);
}

} // namespace prison
