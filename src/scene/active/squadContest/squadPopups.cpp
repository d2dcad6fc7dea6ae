// The squad contest's popups: creating a squad, finding one and applying, a squad's card, the leader's applications,
// the full rankings and the event's details with its claims.
#include "data/serverData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/crossServer/bandList.hpp"
#include "gamelib/crossServer/claimCorner.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/switch.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/active/squadContest/battleRankView.hpp"
#include "scene/active/squadContest/rankAward.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/inputField.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

#include <limits>

namespace squadContest {
namespace {

// Shared by openCreation and applyTo, so a player without an alliance reads the same words whether
// creating a squad or applying to one.
constexpr std::string_view allianceFirst = "Чтобы собрать отряд, вступите в союз";
constexpr std::string_view formingOver = "Время формирования отрядов закончилось";
// The member list of a squad's card ends here, which leaves room for the button or the stamp at
// 800.
constexpr float memberListBottom = 740;
constexpr float ruleLeft = -290, ruleWidth = 540, linkGap = 20;
// These are positions in the tab list of openDetails, where the personal tab is given first.
// Reordering the tabs there means changing these too, or the pages and the red dots would swap.
constexpr int personalTab = 0, squadTab = 1;
constexpr Color ownRankRow = Color::rgb(0x7ebae8), otherRankRow = Color::rgb(0xdf320a);

/// A window of the contest's, which Back leaves alone.
Handle<WindowPopup> openWindow(BattleRankView& view, WindowOptions options)
{
    const auto window = view.add<WindowPopup>(std::move(options));
    gUI::holdBack(window);
    return window;
}

/// A window whose offer the forming holds (to create a squad, to apply to one, to take an applicant in) closes when the
/// forming ends, rather than offer what the server would then refuse.
void closeWithForming(const BattleRankViewModel& model, const Handle<WindowPopup>& window)
{
    // Only a window opened during the forming gets the timer. A squad's card opened later offers
    // nothing that the phase limits, so it stays until the player closes it. The timer is set one
    // second past the forming's end.
    if (model.getStatus() == Phase::forming)
        gFunc::atGameTime(window, model.formingEnd() + 1, [window] { window->close(); });
}

/// An applicant's row, 630 by 120: two lines after the head, and the two answers stacked at the right.
constexpr float applicantTextX = -180, applicantButtonX = 228, applicantButtonGap = 27;
// Centred 27 above and 27 below the middle of the row, two buttons 48 high leave 6 between them
// and 9 to each edge of a row 120 high.
constexpr Size applicantButton{150, 48};

constexpr std::string_view appliedStamp = "assets/squadContest/applied.png";
// The same place as the "apply" button of openSquadCard, so the stamp lands where the button was.
constexpr Point appliedOnCard{0, 800};

/// A squad's leader, who is asked to take the player in.
struct LeaderAddress {
    // The server and the number go together wherever a leader is named or compared, as a squad's
    // members and the ranked squads may come from different servers.
    int areaType = 0;
    std::int64_t userID = 0;
};

/// Where an application is made: the window that a squad joined closes, with the search under it, and the place
/// whose button "apply" gives way to the stamp of an application sent.
struct ApplyFrom {
    Handle<WindowPopup> window;
    Handle<Group> host;
    // In the host's own coordinates: {240, 20} in a row of the search, {0, 800} on a squad's card.
    Point stampAt;
};

// Serves both the rows of the search and the squad's card. It checks the alliance and then the
// phase, and sends the request only when both allow it. The answer then has two outcomes: the
// player joined at once, or the application now waits for the leader.
void applyTo(BattleRankView& view, const ApplyFrom& from, LeaderAddress leader, const std::string& name)
{
    BattleRankViewModel& model = view.model();
    if (model.isPlayer == Eligibility::needsAlliance)
        return void(gUI::toast(allianceFirst));
    // The phase is read again at the press, since closeWithForming closes the window a second
    // after the forming ends and a press can fall in between. The comparison relies on the later
    // phases having greater values than forming.
    if (model.getStatus() > Phase::forming) {
        gUI::toast(formingOver);
        return from.window->close();
    }
    model.reqTeamApplytwo(leader.areaType, leader.userID, name, view.whileShown([&view, from](bool hasJoined) {
        // Joining at once ends the whole search, so the card and the search under it both go
        // before the team is drawn anew. The search is looked up and may be absent, as a card can
        // also be opened from a row of the ranking.
        if (hasJoined) {
            from.window->closeAtOnce();
            if (const auto search = view.find("search"))
                search.remove();
            return view.refreshTeam();
        }
        // The application was only sent, so the window stays and the stamp replaces the button in
        // this host alone. When a row or a card is built again, isRefreshOver chooses between the
        // two.
        if (const auto button = from.host->find("apply"))
            button->setVisible(false);
        animations::seal(newImage(from.host, appliedStamp, from.stampAt.x, from.stampAt.y));
    }));
}

// With the defaults a line starts at -290 and has 580 to fill, so it ends at 290 at the latest.
// Callers that put something to the right of the text pass a smaller fitWidth.
Handle<Text> line(Handle<Group> parent, std::vector<TextRun> runs, float y, float x = -290, float size = 22,
                  float fitWidth = 580)
{
    return ui::newText({.parent = parent,
                        .texts = std::move(runs),
                        .size = size,
                        .fitWidth = fitWidth,
                        .x = x,
                        .y = y,
                        .anchor = anchor::left});
}

} // namespace

// Creating a squad takes two steps. The confirm button reads the name and asks about the price,
// and the OK of that question checks the name and sends the request. The window closes only when
// the answer arrives, so a request that brings none leaves the typed name in place.
void BattleRankView::openCreation()
{
    if (model().isPlayer == Eligibility::needsAlliance)
        return void(gUI::toast(allianceFirst));
    const auto window = openWindow(*this, {.name = "creation", .text = "Создание отряда", .height = 420});
    closeWithForming(model(), window);
    const auto field = ui::newInputField({.parent = window->content,
                                          .name = "teamName",
                                          .holder = "Введите название отряда",
                                          .align = Align::center,
                                          .y = 70});
    ui::newText({.parent = window->content,
                 .text = "Разрешить случайное вступление",
                 .size = 22,
                 .x = -240,
                 .y = 160,
                 .anchor = anchor::left});
    // Shared because the switch writes it and the request reads it after this function has
    // returned. If the listener is never called it stays true, and the squad is created open to
    // random joining.
    const auto isPublic = std::make_shared<bool>(true);
    gUI::createSwitch(
        {.parent = window->content, .name = "public", .x = 220, .y = 160, .listener = [isPublic](bool isOn) {
             *isPublic = isOn;
         }});
    gUI::createCommonButton({.parent = window->content,
                             .name = "confirm",
                             .text = "Подтвердить",
                             .x = -130,
                             .y = 280,
                             .onRelease = [this, window, field, isPublic] {
                                 // The name is read at the press and copied into the question, so
                                 // what is checked and sent is what the field held at that moment.
                                 const std::string name = field->text();
                                 const Amount price = model().createCost;
                                 const auto question = gUI::createItemFrame(
                                     {.format = AwardEntry::resource(Resource::gold, price),
                                      .num = price,
                                      .text1 = "Потратить",
                                      .text2 = ", чтобы создать отряд?",
                                      .okListener = [this, window, name, isPublic] {
                                          // A name that isCreate turns down sends nothing, and the
                                          // creation window remains for another try.
                                          if (!model().isCreate(name))
                                              return;
                                          model().reqCreate(name, *isPublic, whileShown([this, window] {
                                                                window->closeAtOnce();
                                                                refreshTeam();
                                                            }));
                                      }});
                                 gUI::holdBack(question);
                                 // The window can close by itself when the forming ends. Tied to
                                 // it, the question goes as well and does not go on offering to
                                 // spend gold on a squad.
                                 question->closesWith(window);
                             }});
    gUI::createCommonButton({.parent = window->content,
                             .name = "cancel",
                             .text = "Отмена",
                             .btnType = gUI::Btn::jade,
                             .x = 130,
                             .y = 280,
                             .onRelease = [window] { window->close(); }});
}

// Adds a server box with a drop-down list, a field for the leader's number and the search button.
// The chosen server lives in a shared value: a tap on a list row writes it, and the button reads
// it at the press. The squad found is shown in a card over the search.
void BattleRankView::addLeaderSearch(Handle<Group> content)
{
    // A squad found by its server and its leader's number; the group's first server is chosen at first.
    const MultiAreaConfigRow* group = serverData().table<MultiAreaConfigRow>().find(model().activeType);
    // Without a config row for this contest, or with an empty list in it, the player's own server
    // stands alone. The vector therefore has at least one entry, which front() on it needs.
    const std::vector<int> servers =
        group && !group->areaList.empty() ? group->areaList : std::vector{crossServer::loginArea()};
    const auto chosen = std::make_shared<int>(servers.front());
    ui::newText({.parent = content, .text = "Сервер: ", .size = 22, .x = -300, .y = 30, .anchor = anchor::left});
    const auto box = newGroup(content, -120, 30);
    box->setName("server");
    newImageRect(box, "assets/squadContest/slot.png", {170, 44}, 0, 0);
    const auto shown =
        ui::newText({.parent = box, .text = gFunc::getPlatString(*chosen), .size = 20, .fitWidth = 120, .x = -10});
    const auto list = newGroup(content, -120, 60);
    list->setName("servers");
    list->setVisible(false);
    for (std::size_t i = 0; i < servers.size(); ++i) {
        // Rows stand 46 apart, at 24, 70, 116 and so on. With slots 44 high this leaves 2 between
        // neighbours.
        const auto row = newGroup(list, 0, 24 + static_cast<float>(i) * 46);
        row->setName(fmt::format("server{}", servers[i]));
        newImageRect(row, "assets/squadContest/slot.png", {170, 44}, 0, 0);
        ui::newText({.parent = row, .text = gFunc::getPlatString(servers[i]), .size = 20, .fitWidth = 150});
        // The server number is copied into the handler, because the vector it comes from ends with
        // this function while the rows stay.
        gFunc::setTap(row, [chosen, shown, list, server = servers[i]] {
            *chosen = server;
            shown->setText(gFunc::getPlatString(server));
            list->setVisible(false);
        });
    }
    gFunc::setTap(box, [list] {
        list->setVisible(!list->isVisible());
        // The number field and the search button are added after the list and would be drawn over
        // it. The list's first row lies at 60 + 24 = 84, right over the field at 80, so the list
        // has to come to the front.
        list->toFront();
    });
    ui::newText(
        {.parent = content, .text = "Посмотреть отряд", .size = 22, .x = -300, .y = 80, .anchor = anchor::left});
    const auto number = ui::newInputField({.parent = content,
                                           .name = "leaderNumber",
                                           .holder = "Введите номер главы отряда",
                                           .size = 20,
                                           .width = 260,
                                           .x = 40,
                                           .y = 80});
    gUI::createCommonButton({.parent = content,
                             .name = "find",
                             .text = "Поиск",
                             .width = 120,
                             .x = 250,
                             .y = 80,
                             .onRelease = [this, number, chosen] {
                                 // Without a number from isCheck nothing is requested, and the
                                 // search stays as it is.
                                 const auto leaderID = model().isCheck(number->text());
                                 if (!leaderID)
                                     return;
                                 // The answer reaches the card through the model: reqSquadOf fills
                                 // found, and openSquadCard reads it. Opening the card before the
                                 // answer would show the squad looked up before.
                                 model().reqSquadOf(*chosen, *leaderID, whileShown([this] { openSquadCard({}); }));
                             }});
}

// Fills one row of the search from the squad at this index. Tapping the name looks the squad up
// and opens its card, while the button applies directly through the callback that openSearch
// supplies.
void BattleRankView::addSquadRow(Handle<Group> row, int index, const SquadApply& apply)
{
    // A copy, since the handlers below keep the squad for as long as the row stands, and the
    // model's list can be replaced by then. The index is not checked, so it must be below the size
    // of openSquads.
    const TeamListRow squad = model().openSquads[static_cast<std::size_t>(index)];
    row->setName(fmt::format("squad{}", index + 1));
    newImageRect(row, "assets/squadContest/slot.png", {630, 140}, 0, 0);
    ui::newText({.parent = row, .text = numlib::grouped(index + 1), .size = 24, .x = -285});
    const auto name = ui::newText({.parent = row,
                                   .name = "name",
                                   .text = squad.name,
                                   .size = 24,
                                   .color = gColor::orange,
                                   .x = -250,
                                   .y = -40,
                                   .anchor = anchor::left});
    gFunc::setTap(name,
                  [this, squad] {
                      model().reqSquadOf(squad.leaderArea, squad.leaderID, whileShown([this] { openSquadCard({}); }));
                  },
                  {.pressedScale = 0.95f, .normalScale = 1});
    line(row,
         {{fmt::format("Численность отряда: {}/{}", numlib::grouped(squad.members),
                       numlib::grouped(model().config.limitNum)),
           gColor::green}},
         -5, -250, 20);
    line(row, {{"Глава отряда: " + squad.leaderName}}, 25, -250, 20);
    line(row, {{"Общее влияние: " + numlib::Y(squad.influence)}}, 52, -250, 20);
    // A leader whom isRefreshOver still holds back gets the stamp and no button. It stands at the
    // same {240, 20} that openSearch passes to applyTo, so an earlier application looks like one
    // sent just now.
    if (!model().isRefreshOver(squad.leaderArea, squad.leaderID)) {
        newImage(row, appliedStamp, 240, 20);
        return;
    }
    // The name "apply" is part of the contract with applyTo, which finds the button by it in the
    // row passed here and hides it.
    gUI::createCommonButton({.parent = row,
                             .name = "apply",
                             // Two lines, as one would shrink to a speck.
                             .text = "Подать заявку\nна вступление в отряд",
                             .size = 19,
                             .width = 250,
                             .height = 76,
                             .x = 185,
                             .y = 20,
                             .onRelease = [apply, squad, row] { apply(squad, row); }});
}

// The list is requested first and the window is built in the answer, so the rows are made from
// squads just received. The phase is read in the answer too, since the forming may end while the
// request is under way.
void BattleRankView::openSearch()
{
    model().inquire(whileShown([this] {
        const auto window = openWindow(*this, {.name = "search", .text = "Поиск отряда", .width = 690, .height = 1100});
        closeWithForming(model(), window);
        // Binds the window to the application, so that a row has to know only its squad and
        // itself. The window passed here is the search, which applyTo closes when the player joins
        // at once.
        const SquadApply apply = [this, window](const TeamListRow& squad, Handle<Group> row) {
            applyTo(*this, {.window = window, .host = row, .stampAt = {240, 20}},
                    {.areaType = squad.leaderArea, .userID = squad.leaderID}, squad.name);
        };
        // The search by a leader's number belongs to the forming. It comes before the check for an
        // empty list, so a squad can still be found by number when none are listed.
        if (model().getStatus() == Phase::forming)
            addLeaderSearch(window->content);
        if (model().openSquads.empty()) {
            ui::newText({.parent = window->content, .text = "Открытых отрядов пока нет", .size = 24, .y = 500});
            return;
        }
        // The area starts at 120, under the leader search, whose lines stand at 30 and 80. A row
        // takes 150 and its slot 140, which leaves 10 between squads.
        gUI::createRowView(
            {.parent = window->content,
             .name = "squads",
             .area = {-320, 120, 320, 1030},
             .rowNum = static_cast<int>(model().openSquads.size()),
             .rowHeight = 150,
             .delayRow = 10,
             .createItemFunc = [this, apply](Handle<Group> row, int index) { addSquadRow(row, index, apply); }});
    }));
}

// Shows the squad in model().found, so a call must follow the answer of reqSquadOf. The card has
// two faces: during the forming it shows influence and can offer to apply, and afterwards it shows
// the points won and is only for reading. The group passed in is not used.
void BattleRankView::openSquadCard(Handle<Group>)
{
    const FoundTeam& squad = model().found;
    const auto window = openWindow(*this, {.name = "squadCard", .text = "Информация об отряде", .height = 900});
    closeWithForming(model(), window);
    const bool isForming = model().getStatus() == Phase::forming;
    // The squad's totals are summed from its members here. Members with 300 and 200 influence give
    // 500 during the forming; later their scores are added up in the same way.
    Amount influence = 0, points = 0;
    for (const auto& member : squad.members) {
        influence += member.influence;
        points += member.score;
    }
    float y = 20;
    // Each line moves y down by 36, so what follows closes up when lines are missing. With a
    // leader there are six lines: y goes from 20 to 236, and the list starts at 276. Without one
    // there are three, and it starts at 168. The list ends at memberListBottom either way.
    const auto add = [&](std::vector<TextRun> runs) {
        line(window->content, std::move(runs), y);
        y += 36;
    };
    add({{"Название отряда: "}, {squad.name, gColor::deepYellow}});
    add({{fmt::format("Численность отряда: {}/{}", numlib::grouped(squad.members.size()),
                      numlib::grouped(model().config.limitNum))}});
    if (squad.leader) {
        add({{"Глава отряда: "}, {squad.leader->nickName, gColor::deepYellow}});
        add({{"Сервер главы отряда: "}, {gFunc::getPlatString(squad.leader->areaType), gColor::deepYellow}});
        add({{"Номер главы отряда: "}, {std::to_string(squad.leader->userID), gColor::deepYellow}});
    }
    add({{isForming ? "Влияние отряда: " : "Достижения отряда: ", Color::rgb(0x6cff00)},
         {numlib::Y(isForming ? influence : points), Color::rgb(0x6cff00)}});
    y += 10;
    line(window->content, {{"Участники отряда:"}}, y);
    y += 30;
    // The members stand by what the last column shows, as their medals say.
    auto ordered = squad.members;
    // The highest value comes first, and members with equal values keep the order in which the
    // squad lists them. The sort works on a copy, which leaves found as it was received.
    std::ranges::stable_sort(ordered, std::greater{},
                             [isForming](const auto& member) { return isForming ? member.influence : member.score; });
    std::vector<gUI::RankLine> members;
    for (const auto& member : ordered) {
        // Both the number and the server must match. A squad without a leader marks nobody.
        const bool isLeader =
            squad.leader && member.userID == squad.leader->userID && member.areaType == squad.leader->areaType;
        members.push_back({.cells = {member.nickName, gFunc::getPlatString(member.areaType),
                                     numlib::Y(isForming ? member.influence : member.score)},
                           .isOwn = isLeader,
                           .color = isLeader ? gColor::blue1 : gColor::lightWhite});
    }
    // The first entry of getText names the points, and it heads the last column once the forming
    // is over.
    const std::string pointsName = model().getText()[0];
    gUI::createRankList({.parent = window->content,
                         .name = "members",
                         .area = {-310, y, 310, memberListBottom},
                         .placeTitle = "Номер",
                         .columns = {{"Игрок", 2}, {"Сервер", 1.5f}, {isForming ? "Влияние" : pointsName, 1.5f}},
                         .lines = std::move(members),
                         .rowHeight = 64});
    // After the forming there is nothing to apply for, and without a leader there is nobody to
    // ask, so the card ends with the list.
    if (!isForming || !squad.leader)
        return;
    // The button's handler outlives this call, and the next lookup overwrites found. The leader
    // and the squad's name are therefore copied into it.
    const auto leader = *squad.leader;
    // The same test as in the rows of the search, so a squad already asked shows the stamp here as
    // well.
    if (!model().isRefreshOver(leader.areaType, leader.userID)) {
        newImage(window->content, appliedStamp, appliedOnCard.x, appliedOnCard.y);
        return;
    }
    gUI::createCommonButton({.parent = window->content,
                             .name = "apply",
                             .text = "Подать заявку на вступление в отряд",
                             .width = 420,
                             .y = 800,
                             .onRelease = [this, window, leader, name = squad.name] {
                                 applyTo(*this, {.window = window, .host = window->content, .stampAt = appliedOnCard},
                                         {.areaType = leader.areaType, .userID = leader.userID}, name);
                             }});
}

// The leader answers applications one by one or refuses them all, and each answer redraws the list
// from model().teamApplyData. The heading and the switch stand outside the redrawn group and keep
// their state.
void BattleRankView::openApplications()
{
    const auto window = openWindow(*this, {.name = "applications", .text = "Заявки на вступление", .height = 1000});
    closeWithForming(model(), window);
    // The contest's screen behind is brought up to date once, when the window closes: the mark for
    // waiting applications stays only if some are left, and the team is drawn with the members
    // taken in.
    window->onClosed = [this] {
        model().hasApplications = !model().teamApplyData.empty();
        refreshTeam();
    };
    // The callback needs an address before it has a body, because the buttons it creates must call
    // it again. The empty function is made here and filled in below.
    const auto redraw = std::make_shared<Callback<>>();
    const auto list = newGroup(window->content, 0, 0);
    ui::newText({.parent = window->content,
                 .text = "Разрешить другим игрокам присоединяться: ",
                 .size = 22,
                 .color = gColor::gray2,
                 .x = -290,
                 .y = 30,
                 .anchor = anchor::left});
    // The server flips the setting: it is asked only when the switch has changed sides, and a refusal enters anew.
    gUI::createSwitch({.parent = window->content,
                       .name = "public",
                       .isON = model().isRandom,
                       .x = 240,
                       .y = 30,
                       .listener = [this](bool isOn) {
                           if (isOn == model().isRandom)
                               return;
                           // The stored setting changes in the answer and not at the touch, so
                           // until then the listener compares against the last side that was
                           // confirmed.
                           model().reqRandom(whileShown([this] { model().isRandom = !model().isRandom; }));
                       }});
    // The list holds itself only weakly: the buttons that redraw it keep it while they stand.
    *redraw = [this, list, weak = std::weak_ptr(redraw)] {
        // Locked before the old rows are removed, as those rows hold strong copies. This keeps the
        // function alive while it runs and gives each new button a copy of its own. A strong
        // capture of itself would form a cycle that is never freed.
        const auto redraw = weak.lock();
        list->removeChildren();
        ui::newText({.parent = list,
                     .text = fmt::format("Заявок: {}", numlib::grouped(model().teamApplyData.size())),
                     .size = 22,
                     .x = -290,
                     .y = 80,
                     .anchor = anchor::left});
        for (std::size_t i = 0; i < model().teamApplyData.size(); ++i) {
            // Each row keeps its own applicant and not an index. Once an answer shortens the list,
            // an index would point at somebody else.
            const auto applicant = model().teamApplyData[i];
            // Rows stand 130 apart, at 170, 300, 430 and so on, which leaves 10 between slots 120
            // high.
            const auto row = newGroup(list, 0, 170 + static_cast<float>(i) * 130);
            row->setName(fmt::format("applicant{}", i + 1));
            newImageRect(row, "assets/squadContest/slot.png", {630, 120}, 0, 0);
            const auto head = newGroup(row, -250, 0);
            head->setScale(0.55f);
            figures::createHead(head, {applicant.figureID, applicant.officeLV, applicant.honorID});
            gFunc::setTap(head, [applicant] { gUI::playerInfo(applicant.userID, applicant.areaType); });
            // The name may fill the space up to 12 before the buttons: 228 - 75 - 12 + 180 = 321.
            // Starting at -180, it ends at 141, and the buttons begin at 153.
            line(row, {{"Игрок: " + gFunc::withServer(applicant.nickName, applicant.areaType), gColor::deepYellow}},
                 -20, applicantTextX, 20, applicantButtonX - applicantButton.width / 2 - 12 - applicantTextX);
            line(row, {{"Влияние: " + numlib::Y(applicant.influence)}}, 20, applicantTextX, 20);
            gUI::createCommonButton({.parent = row,
                                     .name = "accept",
                                     .text = "Согласиться",
                                     .size = 20,
                                     .width = applicantButton.width,
                                     .height = applicantButton.height,
                                     .x = applicantButtonX,
                                     .y = -applicantButtonGap,
                                     .onRelease = [this, applicant, redraw] {
                                         // A full squad is stopped here with a notice and no
                                         // request is sent. Refusing needs no such check, as it
                                         // takes no place.
                                         if (!model().hasRoom())
                                             return void(gUI::toast("Сейчас в отряде нет мест"));
                                         model().reqAcceptApplicant(applicant, whileShown([redraw] { (*redraw)(); }));
                                     }});
            gUI::createCommonButton({.parent = row,
                                     .name = "reject",
                                     .text = "Отказать",
                                     .btnType = gUI::Btn::jade,
                                     .size = 20,
                                     .width = applicantButton.width,
                                     .height = applicantButton.height,
                                     .x = applicantButtonX,
                                     .y = applicantButtonGap,
                                     .onRelease = [this, applicant, redraw] {
                                         // The applicant's server goes with the number, after the
                                         // callback.
                                         model().reqRefuseApplicant(applicant.userID,
                                                                    whileShown([redraw] { (*redraw)(); }),
                                                                    applicant.areaType);
                                     }});
        }
    };
    (*redraw)();
    gUI::createCommonButton({.parent = window->content,
                             .name = "rejectAll",
                             .text = "Отклонить все",
                             .btnType = gUI::Btn::jade,
                             .width = 300,
                             .y = 900,
                             .onRelease = [this, redraw] {
                                 if (model().teamApplyData.empty())
                                     return void(gUI::toast("Ещё никто не подал заявку"));
                                 // Zero in place of an applicant's number refuses all of them at
                                 // once, which is why no server is given. An empty list is caught
                                 // above and sends nothing.
                                 model().reqRefuseApplicant(0, whileShown([redraw] { (*redraw)(); }));
                             }});
}

// One window serves both rankings. The flag chooses the rows, the columns, the lines about the
// player at the bottom and what a tap on a row opens: the squad's card or the player's.
void BattleRankView::openRanking(bool isTeamRank)
{
    const auto build = [this, isTeamRank] {
        const auto window = openWindow(
            *this, {.name = "ranking", .text = isTeamRank ? "Рейтинг отрядов" : "Рейтинг игроков", .height = 1050});
        const auto [points, title, institute] = model().getText();
        std::vector<gUI::RankLine> lines;
        for (const ContestRankRow& shown : isTeamRank ? model().tTeamData : model().tPersonData) {
            // A squad is ranked under its leader, so the own squad is the row with its leader's
            // number and server. The own player is the row with the user's number on the server
            // logged in to.
            const bool isOwn = isTeamRank
                                   ? shown.userID == model().teamLeaderID && shown.areaType == model().teamLeaderArea
                                   : shown.userID == userModel().userID && shown.areaType == crossServer::loginArea();
            gUI::RankLine line{.isOwn = isOwn, .color = isOwn ? ownRankRow : otherRankRow};
            // The cells must match the columns set below: two for a squad, which has no server
            // column, and three for a player.
            if (isTeamRank) {
                line.cells = {shown.name, numlib::Y(shown.points)};
                // The row is copied into the handler, since the model's list may be replaced while
                // the window is open.
                line.onTap = [this, shown] {
                    model().reqSquadOf(shown.areaType, shown.userID, whileShown([this] { openSquadCard({}); }));
                };
            } else {
                line.cells = {shown.name, gFunc::getPlatString(shown.areaType), numlib::Y(shown.points)};
                line.onTap = [shown] { gUI::playerInfo(shown.userID, shown.areaType); };
            }
            lines.push_back(std::move(line));
        }
        std::vector<gUI::RankColumn> columns;
        if (isTeamRank)
            columns = {{"Название отряда", 2}, {points, 1.5f}};
        else
            columns = {{"Игрок", 2}, {"Сервер", 1.5f}, {points, 1.5f}};
        gUI::createRankList({.parent = window->content,
                             .area = {-320, 10, 320, 870},
                             .columns = columns,
                             .lines = std::move(lines),
                             .rowHeight = 70});
        const auto place = isTeamRank ? model().teamRank : model().ownPlace;
        // A missing place is passed as 0, the value that placeOrUnranked words as unranked.
        const std::string shownPlace = russian::placeOrUnranked(place.value_or(0));
        const Amount score = isTeamRank ? model().squadScore : model().ownScore;
        // The list ends at 870, and two lines follow at 900 and 944. The player's own half also
        // names the server, which starts at 20 beside the name.
        if (isTeamRank) {
            line(window->content, {{"Название отряда: "}, {model().teamName, gColor::yellow}}, 900);
        } else {
            line(window->content, {{"Игрок: "}, {userModel().nickName, gColor::yellow}}, 900, -290);
            line(window->content, {{gFunc::getPlatString(crossServer::loginArea()), gColor::yellow}}, 900, 20);
        }
        line(window->content, {{"Рейтинг: "}, {shownPlace, gColor::green}}, 944, -290);
        line(window->content, {{points + ": "}, {numlib::Y(score), gColor::green}}, 944, 20)->setName("ownScore");
    };
    // Once the forming is over, the rows are requested and the window is built from the answer.
    // Before that no request is made, and the window opens with what the model already holds.
    if (model().getStatus() > Phase::forming)
        return model().reqRankList(isTeamRank, whileShown(build));
    build();
}

// Draws the upper part of the details, which stays the same for both tabs: theme, dates, countdown
// and rules. It has the space down to the tab bar at 310.
void BattleRankView::addDetailsHead(Handle<Group> content)
{
    const auto [points, title, institute] = model().getText();
    const ActiveTimeDetail& schedule = model().timeConfig;
    line(content, {{"Тематика события: "}, {title, gColor::deepYellow}}, 20);
    line(content,
         {{"Время проведения события: "}, {timelib::formatDays(schedule.aStart, schedule.aEnd), gColor::deepYellow}},
         56);
    const auto countdown = ui::newText({.parent = content,
                                        .name = "countdown",
                                        .size = 22,
                                        .fitWidth = 580,
                                        .x = -290,
                                        .y = 92,
                                        .anchor = anchor::left});
    // Chooses the line by the clock. With a start at 1000, the forming's end at 2000 and the
    // event's end at 5000, 1500 shows 500 left to form squads, 2000 already shows 3000 left of the
    // event, and 5000 shows that it is over.
    const auto tick = [this, countdown] {
        const Seconds now = timelib::getCurTime();
        if (now < model().formingEnd() && now >= model().timeConfig.aStart)
            countdown->setRuns(
                {{"Время создания отрядов: "}, {timelib::format(model().formingEnd() - now), gColor::green}});
        else if (now < model().timeConfig.aEnd)
            countdown->setRuns(
                {{"Время проведения события: "}, {timelib::format(model().timeConfig.aEnd - now), gColor::green}});
        else
            countdown->setRuns({{"Событие завершено", gColor::red}});
    };
    // The text is created without words, so the first tick is made by hand and the line is not
    // blank until the timer fires.
    tick();
    countdown->every(1000, tick);
    // The alliance is mentioned only where config.isAli asks for one. That clause, the office's
    // name and the points' name all change the length of the text, so where it ends has to be
    // measured.
    const std::string rule =
        "достигните должности «" + player::getOfficeName(userModel().battlefieldOfficeLv) + "»" +
        (model().config.isAli ? " и вступите в союз" : "") +
        ", и вы сможете присоединиться к отряду и принять участие в событии. Достижения отряда считаются по "
        "показателю «" +
        points + "», полученному в столице во время события; по ним по завершении события составляется рейтинг.";
    const auto rules = ui::newText({.parent = content,
                                    .texts = {{"Правила события: "}, {rule}},
                                    .size = 20,
                                    .width = ruleWidth,
                                    .x = ruleLeft,
                                    .y = 115,
                                    .anchor = anchor::topLeft});
    // The link follows the rule's last line when it fits there, else it stands on the line below.
    const Rect end = rules->matrix().apply(rules->caretAt(std::numeric_limits<int>::max()));
    const auto link =
        addLink(content, "rules", "Подробные правила", {end.left + linkGap, end.center().y}, anchor::left, [this] {
            gUI::Rules rules;
            for (const auto& [number, text] : model().getActiveDetailsText())
                rules.push_back({number, text});
            gUI::systemRules(rules);
        });
    // Beside the last line it stands within the rule's bounds, though clear of its words.
    link->mayOverlap = true;
    // Tested after the link exists, as its width is known only then. The rule's right edge is -290
    // + 540 = 250. If the text ends at 0, a link 200 wide spans 20 to 220 and stays; if it ends at
    // 100, the link would reach 320 and moves to the start of the next line.
    if (link->boundsInParent().right > ruleLeft + ruleWidth)
        link->setPosition(ruleLeft, end.bottom + end.height() / 2);
}

// Squad rewards differ for the leader and the members, so each band carries two sets of awards,
// while a player's band carries one. If the contest's area has no row in the table, the list is
// created with no bands.
void BattleRankView::addAwardBands(Handle<Group> page, bool isSquad)
{
    RankBands bands;
    std::vector<Awards> second;
    std::array<std::string, 2> captions;
    if (isSquad) {
        if (const auto* row = serverData().table<MultiTeamPositionRankAwardRow>().find(model().areaID))
            for (std::size_t i = 0; i + 1 < row->rankDetail.size(); i += 2) {
                // Entries come in pairs for the same places, one for the leader and one for the
                // members, in either order. If the pair for places 1 to 3 has position 2 first and
                // position 1 second, the second entry's reward goes to bands and the first one's
                // to second. An entry left without a partner is not shown.
                const TeamRankBand& first = row->rankDetail[i];
                const TeamRankBand& other = row->rankDetail[i + 1];
                const bool isFirstLeader = first.positionId == 1;
                bands.push_back({first.min, first.max, isFirstLeader ? first.rewardFormat : other.rewardFormat});
                second.push_back(isFirstLeader ? other.rewardFormat : first.rewardFormat);
            }
        // The captions follow the same order as the awards: the leader's from bands, then the
        // members' from second.
        captions = {"Глава отряда", "Участники"};
    } else if (const auto* row = serverData().table<MultiPerPositionRankAwardRow>().find(model().areaID)) {
        bands = row->rankDetail;
    }
    multiUI::createBandList({.parent = page,
                             .area = {-320, 340, 320, 880},
                             .rankDetail = bands,
                             .secondAwards = second,
                             .captions = captions});
}

// Adds the place reached, the button to the full ranking and the corner where the reward is
// claimed. It is called only for a player in a squad, and refreshRed lets a claim update the dots
// on the tabs.
void BattleRankView::addAwardClaim(Handle<Group> page, bool isSquad, const Callback<>& refreshRed)
{
    // Places are shown only after the forming, and only to somebody who takes part. An observer
    // still gets the ranking button and the claim corner.
    if (model().getStatus() > Phase::forming && model().isPlayer == Eligibility::player) {
        const auto place = isSquad ? model().teamRank : model().ownPlace;
        line(page,
             {{isSquad ? "Рейтинг моего отряда: " : "Моё место в рейтинге: "},
              {russian::placeOrUnranked(place.value_or(0)), gColor::deepYellow}},
             915);
    }
    gUI::createCommonButton({.parent = page,
                             .name = "ranking",
                             .text = isSquad ? "Рейтинговая таблица отрядов" : "Рейтинговая таблица",
                             .btnType = gUI::Btn::jade,
                             .width = 300,
                             .x = -160,
                             .y = 980,
                             .onRelease = [this, isSquad] {
                                 // While the results are being counted the ranking stays closed.
                                 // The check is made at the press, as the phase can change while
                                 // the popup is open.
                                 if (model().getStatus() == Phase::settling)
                                     return void(gUI::toast("Идёт подсчёт рейтинга события, попробуйте позже"));
                                 openRanking(isSquad);
                             }});
    // Carries the place and the awards from the request's answer to onClaimed, which receives no
    // arguments. It is shared because both handlers outlive this function.
    const auto won = std::make_shared<std::pair<int, Awards>>();
    const auto request = [this, isSquad, won, refreshRed](const gUI::Granted& granted) {
        // Without a band for the place there is nothing to claim, so the player gets a notice and
        // no request goes out.
        if (!model().getMyRankTypeAndAward(isSquad))
            return void(gUI::toast("Не выполнены условия получения награды"));
        model().reqGetAtListAward(isSquad, whileShown([granted, won, refreshRed](int place, const Awards& awards) {
                                      *won = {place, awards};
                                      // The result is stored first and granted is called last,
                                      // because the celebration reads won. The dots are recomputed
                                      // in between, after the model has handled the answer.
                                      refreshRed();
                                      granted(awards);
                                  }));
    };
    // Claims open once the results are counted and close at the end of the claiming days.
    const ActiveTimeDetail& claimWindow = model().timeConfig;
    // The celebration is added to the view and not to this page, which is cleared whenever another
    // tab is chosen.
    page
        ->add<multiUI::ClaimCorner>(multiUI::ClaimCornerOptions{
            .schedule = claimWindow,
            .state = model().rankState(isSquad),
            .isObserver = model().isPlayer == Eligibility::observer,
            .opensAt = squadContest::claimOpensAt(claimWindow),
            .request = request,
            .onClaimed = [this, won] { showRankAwardPopup(this, won->second, won->first); }})
        ->setPosition(180, 990);
}

// Builds the details window around one page that the two tabs share. Choosing a tab clears the
// page and fills it again, and the red dots are recomputed apart from that, so both tabs stay
// current whichever one is open.
void BattleRankView::openDetails(Callback<> onClosed)
{
    const auto build = [this, onClosed] {
        const auto window =
            openWindow(*this, {.name = "contestDetails", .text = "Подробности события", .width = 690, .height = 1150});
        window->onClosed = onClosed;
        addDetailsHead(window->content);
        const auto page = newGroup(window->content, 0, 0);
        // A tab's red dot shows while its reward waits to be claimed: in the claim window, until it is claimed.
        const auto tabBar = std::make_shared<Handle<gUI::TabBar>>();
        // Goes through both rewards, false for the personal tab and true for the squad's. It reads
        // the tab bar through the shared handle, which is filled only further down, so it must not
        // run before the bar has been created.
        const auto refreshRed = [this, tabBar] {
            const bool isClaimTime = model().getStatus() == Phase::claiming;
            for (const bool isSquad : {false, true})
                (*tabBar)->setRedDot(isSquad ? squadTab : personalTab,
                                     isClaimTime && model().rankState(isSquad) == crossServer::RankState::claimable);
        };
        // The reward bands are shown to everybody. A player outside a squad then sees the
        // conditions for taking part, one every 34 from 920 down, in place of the own rank and the
        // claim.
        const auto showTab = [this, page, refreshRed](int index) {
            page->removeChildren();
            const bool isSquad = index == squadTab;
            addAwardBands(page, isSquad);
            if (!model().isInSquad()) {
                const auto cond = model().getTextCond();
                for (std::size_t i = 0; i < cond.size(); ++i)
                    ui::newText({.parent = page,
                                 .text = cond[i],
                                 .size = 22,
                                 .color = gColor::red,
                                 .fitWidth = 600,
                                 .y = 920 + static_cast<float>(i) * 34});
                return;
            }
            addAwardClaim(page, isSquad, refreshRed);
        };
        *tabBar = gUI::createTabBar({.parent = window->content,
                                     .tabs = {{"personal", "Личные награды"}, {"squad", "Награды отряда"}},
                                     .width = 500,
                                     .y = 310,
                                     .onSelect = showTab});
        (*tabBar)->select(model().isPlayer == Eligibility::observer ? personalTab : squadTab);
        // Sets the dots as soon as the bar exists, without waiting for the first second of the
        // timer.
        refreshRed();
        // The claim window opens and closes under an open popup.
        window->every(1000, refreshRed);
    };
    // After the forming the window waits for the answer of reqAwardList, so the places and claim
    // states are read only once it has come. Before that it opens at once.
    if (model().getStatus() > Phase::forming)
        return model().reqAwardList(whileShown(build));
    build();
}

} // namespace squadContest
