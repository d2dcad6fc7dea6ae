/*
 * Shows one wife full size, with her voice, her speech bubble, her values and a column of actions.
 * The constructor lays out the fixed parts once, and two refresh methods fill the changing ones:
 * the figure with its caption, and the values with the red dots. Each action opens a popup or a
 * prompt beside the page and hands it a callback that refreshes the page when something has
 * changed. Those callbacks go through whileShown, because a popup can outlive the page. The
 * player's record is the single source, so a refresh reads it again rather than taking values from
 * the popup.
 */
#include "scene/home/wives/wifePage.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/outfits/skinCarousel.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/speech.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "scene/home/wives/giftPopup.hpp"
#include "scene/home/wives/meeting.hpp"
#include "scene/home/wives/outfitPage.hpp"
#include "scene/home/wives/skillPopup.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

namespace wives {
namespace {

constexpr Point figureAt{stageCenter.x, 650};
constexpr float figureScale = 0.86f;
constexpr Point bubbleAt{stageCenter.x, 268};
constexpr Point actionsAt{668, 392};
constexpr float actionPitch = 160;
constexpr Point panelAt{stageCenter.x, 1196};
constexpr Size panelSize{710, 240};
constexpr float captionY = 1070;

// A wife who is drawn as a moving skeleton while she wears skin 0.
struct AnimatedWife {
    int wifeID;
    std::string_view skeletonName;
    bool isMirrored;
};

constexpr AnimatedWife animatedWives[] = {
    {38, "vip/wives/vip14", false}, {39, "vip/wives/vip15", true}, {40, "vip/wives/vip16", false}};

// One of her lines at random, or an empty string if she has none, so that nothing is picked from
// an empty list.
std::string getWifeText(int wifeID)
{
    const std::vector<std::string> lines = getAllSpeackText(wifeID);
    return lines.empty() ? "" : gRandom().pick(lines);
}

} // namespace

// The order matters: the figure, the caption, the values group and the action buttons must all
// exist before the two refreshes at the end, which fill them and set dots on the buttons.
WifePage::WifePage(WifeViewModel& model, int wifeID)
    : StagePopup("wifePage", levels::page, touchOnlyAlpha), model(model), wifeID(wifeID)
{
    // The channel is kept so that hush can cut the voice short.
    voiceChannel = gMusic().playEffect(wifeSoundName(wifeID));
    const auto page = createHallFrame(panel, "Покои", "chambers.jpg", [this] { dismiss(); })->content;
    figure = newGroup(page, figureAt.x, figureAt.y);

    const auto plate = gUI::createPlate({.parent = page,
                                         .kind = gUI::PlateKind::panel,
                                         .width = panelSize.width,
                                         .height = panelSize.height,
                                         .x = panelAt.x,
                                         .y = panelAt.y});
    ui::newText({.parent = plate,
                 .text = serverData().table<WifeRow>().at(wifeID).info,
                 .color = gColor::color3,
                 .fitHeight = 64,
                 .width = 600,
                 .y = -54});
    gUI::createHeading({.parent = plate, .y = -6});
    values = newGroup(plate);
    caption = page->add<outfits::LookCaption>(SkinType::wife, wifeID, 0);
    caption->setPosition(stageCenter.x, captionY);

    addActions(page);
    addSpeech(page);
    refreshSkinBody();
    refreshValues();
}

// The frame's own closing callback comes here too, so the voice stops whichever way the page is
// dismissed.
void WifePage::dismiss()
{
    hush();
    close();
}

// Zeroes the channel as it stops it, so a second call, such as a dismissal after a romance, does
// not stop the old number again when another sound may be using it.
void WifePage::hush()
{
    gMusic().stopChannel(std::exchange(voiceChannel, 0));
}

void WifePage::addActions(Handle<Group> page)
{
    // Must agree with the condition on the outfit button below. Four actions make the shade 4 *
    // 160 + 16 = 656 high, three make it 496.
    const float count = userModel().isOpenWifeSkin ? 4 : 3;
    gUI::createPlate({.parent = page,
                      .kind = gUI::PlateKind::shade,
                      .width = 136,
                      .height = count * actionPitch + 16,
                      .x = actionsAt.x,
                      .y = actionsAt.y - 72,
                      .anchor = anchor::top});
    float y = actionsAt.y;
    // Each call takes the current y and moves it one step down, so the buttons stand at 392, 552,
    // 712 and 872 in the order of the calls.
    const auto addAction = [&](const std::string& name, std::string text, Callback<> action) {
        return gUI::createIconButton({.parent = page,
                                      .name = name,
                                      .text = std::move(text),
                                      .path = artPath("action/" + name + ".png"),
                                      .width = 116,
                                      .x = actionsAt.x,
                                      .y = std::exchange(y, y + actionPitch),
                                      .onRelease = std::move(action)});
    };
    // The popups lie beside the page, and may outlast a page built anew.
    const auto refresh = whileShown([this] { refreshValues(); });
    addAction("romance", "Ночь любви", [this] { offerRomance(); });
    giftsButton = addAction("gifts", "Подарки", [=, this] { parent()->add<GiftPopup>(model, wifeID, refresh); });
    skillsButton = addAction("skills", "Навыки", [=, this] { parent()->add<SkillPopup>(model, wifeID, refresh); });
    if (userModel().isOpenWifeSkin)
        addAction("looks", "Облик", [this] {
            // A change of outfit can alter the figure and its caption, so both refreshes run once
            // the outfit page has closed.
            parent()->add<OutfitPage>(wifeID)->onClosed = whileShown([this] {
                refreshSkinBody();
                refreshValues();
            });
        });
}

void WifePage::addSpeech(Handle<Group> page)
{
    const auto bubble = gUI::createBubble(
        {.parent = page, .text = getWifeText(wifeID), .size = 24, .width = 520, .x = bubbleAt.x, .y = bubbleAt.y});
    // Each tap draws anew from all her lines, so the same one may come twice running.
    gFunc::touchRelease(bubble, [this, bubble] {
        gMusic().playEffect("button");
        bubble->setText(getWifeText(wifeID));
        animations::popIn(bubble);
    });
}

// Empties the group first, so that repeated calls do not pile figures on one another.
void WifePage::refreshSkinBody()
{
    const Wife& wife = wifeOf(wifeID);
    figure->removeChildren();
    const auto animated = std::ranges::find(animatedWives, wifeID, &AnimatedWife::wifeID);
    // The skeleton stands in only for skin 0. Wife 39 in skin 0 gets vip15 mirrored; in another
    // skin she gets the ordinary full body, like a wife who is not in the table.
    if (wife.skinID == 0 && animated != std::end(animatedWives))
        gUI::newSkeletonRole({.parent = figure,
                              .skeletonName = std::string(animated->skeletonName),
                              .y = 70,
                              .scale = 1.5f,
                              .isMirrored = animated->isMirrored});
    else
        figures::wife::createFullBody(figure, wife)->setScale(figureScale);
    caption->show(wife.skinID, false);
}

// Rebuilds the lines from the record. It runs at the start, after gifts, skills and outfits, and
// at the end of a romance.
void WifePage::refreshValues()
{
    const Wife& wife = wifeOf(wifeID);
    values->removeChildren();
    const auto addValue = [this](const std::string& name, std::string text, Amount value, Point at) {
        newImageRect(values, artPath(name + ".png"), {36, 36}, at.x, at.y);
        // The left column is narrower to leave room for the right: a value at x -290 gets a width
        // of 220, one at -16 gets 320. The text starts 28 to the right of the icon's position.
        gUI::createValueLine({.parent = values,
                              .name = name,
                              .text = std::move(text),
                              .value = numlib::grouped(value),
                              .size = 24,
                              .width = at.x < -100 ? 220.f : 320.f,
                              .x = at.x + 28,
                              .y = at.y});
    };
    addValue("favor", "Близость: ", wife.favor, {-290, 32});
    addValue("heirs", "Общих наследников: ", std::ssize(userModel().heirsOf(wifeID)), {-16, 32});
    addValue("charm", "Обаяние: ", wife.charm, {-290, 78});
    addValue("exp", "Опыт красавицы: ", wife.exp, {-16, 78});

    constexpr Point dotAt{40, -40};
    // The buttons outlive the rebuilt values, so their dots are set each time, on or off. The gift
    // dot is the same for every wife, while the skill dot depends on this one's experience.
    gUI::setRedDot(giftsButton, getAwardRed(), dotAt);
    gUI::setRedDot(skillsButton, isAddSkillLv(wifeID), dotAt);
}

void WifePage::offerRomance()
{
    // Fixed when the prompt opens, so the price that is shown is also the one compared with the
    // player's gold on confirmation.
    const Amount cost = courtship::romanceCost(wifeOf(wifeID));
    // Her greeting is silenced before the scene plays, and the values are refreshed only when
    // playRomance calls back, though the record has changed already.
    const auto onMet = whileShown([this](const Meeting& meeting) {
        hush();
        playRomance(parent(), meeting, [this] { refreshValues(); });
    });
    // The entry with 0 gold only tells the frame which resource to show; the price goes in num.
    gUI::createItemFrame({.format = gUI::asHeld(AwardEntry::resource(Resource::gold, 0)),
                          .num = cost,
                          .text1 = "Потратить",
                          .text2 = ", чтобы провести ночь любви?",
                          .textSize = 22,
                          .okListener = whileShown([=, this] {
                              // Gold is read when the player confirms, not when the prompt opens.
                              // Having exactly the price is enough: 100 gold pays for a cost of
                              // 100.
                              if (cost > userModel().gold)
                                  gUI::gotoRecharge();
                              else
                                  model.reqSexualBeauty(wifeID, onMet);
                          })});
}

} // namespace wives
