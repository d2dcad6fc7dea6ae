/*
 * Plays the two scenes of a study visit on fixed timers. The departure fades in, lets the caller
 * change the screen behind it, then fades out and closes itself. The result shows the hosting wife
 * with a written report, lets the gain rise once the scene has faded in, and waits for the player
 * to dismiss it. Both place their parts in stage coordinates and share the caption plate near the
 * bottom.
 */
#include "scene/home/inLaws/studyScenes.hpp"

#include "engine/display/image.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "scene/home/inLaws/inLawPopup.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace inLaws {
namespace {

constexpr float middle = stageCenter.x, captionY = 1140;
constexpr Millis departureFadeTime = 800, journeyTime = 2000;
constexpr Point cartFrom{190, 900};
constexpr float cartToX = 520;

constexpr auto& theme = celebration::theme::jade;
constexpr Millis resultFadeTime = 1500, riseTime = 1000;

void addCaption(Handle<Group> parent, std::vector<TextRun> words, Align align, float height)
{
    // The caption is fitted to the inner room of the plate, so long player names have to fit the
    // height given by the caller.
    const auto box = gUI::createPlate(
        {.parent = parent, .kind = gUI::PlateKind::panel, .width = 690, .height = height, .x = middle, .y = captionY});
    const Rect room = box->inner(36);
    ui::newText({.parent = box,
                 .name = "caption",
                 .texts = std::move(words),
                 .size = 26,
                 .align = align,
                 .lineGap = 6,
                 .fitHeight = room.height(),
                 .width = room.width()});
}

std::vector<TextRun> reportOf(Student student, const StudyResultRow& result, Sex heirSex)
{
    // Russian words for the heir and the guest depend on the sex, so each is given in both forms
    // and picked by the heir's sex.
    const auto bySex = [heirSex](std::string_view son, std::string_view daughter) {
        return family::bySex(heirSex, son, daughter);
    };
    const std::string_view guest = bySex("госте", "гостье");
    const std::string wife = getWifeName(result.wifeID);
    const TextRun other{result.otherName, gColor::green}, increase{numlib::grouped(result.increase), gColor::green};
    // The result carries the total before the visit, so the reached total is worked out here: 1200
    // before and a gain of 150 are reported as 1350.
    const Amount total = result.totalBefore + result.increase;
    // Each name is a subject, in the one form that the tables and the players give it.
    const std::string grown = fmt::format(" и достигли {}.", numlib::grouped(total));
    // For a guest the named player is the heir's own house and the wife is the reader's. For the
    // player's own heir it is the reverse: the named player is the host.
    if (student == Student::guest)
        return {{fmt::format("{} {} из дома игрока ", bySex("Наследник", "Наследница"), result.heirName)},
                other,
                {fmt::format(" гостит у вас. Красавица {} заботится о {}: характеристики выросли на ", wife, guest)},
                increase,
                {grown}};
    return {{fmt::format("{} {} гостит в доме игрока ", bySex("Ваш наследник", "Ваша наследница"), result.heirName)},
            other,
            {fmt::format(". Красавица {} заботится о {}: характеристики выросли на ", wife, guest)},
            increase,
            {grown}};
}

} // namespace

Departure::Departure(const std::string& hostName, Callback<> onArrived)
    : Popup({.dim = 0, .popsIn = false, .popsOut = false, .closesOnBack = false})
{
    setName("departure");
    // The panel's origin moves to the corner of the stage, because the road, the cart and the
    // caption are placed by stage coordinates.
    panel->setPosition({});
    newImageRect(panel, picture("road.jpg"), stageSize, middle, stageCenter.y);
    const auto cart = newGroup(panel, cartFrom.x, cartFrom.y);
    animations::upDownAction(newImage(cart, picture("cart.png")), 260);
    // The cart's 2800 ms cover the 2000 ms before arrival and the 800 ms of fading out, so it does
    // not stop while the scene can still be seen.
    cart->tween({.x = cartToX, .time = journeyTime + departureFadeTime});
    addCaption(panel, {{"Едем на учёбу к сватам: "}, {hostName, gColor::green}, {"…"}}, Align::center, 160);

    panel->setAlpha(0);
    panel->tween({.alpha = 1, .time = departureFadeTime});
    after(journeyTime, [this, onArrived = std::move(onArrived)] {
        // The callback runs before the fade begins, while the road is still opaque, so the changed
        // screen appears as the scene clears. The popup closes when the fade ends.
        onArrived();
        panel->tween({.alpha = 0, .time = departureFadeTime, .onComplete = [this] { close(); }});
    });
}

StudyResult::StudyResult(Student student, const StudyResultRow& result, Sex heirSex)
    : Celebration({.name = "result", .fadeTime = resultFadeTime, .tapDelay = resultFadeTime + riseTime}, theme)
{
    gMusic().playEffect("up_bgm");
    celebration::addGlory(panel, theme, {middle, 580});
    // A wife ID without a name gets no figure; the rest of the scene is shown all the same.
    if (!getWifeName(result.wifeID).empty()) {
        using figures::wife::Look;
        // A guest is hosted by one of the player's own wives, who is shown in her own look. The
        // player's heir is hosted by another player's wife, so the plain look for that ID is used.
        const Look look = student == Student::guest ? Look::own(result.wifeID) : Look(result.wifeID);
        figures::wife::createFullBody(newGroup(panel, middle, 630), look)->setScale(0.8f);
    }
    celebration::addClouds(panel, theme, 950);
    celebration::addBanner(panel, theme, "Учёба завершена", {middle, 170});
    addCaption(panel, reportOf(student, result, heirSex), Align::left, 220);

    // The gain is copied into the callback, since the result is a reference that may not outlive
    // the constructor, while this runs 1500 ms later.
    after(resultFadeTime, [this, increase = result.increase] {
        const auto gain = gUI::createPlate({.parent = panel,
                                            .name = "gain",
                                            .kind = gUI::PlateKind::pill,
                                            .width = 400,
                                            .height = 76,
                                            .x = middle,
                                            .y = 820});
        layout::row({newImage(gain, picture("gain.png")),
                     gUI::createNumImg({.parent = gain, .text = numlib::signedGrouped(increase)})},
                    {.gap = 8});
        animations::upToDisappera(gain, {.y = 200, .time = riseTime});
    });
}

void StudyResult::dismiss()
{
    // The base decides whether this call really closes the scene, so the sound has to wait for its
    // verdict and stays silent when the call is ignored.
    Celebration::dismiss();
    if (isClosing())
        gMusic().playEffect("button");
}

} // namespace inLaws
