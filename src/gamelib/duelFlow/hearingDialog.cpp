// The report of the hall: a rival to arrest, or how a series ended, with numbered answers.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "ui/text.hpp"

namespace duelFlow {
namespace {

constexpr float figureY = -300, boxY = 160, answersY = 420;
constexpr Millis arrival = 500;
constexpr float arrivalDrop = 200, boxAlpha = 0.8f;

// The opponent's name is placed between first and last, in its own colour. A report with one
// answer leaves answer2 empty.
struct Report {
    std::string first, last, answer1, answer2;
};

// Picks the texts from the most particular case down, so the order of the tests matters. Before a
// fight there is one report with two answers. After a series the player's remaining health is
// tested first, then the number of opposing servants beaten, and what is left is a series without
// a single win.
Report reportOf(const YamenDuelFlow& flow, bool isFightEnd)
{
    if (!isFightEnd)
        return {"Ваша милость, разрешите доложить: под арестом игрок ", "!", "1. Начать слушание", "2. Повременить"};
    const Wording wording = flow.variant().texts.wording;
    const bool isCross = wording == Wording::contest;
    const MyInfo& my = flow.fightInfo().player;
    // Health left at the end counts as a full victory, whatever the count of beaten servants says.
    if (my.health > 0)
        return {"Советники игрока ", " не нашли что возразить!", "1. Славная победа!"};
    // Reached with no health left: at least one opposing servant fell, so the defeat is told as a
    // partial success. A contest mentions the player's own losses instead.
    if (flow.fightInfo().enemyInfo.deadServantNum > 0)
        return {"Мне не удалось победить всех советников игрока ",
                isCross ? ", и некоторые ваши советники потерпели поражение!"
                        : ", но некоторых всё же удалось одолеть!",
                "1. Благодарю за службу!"};
    if (wording == Wording::tribunal)
        return {"Кто бы мог подумать, что у игрока ", " такие отважные советники! Мне очень стыдно, простите!",
                "1. Ничего, в другой раз!"};
    return {"Кто бы мог подумать, что советники игрока ", " окажутся столь отважны! Мне очень стыдно, простите!",
            "1. Ничего, в другой раз!"};
}

// The name comes from the fight's data once a series has ended and from the flow's current
// opponent before that. In a cross-server variant the server's tag goes in front, taken from the
// same source as the name so that the two agree.
std::string opponentName(const YamenDuelFlow& flow, bool isFightEnd)
{
    const std::string name = isFightEnd ? flow.fightInfo().enemyInfo.name : flow.enemyName();
    if (!flow.variant().isCross())
        return name;
    const int area = isFightEnd ? flow.fightInfo().enemyInfo.areaType : flow.enemyAreaType();
    return gFunc::serverTag(area) + " " + name;
}

class HearingDialog : public Popup {
public:
    // Builds everything hidden and then starts the entrance. The popup's own entrance is switched
    // off, because the panel drops in by a tween of its own at the end of this constructor. Level
    // and Back behaviour both come from popupLevel for the variant's hearing level.
    HearingDialog(DuelHost& host, int servantID, bool isFightEnd)
        : Popup({.level = popupLevel(host, host.flow().variant().levels.hearing).level,
                 .popsIn = false,
                 .closesOnBack = popupLevel(host, host.flow().variant().levels.hearing).closesOnBack}),
          host(host)
    {
        setName("hearing");
        YamenDuelFlow& flow = host.flow();
        const Report report = reportOf(flow, isFightEnd);
        const auto frame = gUI::createPlate({.parent = panel,
                                             .name = "frame",
                                             .kind = gUI::PlateKind::panel,
                                             .width = 560,
                                             .height = 620,
                                             .y = figureY});
        const auto figure = figures::servant::createFullBody(frame, figures::servant::Look::own(servantID));
        figure->setScale(0.78f);
        // Kept out of the shown list below, because the paper ends at an alpha of 0.8 while the
        // other parts end at 1.
        const auto box = gUI::createPlate(
            {.parent = panel, .name = "report", .kind = gUI::PlateKind::paper, .width = 660, .height = 200, .y = boxY});
        const auto text = ui::newMultiText({.parent = panel,
                                            .name = "text",
                                            .texts = {{report.first, gColor::ink},
                                                      {opponentName(flow, isFightEnd), gColor::inkGreen},
                                                      {report.last, gColor::ink}},
                                            .size = 24,
                                            .strokeColor = Color::rgb(0, 0),
                                            .fitHeight = 170,
                                            .width = 610,
                                            .y = boxY});
        // The answers stand on a panel of their own, clear of the hall beneath the dimming.
        const int answers = isFightEnd ? 1 : 2;
        // Grows downwards with the number of answers while its top edge stays put. One answer
        // gives a height of 120 centred at 420, so 360 to 480; two give 210 centred at 465, so 360
        // to 570, which holds the buttons at 420 and 510.
        const auto answersPanel = gUI::createPlate({.parent = panel,
                                                    .name = "answers",
                                                    .kind = gUI::PlateKind::panel,
                                                    .width = 680,
                                                    .height = 90.f * static_cast<float>(answers) + 30,
                                                    .y = answersY + 45.f * static_cast<float>(answers - 1)});
        // Parts that fade in after the panel has landed. A part added to the dialog but not to
        // this list would be seen already during the drop.
        std::vector<Handle<DisplayObject>> shown{figure, text, answersPanel};
        // Creates a button and enters it in shown, so the answers fade in with the rest. It
        // captures locals by reference and so must be called within this constructor; the actions
        // passed to it run later and capture just this.
        const auto answer = [&](std::string name, std::string label, float y, Callback<> action) {
            shown.push_back(gUI::createCommonButton({.parent = panel,
                                                     .name = std::move(name),
                                                     .text = std::move(label),
                                                     .btnType = gUI::Btn::lacquer,
                                                     .width = 620,
                                                     .height = 66,
                                                     .y = y,
                                                     .onRelease = std::move(action)}));
        };
        if (isFightEnd) {
            answer("answer1", report.answer1, answersY, [this] { close(); });
        } else {
            // Asks for the arrest and goes on to the pre-fight screen when the request is
            // answered. The constructor's parameter hides the member of the same name, so the
            // member is reached through this->host: the lambda runs long after the parameter is
            // gone.
            answer("answer1", report.answer1, answersY, [this] {
                YamenDuelFlow& model = this->host.flow();
                model.reqReady({.fightType = FightType::arrest,
                                .enemyUserID = model.enemyUserID(),
                                .servantID = model.counters().ownServantID},
                               whileShown([this] {
                                   // The host is taken into a local before closeAtOnce, so that
                                   // nothing after the closing reads a member of this dialog.
                                   DuelHost& owner = this->host;
                                   closeAtOnce();
                                   preFightView(owner);
                               }));
            });
            answer("answer2", report.answer2, answersY + 90, [this] { close(); });
        }
        // The frame comes down first; the figure, the report and the answers then appear in it.
        for (const auto& part : shown)
            part->setAlpha(0);
        box->setAlpha(0);
        // Starts 200 units above the centre of the stage and transparent; the tween below brings
        // it down to the centre in half a second.
        panel->setY(stageCenter.y - arrivalDrop);
        panel->setAlpha(0);
        // The second half second belongs to the contents, so the whole entrance takes one second.
        // The list of parts is captured by value, since the local vector ends with the
        // constructor.
        panel->tween({.y = stageCenter.y, .alpha = 1, .time = arrival, .onComplete = [shown, box] {
                          for (const auto& part : shown)
                              part->tween({.alpha = 1, .time = arrival});
                          box->tween({.alpha = boxAlpha, .time = arrival});
                      }});
    }

private:
    DuelHost& host;
};

} // namespace

// The servant ID here chooses the figure that is drawn. The arrest request doesn't use it: that
// takes the own servant from the flow's counters at the moment of the tap.
void hearingDialog(DuelHost& host, int servantID, bool isFightEnd)
{
    host.layer()->add<HearingDialog>(host, servantID, isFightEnd);
}

} // namespace duelFlow
