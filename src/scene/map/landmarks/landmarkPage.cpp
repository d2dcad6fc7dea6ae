/*
 * Builds a landmark's popup in one go from copies of its table row and its current state. Nothing
 * here listens for changes, so the page shows the landmark as it was on opening. Its button closes
 * the page and passes the landmark's id and built flag to the callback that the opener gave.
 */
#include "scene/map/landmarks/landmarkPage.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/names.hpp"
#include "rules/landmarkRules.hpp"
#include "scene/map/landmarks/landmarkTexts.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace landmarks {
namespace {

constexpr float pageWidth = 660, pageHeight = 800;
constexpr float lineLeft = -290;
// These two fit together: a wrapped line may be 2 * 52 - 22 = 82 high, so 41 each way from its
// middle, and 41 plus half of the next line's 22 is just the gap of 52.
constexpr float lineGap = 52, lineSize = 22;
constexpr float barWidth = 300;

} // namespace

LandmarkPage::LandmarkPage(const FamousBulidViewModel& model, int famousId, Callback<int, bool> onBuild)
    : WindowPopup({.name = "landmarkPage",
                   .titlePath = fmt::format("assets/image/famousBulid/title{}.png", famousId),
                   .width = pageWidth,
                   .height = pageHeight})
{
    const FamousBuildRow row = model.row(famousId);
    const LandmarkState state = model.stateOf(famousId);
    const Rect room = area();
    newImage(content, fmt::format("assets/image/famousBulid/small{}.png", famousId), 0, room.top + 150);
    ui::newText({.parent = content,
                 .name = "description",
                 .text = descriptionOf(famousId),
                 .size = 21,
                 .color = gColor::grayYellow,
                 .width = room.width() - 40,
                 .y = room.top + 340});
    // A line too long for the page, as a list of several awards, takes two.
    const float lineRoom = room.right - lineLeft - 10;
    const auto line = [&](int index, const std::string& label) {
        const bool wraps = measureText(label, {.size = lineSize}).width > lineRoom;
        return ui::newText({.parent = content,
                            .name = fmt::format("line{}", index),
                            .text = label,
                            .size = lineSize,
                            .fitWidth = lineRoom,
                            .fitHeight = 2 * lineGap - lineSize,
                            .width = wraps ? lineRoom : 0,
                            .x = lineLeft,
                            .y = room.top + 440 + lineGap * static_cast<float>(index),
                            .anchor = anchor::left});
    };
    const std::string_view attribute = landmarkRules::indexChangePrope(row.famousBuildPrope);
    line(0, fmt::format("Требуемая характеристика: {}", attribute));
    line(1, "Награда за строительство: общий почёт +" + numlib::grouped(row.famousBuildCareer));
    line(2, fmt::format("Награда за финальное строительство: {}",
                        row.finallyAward.empty() ? std::string("нет") : gFunc::getAwardToStr(row.finallyAward, " ×")));
    // Kept because the bar starts 10 past this label's measured width and takes its y; a longer
    // label pushes the bar to the right.
    const auto progress = line(3, "Прогресс строительства: ");
    // With 1000 needed and 250 remaining, 750 stand and the bar is at 75. A built landmark counts
    // as its full need, so the bar is full even if `remaining` went below 0.
    const Amount done = state.done(row.famousBuildBlood);
    // `showsStart` is left off, so a very small start leaves the bar at 0.
    const auto bar = gUI::pakProgress({.parent = content,
                                       .name = "progress",
                                       .value = static_cast<float>(percentOf(done, row.famousBuildBlood)),
                                       .width = barWidth,
                                       .x = lineLeft + progress->localBounds().width() + 10,
                                       .y = progress->y(),
                                       .anchor = anchor::left});
    bar->setText(numlib::outOfY(done, row.famousBuildBlood));
    const bool isBuilt = state.isBuilt();
    // The inner lambda holds its own copies of the id, the flag and `onBuild`, so it needs nothing
    // from the page that is closing.
    gUI::createCommonButton(
        {.parent = content,
         .name = "build",
         .text = isBuilt ? "Нажмите, чтобы просмотреть" : "Начать строительство",
         .width = 300,
         .y = room.bottom - 90,
         .onRelease = [this, famousId, isBuilt, onBuild] { closeAtOnce([=] { onBuild(famousId, isBuilt); }); }});
    ui::newText({.parent = content,
                 .text = "*Каждый советник может строить только один раз в день",
                 .size = 18,
                 .color = gColor::muted,
                 .y = room.bottom - 30});
}

} // namespace landmarks
