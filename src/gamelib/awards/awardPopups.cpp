/*
 * Builds two popups around the award grid. The preview is an ordinary window that stacks its
 * optional texts over the grid and fits itself to them. The won popup runs a fixed sequence of
 * title, box and particles, and refuses to be dismissed until that sequence has reached its end.
 */
#include "gamelib/awards/awardPopups.hpp"

#include "engine/effects/emitter.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

class PreviewPopup : public WindowPopup {
public:
    explicit PreviewPopup(const AwardPreviewOptions& options) : WindowPopup({.name = "preview", .text = options.text})
    {
        layout::Objects parts;
        if (!options.note.empty())
            parts.push_back(ui::newText({.parent = content, .text = options.note, .size = 24, .width = 570}));
        if (!options.heading.empty())
            parts.push_back(createHeading({.parent = content, .text = options.heading, .size = 24, .width = 570}));
        // The tiles share a width of 500 but never exceed `iconSize`: four columns would allow 125
        // and get 115, while five get 100.
        parts.push_back(createAwardGrid({.parent = content,
                                         .awards = options.awards,
                                         .columns = options.columns,
                                         .fillsRows = true,
                                         .maxRows = 5,
                                         .showsAmount = options.showsAmount,
                                         .size = std::min(iconSize, 500 / static_cast<float>(options.columns)),
                                         .gap = 20}));
        layout::column(parts, {.gap = 24, .y = 14, .anchor = anchor::top});
        fitToContent();
    }
};

class WonPopup : public Popup {
public:
    // The fanfare starts in the initialiser list, and its channel is kept so that `dismiss` can
    // stop it.
    explicit WonPopup(const AwardsWonOptions& options)
        : Popup({.popsIn = false, .popsOut = false, .closesOnBack = false, .closesOnTap = true}),
          fanfare(gMusic().playEffect("up_bgm"))
    {
        setName("won");
        onClosed = options.onClosed;
        const auto rays = newImage(panel, "assets/image/awards/rays.png");
        const auto box = addBox(options);
        // Measured once `addBox` has put in the plate too, since the rays, the title and the later
        // particles are all placed from this edge. The rays are created before the box so that
        // they lie behind it.
        const float top = box->boundsInParent().top;
        rays->setY(top - 60);
        animations::circle(rays, 24000);
        const auto title = newImage(panel, "assets/image/awards/won.png", 0, top - 50);
        box->setAlpha(0);
        // The steps are chained by their callbacks: 800 ms for the title, a wait of 200 and a fade
        // of 300, so the popup becomes closable about 1300 ms after it is built.
        animations::seal(title, {.time = 800, .onComplete = [=, this] {
                                     box->tween({.alpha = 1, .time = 300, .delay = 200, .onComplete = [=, this] {
                                                     becomeClosable(top);
                                                 }});
                                 }});
    }

    void dismiss() override
    {
        // A call that comes before `becomeClosable` has run is ignored, and the fanfare plays on.
        if (!isClosable)
            return;
        gMusic().stopChannel(fanfare);
        close();
    }

private:
    static constexpr int level = 10;

    Handle<Group> addBox(const AwardsWonOptions& options)
    {
        const auto box = newGroup(panel, 0, 40);
        const auto heading = ui::newText(
            {.parent = box, .text = options.text, .size = 26, .color = gColor::yellow, .isBold = true, .width = 600});
        const auto grid = createAwardGrid({.parent = box,
                                           .awards = options.awards,
                                           .fillsRows = true,
                                           .maxRows = 5,
                                           .opensDetail = false,
                                           .size = 0.9f * iconSize,
                                           .gap = 19});
        const Rect body = layout::column({heading, grid}, {.gap = 26, .y = 10});
        // The plate needs the height of the finished column, so it is made last: a body of 300
        // gives a plate of 420. It then has to go to the back, or it would cover the heading and
        // the tiles.
        createPlate({.parent = box, .kind = PlateKind::panel, .width = 690, .height = body.height() + 120})->toBack();
        return box;
    }

    void becomeClosable(float top)
    {
        isClosable = true;
        particleDesigner::newEmitter(panel, "assets/particle/4.json", 0, top);
        sceneJump(this, level, [this] { dismiss(); });
    }

    int fanfare;
    bool isClosable = false;
};

} // namespace

Handle<Popup> showAwardPreview(const AwardPreviewOptions& options)
{
    return openPopup<PreviewPopup>(options);
}

Handle<Popup> showAwardsWon(const AwardsWonOptions& options)
{
    return openPopup<WonPopup>(options);
}

} // namespace gUI
