// A member's daily construction and the contribution shop.
#include "devserver/features/allianceParts.hpp"

#include "rules/commands/allianceShop.hpp"
#include "rules/tables/rows/allianceBuildRow.hpp"
#include "rules/tables/rows/allianceExchangeRow.hpp"
#include "util/russian.hpp"

namespace server {
namespace {

constexpr int daysPerWeek = 7;
constexpr russian::Noun hours{"час", "часа", "часов"};

Value build(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    AllianceMember& member = ownMember(request);
    const int buildID = request.integer("buildID", 1);
    const AllianceBuildRow& row = required(request.tables().find<AllianceBuildRow>(buildID), "Нет такой постройки");
    require(member.buildDay != request.day(), "Сегодня вы уже строили");
    require(request.now() - member.joinTime >= buildProtectHours * secondsPerHour,
            fmt::format("Строить можно через {} после вступления в союз", russian::counted(buildProtectHours, hours)));
    // Paid only after the day and hour checks, and before buildFor, which marks the day as used
    // and takes no payment itself.
    request.pay(row.costFormat);
    buildFor(request, alliance, member, buildID);
    request.count(Deed::buildAlliance);
    return allianceAnswer(request, alliance);
}

Value exchange(Request& request)
{
    const Alliance& alliance = ownAlliance(request);
    const AllianceExchangeRow& row =
        required(request.tables().find<AllianceExchangeRow>(request.integer("exchangeID")), "Нет такого обмена");
    // The level must match exactly: an alliance of level 3 no longer gets the offers of level 2.
    require(row.lv == alliance.lv, "Этот обмен откроется на другом уровне союза");
    AllianceLife& life = request.state<AllianceLife>();
    // The counts are cleared by the first exchange request of a new week, not by a timer: day 13
    // is in week 1, day 14 in week 2.
    if (life.exchangeWeek != request.day() / daysPerWeek) {
        life.exchangeWeek = request.day() / daysPerWeek;
        life.exchanged.clear();
    }
    // An offer not yet taken this week reads as 0, so a limit of 2 lets the counts 0 and 1
    // through.
    require(life.exchanged[row.exchangeID] < row.limitTimes, "Лимит обменов исчерпан");
    AllianceStanding& standing = request.role().alliance;
    require(standing.contribution >= row.contribution, "Не хватает вклада");
    // Only what is left to spend goes down; all that was ever earned stays.
    standing.contribution -= row.contribution;
    ++life.exchanged[row.exchangeID];
    request.grant(row.rewardFormat);
    return {{"aBase", baseInfo(request, alliance)}};
}

} // namespace

void buildFor(const Context& context, Alliance& alliance, AllianceMember& member, int buildID)
{
    const AllianceBuildRow& row = context.table<AllianceBuildRow>().at(buildID);
    // Works as the member and not as the caller, because the construction may be a simulated
    // member's; the name and the gains are then his.
    const Context builder = context.as(member.userID);
    member.buildID = buildID;
    member.buildDay = context.day();
    // Written before the gains, so that a level reached through them is recorded after the
    // construction that brought it.
    addRecord(alliance, context, RecordKind::built, Value::list(builder.role().nickName, buildID));
    grantWithAlliance(builder, alliance, row.rewardFormat);
}

void registerAllianceShop(Registry& registry)
{
    onAlliance(registry, allianceShop::build, build);
    onAlliance(registry, allianceShop::exchange, exchange);
}

} // namespace server
