// The card draw of a streak: six cards face down; the one picked shows the reward that the server gave, and the
// others what might have been.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "ui/animations.hpp"
#include "ui/button.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

// Shows a popup of six face-down cards and, once one is picked, asks the flow for the award. The
// answer runs through reveal(), which orders the cards with the picked one first, turns that card,
// and then turns the rest together with the ribbon. A phase steers it all: dismiss() reads it to
// tell whether a tap lands the falling board, lays the cards open at once or closes the popup.
// Cards go by two numbers, the slot where a card lies and its place in the award table, and
// `order` leads from place to slot.
constexpr int cards = 6, perRow = 3;
constexpr float cardGapX = 190, cardGapY = 250, firstRowY = -150;
constexpr Millis narrow = 300, widen = 400;
constexpr float dropOvershoot = 60;

class ComboAward : public Popup {
public:
    ComboAward(DuelHost& host, int streak, Callback<> then)
        : Popup({.dim = 0.5f, .popsIn = false, .closesOnBack = false, .closesOnTap = true}),
          host(host),
          streak(streak),
          then(std::move(then))
    {
        setName("comboAward");
        newImage(panel, duelArt("drawBoard.png"));
        ui::newStrokeText({.parent = panel,
                           .text = fmt::format("Награда за победы подряд: {}", numlib::grouped(streak)),
                           .size = 30,
                           .color = gColor::golden,
                           .y = -390});
        for (int index = 0; index < cards; ++index) {
            // Taking 1 from the column centres the three cards of a row: columns 0, 1 and 2 stand
            // at x -190, 0 and 190.
            const auto card = ui::newButton({.parent = panel,
                                             .name = fmt::format("card{}", index + 1),
                                             .path = duelArt("cardBack.png"),
                                             .x = (static_cast<float>(index % perRow) - 1) * cardGapX,
                                             .y = firstRowY + layout::rowOf(index, perRow) * cardGapY,
                                             .onRelease = [this, index] { pick(index); }});
            backs.push_back(card);
        }
        ribbon = gUI::createPlate(
            {.parent = panel, .name = "ribbon", .kind = gUI::PlateKind::ribbon, .width = 560, .height = 64, .y = 330});
        ribbon->setVisible(false);
        drop();
    }

    void dismiss() override
    {
        // The drop's end is set by hand, position and phase both, whichever of its three tweens
        // was running.
        if (phase == Phase::dropping) {
            panel->cancelTweens();
            panel->setY(stageCenter.y);
            phase = Phase::faceDown;
        } else if (phase == Phase::turning) {
            finishReveal();
        } else if (phase == Phase::done) {
            closeAtOnce(then);
        }
    }

private:
    // A refused request leads from `asking` back to `faceDown`. dismiss() has no branch for
    // `faceDown` or `asking`, so a tap does nothing in either.
    enum class Phase { dropping, faceDown, asking, turning, done };

    void drop()
    {
        // The board falls from above the stage to 60 past its centre, springs back to 60 short of
        // it and settles: 200, 80 and 80 ms. Each tween starts in the end of the one before, for
        // they all move the same y.
        panel->setY(-stageCenter.y);
        panel->tween(
            {.y = stageCenter.y + dropOvershoot, .time = 200, .easing = easing::inQuad, .onComplete = [this] {
                 panel->tween(
                     {.y = stageCenter.y - dropOvershoot, .time = 80, .easing = easing::outQuad, .onComplete = [this] {
                          panel->tween({.y = stageCenter.y, .time = 80, .easing = easing::inQuad, .onComplete = [this] {
                                            phase = Phase::faceDown;
                                        }});
                      }});
             }});
    }

    void pick(int index)
    {
        if (phase != Phase::faceDown && phase != Phase::dropping)
            return;
        phase = Phase::asking;
        // A refusal leaves the cards face down for another try.
        host.flow().reqAward(whileShown([this, index](const AwardEntry&) { reveal(index); }),
                             whileShown([this] { phase = Phase::faceDown; }));
    }

    void reveal(int picked)
    {
        awards = host.flow().getAwardTable(streak);
        order.clear();
        // Place 0 belongs to the picked card and the others follow by slot: picking slot 2 gives
        // 2, 0, 1, 3, 4, 5. The table has to begin with the reward given, since the ribbon names
        // tAward() and not an entry of the table.
        order.push_back(picked);
        for (int index = 0; index < cards; ++index)
            if (index != picked)
                order.push_back(index);
        turn(picked, 0, [this] {
            showRibbon();
            // These five turn side by side at equal speed, so the last one's end stands for all of
            // them and alone sets `done`.
            for (int rest = 1; rest < cards; ++rest)
                turn(order[rest], rest, rest == cards - 1 ? Callback<>([this] { phase = Phase::done; }) : Callback<>());
        });
    }

    /// Card `slot` shows award `place` of the table.
    void turn(int slot, int place, Callback<> onDone)
    {
        const auto back = backs[slot];
        // The back narrows to nothing in 300 ms, and the face then widens from nothing in 400 ms.
        // The phase becomes `turning` at the change between them, so that finishReveal() is not
        // reached while the picked card is still narrowing.
        back->tween({.xScale = 0, .time = narrow, .onComplete = [this, slot, place, onDone] {
                         if (place == 0)
                             phase = Phase::turning;
                         showFace(slot, place, true);
                         faces[slot]->tween({.xScale = 1, .time = widen, .onComplete = [onDone] { tryCall(onDone); }});
                     }});
    }

    void showFace(int slot, int place, bool isNarrow)
    {
        // finishReveal() asks for all six, open ones included; this keeps one face to a slot.
        if (faces.contains(slot))
            return;
        backs[slot]->setVisible(false);
        // A table shorter than the cards is filled up with the reward given: with four entries,
        // places 4 and 5 show tAward().
        const AwardEntry& award = place < std::ssize(awards) ? awards[place] : host.flow().tAward();
        const auto face = newGroup(panel, backs[slot]->x(), backs[slot]->y());
        face->setName(fmt::format("face{}", slot + 1));
        newImage(face, duelArt("cardFace.png"));
        gUI::createIconWithNumNotTap({.parent = face, .award = award})->setScale(1.2f);
        if (isNarrow)
            face->setScale(0, 1);
        if (place == 0)
            animations::breathingScale(face, {.showScale = 1, .hideScale = 0.9f});
        faces[slot] = face;
    }

    void showRibbon()
    {
        const AwardEntry& award = host.flow().tAward();
        // The reward after a colon, where its name keeps the table's form: "Получено: Корзина плодов +1".
        ribbon->setText(fmt::format("Получено: {} +{}", getFormatName(award), numlib::grouped(award.amount)));
        ribbon->setVisible(true);
    }

    void finishReveal()
    {
        // Works from any moment of the turning: missing faces are made at full width, and tweens
        // are cancelled on both sides of a card, since a back that finished narrowing later would
        // start its face widening again.
        for (int place = 0; place < cards; ++place) {
            showFace(order[place], place, false);
            faces[order[place]]->cancelTweens();
            faces[order[place]]->setScale(1);
            backs[order[place]]->cancelTweens();
        }
        // Started anew, because the loop has just cancelled the tweens of this face too.
        animations::breathingScale(faces[order[0]], {.showScale = 1, .hideScale = 0.9f});
        showRibbon();
        phase = Phase::done;
    }

    DuelHost& host;
    const int streak;
    Callback<> then;
    // Indexed by slot, as is `faces`, which holds just the slots already turned.
    std::vector<Handle<ui::Button>> backs;
    std::map<int, Handle<Group>> faces;
    std::vector<int> order;
    Awards awards;
    Handle<gUI::Plate> ribbon;
    Phase phase = Phase::dropping;
};

} // namespace

void createComboAwardView(DuelHost& host, int streak, Callback<> onClosed)
{
    host.layer()->add<ComboAward>(host, streak, std::move(onClosed));
}

} // namespace duelFlow
