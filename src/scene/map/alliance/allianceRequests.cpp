// The alliance's requests of its members and its running: finding and joining, the record, construction, the shop,
// members and positions, applications, texts and name, the headship, rankings.
#include "scene/map/alliance/allianceViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/time/scheduler.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/allianceRules.hpp"
#include "rules/commands/allianceAdmin.hpp"
#include "rules/commands/allianceEntry.hpp"
#include "rules/commands/allianceShop.hpp"
#include "rules/tables/rows/allianceBuildRow.hpp"

namespace alliance {
namespace {

using allianceRules::maxNameLength;
// Ten seconds: a search answered at 5000 is served from the cache up to 14999 and asked again from
// 15000.
constexpr double searchCacheMillis = 10000;
constexpr Seconds randomJoinPause = 10;
constexpr int searchQuery = 2;

} // namespace

// Going through baseCall means that `onAnswer` sees the notice and the base record already taken,
// and that it does not run when a notice ends the answer.
void AllianceViewModel::send(Value data, Callback<const Value&> onAnswer, Callback<const Value&> onRefused)
{
    baseCall({.data = std::move(data), .ackFunc = std::move(onAnswer), .errFunc = std::move(onRefused)});
}

// Gives only the error handler of what rereadAfterLoss builds, for requests that bring their own
// ackFunc. Its reread enters the alliance again through reqEnter, so that costs and counts booked
// locally need not be guessed after a lost answer.
Callback<const Value&> AllianceViewModel::rereadingAfterLoss(Callback<> onReread)
{
    return rereadAfterLoss(keepingAlive([this, onReread] { reqEnter(onReread); })).errFunc;
}

void AllianceViewModel::reqNotice(Callback<> onComplete)
{
    send({{"cmd", allianceEntry::noticeAll.code}}, [this, onComplete](const Value& answer) {
        // This answer keeps its notice under a key of its own, while the other requests here rely
        // on takeNotice's default.
        takeNotice(answer, "noticeAll");
        tryCall(onComplete);
    });
}

void AllianceViewModel::reqCreateAlliance(const AllianceTexts& texts, bool isRandom, Callback<> onComplete)
{
    const auto name = numlib::inputLimit(texts.name, {.isRequired = true, .isName = true});
    const auto vx = numlib::inputLimit(texts.vx);
    const auto qq = numlib::inputLimit(texts.qq);
    const auto declaration = numlib::inputLimit(texts.declaration);
    // One rejected text stops the whole request. All four have been checked by then, since each
    // check runs before this test.
    if (!name || !vx || !qq || !declaration)
        return;
    send({{"cmd", allianceEntry::create.code},
          {"name", *name},
          {"vx", *vx},
          {"qq", *qq},
          {"declaration", *declaration},
          {"isRandom", isRandom ? 1 : 0}},
         [this, onComplete](const Value& answer) {
             mappingEnter(answer);
             // The cost is booked only if the player now has an alliance, so the id is read after
             // mappingEnter. `onComplete` runs in either case.
             if (allianceInfo.base.allianceID > 0) {
                 userModel().reduce(AwardEntry::resource(Resource::gold, settings.createCost));
                 logServerUtil().logGoldUse(settings.createCost);
             }
             tryCall(onComplete);
         });
}

// Tries to join an alliance with free entry. Two waiting times are checked locally first, and
// `onJoined` runs only if the answer leaves the player in an alliance.
void AllianceViewModel::reqAllianceApply(Callback<> onJoined)
{
    const Seconds now = timelib::getCurTime();
    // The pause ends at the stored second itself: with 110 stored, time 109 is refused and time
    // 110 goes through.
    if (userModel().randomAllianceCoolTime > now) {
        gUI::toast("Пока нет союзов со свободным вступлением");
        return;
    }
    if (getExitCanEnterTime() > now) {
        gUI::toast("После выхода из союза " + timelib::parseToCn(settings.coolTime) + " нельзя вступить в союз");
        return;
    }
    send({{"cmd", allianceEntry::joinAtRandom.code}}, [this, onJoined](const Value& answer) {
        mappingEnter(answer);
        // No id means that no alliance had room. The player then waits ten seconds before the next
        // request: a failure at 100 stores 110.
        if (allianceInfo.base.allianceID == 0) {
            userModel().edit(
                [](PlayerRecord& record) { record.randomAllianceCoolTime = timelib::getCurTime() + randomJoinPause; });
            gUI::toast("Пока нет союзов со свободным вступлением");
            return;
        }
        tryCall(onJoined);
    });
}

// Looks an alliance up by number. A recent answer for the same number is reused without a request,
// and then `onFound` runs before this method returns; otherwise it runs when the answer comes.
void AllianceViewModel::reqCheck(int allianceID, Callback<const SearchResult&> onFound)
{
    const double now = scheduler().now();
    if (const auto cached = tAllianceQueryCache.find(allianceID);
        cached != tAllianceQueryCache.end() && now - cached->second.millis < searchCacheMillis) {
        return tryCall(onFound, cached->second.found);
    }
    send({{"cmd", allianceEntry::search.code}, {"allianceID", allianceID}, {"queryType", searchQuery}},
         [this, allianceID, onFound](const Value& answer) {
             const bool isFound = !answer["alliance"].items().empty();
             const SearchResult found{.alliance = isFound ? AllianceCard::from(answer["alliance"]) : AllianceCard{},
                                      .hasApplied = answer["request"].at(1).integerOr(0) == 1};
             // The age counts from the arrival of the answer and not from the request, so a slow
             // answer still serves its full ten seconds.
             tAllianceQueryCache[allianceID] = {found, scheduler().now()};
             if (!isFound) {
                 gUI::toast("Такого союза нет");
                 return;
             }
             tryCall(onFound, found);
         });
}

// Applies to one alliance. `onComplete` gets true if the player was taken in at once and false if
// the application is waiting.
void AllianceViewModel::reqApply(int allianceID, Callback<bool> onComplete)
{
    if (getExitCanEnterTime() > timelib::getCurTime()) {
        gUI::toast("Вступить в союз нельзя в течение " + timelib::parseToCn(settings.coolTime) +
                   " после выхода из союза");
        return;
    }
    send({{"cmd", allianceEntry::apply.code}, {"allianceID", allianceID}},
         [this, allianceID, onComplete](const Value& answer) {
             // A cached search would otherwise go on showing the alliance as not applied to until
             // it expires. The entry's time is left alone, so it expires no later for this.
             if (const auto cached = tAllianceQueryCache.find(allianceID); cached != tAllianceQueryCache.end())
                 cached->second.found.hasApplied = true;
             mappingEnter(answer);
             // Only a waiting application is remembered. The test needs the id as mappingEnter
             // left it.
             if (allianceInfo.base.allianceID == 0)
                 tApplyID.insert(allianceID);
             tryCall(onComplete, allianceInfo.base.allianceID > 0);
         });
}

// Fills the candidates and the terms of a transfer before `onComplete` runs, so the caller can
// read all three from the model. Missing terms read as 0.
void AllianceViewModel::reqTransferList(Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::candidates.code}}, [this, onComplete](const Value& answer) {
        transferList = answer["admins"].map(TransferRow::from);
        transferCost = answer["attach"].at(1).integerOr(0);
        transferDays = answer["attach"].at(2).int32Or(0);
        tryCall(onComplete);
    });
}

// The verdict comes inside an ordinary answer: `pwdMsg` holds 1 for success at position 1 and a
// text at position 2. A rejected password therefore reaches `onComplete` as false with that text.
void AllianceViewModel::reqPassWordVerify(const std::string& pwd, Callback<bool, std::string> onComplete)
{
    send({{"cmd", allianceAdmin::verifyPassword.code}, {"pwd", pwd}}, [onComplete](const Value& answer) {
        tryCall(onComplete, answer["pwdMsg"].at(1).integerOr(0) == 1, answer["pwdMsg"].at(2).textOr());
    });
}

// The verdict is read from `pwdMsg` just as in reqPassWordVerify, and nothing is kept in the
// model.
void AllianceViewModel::reqResetPassWord(const std::string& pwd, Callback<bool, std::string> onComplete)
{
    send({{"cmd", allianceAdmin::resetPassword.code}, {"pwd", pwd}}, [onComplete](const Value& answer) {
        tryCall(onComplete, answer["pwdMsg"].at(1).integerOr(0) == 1, answer["pwdMsg"].at(2).textOr());
    });
}

void AllianceViewModel::reqAllianceTransfer(std::int64_t goalUserID, Callback<bool, std::string> onComplete)
{
    send({{"cmd", allianceAdmin::transfer.code}, {"goalUserID", goalUserID}}, [this, onComplete](const Value& answer) {
        mappingEnter(answer);
        // The order matters: mappingEnter comes first, then the position is taken from the
        // player's record, and the rights are worked out from that position. Rights computed
        // earlier would still be those of the old position.
        allianceInfo.self.position = userModel().alliance.position;
        positionLimit = allianceRules::rightsOf(serverData().tables(), allianceInfo.self.position);
        tryCall(onComplete, answer["assignState"].at(1).integerOr(0) == 1, answer["assignState"].at(2).textOr());
    });
}

void AllianceViewModel::reqAllianceRank(Callback<const std::vector<RankingRow>&, int> onComplete)
{
    send({{"cmd", allianceEntry::ranking.code}}, [this, onComplete](const Value& answer) {
        const auto rows = answer["alliance"].map(RankingRow::from);
        // The answer's list replaces the set, so ids that reqApply added stay only if the answer
        // names them too.
        tApplyID.clear();
        for (const Value& id : answer["request"].items())
            tApplyID.insert(id.int32());
        tryCall(onComplete, rows, answer["rank"].at(1).int32Or(0));
    });
}

void AllianceViewModel::reqFightRank(Callback<std::optional<int>, Amount, const std::vector<BattleRankRow>&> onComplete)
{
    // Without an address for the ranking there is nothing to ask, so the player is told and
    // `onComplete` does not run.
    if (runtimeData().areaRankUrl.empty()) {
        gUI::toast("Рейтинг битвы союзов сейчас недоступен");
        return;
    }
    send({{"cmd", allianceEntry::battleRanking.code},
          {"areaType", runtimeData().areaType.value_or(0)},
          {"userID", userModel().userID},
          {"areaID", areaID},
          {"allianceID", userModel().alliance.allianceID}},
         [onComplete](const Value& answer) {
             const Value& mine = answer["myRank"];
             // A missing place stays empty instead of becoming 0, so the caller can tell an
             // unranked alliance from a ranked one.
             const std::optional<int> place = mine.at(1).isPresent() ? std::optional(mine.at(1).int32()) : std::nullopt;
             tryCall(onComplete, place, mine.at(2).integerOr(0), answer["rank"].map(BattleRankRow::from));
         });
}

// Hands on the raw answer for the caller to read. An empty `alliance` list ends in a toast, so
// `onComplete` can count on a filled one.
void AllianceViewModel::reqInfo(int allianceID, Callback<const Value&> onComplete)
{
    send({{"cmd", allianceEntry::detail.code}, {"allianceID", allianceID}}, [onComplete](const Value& answer) {
        if (answer["alliance"].items().empty()) {
            gUI::toast("Такого союза нет");
            return;
        }
        tryCall(onComplete, answer);
    });
}

void AllianceViewModel::reqBuild(int buildID, Callback<> onComplete, Callback<> onReread)
{
    const auto row = serverData().table<AllianceBuildRow>().find(buildID);
    // An unknown building is refused in the same way as one the player cannot pay for. Having
    // exactly the cost is enough.
    if (!row || userModel().getCurNumber(row->costFormat) < row->costFormat.amount) {
        gUI::toast("Не хватает средств");
        return;
    }
    // The row is copied because the answer comes later. Cost and reward are then booked from the
    // very values that were checked here, whatever happens to the table meanwhile.
    const AllianceBuildRow built = *row;
    send(
        {{"cmd", allianceShop::build.code}, {"buildID", buildID}},
        [this, built, buildID, onComplete](const Value& answer) {
            const BaseInfo base = BaseInfo::from(answer["aBase"]);
            takeNotice(answer);
            allianceInfo.self.buildID = buildID;
            userModel().reduce(built.costFormat);
            userModel().award(built.rewardFormat);
            if (built.costFormat.kind == AwardKind::item)
                logServerUtil().logItemUse(built.costFormat.id, 1, "Ежедневное строительство");
            else
                logServerUtil().logGoldUse(built.costFormat.amount);
            // baseCall has already stored this record, but the award above may have changed the
            // player's standing. Storing it again makes the answer's totals the final ones.
            mappintAllianceBaseInfo(base);
            tryCall(onComplete);
        },
        rereadingAfterLoss(std::move(onReread)));
}

void AllianceViewModel::reqCheckApply(Callback<const std::vector<ApplicantRow>&> onComplete)
{
    // The rows exist only during the call and are not kept in the model, so `onComplete` must copy
    // what it needs for longer.
    send({{"cmd", allianceAdmin::applicants.code}},
         [onComplete](const Value& answer) { tryCall(onComplete, answer["request"].map(ApplicantRow::from)); });
}

// No list of applicants is held here, so taking the decided one off the screen is left to
// `onComplete`.
void AllianceViewModel::reqApplyOption(std::int64_t requestUserID, int opType, Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::decide.code}, {"requestUserID", requestUserID}, {"opType", opType}},
         [this, onComplete](const Value& answer) {
             takeNotice(answer);
             tryCall(onComplete);
         });
}

void AllianceViewModel::reqIsON(Callback<> onComplete, Callback<> onRefused)
{
    send(
        {{"cmd", allianceAdmin::toggleFreeEntry.code}},
        [this, onComplete](const Value& answer) {
            takeNotice(answer);
            // The request carries no wanted state, only the wish to switch, so the local flag is
            // flipped once the answer confirms it. This relies on the flag having matched the
            // server's before.
            allianceInfo.self.isRandom = !allianceInfo.self.isRandom;
            tryCall(onComplete);
        },
        [onRefused](const Value&) { tryCall(onRefused); });
}

void AllianceViewModel::reqChangeInfo(const AllianceTexts& texts, Callback<> onComplete)
{
    const auto vx = numlib::inputLimit(texts.vx);
    const auto qq = numlib::inputLimit(texts.qq);
    const auto notice = numlib::inputLimit(texts.notice);
    const auto declaration = numlib::inputLimit(texts.declaration);
    // As in reqCreateAlliance, a single rejected text keeps all of them from being sent.
    if (!vx || !qq || !notice || !declaration)
        return;
    send({{"cmd", allianceAdmin::changeInfo.code},
          {"vx", *vx},
          {"qq", *qq},
          {"notice", *notice},
          {"declaration", *declaration}},
         [this, onComplete](const Value& answer) {
             takeNotice(answer);
             tryCall(onComplete);
         });
}

void AllianceViewModel::reqChangeName(const std::string& name, Callback<> onComplete)
{
    // An unchanged name is turned away first, so that a request with a price is not sent for
    // nothing.
    if (name == allianceInfo.base.name) {
        gUI::toast("Введите другое название союза");
        return;
    }
    const auto checked = numlib::inputLimit(name, {.len = maxNameLength, .isRequired = true, .isName = true});
    if (!checked)
        return;
    send({{"cmd", allianceAdmin::rename.code}, {"name", *checked}}, [this, onComplete](const Value& answer) {
        // The price is booked only on the answer, so a refused name costs nothing here. The new
        // name is not written by this handler: base.name changes when a base record is taken.
        userModel().reduce(AwardEntry::resource(Resource::gold, settings.renameCost));
        takeNotice(answer);
        logServerUtil().logGoldUse(settings.renameCost);
        tryCall(onComplete);
    });
}

// Disbanding and quitting share takeLeaving, which runs before `onComplete` so that the caller
// finds the departure already recorded.
void AllianceViewModel::reqClose(Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::disband.code}}, [this, onComplete](const Value& answer) {
        takeLeaving(answer);
        tryCall(onComplete);
    });
}

void AllianceViewModel::reqQuit(Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::quit.code}}, [this, onComplete](const Value& answer) {
        takeLeaving(answer);
        tryCall(onComplete);
    });
}

void AllianceViewModel::reqMember(Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::members.code}}, [this, onComplete](const Value& answer) {
        members = answer["member"].map(MemberRow::from);
        // All ids go in within one edit. They are only added, so ids from earlier lists stay in
        // the record.
        userModel().edit([&](PlayerRecord& record) {
            for (const MemberRow& member : members)
                record.memberData.insert(member.userID);
        });
        tryCall(onComplete);
    });
}

void AllianceViewModel::reqPosition(std::int64_t goalUserID, int position, Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::appoint.code}, {"goalUserID", goalUserID}, {"position", position}},
         [this, goalUserID, position, onComplete](const Value& answer) {
             // Changing the loaded row spares a new request for the whole list. If the list does
             // not hold the member, nothing changes and the handler goes on.
             for (MemberRow& member : members)
                 if (member.userID == goalUserID)
                     member.position = position;
             takeNotice(answer);
             tryCall(onComplete);
         });
}

void AllianceViewModel::reqOut(std::int64_t goalUserID, Callback<> onComplete)
{
    send({{"cmd", allianceAdmin::expel.code}, {"goalUserID", goalUserID}},
         [this, goalUserID, onComplete](const Value& answer) {
             // The expelled member leaves the loaded list here, so `onComplete` can redraw from
             // `members` without calling reqMember.
             std::erase_if(members, [&](const MemberRow& member) { return member.userID == goalUserID; });
             takeNotice(answer);
             tryCall(onComplete);
         });
}

void AllianceViewModel::reqExchange(const AllianceExchangeRow& row, Callback<> onComplete, Callback<> onReread)
{
    // A contribution equal to the price is enough: 50 against a price of 50 passes and leaves 0.
    if (row.contribution > userModel().alliance.contribution) {
        gUI::toast("Не хватает вклада");
        return;
    }
    send(
        {{"cmd", allianceShop::exchange.code}, {"exchangeID", row.exchangeID}},
        [this, row, onComplete](const Value&) {
            // The answer's content is not read: the count, the reward and the charge all come from
            // the captured copy of the row. This is why a lost answer needs the reread given as
            // the error handler.
            ++exchange[row.exchangeID];
            // Reward and charge are made inside one edit, so they belong to the same change of the
            // record.
            userModel().edit([&](PlayerRecord& record) {
                userModel().award(row.rewardFormat);
                record.alliance.contribution -= row.contribution;
            });
            tryCall(onComplete);
        },
        rereadingAfterLoss(std::move(onReread)));
}

} // namespace alliance
