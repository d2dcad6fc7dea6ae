/*
 * Draws the player's alliance over a dimmed map and redraws parts of it as the data changes. The
 * constructor builds the fixed frame once and then two groups: `body`, refilled by
 * `refreshStateActivity`, and `notices`, refilled by `refreshPersonNotice`. When the countdown
 * fires, the model reloads the ranking and `body` is rebuilt from it. The notice code read at
 * opening decides which strip stands below the member panel and is not read again.
 */
#include "scene/active/eliminationTribunal/ownAllianceView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "scene/active/eliminationTribunal/tribunalTexts.hpp"
#include "scene/active/eliminationTribunal/weedCountdown.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace elimination {
namespace {

constexpr float countdownY = 166;
// Left, top, right and bottom on the stage. The panel is 710 wide and 630 high; the strip below
// starts 14 under it and ends at x 600, which leaves the right side to the visits button at x 670.
constexpr Rect panelArea{20, 240, 730, 870};
constexpr Rect stripArea{20, 884, 600, 1174};
constexpr Point visitsAt{670, 1030};
// Codes from `isHavePzActivity`: 3 brings the standing strip, 5 the final one, and 7 leaves the
// member panel alone.
constexpr int standingNotice = 3, finalNotice = 5, settlingNotice = 7;

} // namespace

OwnAllianceView::OwnAllianceView(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, Callback<> onClosed)
    : model(model), host(host), onClosed(std::move(onClosed)), notice(model.isHavePzActivity())
{
    setName("ownAlliance");
    ui::newMaskLayer(this, 1);
    newImageRect(this, artPath("mapBg", ".jpg"), stageSize, stageCenter.x, stageCenter.y)->setAlpha(0.45f);
    newImage(this, artPath("titleBar"), stageCenter.x, 64);
    ui::newStrokeText({.parent = this,
                       .text = model.standings.rankData.allianceName,
                       .size = 30,
                       .color = gColor::golden,
                       .x = stageCenter.x,
                       .y = 64});
    gUI::createRoundButton(
        {.parent = this, .name = "back", .x = stageSize.width - 50, .y = 64, .onRelease = [this] { close(); }});
    // `this->model` is meant: the bare name would be the constructor's parameter, which the lambda
    // does not capture. The ranking's answer may come after the view has closed, hence
    // `whileShown` around the redraw.
    add<WeedCountdown>(model, [this] {
        this->model.reqRank(whileShown([this] { refreshStateActivity(); }));
    })->setPosition({stageCenter.x, countdownY});
    // Must exist before `refreshStateActivity`, which begins by emptying it.
    body = newGroup(this);
    refreshStateActivity();
    // `standings.mine` is an optional index into `allPersons`; a player who is not listed gives
    // null here.
    const PersonRow* mine = model.standings.mine ? &model.standings.allPersons[*model.standings.mine] : nullptr;
    // Offered to a pass holder who is not eliminated while the results are not final; a holder
    // without a row still gets it. The button hangs on the view itself, not on `body`, so redraws
    // neither remove it nor decide it again.
    if (model.isExistPlay && !(mine && mine->isEliminated()) && notice != finalNotice)
        duelFlow::addVisitsButton(host, this, visitsAt);
    notices = newGroup(this);
    refreshPersonNotice();
    gUI::sceneJump(this, tribunalLevel::ownAlliance, [this] { close(); });
}

void OwnAllianceView::close()
{
    gMusic().playEffect("button");
    // Copied to a local because `removeSelf` may end the view's life and the member with it.
    // Nothing after that call may touch the view.
    const Callback<> then = onClosed;
    removeSelf();
    if (then)
        then();
}

// Hands itself to the board as the callback, so a change there comes back here. Emptying the group
// first keeps a second board from piling on the first.
void OwnAllianceView::refreshPersonNotice()
{
    notices->removeChildren();
    duelFlow::noticeBoard(host, notices, [this] { refreshPersonNotice(); });
}

// Rebuilds everything in `body`, so it can be repeated after each reload without leaving old
// plates behind.
void OwnAllianceView::refreshStateActivity()
{
    body->removeChildren();
    createAllianceMemberPanel();
    // The member panel is drawn for everyone; the strips speak of the player's own place and need
    // the pass. An empty notice, or a code other than 3 and 5, likewise matches no strip below.
    if (!model.isExistPlay || notice == settlingNotice)
        return;
    if (notice == standingNotice)
        createStandingStrip();
    else if (notice == finalNotice)
        createFinalRankStrip();
}

void OwnAllianceView::createAllianceMemberPanel()
{
    const Standings& standings = model.standings;
    const RankData& ranks = standings.rankData;
    const auto panel = gUI::createPlate({.parent = body,
                                         .name = "memberPanel",
                                         .kind = gUI::PlateKind::panel,
                                         .width = panelArea.width(),
                                         .height = panelArea.height(),
                                         .x = panelArea.center().x,
                                         .y = panelArea.center().y});
    // Children of the plate are placed from its centre, so its upper edge is at -315. The ribbon
    // then sits at -271, the two figures start at -225 and the member list at -125.
    const float top = -panelArea.height() / 2;
    gUI::createPlate({.parent = panel,
                      .name = "allianceName",
                      .text = ranks.allianceName,
                      .kind = gUI::PlateKind::ribbon,
                      .size = 26,
                      .width = 360,
                      .height = 56,
                      .y = top + 44});
    // A caption above its value, used for two columns placed evenly at 170 to either side of the
    // middle.
    const auto figure = [&](std::string caption, std::string value, float x) {
        layout::column(
            {ui::newText({.parent = panel, .text = std::move(caption), .size = 22, .color = gColor::muted}),
             ui::newStrokeText({.parent = panel, .text = std::move(value), .size = 26, .color = gColor::golden})},
            {.gap = 6, .x = x, .y = top + 90, .anchor = anchor::top});
    };
    figure("Рейтинг союза", numlib::grouped(ranks.allianceRank) + "/" + numlib::grouped(standings.allAlliances.size()),
           -170);
    figure("Участников союза", numlib::grouped(ranks.allianceCurNum) + "/" + numlib::grouped(ranks.allianceTotalNum),
           170);
    std::vector<gUI::RankLine> lines;
    // The place is the one in the event's personal ranking, not within the alliance, and 0 if the
    // member has none there. For an eliminated member the score gives way to `outText`.
    for (const PersonRow& row : standings.ownAlliance)
        lines.push_back({.place = standings.personRank(row.userID).value_or(0),
                         .cells = {row.nickName, std::string(positionName(row.position)),
                                   row.isEliminated() ? std::string(outText) : numlib::grouped(row.score)},
                         .color = markColor(row.mark)});
    // Stays empty when the player is not in the standings, so the list gets no line of his own.
    // His name comes from the player record, the rest from his row.
    std::optional<gUI::RankLine> own;
    if (const PersonRow* mine = standings.mine ? &standings.allPersons[*standings.mine] : nullptr)
        own = gUI::RankLine{.place = standings.personRank(mine->userID).value_or(0),
                            .cells = {userModel().nickName, std::string(positionName(mine->position)),
                                      mine->isEliminated() ? std::string(outText) : numlib::grouped(mine->score)},
                            .color = markColor(mine->mark)};
    const Rect inner = panel->inner(20);
    gUI::createRankList({.parent = panel,
                         .name = "members",
                         .area = {inner.left, top + 190, inner.right, inner.bottom},
                         .columns = {{"Участник союза", 3},
                                     {"Должность", 3},
                                     {.title = "Сегодняшний балл", .share = 3, .name = "score"}},
                         .lines = std::move(lines),
                         .own = std::move(own),
                         .rowHeight = 56,
                         .size = 20});
    gUI::Rules rules;
    for (const auto& [heading, text] : ruleExtract())
        rules.push_back({heading, text});
    gUI::createRuleBtn({.parent = panel, .rules = rules, .style = 19, .x = inner.right - 30, .y = top + 44});
}

// The player and his alliance are judged apart, since he may be out while allies still fight. In
// that case the first two lines say he has left and give his place in the event, while the last
// two give the alliance's current place and that it is still in the struggle.
void OwnAllianceView::createStandingStrip()
{
    const RankData& ranks = model.standings.rankData;
    const Standings& standings = model.standings;
    const PersonRow* mine = standings.mine ? &standings.allPersons[*standings.mine] : nullptr;
    const bool isOut = mine && mine->isEliminated();
    // The rule returns a tuple of state, members and counts. The state is picked by its type,
    // which works as long as that type occurs once in the tuple.
    const AllianceState state = std::get<AllianceState>(standings.getThisAllianceState(ranks.allianceID));
    const bool isAllianceOut = state == AllianceState::noneAlive;
    const auto strip = gUI::createPlate({.parent = body,
                                         .name = "standingStrip",
                                         .kind = gUI::PlateKind::panel,
                                         .width = stripArea.width(),
                                         .height = stripArea.height(),
                                         .x = stripArea.center().x,
                                         .y = stripArea.center().y});
    // A player without a row has no mark, and `markColor` takes the empty value too.
    const Color mark = markColor(mine ? mine->mark : std::nullopt);
    const float width = stripArea.width() - 40;
    // Each of the last two lines has two forms, switched together by `isAllianceOut`. For an
    // eliminated alliance the third says so and the place moves to the fourth; otherwise the place
    // is in the third.
    layout::column(
        {ui::newText(
             {.parent = strip,
              .text = isOut ? "Вы уже выбыли из состязания" : "У вас отличные результаты, продолжайте в том же духе",
              .size = 22,
              .color = gColor::golden,
              .fitWidth = width}),
         ui::newText({.parent = strip,
                      .texts = {{isOut ? "Место в личном рейтинге события: " : "Текущее место в личном рейтинге: "},
                                {numlib::grouped(ranks.ownPlace), mark}},
                      .size = 22}),
         isAllianceOut
             ? ui::newText(
                   {.parent = strip, .text = "Союз уже исключён из состязания", .size = 22, .color = eliminatedColor})
             : ui::newText({.parent = strip,
                            .texts = {{"Текущее место в рейтинге союзов: "},
                                      {numlib::grouped(ranks.allianceRank), stateColor(state)}},
                            .size = 22}),
         isAllianceOut ? ui::newText({.parent = strip,
                                      .texts = {{"Место союза в рейтинге события: "},
                                                {numlib::grouped(ranks.allianceRank), eliminatedColor}},
                                      .size = 22})
                       : ui::newText({.parent = strip,
                                      .text = "Союз ещё в борьбе: следите за боями союзников.",
                                      .size = 20,
                                      .color = gColor::muted,
                                      .width = width})},
        {.gap = 14});
}

// The results at the end: both places, coloured by the player's mark and the alliance's state,
// then where to collect the reward. The claiming itself is not done here.
void OwnAllianceView::createFinalRankStrip()
{
    const Standings& standings = model.standings;
    const RankData& ranks = standings.rankData;
    const PersonRow* mine = standings.mine ? &standings.allPersons[*standings.mine] : nullptr;
    const AllianceState state = std::get<AllianceState>(standings.getThisAllianceState(ranks.allianceID));
    const auto strip = gUI::createPlate({.parent = body,
                                         .name = "finalStrip",
                                         .kind = gUI::PlateKind::panel,
                                         .width = stripArea.width(),
                                         .height = stripArea.height(),
                                         .x = stripArea.center().x,
                                         .y = stripArea.center().y});
    // The strip is 290 high, so its upper edge is at -145 and the heading lies 45 below it. The
    // column is shifted down by 20 to stay clear of it.
    gUI::createHeading({.parent = strip, .text = "Итоги", .width = stripArea.width() - 60, .y = -100});
    layout::column(
        {ui::newText({.parent = strip,
                      .texts = {{"Поздравляем! Ваше место в личном рейтинге: "},
                                {numlib::grouped(ranks.ownPlace), markColor(mine ? mine->mark : std::nullopt)}},
                      .size = 22}),
         ui::newText({.parent = strip,
                      .texts = {{"Место союза в рейтинге: "}, {numlib::grouped(ranks.allianceRank), stateColor(state)}},
                      .size = 22}),
         ui::newText({.parent = strip,
                      .text = "Награду можно забрать в подробностях события",
                      .size = 20,
                      .color = gColor::muted})},
        {.gap = 16, .y = 20});
}

} // namespace elimination
