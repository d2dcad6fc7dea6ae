/*
 * Lays out the form for a proposal: the heir beside an unknown spouse, the choice between one
 * player and the whole server, and the dowries. Choosing a dowry is what submits the form. Two
 * handles carry the state: `number` is there while one player is the target, and `recent` while
 * the list of earlier numbers is open in place of the dowries. The popup does not close itself;
 * the completion given to it does that after a successful request.
 */
#include "scene/home/matchmaker/proposalPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/inputChecks.hpp"
#include "model/userModel.hpp"
#include "ui/checkBox.hpp"
#include "ui/inputField.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"

namespace matchmaker {
namespace {

constexpr float coupleX = 160, feetY = 330, figureScale = 0.6f;
// Rows from top to bottom: the target at 530, the number at 600, the dowry heading at 672 and its
// cards from 702.
constexpr float targetY = 530, numberY = 600, dowryY = 672;
constexpr float fieldWidth = 320, fieldX = 10;
constexpr float recentRowHeight = 36, tallestRecent = 135;

} // namespace

ProposalPopup::ProposalPopup(MarriageViewModel& model, int childID, Callback<> onProposed)
    : MarriagePopup("proposal", "Предложить брак", 1000),
      model(model),
      childID(childID),
      onProposed(std::move(onProposed))
{
    addCouple();
    const auto addTarget = [this](std::string name, std::string text, float x, ProposalKind kind) {
        return ui::newCheckBox({.parent = content,
                                .name = std::move(name),
                                .text = std::move(text),
                                .size = 24,
                                .x = x,
                                .y = targetY,
                                .onRelease = [=, this](bool) { chooseTarget(kind); }});
    };
    toOne = addTarget("toOne", "Одному игроку", -coupleX, ProposalKind::toOne);
    toAll = addTarget("toAll", "Всему серверу", coupleX, ProposalKind::toAll);
    // The heading and the cards share one group, so that the list of recent numbers can hide them
    // together.
    dowries = newGroup(content);
    gUI::createHeading(
        {.parent = dowries, .text = "Выберите приданое", .size = 22, .width = area().width(), .y = dowryY});
    addDowries(dowries, heirOf(childID).identityID, dowryY + 30, [this](const Dowry& dowry) { propose(dowry); });
    // Comes after both boxes and `dowries` exist, as it ticks the boxes and makes the dowries
    // visible.
    chooseTarget(ProposalKind::toOne);
    // Last, so that it takes in the number line and the cards.
    fitToContent();
}

void ProposalPopup::addCouple()
{
    const Heir& heir = heirOf(childID);
    gUI::createPlate(
        {.parent = content, .kind = gUI::PlateKind::well, .width = area().width(), .height = 480, .y = 244});
    newImage(content, "assets/image/marriage/knot.png", 0, 190);
    family::addFigure(content, heir, {-coupleX, feetY}, figureScale);
    // The unknown spouse is a picture of the opposite sex: the bride for a boy, the groom
    // otherwise.
    const auto sought =
        newImage(content, heir.sex == Sex::boy ? "assets/image/marriage/bride.png" : "assets/image/marriage/groom.png",
                 coupleX, feetY);
    // Anchored at the bottom, so its feet stand at `feetY`.
    sought->setAnchor(anchor::bottom);
    sought->setScale(figureScale);
    // Both sides show the heir's own degree, because only heirs of the same status can marry.
    for (const float x : {-coupleX, coupleX})
        family::addDegree(content, heir.identityID, {x, feetY + 4}, 0.9f);
    ui::newText({.parent = content,
                 .text = heir.nickName,
                 .size = 26,
                 .color = family::colorOf(heir.sex),
                 .x = -coupleX,
                 .y = 384});
    ui::newText({.parent = content, .text = "???", .size = 26, .color = gColor::muted, .x = coupleX, .y = 384});
    // The heir's father is the player, hence the player's own name.
    family::addFacts({.parent = content,
                      .facts = {family::totalOf(heir), fatherFact(userModel().nickName)},
                      .size = 20,
                      .step = 30,
                      .x = -coupleX,
                      .y = 422,
                      .anchor = anchor::center});
}

// Makes the two boxes act as one choice: both are set from `kind`, so tapping the ticked one
// leaves it ticked.
void ProposalPopup::chooseTarget(ProposalKind kind)
{
    toOne->setChecked(kind == ProposalKind::toOne);
    toAll->setChecked(kind == ProposalKind::toAll);
    // Brings the dowries back if the list was open; it goes before the number line, which is the
    // list's parent.
    closeRecent();
    numberLine.remove();
    if (kind == ProposalKind::toAll)
        return;

    // The line is built anew each time, so going to the whole server and back gives an empty
    // field.
    numberLine = newGroup(content, 0, numberY);
    ui::newText({.parent = numberLine,
                 .text = "Номер игрока: ",
                 .size = 24,
                 .x = fieldX - fieldWidth / 2 - 8,
                 .anchor = anchor::right});
    number = ui::newInputField({.parent = numberLine,
                                .name = "number",
                                .holder = "Введите номер игрока",
                                .width = fieldWidth,
                                .x = fieldX,
                                .inputListener = [this](InputPhase phase) {
                                    if (phase == InputPhase::ended || phase == InputPhase::submitted)
                                        closeRecent();
                                }});
    // The button is left out while there are no earlier numbers to offer.
    if (!recentTargets.all().empty())
        gUI::createRoundButton({.parent = numberLine,
                                .glyph = gUI::Glyph::down,
                                .diameter = 56,
                                .x = fieldX + fieldWidth / 2 + 42,
                                .onRelease = [this] { toggleRecent(); }});
}

void ProposalPopup::toggleRecent()
{
    // Read first, because ending the edit can close the list through the field's listener, and the
    // next call closes it anyway. Read later, it would be false and a second tap would open the
    // list again.
    const bool wasOpen = static_cast<bool>(recent);
    number->endEditing();
    closeRecent();
    if (wasOpen)
        return;

    const auto picks = recentTargets.all();
    // Three numbers need 36 * 3 + 4 = 112; four would need 148 and are held to 135, so the list
    // scrolls from there on.
    const float height = std::min(recentRowHeight * static_cast<float>(picks.size()) + 4, tallestRecent);
    const Rect area{-fieldWidth / 2, 0, fieldWidth / 2, height};
    // It drops down in place of the dowries, which are hidden while it is open.
    recent = newGroup(numberLine, fieldX, 32);
    recent->setName("recent");
    dowries->setVisible(false);
    newRoundedRect(recent, area, 6, gColor::lacquer)->setStroke(gColor::goldLine, 1.5f);
    const auto fillRow = [=, this](Handle<Group> row, int index) {
        const std::string text = std::to_string(picks.at(index).id);
        newTouchArea(row, row->localBounds());
        // A number that the player typed before, read back as typed.
        ui::newText({.parent = row, .text = text})->markAsPlayersWriting();
        gFunc::touchRelease(row, [=, this] {
            // The field is filled before the list closes, since closing removes the row that this
            // handler belongs to.
            number->setText(text);
            closeRecent();
        });
    };
    gUI::createRowView({.parent = recent,
                        .area = area,
                        .rowNum = static_cast<int>(picks.size()),
                        .rowHeight = recentRowHeight,
                        .topPadding = 2,
                        .createItemFunc = fillRow});
}

// Also called when no list is open; showing the dowries here means that each way of closing the
// list brings them back.
void ProposalPopup::closeRecent()
{
    recent.remove();
    dowries->setVisible(true);
}

void ProposalPopup::propose(const Dowry& dowry)
{
    // Stays `everybody` when there is no number field, which is how a proposal to the whole server
    // is told from one to a player.
    std::int64_t goalUserID = MarriageViewModel::everybody;
    if (number) {
        number->endEditing();
        const TypedWhole typed = parseTyped(number->text(), typedIds);
        // Text that is not a valid number sends nothing and leaves the popup open for correction.
        if (!typed) {
            gUI::toast("Неверный номер игрока");
            return;
        }
        goalUserID = typed.value;
    }
    // The player's own number and a dowry beyond the player's means are turned down in there;
    // `onProposed` then does not run, and the form stays open.
    model.reqMarry(childID, goalUserID, dowry, onProposed);
}

} // namespace matchmaker
