/*
 * Fetches data about people and keeps what the session needs of it. Another player's card is
 * parsed and handed on without being stored. A report leaves two traces once it is answered: a
 * time that holds back the next one, and a memo of the message that `isReported` looks up. The
 * heirs and the allies go into the player record, each with a flag that lets later calls complete
 * without a request.
 */
#include "gamelib/requests/playerRequests.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/allianceAdmin.hpp"
#include "rules/commands/requests.hpp"

#include <fmt/format.h>

namespace {

constexpr Seconds coolReportTime = timelib::minute;

struct ReportMemo {
    /// Senders and sending times.
    std::set<std::pair<std::int64_t, std::string>> tReport;
};

int ownServer()
{
    return runtimeData().areaType.value_or(0);
}

} // namespace

PlayerCardInfo PlayerCardInfo::from(const Value& info)
{
    // The answer is a list read by position from 1, and positions 16 and 18 to 22 are not used.
    // The fields read through an `Or` form may be absent and then become 0 or an empty text; the
    // others have no fallback.
    return {.userID = info.at(1).integer(),
            .nickName = info.at(2).text(),
            .officeLV = info.at(3).int32(),
            .vipLV = info.at(4).int32Or(0),
            .influence = info.at(5).integer(),
            .attributes = {info.at(6).integer(), info.at(7).integer(), info.at(8).integer(), info.at(9).integer()},
            .exp = info.at(10).integerOr(0),
            .favor = info.at(11).integerOr(0),
            .stage = info.at(12).textOr(),
            .figureID = info.at(13).int32Or(0),
            .honorID = info.at(14).int32Or(0),
            .ownedHonors = info.at(15).map(&Value::int32),
            .allianceName = info.at(17).textOr(),
            .vip13BgID = info.at(23).int32Or(0)};
}

namespace gReq {

void reqUserInfo(std::int64_t userID, std::optional<int> areaType, Callback<const PlayerCardInfo&> onComplete)
{
    Value data{{"cmd", requests::showCard.code}, {"userID", userID}};
    // The command across servers is used only for a server that is given and differs from the own.
    // On server 3, no `areaType` or 3 sends the plain command, and 5 sends the other with
    // `areaType` 5.
    if (areaType && *areaType != ownServer())
        data = {{"cmd", requests::showCardAcrossServers.code}, {"userID", userID}, {"areaType", *areaType}};
    gNet().call({.data = std::move(data), .ackFunc = [onComplete = std::move(onComplete)](const Value& answer) {
                     onComplete(PlayerCardInfo::from(answer["info"]));
                 }});
}

void reqReport(const ChatReport& report, Callback<> onComplete)
{
    const RuntimeData& runtime = runtimeData();
    // Before the first report there is no time and nothing is held back. After one answered at an
    // uptime of 100 seconds, a try at 159 is refused and one at 160 goes through.
    if (runtime.lastReportTime && timelib::uptime() - *runtime.lastReportTime < coolReportTime) {
        // The division turns the wait into whole minutes, here 1, so the text follows the
        // constant.
        gUI::toast("Жалобу можно отправлять не чаще раза в " + timelib::minutes(coolReportTime / timelib::minute));
        return;
    }
    Value data{{"cmd", requests::namedPlayer.code}, {"userID", report.userID},     {"nickName", report.name},
               {"msgContext", report.msgContext},   {"areaType", report.areaType}, {"deviceID", runtime.deviceID},
               {"sendTime", report.sendTime},       {"vipLV", report.vipLV},       {"idfa", runtime.idfa}};
    gNet().call({.data = std::move(data), .ackFunc = [=](const Value&) {
                     // The wait starts with the answer, not with the sending, so a failed report
                     // does not use up the minute. It must come from the same clock as the check
                     // above.
                     runtimeData().lastReportTime = timelib::uptime();
                     sceneData<ReportMemo>().tReport.emplace(report.userID, report.sendTime);
                     tryCall(onComplete);
                 }});
}

bool isReported(std::int64_t userID, const std::string& sendTime)
{
    // Both parts must match exactly: another message of the same sender has another sending time
    // and counts as not reported.
    return sceneData<ReportMemo>().tReport.contains({userID, sendTime});
}

void reqChild(Callback<const Value&> onComplete)
{
    // Here the completion runs before this function returns, so the caller must be ready for it at
    // the time of the call.
    if (userModel().isCallChild)
        return tryCall(onComplete, Value());
    const auto onAnswer = [onComplete = std::move(onComplete)](const Value& answer) {
        const UserModel& user = userModel();
        const int seats = answer["info"].at(1).int32();
        // The rows are read into a copy, so a row that throws leaves the record unchanged. A known
        // id has its heir filled again, a new id creates one, and heirs that the answer doesn't
        // name stay.
        auto heirs = user.childs;
        for (const Value& row : answer["child"].items())
            heirs[row.at(1).int32()].initData(row);

        user.edit([&](PlayerRecord& record) {
            record.childSeat = seats;
            record.childs = std::move(heirs);
            // Set only with an answer, so after a failure the next call asks again.
            record.isCallChild = true;
        });
        tryCall(onComplete, answer);
    };
    gNet().call({.data = {{"cmd", requests::listHeirs.code}}, .ackFunc = onAnswer});
}

void reqMember(Callback<> onComplete)
{
    if (userModel().isCallMember)
        return tryCall(onComplete);
    const auto onAnswer = [onComplete = std::move(onComplete)](const Value& answer) {
        const auto members = answer["member"].map([](const Value& row) { return row.at(1).integer(); });
        userModel().edit([&](PlayerRecord& record) {
            // Adds to the ids already known and removes none.
            record.memberData.insert(members.begin(), members.end());
            // An answer without a name keeps the present one.
            record.alliance.allianceName = answer["aBase"].at(2).textOr(record.alliance.allianceName);
            record.isCallMember = true;
        });
        tryCall(onComplete);
    };
    gNet().call({.data = {{"cmd", allianceAdmin::members.code}}, .ackFunc = onAnswer});
}

} // namespace gReq
