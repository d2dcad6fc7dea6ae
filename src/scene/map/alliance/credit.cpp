/*
 * Checks the clock for a secret minute and, if it matches, shows a toast with a name and lets
 * pictures rain down the stage. The drops share one temporary group on the popup layer, which is
 * removed after the last has landed.
 */
#include "scene/map/alliance/credit.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "ui/layers.hpp"
#include "util/cipher.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

constexpr std::string_view makerName = "VG9sdmVr";
constexpr int pictures = 10;
constexpr int dropsAtOnce = 10;
constexpr Millis dropInterval = 300;
constexpr Millis rainTime = 4000;
constexpr Millis fallTime = 3800;
constexpr float highestStart = 500;

bool isCreditTime()
{
    // "05-03-2019 07:08:09": the day, the month, the year, then the time.
    const std::string date = timelib::formatDebugDate(timelib::getCurTime());
    // Fields are cut out by position, so the date format must not change. In March 2019 the hour
    // must be 3, as 2019 % 12 is 3, and the minute 15.
    const int month = std::stoi(date.substr(3, 2));
    const int year = std::stoi(date.substr(6, 4));
    const int hour = std::stoi(date.substr(11, 2));
    const int minute = std::stoi(date.substr(14, 2));
    return hour == year % 12 && minute == month * 5;
}

void dropPictures(Handle<Group> sky)
{
    for (int drop = 0; drop < dropsAtOnce; ++drop) {
        const auto x = static_cast<float>(gRandom().between(0, static_cast<std::int64_t>(stageSize.width)));
        const auto y = -static_cast<float>(gRandom().between(0, static_cast<std::int64_t>(highestStart)));
        const auto picture =
            newImage(sky, fmt::format("assets/image/alliance/credit{}.png", gRandom().between(1, pictures)), x, y);
        picture->tween({.y = stageSize.height, .time = fallTime, .onComplete = [picture] { picture->removeSelf(); }});
    }
}

} // namespace

void playCredit()
{
    if (!isCreditTime())
        return;
    gUI::toast(cipher::fromBase64(makerName).value_or(""));
    const auto sky = newGroup(ui::layers().popups);
    // Whole division gives 13 rounds, 130 pictures in all. The last round starts at 3900 ms and
    // lands at 7700, before the group goes at 7800.
    sky->every(dropInterval, [sky] { dropPictures(sky); }, rainTime / dropInterval);
    sky->after(rainTime + fallTime, [sky] { sky->removeSelf(); });
}

} // namespace alliance
