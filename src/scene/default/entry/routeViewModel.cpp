/*
 * Carries an account into its role by requests that build on each other. reqRole() opens the
 * chosen server, takes over its clock and switches and reports whether a role exists; then
 * reqRoleLogin() or reqRoleReg() fetches the role. Both of these end in enterRole(), which stores
 * the session and table version, waits for the tables and then fills the player record.
 * rereadRole() repeats the login during play and puts back what the fresh answer would overwrite.
 */
#include "scene/default/entry/routeViewModel.hpp"

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/loginMapping.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "net/tableUpdate.hpp"
#include "rules/commands/roleEntry.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/default/entry/funnel.hpp"
#include "sdks/sdk.hpp"
#include "ui/randomNames.hpp"

namespace entry {
namespace {

constexpr numlib::InputRules nameRules{.len = 12, .isRequired = true, .isName = true};
// These usual values stand in for numbers that the server's answer leaves out.
constexpr int usualChatLength = 40;
constexpr Seconds usualCollectionInterval = 300;
constexpr int usualStoryTaps = 6;

Value appFields(std::string_view cmd)
{
    const RuntimeData& app = runtimeData();
    return {{"cmd", cmd},
            {"channelID", app.channelID},
            {"gameID", app.gameID},
            {"subAppID", app.subAppID},
            {"cVer", app.ver}};
}

/// What a registration and a login both say of the device and the account.
Value roleFields(std::string_view cmd)
{
    RuntimeData& app = runtimeData();
    // A fresh identifier from the sdk is kept in runtimeData; without one, the last known value is
    // sent again.
    app.idfa = sdk().getUUID().value_or(app.idfa);
    Value fields = appFields(cmd);
    fields.editFields().insert({{"deviceType", app.deviceType},
                                {"deviceOS", app.deviceOS},
                                {"deviceVer", app.deviceVer},
                                {"deviceID", app.deviceID},
                                {"idfa", app.idfa},
                                {"isOperation", app.isOperation},
                                {"ts", app.ts},
                                {"mg", app.mg}});
    // Without a login account the field is left out altogether, not sent empty.
    if (app.loginAccount)
        fields.set("UN", *app.loginAccount);
    return fields;
}

CallOptions reportingRefusalAs(ProgressCode code)
{
    return {.errFunc = [code](const Value& answer) {
        // Only a record can carry the server's `msg`; an error of another shape is not reported to
        // the sdk.
        if (answer.isRecord())
            sdk().submitOlExtraEvent(code, answer["msg"].textOr());
    }};
}

// Needs the area type that enterServer() stored, as value() throws without one. The area's storage
// is set up before the last area is saved in it.
void enterChosenServer(Seconds serverTime, const Value& answer)
{
    const int areaType = runtimeData().areaType.value();
    storageData().initAreaConfig(areaType);
    // A server with a `fromArea` is remembered by that number: with areaType 12 and fromArea 3, 3
    // is saved; without a fromArea, 12.
    storageData().saveLastArea(runtimeData().fromArea.value_or(areaType));
    storageData().saveStroage();
    timelib::setCurTime(serverTime);
    // Taken from the uptime, not from the server's clock, which was set a line earlier.
    userModel().edit([](PlayerRecord& record) { record.enterAppTime = timelib::uptime(); });
    timelib::initIsdstTime(answer["others"].at(1).textOr());
}

// Missing fields are not all treated alike. `isOpenPinFen`, `BbsState` and `isOpenSkipMP4` keep
// their former value, while the chat length falls back to 40 and the story taps to 6.
void mapEntrySwitches(const Value& answer)
{
    const Value& info = answer["info"];
    if (info.at(3).isPresent())
        runtimeData().isOpenPinFen = info.at(3).map([](const Value& occasion) { return occasion.int32Or(0); });
    const auto& forums = answer["BBSConfig"].items();
    const auto isOurs = [](const Value& row) { return row.at(1).textOr() == runtimeData().channelID; };
    if (const auto forum = std::ranges::find_if(forums, isOurs); forum != forums.end())
        runtimeData().BbsState = forum->at(2).flagOr();

    userModel().edit([&](PlayerRecord& player) {
        player.isOpenBuryPoint = info.at(4).flagOr();
        player.isOpenNewPlot = info.at(6).flagOr();
        player.fightGameTime = {info.at(7).at(1).int32Or(usualStoryTaps), info.at(7).at(2).int32Or(usualStoryTaps)};
        player.isOpenSkipMP4 = answer["SkipRussiaTheOpeningStory"].flagOr(player.isOpenSkipMP4);
        player.limitChatLen = answer["ChatTextLength"].at(1).int32Or(usualChatLength);
        // Without a `config` the interval stays as it was; the fallback of 300 serves only a
        // `config` that lacks the number.
        if (answer["config"].isPresent())
            player.collTimeInterval = answer["config"].at(1).integerOr(usualCollectionInterval);
    });
    // Comes after the edit, because it depends on the switch just read from this answer. It
    // replaces rows of the `map` table with those of `mapNewPlot`.
    if (userModel().isOpenNewPlot)
        clientData().overwriteRows("map", clientData().document("mapNewPlot"));
}

/// Takes the session, brings the tables up to date and only then fills the player record.
void enterRole(const Value& answer, TableCheck mode, Callback<> onDone)
{
    const std::string session = answer["session"].text();
    // The version must be in the record before the table check below, which is given it from
    // there.
    userModel().edit([&](PlayerRecord& record) {
        record.nowMD5 = answer["ver_a"].text();
        record.session = session;
    });
    const bool isNew = mode == TableCheck::registration;
    // The callback holds its own copy of the answer, since the tables may take longer to load than
    // the answer lives.
    checkConfigTotalVer(
        userModel().nowMD5,
        [=] {
            userModel().edit([=](PlayerRecord& record) { record.isNewRole = isNew; });
            // The record is filled before the sdk events and `onDone`, so whatever they start
            // finds the role in place. A new role reports `created` first and then `entered`.
            roleDataMapping(answer);
            if (isNew)
                sdk().submitExtraData(RoleEvent::created);
            sdk().submitExtraData(RoleEvent::entered);
            onDone();
        },
        mode);

    // Does not wait for the tables, so the ID and the name are taken from the answer; the player
    // record may not hold them yet.
    logServerUtil().doLog({.logType = isNew ? LogType::roleRegister : LogType::roleLogin,
                           .userIDNew = answer["base"].at(1).integerOr(0),
                           .userNameNew = answer["base"].at(2).textOr()});
    // Both values must be there, or the record keeps what it had.
    if (const Value& faq = answer["faq"]; faq.at(1).isPresent() && faq.at(2).isPresent()) {
        userModel().edit([&](PlayerRecord& record) {
            record.isOpenFaq = faq.at(1).flagOr();
            record.isOpenFaqUrl = faq.at(2).textOr();
        });
    }
}

} // namespace

std::string offerName()
{
    // A name longer than the rules allow is drawn again.
    constexpr int mostDraws = 50;
    std::string name = gFunc::getName();
    // The first draw is already made, so the loop adds at most 49. If none of the 50 passes, the
    // last one is offered all the same, and reqRoleReg checks it again when it is confirmed.
    for (int draws = 1; draws < mostDraws && !numlib::checkInput(name, nameRules).complaint.empty(); ++draws)
        name = gFunc::getName();
    return name;
}

// The server's clock and switches are taken over before `onAnswer`, because the view's next step
// reads them.
void RouteViewModel::reqRole(Callback<RoleState> onAnswer)
{
    Value fields = appFields(roleEntry::enterServer.code);
    fields.set("recentTask", sdk().getLastProgress());
    fields.set("runingTask", sdk().getRunProgress());
    const auto onEntry = [=](const Value& answer) {
        const Value& info = answer["info"];
        const bool hasRole = info.at(1).integer() != 0;
        enterChosenServer(info.at(2).integer(), answer);
        mapEntrySwitches(answer);
        sdk().submitOlExtraEvent(ProgressCode::serverEntered);
        if (hasRole)
            return onAnswer(RoleState::exists);
        // An answer that says nothing on this point counts as room for a new role.
        onAnswer(info.at(5).flagOr(true) ? RoleState::canBeCreated : RoleState::serverIsFull);
        // Reached only by accounts without a role, as the branch above returns.
        gReq::reqSubmitPoint(funnelPoint::serverEntered);
    };
    call(std::move(fields), onEntry, reportingRefusalAs(ProgressCode::serverRefused));
}

void RouteViewModel::reqRoleReg(const Registration& role, Callback<> onDone)
{
    sdk().submitOlExtraEvent(ProgressCode::roleCreationStarted);
    // The name refused last gets the same message again without a request. While `lastName` is
    // unset it equals no string, not even an empty one, so a first try always goes on.
    if (role.nickName == lastName) {
        gUI::toast(lastMsg);
        return;
    }
    const auto name = role.isTyped ? numlib::inputLimit(role.nickName, nameRules) : role.nickName;
    // A typed name of which the rules leave nothing ends the attempt here, before anything is
    // sent.
    if (!name)
        return;

    Value fields = roleFields(roleEntry::registerRole.code);
    fields.set("nickName", *name);
    fields.set("figureID", role.figureID);
    // `role` is a reference to the caller's object, which may be gone when the answer comes; the
    // lambda therefore copies it, with its `onStart`.
    const auto onAnswer = [=, this](const Value& answer) {
        const std::int64_t status = answer["status"].at(1).integer();
        if (status == 1) {
            lastName.reset();
            // Called before enterRole(), so that the loading screen is up while the tables load.
            role.onStart();
            enterRole(answer, TableCheck::registration, onDone);
        } else if (status == 0) {
            lastName = name;
            lastMsg = answer["status"].at(2).textOr();
            gUI::toast(lastMsg);
        }
        gReq::reqSubmitPoint(funnelPoint::roleRegistered);
    };
    call(std::move(fields), onAnswer, reportingRefusalAs(ProgressCode::roleCreationRefused));
}

void RouteViewModel::reqRoleLogin(Callback<> onDone)
{
    Value fields = roleFields(roleEntry::roleLogin.code);
    fields.set("timeOut", 0);
    call(std::move(fields), [=](const Value& answer) {
        // The event, the saving of both configurations and `onDone` wait, in this order, until the
        // tables are loaded and the record is filled.
        enterRole(answer, TableCheck::login, [=] {
            events().roleEntered.emit();
            storageData().saveCommonConfig();
            storageData().saveAreaConfig();
            onDone();
        });
        // Start and end both begin at the moment of the answer, without waiting for the tables.
        runtimeData().startGameTime = runtimeData().endGameTime = timelib::getCurTime();
        logServerUtil().doLog({.logType = LogType::login, .userIDNew = answer["base"].at(1).integerOr(0)});
    });
}

} // namespace entry

// Logs the role in again during play, with the session and the tables renewed first and the record
// filled after them. The player's place in the guide is read before the mapping and put back after
// it.
void entry::rereadRole()
{
    static constexpr std::string_view hubScene = "home.homeView";
    const auto mapRole = [](const Value& answer) {
        const int due = gGuide().guideID();
        // The login tells of each heir in short; what else is known of one came with the heirs' answers.
        const auto heirs = userModel().childs;
        roleDataMapping(answer);
        userModel().edit([&](PlayerRecord& record) {
            // Walks the heirs of the new answer only. If 1 and 2 were known and the record now
            // lists 2 and 3, then 2 gets its fuller entry back, 3 keeps the short one and 1 is not
            // brought back.
            for (auto& [childID, heir] : record.childs)
                if (const auto known = heirs.find(childID); known != heirs.end())
                    heir = known->second;
        });
        gGuide().keepPlace(due);
        // The hub's own state, the main quest among it, comes with its entry.
        if (scenes().currentName() == hubScene)
            gFunc::gotoScene(hubScene);
    };
    Value fields = roleFields(roleEntry::roleLogin.code);
    fields.set("timeOut", 0);
    // A login brings the tables of the day, which may have changed since the role came in (at midnight, say): they
    // are taken as at the first login, and play goes on.
    gNet().call({.data = std::move(fields),
                 .ackFunc =
                     [mapRole](const Value& answer) {
                         userModel().edit([&](PlayerRecord& record) {
                             record.session = answer["session"].text();
                             // An answer without a version keeps the present one.
                             record.nowMD5 = answer["ver_a"].textOr(record.nowMD5);
                         });
                         checkConfigTotalVer(userModel().nowMD5, [mapRole, answer] { mapRole(answer); });
                     },
                 .takesNewTables = true});
}
