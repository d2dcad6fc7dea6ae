/*
 * Shows a run of pictures one at a time in a popup, where `dismiss` turns the page instead of
 * closing until none is left.
 */
#include "gamelib/guide/pictureGuide.hpp"

#include "engine/display/image.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "ui/gMusic.hpp"

#include <fmt/format.h>

namespace {

class PictureGuide : public Popup {
public:
    explicit PictureGuide(GuidePages pages)
        : Popup({.dim = 0.5f, .popsIn = false, .popsOut = false, .closesOnTap = true}),
          shown(pages.start),
          last(pages.start + pages.page)
    {
        setName("pictureGuide");
    }

    void turnPage()
    {
        // With `start` 4 and `page` 3 the turns show pictures 5, 6 and 7, and the fourth closes.
        if (shown >= last)
            return close();
        panel->removeChildren();
        newImage(panel, fmt::format("assets/image/guide/{}.jpg", ++shown));
    }

    void dismiss() override
    {
        gMusic().playEffect("button");
        turnPage();
    }

private:
    int shown;
    int last;
};

} // namespace

void gUI::createGuide(GuidePages pages, Callback<> onDone, Handle<Group> group)
{
    const auto guide = (group ? group : ui::layers().popups)->add<PictureGuide>(pages);
    guide->onClosed = [onDone = std::move(onDone)] {
        gGuide().checkTrigger({guideStep::leaveWives});
        tryCall(onDone);
    };
    // Comes after `onClosed` is set, because with a `page` of 0 this first turn already closes.
    guide->turnPage();
}
