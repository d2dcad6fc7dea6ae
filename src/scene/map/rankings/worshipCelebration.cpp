/*
 * Plays a worship celebration as a chain in which each step starts the next. The figure fades in,
 * then the bubble, and the speech is typed character by character. A tap completes an unfinished
 * speech; a tap on a finished one sends the gains up. The popup can be dismissed only once they
 * are done.
 */
#include "scene/map/rankings/worshipCelebration.hpp"

#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/rankRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/random.hpp"
#include "util/utf8.hpp"

namespace rankings {
namespace {

constexpr int level = 8;
constexpr Millis fadeTime = 400, typingStep = 100;
constexpr Point bubbleAt{0, -470};
constexpr Size bubbleSize{640, 150};
constexpr Point figureAt{0, 60};
constexpr Point awardAt{230, -380};
constexpr float namePlateY = 520, servantNameRise = 64;
/// On the stage: the miracle's banner and caption lie over the figure's robe, below the rank badge and above a title's.
constexpr float miracleY = 760;
/// What a servant says; a player says the words of his worship level.
constexpr std::array<std::string_view, 3> servantPhrases{"Буду служить вам верой и правдой!", "Ни шагу назад!",
                                                         "Сделаю всё, чтобы отблагодарить вас за милость!"};

// A servant draws one of the phrases, so the upper bound 2 must follow the size of the array. A
// player whose level has no table row gets an empty speech, and the first tap then goes straight
// on to the gains.
std::string speechOf(const WorshipResult& result)
{
    if (result.servantID != 0)
        return std::string(servantPhrases[static_cast<std::size_t>(gRandom().between(0, 2))]);
    const auto* row = serverData().table<RankRow>().find(result.worshipLevel);
    return row ? row->content : "";
}

// The state of the typing is kept in two members that move together: shown is always the first
// typed entries of characters joined.
class WorshipCelebration : public Popup {
public:
    explicit WorshipCelebration(const WorshipResult& given)
        : Popup({.level = level, .popsIn = false, .popsOut = false, .closesOnTap = true}),
          result(given),
          characters(common::ustring(speechOf(given))),
          voice(gMusic().playEffect("up_bgm"))
    {
        setName("worshipCelebration");
        celebration::addRays(panel, celebration::theme::gold, {figureAt.x, figureAt.y - 200});
        // The fade begun here will use the bubble, which does not exist yet. addBubble makes it in
        // the same constructor, well before the 400 ms are over.
        addFigure();
        addBubble();
        if (result.miracle > 0)
            gUI::miracle(this, MiracleTrigger::worship, miracleY);
    }

    void dismiss() override
    {
        // Taps before the gains have finished rising are ignored, so the chain cannot be cut
        // short.
        if (!isArmed)
            return;
        gMusic().stopChannel(voice);
        closeAtOnce();
    }

private:
    // Gold only when no servant was worshipped and no exp came. A local worship with gold 500
    // gives gold 500; a servant with exp 0 still gives an exp entry, of 0, and not gold.
    AwardEntry reward() const
    {
        return result.servantID == 0 && result.exp == 0 ? AwardEntry::resource(Resource::gold, result.gold)
                                                        : AwardEntry::resource(Resource::exp, result.exp);
    }

    void addFigure()
    {
        // Children of this group are placed from figureAt. The servant's ribbon gets y 520 - 60 -
        // 64 = 396, which is 456 on the panel, 64 above the owner's name.
        figure = newGroup(panel, figureAt.x, figureAt.y);
        if (result.servantID != 0) {
            figures::servant::createFullBody(figure, {result.servantID, result.skinID});
            // The servant's name stands on a ribbon just above the owner's name.
            const auto plate = gUI::createPlate({.parent = figure,
                                                 .kind = gUI::PlateKind::ribbon,
                                                 .width = 240,
                                                 .height = 56,
                                                 .y = namePlateY - figureAt.y - servantNameRise});
            figures::servant::createImageName(plate, result.servantID, "name2");
        } else {
            figures::createBody(figure, {result.figureID, result.officeLV, result.honorID});
            const auto badge = figures::createOfficeOrTitel(figure, result.officeLV, result.honorID);
            // With an honour the badge goes in the middle below, otherwise to the left of the
            // figure.
            badge->setPosition(result.honorID > 0 ? Point{0, 340} : Point{-230, -120});
        }
        // A child of the panel and not of the figure, so it is visible from the start while the
        // figure fades in.
        gUI::createPlate({.parent = panel,
                          .name = "name",
                          .text = result.name,
                          .kind = gUI::PlateKind::pill,
                          .size = 26,
                          .width = 320,
                          .height = 56,
                          .y = namePlateY});
        figure->setAlpha(0);
        figure->tween({.alpha = 1, .time = fadeTime, .onComplete = [this] {
                           bubble->tween({.alpha = 1, .time = fadeTime, .onComplete = [this] { type(); }});
                       }});
    }

    void addBubble()
    {
        bubble = gUI::createPlate({.parent = panel,
                                   .name = "speech",
                                   .kind = gUI::PlateKind::paper,
                                   .width = bubbleSize.width,
                                   .height = bubbleSize.height,
                                   .x = bubbleAt.x,
                                   .y = bubbleAt.y});
        // Left empty until type() fills it. The text is 580 wide from x -290, which leaves 30 on
        // either side of the bubble.
        speech = ui::newText({.parent = bubble,
                              .size = 26,
                              .color = gColor::ink,
                              .width = bubbleSize.width - 60,
                              .x = -(bubbleSize.width - 60) / 2,
                              .y = -bubbleSize.height / 2 + 28,
                              .anchor = anchor::topLeft});
        bubble->setAlpha(0);
    }

    void type()
    {
        // Covers the stage while the speech runs, so that taps reach tapWhileTyping.
        typingLayer = newTouchArea(this, stageRect);
        typingLayer->setName("typing");
        typingLayer->onTap([this](Point) {
            tapWhileTyping();
            return true;
        });
        // One character each 100 ms, so 30 characters take about 3 seconds. The timer goes on
        // ticking after the last one until a tap cancels it, which is why the index is tested each
        // time.
        typing = every(typingStep, [this] {
            if (typed < characters.size())
                shown += characters[typed++];
            speech->setText(shown);
        });
    }

    void tapWhileTyping()
    {
        // The first tap during typing only fills in the rest; the layer stays, and the next tap
        // takes the path below.
        if (typed < characters.size()) {
            typing.cancel();
            for (; typed < characters.size(); ++typed)
                shown += characters[typed];
            speech->setText(shown);
            return;
        }
        typing.cancel();
        // Removed before the gains rise, so that another tap cannot start them a second time.
        typingLayer.remove();
        rise();
    }

    void rise()
    {
        // A reward of nothing shows no award here, but rise goes on to the full effect all the
        // same, since that is what arms the popup.
        if (!gFunc::isNothing(reward()))
            gUI::createAwardEffect(
                {.parent = panel, .name = "award", .award = reward(), .x = awardAt.x, .y = awardAt.y});
        Awards gains{reward()};
        // The miracle's gold is a separate entry after the reward, and is 0 when the table has no
        // row for the worship trigger.
        if (result.miracle > 0) {
            const auto* row = serverData().table<MiracleRow>().find(static_cast<int>(MiracleTrigger::worship));
            gains.push_back(AwardEntry::resource(Resource::gold, row ? row->multiple : 0));
        }
        // The gains rise from the middle of the stage, whatever this stands at, the miracle's as the line after the
        // worship's own.
        const Point middle = stageToLocal(stageCenter);
        gUI::createAwardFullEffect(
            {.parent = this, .awards = std::move(gains), .x = middle.x, .y = middle.y, .onDone = [this] {
                 isArmed = true;
             }});
    }

    WorshipResult result;
    // One entry per character, not per byte: a Cyrillic letter takes two bytes in UTF-8 and would
    // be torn apart if typed bytewise.
    std::vector<std::string> characters;
    std::size_t typed = 0;
    std::string shown;
    int voice = 0;
    // Set once, when the gains have risen; until then dismiss does nothing.
    bool isArmed = false;
    Handle<Group> figure;
    Handle<gUI::Plate> bubble;
    Handle<Text> speech;
    Handle<DisplayObject> typingLayer;
    Timer typing;
};

} // namespace

void openWorshipCelebration(const WorshipResult& result)
{
    openPopup<WorshipCelebration>(result);
}

} // namespace rankings
