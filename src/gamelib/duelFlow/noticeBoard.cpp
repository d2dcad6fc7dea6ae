// The notice board at the foot of the hall: the latest notice, and the panel of all of them with the player's
// previous opponent and the day's longest streak, from which listed players are challenged.
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/noticeWording.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/delayToFunc.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace duelFlow {
namespace {

// The y is the bar's centre, half its height above the stage's lower edge.
constexpr float barHeight = 150, barY = stageSize.height - barHeight / 2;
constexpr float panelWidth = 730, rowHeight = 225, listWidth = 650;
// The short list leaves room for the previous opponent's strip: 830 + 90 makes 920, so the panel's
// top edge is the same with the strip and without it.
constexpr float fullList = 920, shortList = 830;
constexpr Millis slide = 100;
constexpr int rowsPerBatch = 50;

// The bar is permanent, while the panel is built at each opening and removed at each closing. The
// toggle and the Back action both go through flip, which opens by way of a fresh request and
// closes by a slide. Challenges from a row and from the previous opponent's strip meet in
// challenge, which leads through the servant chooser to the pre-fight screen.
class NoticeBoard : public Group {
public:
    NoticeBoard(DuelHost& host, Callback<> refreshHall) : host(host), refreshHall(std::move(refreshHall))
    {
        setName("noticeBoard");
        // Created ahead of the bar, so the panel placed in it later comes before the bar among the
        // children.
        panelLayer = newGroup(this);
        bar = newGroup(this, stageCenter.x, barY);
        gUI::createPlate({.parent = bar, .kind = gUI::PlateKind::panel, .width = stageSize.width, .height = barHeight});
        barText = newGroup(bar);
        // Without notices the bar stays empty and gets no toggle, so the handle is unset. Code
        // that turns the toggle is reached through flip, which needs the toggle to have been
        // there.
        if (host.flow().notices().noticeInfo.empty())
            return;
        showLatest();
        toggle = gUI::createRoundButton({.parent = bar,
                                         .name = "toggle",
                                         .glyph = gUI::Glyph::up,
                                         .diameter = 56,
                                         .x = 330,
                                         .y = 30,
                                         .onRelease = [this] { flip(); }});
        animations::upDownAction(toggle, 500);
    }

private:
    bool isCross() const { return host.flow().variant().isCross(); }
    Wording noticeWords() const { return host.flow().variant().texts.wording; }
    /// The elimination tribunal heads a notice as the server's tribunal does.
    bool isContestHeading() const { return noticeWords() == Wording::contest; }

    /// In a contest the own server's players are blue and the others red.
    Color nameColor(const NoticeRow& notice) const
    {
        if (!isCross())
            return gColor::orange;
        return notice.areaType == host.ownArea() ? gColor::blue1 : gColor::red;
    }

    // Needs a list with at least one notice, because it reads the front row. The constructor
    // checks this before calling, and the panel opens on a list that isn't empty.
    void showLatest()
    {
        barText->removeChildren();
        const NoticeRow& latest = host.flow().notices().noticeInfo.front();
        ui::newStrokeText({.parent = barText,
                           .name = "latest",
                           .text = noticeHeading(latest, isContestHeading()),
                           .size = 22,
                           .color = nameColor(latest),
                           .fitWidth = 440,
                           .x = -330,
                           .y = -40,
                           .anchor = anchor::left});
        // One line, cut short with its own ellipsis.
        ui::newMultiText({.parent = barText,
                          .texts = noticeWording(latest, NoticePlace::bar, noticeWords()),
                          .size = 20,
                          .maxLines = 1,
                          .width = 440,
                          .x = -330,
                          .y = 10,
                          .anchor = anchor::left});
    }

    void flip()
    {
        // The shield keeps a second tap out, and goes with the request whatever its answer.
        auto shield = ui::touchShield("the notice board moves");
        // isOpen changes when a slide has finished, not when it starts, so this branch goes by the
        // last settled state.
        if (!isOpen) {
            // A refusal by the host ends here with the board unchanged: no request goes out and
            // the bar keeps its text.
            if (!host.mayOpenNotices())
                return;
            // The notices are asked for again at each opening, so the panel and its row numbers
            // are built from the answer rather than from what the bar was showing.
            host.flow().reqNotice(whileShown([this, shield] {
                barText->removeChildren();
                // The list can have emptied since the bar was built. The panel is then not opened,
                // isOpen stays false, and the hall is asked to refresh itself, as the bar no
                // longer has a notice to show.
                if (host.flow().notices().noticeInfo.empty()) {
                    shield.release();
                    tryCall(refreshHall);
                    return;
                }
                openPanel(shield);
            }));
            return;
        }
        // The condition text leaves the bar at once, while the latest notice returns when the
        // panel is gone.
        barText->removeChildren();
        // The panel goes past the lower edge by the height of a full list, so all of it is off the
        // stage before it is removed. State, arrow and shield change together in the callback,
        // which keeps the next flip consistent.
        panel->tween({.y = stageSize.height + fullList, .time = slide, .onComplete = [this, shield] {
                          panel.remove();
                          showLatest();
                          toggle->setRotation(0);
                          isOpen = false;
                          shield.release();
                      }});
    }

    // Lays the panel out from top to bottom and slides it up. The shield comes by value and is
    // held by the slide's callback, so taps stay blocked until the panel has arrived.
    void openPanel(Guard shield)
    {
        const YamenDuelFlow& flow = host.flow();
        const Notices& notices = flow.notices();
        panel = newGroup(panelLayer);
        panel->setName("noticePanel");
        ui::newMaskLayer(panel, 0.6f);
        // A user ID of 0 means there is no previous opponent.
        const bool hasLast = notices.lastChallenge.userID != 0 && isLastShown();
        const float listHeight = hasLast ? shortList : fullList;
        // The strip's 90 units are added back when the shorter list is used, so the top is the
        // stage's height less 150 and 920 in both cases.
        const float top = stageSize.height - barHeight - listHeight - (hasLast ? 90 : 0);
        gUI::createPlate({.parent = panel,
                          .kind = gUI::PlateKind::panel,
                          .width = panelWidth,
                          .height = stageSize.height - barHeight - top,
                          .x = stageCenter.x,
                          .y = (top + stageSize.height - barHeight) / 2});
        // y runs down the panel as parts are placed: 20 of margin, 90 for the previous opponent,
        // 50 for the streak. The list takes what remains less 10 at the bottom: 890 with neither
        // part, 750 with both. A new part needs its own step here, or the list will cover it.
        float y = top + 20;
        if (hasLast) {
            addLastOpponent(y + 35);
            y += 90;
        }
        if (notices.killInfo) {
            addKillStreak(*notices.killInfo, y + 20);
            y += 50;
        }
        addList(y, stageSize.height - barHeight - y - 10);
        // Everything is placed for a panel standing at y 0, so the slide moves the whole group
        // from one stage height below up to there.
        panel->setY(stageSize.height);
        // The condition text is put in the bar after the slide, into the space flip has emptied.
        panel->tween({.y = 0, .time = slide, .onComplete = [this, shield] {
                          shield.release();
                          isOpen = true;
                          toggle->setRotation(180);
                          showCondition();
                      }});
        // Back calls the same flip as the toggle, so closing by either way runs the same slide and
        // clean-up. A variant marked as inert to Back gets no such action.
        if (!flow.variant().isBackInert)
            gUI::sceneJump(panel, flow.variant().levels.notices, [this] { flip(); });
    }

    // Outside a contest between servers the strip may be shown at all times; within one it depends
    // on the user's isOpenAreaYaMen flag.
    bool isLastShown() const { return !isCross() || userModel().isOpenAreaYaMen; }

    // A cross-server board without a condition shows nothing here, whereas an ordinary board shows
    // the text even for 0. The noun forms are genitive after "не менее": 1 gives "советника", 3
    // gives "советников".
    void showCondition()
    {
        const int conditions = host.flow().counters().noticeConditions;
        if (isCross() && conditions == 0)
            return;
        ui::newStrokeText({.parent = barText,
                           .name = "condition",
                           .text = "Условия попадания в список:\nпобедить не менее " +
                                   russian::counted(conditions, {"советника", "советников", "советников"}),
                           .size = 22,
                           .fitWidth = 560});
    }

    // The y is the centre of the strip. The button is added whether or not the challenge is
    // possible at present, so challengeLast makes the checks at the tap.
    void addLastOpponent(float y)
    {
        const LastChallenge& last = host.flow().notices().lastChallenge;
        layout::row(
            {ui::newStrokeText({.parent = panel, .text = "Прошлый оппонент: ", .size = 22, .color = gColor::muted}),
             ui::newStrokeText({.parent = panel,
                                .name = "lastName",
                                .text = last.name,
                                .size = 24,
                                .color = gColor::orange,
                                .fitWidth = 280})},
            {.gap = 6, .x = 40, .y = y, .anchor = anchor::left});
        gUI::createCommonButton({.parent = panel,
                                 .name = "challengeLast",
                                 .text = std::string(host.flow().variant().texts.challenge),
                                 .width = 170,
                                 .height = 56,
                                 .x = 630,
                                 .y = y,
                                 .onRelease = [this] { challengeLast(); }});
    }

    void addKillStreak(const KillStreak& streak, float y)
    {
        const bool cross = isCross();
        const int own = host.ownArea();
        // An ordinary board tells the two players apart by orange and green; a cross-server one
        // goes by server.
        Color first = gColor::orange, second = gColor::green;
        if (cross) {
            first = streak.areaType == own ? gColor::blue1 : gColor::red;
            // The loser is blue just when he is from the own server and the winner is not. If both
            // are from the own server, the winner is blue and the loser red, so the two names
            // still differ.
            second = streak.secondAreaType == own && streak.areaType != own ? gColor::blue1 : gColor::red;
        }
        const auto speaker = newImage(panel, duelArt("speaker.png"), 50, y);
        animations::breathingScale(speaker);
        ui::newMultiText(
            {.parent = panel,
             .name = "killStreak",
             .texts = {{streak.name, first},
                       {" побеждает игрока "},
                       {streak.second, second},
                       {": " + russian::counted(streak.length, {"победа", "победы", "побед"}) + " подряд!"}},
             .size = 22,
             .fitWidth = 620,
             .x = 90,
             .y = y,
             .anchor = anchor::left});
    }

    // Takes the space left by the parts above it. The number of rows is fixed when the list is
    // built, and the view is given the index from 0 while addRow expects it from 1.
    void addList(float top, float height)
    {
        const auto& rows = host.flow().notices().noticeInfo;
        const auto list =
            gUI::createRowView({.parent = panel,
                                .name = "notices",
                                .text = "Пока нет сообщений о битвах",
                                .area = Rect::at({stageCenter.x - listWidth / 2 - 20, top}, {listWidth + 40, height}),
                                .rowNum = static_cast<int>(rows.size()),
                                .rowHeight = rowHeight,
                                .delayRow = rowsPerBatch,
                                .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, index + 1); }});
        (void)list;
    }

    // The index counts from 1: it is the number on the ribbon, and the challenge button carries it
    // on to challengeRow. Reading the notice therefore subtracts 1. The plate is 10 lower than the
    // row, which leaves the gap between neighbours.
    void addRow(Handle<Group> row, int index)
    {
        const YamenDuelFlow& flow = host.flow();
        const NoticeRow& notice = flow.notices().noticeInfo[index - 1];
        const bool cross = isCross();
        gUI::createPlate(
            {.parent = row, .kind = gUI::PlateKind::row, .width = listWidth + 20, .height = rowHeight - 10});
        gUI::createPlate({.parent = row,
                          .text = numlib::grouped(index),
                          .kind = gUI::PlateKind::ribbon,
                          .size = 20,
                          .width = 60,
                          .height = 40,
                          .x = -300,
                          .y = -80});
        ui::newStrokeText({.parent = row,
                           .text = noticeHeading(notice, isContestHeading()),
                           .size = 22,
                           .color = nameColor(notice),
                           .fitWidth = 420,
                           .x = -260,
                           .y = -80,
                           .anchor = anchor::left});
        // The title is for ordinary boards and for players who have one. The image handle is
        // tested as well, so a row is still complete when no image comes back.
        if (!cross && notice.honorID > 0)
            if (const auto title = figures::createHonorImg(row, notice.honorID))
                title->setPosition(230, -80);
        ui::newMultiText({.parent = row,
                          .texts = noticeWording(notice, NoticePlace::list, noticeWords()),
                          .size = 20,
                          .fitHeight = 90,
                          .width = 460,
                          .x = -310,
                          .y = 0,
                          .anchor = anchor::left});
        ui::newStrokeText({.parent = row,
                           .text = "Время: " + timelib::formatStamp(notice.time),
                           .size = 19,
                           .color = gColor::muted,
                           .x = -310,
                           .y = 80,
                           .anchor = anchor::left});
        // The button captures the row's number rather than the notice, which is looked up again at
        // the tap.
        if (mayChallenge(notice))
            gUI::createCommonButton({.parent = row,
                                     .name = "challenge",
                                     .text = std::string(flow.variant().texts.challenge),
                                     .width = 170,
                                     .height = 56,
                                     .x = 240,
                                     .y = 40,
                                     .onRelease = [this, index] { challengeRow(index); }});
    }

    // Rules out the player's own notices and those the host doesn't allow to be answered. A
    // cross-server board further asks for an opponent from another server, a player who takes
    // part, and fighting that isn't over. The answer is fixed when the row is built.
    bool mayChallenge(const NoticeRow& notice) const
    {
        if (notice.userID == userModel().userID)
            return false;
        if (!host.mayAnswer(notice.userID))
            return false;
        return !isCross() || (notice.areaType != host.ownArea() && host.isPlayer() && !host.isActiveOver());
    }

    // Reads the notice by its number from 1 and passes the same number on, so that the request
    // names the place in the list as well as the player.
    void challengeRow(int index)
    {
        const NoticeRow notice = host.flow().notices().noticeInfo[index - 1];
        challenge(notice.userID, index, notice.areaType);
    }

    // Repeats at the tap the checks that a row makes while it is built, since this button is there
    // regardless. Both refusals give the same message.
    void challengeLast()
    {
        const LastChallenge& last = host.flow().notices().lastChallenge;
        if (last.userID == 0) {
            gUI::toast("Этого соперника уже нельзя вызвать");
            return;
        }
        // A contest's challenge needs a participant while its fighting lasts.
        if (isCross() && (!host.isPlayer() || host.isActiveOver())) {
            gUI::toast("Этого соперника уже нельзя вызвать");
            return;
        }
        // The previous opponent may not be among the notices. The index is then sent as 0, which
        // no row has, because rows count from 1.
        challenge(last.userID, host.flow().getNoticeInfoIndex(last.userID).value_or(0), last.areaType);
    }

    // The common end of both kinds of challenge: choose a servant, send the request, open the
    // pre-fight screen. The opponent's ID, index and server are captured by value, so they stay as
    // they were at the tap while the player is choosing.
    void challenge(std::int64_t userID, int index, int areaType)
    {
        // A player who has already accepted an audience is turned away with a message before the
        // chooser opens.
        if (host.flow().counters().haveAccept) {
            gUI::toast(std::string(host.flow().variant().texts.listBusy));
            return;
        }
        dispatchChooser(host, this, whileShown([this, userID, index, areaType](int servantID) {
                            host.flow().reqReady({.fightType = FightType::challenge,
                                                  .enemyUserID = userID,
                                                  .servantID = servantID,
                                                  .index = index,
                                                  .enemyAreaType = areaType},
                                                 whileShown([this] {
                                                     // The host is copied to a local before removeSelf,
                                                     // because the board's members must not be read after
                                                     // it has removed itself.
                                                     DuelHost& owner = host;
                                                     removeSelf();
                                                     preFightView(owner);
                                                 }));
                        }),
                        ChooserMode::challenge);
    }

    DuelHost& host;
    // Called when a request made by flip comes back without notices.
    Callback<> refreshHall;
    // The panel handle is set by openPanel and emptied when the closing slide ends; the other
    // three are set in the constructor and last as long as the board.
    Handle<Group> panelLayer, bar, barText, panel;
    Handle<ui::Button> toggle;
    bool isOpen = false;
};

} // namespace

Handle<Group> noticeBoard(DuelHost& host, Handle<Group> hall, Callback<> refreshHall)
{
    return hall->add<NoticeBoard>(host, std::move(refreshHall));
}

} // namespace duelFlow
