/*
 * Announces a birth with a popup that fades in over the hall, and plays the heir's sound.
 * `announceBirth` picks which child supplies the figure and which the talent, and the popup builds
 * its whole picture in the constructor. From there the player either goes to the heirs' scene with
 * the child's id or dismisses the popup and stays.
 */
#include "scene/home/wives/birthPrompt.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/share/shareView.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/speech.hpp"
#include "scene/home/heirs/api.hpp"
#include "scene/home/wives/decor.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

constexpr Point bannerAt{stageCenter.x, 170};
constexpr Point babyAt{stageCenter.x, 580};
constexpr float cloudsY = 860;
constexpr float talentY = 930;
constexpr float questionY = 1040;
constexpr float buttonsY = 1124;
constexpr float shareY = 1250;
// The highest grade that the talent pictures are asked for.
constexpr int talentGrades = 5;

// Positions are given in stage coordinates, which works because `StagePopup` puts `panel` at the
// stage's origin.
class BirthPrompt : public StagePopup {
public:
    BirthPrompt(const Heir& heir, int talentLV) : StagePopup("birth", levels::birth, 0.7f)
    {
        using namespace celebration;
        const bool isBoy = heir.sex == Sex::boy;
        const Theme& colors = isBoy ? theme::blue : theme::pink;
        // The scene is put together from back to front: sky, glory, child, clouds, banner.
        addSky(panel, colors);
        addGlory(panel, colors, babyAt);
        const auto baby = figures::createChildBody(panel, heir);
        baby->setPosition(babyAt);
        baby->setScale(1.3f);
        // Starting at -4 makes the swing even on both sides: 1.4 seconds to +4, the same back,
        // without end.
        baby->setRotation(-4);
        baby->tween({.rotation = 4, .time = 1400, .easing = easing::inOutSine, .iterations = forever, .isYoyo = true});
        addClouds(panel, colors, cloudsY);
        addBanner(panel, colors, isBoy ? "Родился сын!" : "Родилась дочь!", bannerAt);
        // The level is part of the file name, so it is held between 1 and 5: a level of 0 shows
        // "talent/1.png" and 7 shows "talent/5.png".
        newImage(panel, artPath(fmt::format("talent/{}.png", std::clamp(talentLV, 1, talentGrades))), stageCenter.x,
                 talentY);

        ui::newStrokeText({.parent = panel,
                           .text = isBoy ? "Взглянуть на малыша?" : "Взглянуть на малышку?",
                           .size = 28,
                           .x = stageCenter.x,
                           .y = questionY});
        // Keeps just the id, because `heir` is a reference and the button may be pressed long
        // after the constructor has returned.
        const auto visit = [childID = heir.childID] {
            gFunc::gotoScene(heirs::sceneName, heirs::Params{.childID = childID});
        };
        layout::row({gUI::createCommonButton({.parent = panel, .name = "yes", .text = "Да", .onRelease = visit}),
                     gUI::createCommonButton({.parent = panel,
                                              .name = "no",
                                              .text = "Нет",
                                              .btnType = gUI::Btn::jade,
                                              .onRelease = [this] { dismiss(); }})},
                    {.gap = 50, .x = stageCenter.x, .y = buttonsY});
        gUI::createShareView({.parent = panel,
                              .shareID = ShareID::birth,
                              .x = stageCenter.x,
                              .y = shareY,
                              .isDaughter = heir.sex == Sex::girl});

        // Hidden only once everything is in place, so that the parts come into view together
        // within a second.
        panel->setAlpha(0);
        panel->tween({.alpha = 1, .time = 1000});
    }
};

} // namespace

// `newborn` must not be empty, as `front` and `back` need an element; `showMeeting` checks this
// before it calls. With two children of talent 2 and 4, the figure, wording and link are the
// second child's, while the talent picture is "2.png".
void announceBirth(Handle<Group> hall, const std::vector<Heir>& newborn)
{
    const auto prompt = hall->add<BirthPrompt>(newborn.back(), newborn.front().talentLV);
    // The hint is given the prompt itself, so the prompt has to be added first.
    gHint().checkTrigger2({Gate::heirs}, prompt);
    gMusic().playEffect(heirSoundName(newborn.back()));
}

} // namespace wives
