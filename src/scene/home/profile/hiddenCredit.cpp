/*
 * Puts a touch area on the profile if it is drawn in the one minute that starts at 9:00, and on
 * the fiftieth release there shows a picture and a toast.
 */
#include "scene/home/profile/hiddenCredit.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "ui/press.hpp"
#include "util/cipher.hpp"

namespace profile {
namespace {

constexpr int creditHour = 9;
constexpr int tapsNeeded = 50;
constexpr Rect spot = Rect::around({33, 200}, {30, 30});
constexpr std::string_view maker = "VG9sdmVr";

} // namespace

void addHiddenCredit(Handle<Group> parent, Point pictureAt)
{
    const Seconds now = timelib::getCurTime();
    if (timelib::formatHourNum(now) != creditHour || timelib::formatMinNum(now) != 0)
        return;
    // Touch area and picture share this group, so its removal after the fade takes both.
    const auto credit = newGroup(parent);
    // The lambda is not mutable, so the count sits behind a pointer.
    gFunc::touchRelease(newTouchArea(credit, spot), [=, taps = std::make_shared<int>(0)] {
        if (++*taps != tapsNeeded)
            return;
        newImage(credit, "assets/image/user/smile.jpg", pictureAt.x, pictureAt.y);
        gUI::toast(cipher::fromBase64(maker).value());
        credit->tween({.alpha = DisplayObject::touchOnlyAlpha, .time = 2000, .onComplete = [=] { credit.remove(); }});
    });
}

} // namespace profile
