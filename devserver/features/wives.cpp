// The wives: dates and their energy, romances, gifts, skills and titles.
#include "rules/commands/wives.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/core/stock.hpp"
#include "devserver/features/births.hpp"
#include "devserver/features/miracles.hpp"
#include "devserver/rows/propUseRow.hpp"
#include "rules/courtship.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

using namespace courtship;

constexpr int beautyBubble = 4;
// The highest `imageID` that a request may name for a child; the lowest is 1.
constexpr int childPictures = 5;
constexpr double romanceBirthChance = 0.5;
constexpr double dateBirthChance = 0.15;
constexpr std::string_view noEnergy = "Не хватает энергии";

// The stored energy is only as fresh as its last refresh, so it is to be reached through
// `energyOf`. An empty `areBirthsCertain` differs from false: empty leaves the matter open, false
// forbids births.
struct Chambers {
    Stock energy;
    /// Set by the control `births`, in place of chance.
    std::optional<bool> areBirthsCertain;

    SAVED(energy, areBirthsCertain)
};

/// Set by the control `births` on the command line, where no role has come yet: for every role without its own.
struct Births {
    std::optional<bool> areCertain;

    SAVED(areCertain)
};

// Looked up anew each time, so a rise in VIP level changes the cap at once.
int energyCap(const Context& context)
{
    return context.table<VipRow>().at(context.role().vipLV).energy;
}

// Brings the stock up to the present before handing it out, so callers never judge by an old
// count. The reference is to the saved state: what they change in it is kept.
Stock& energyOf(const Context& context)
{
    return context.state<Chambers>().energy.refresh(energyCap(context), energyInterval, context.now());
}

Value energyPair(const Context& context)
{
    const Stock& energy = energyOf(context);
    return Value::list(energy.count, energy.tick);
}

// Returns the role's own entry, not a copy, so changes to her are kept. A wife the player does not
// own is refused.
Wife& namedWife(const Request& request)
{
    const auto found = request.role().wives.find(request.integer("wifeID"));
    require(found != request.role().wives.end(), "Вы ещё не знакомы с этой красавицей");
    return found->second;
}

// For whatever needs her company; `confer` uses `namedWife` instead, so a title can be given to an
// exiled wife too.
Wife& namedWifeAtHome(const Request& request)
{
    Wife& wife = namedWife(request);
    require(!request.role().exileWifes.contains(wife.wifeID), "Красавица сейчас в прачечной");
    return wife;
}

/// Gives her the experience of an evening together; 1 for a miracle, else 0.
int spendEvening(const Context& context, Wife& wife)
{
    // With a charm of 50 an evening is worth 20 + 2 * 50 = 120 experience; a multiple of 2 makes
    // it 240 and the result 1.
    const int multiple = rollMiracle(context, MiracleTrigger::wife);
    wife.exp += (20 + 2 * wife.charm) * multiple;
    context.count(Deed::visitWife);
    return multiple > 1 ? 1 : 0;
}

/// The rows of the heirs born. A household's first is not left to chance.
Value rollBirth(const Request& request, const Wife& wife, double chance)
{
    const int imageID = request.integer("imageID", 1, childPictures);
    // With no children yet the chance is not even drawn, as the left side already decides.
    const bool isDue = request.role().childs.empty() || request.random().chance(chance);
    // The role's own setting wins, then the world's, and only then chance. A setting of false
    // therefore holds back even a first child.
    const bool isBorn =
        request.state<Chambers>().areBirthsCertain.value_or(request.world<Births>().areCertain.value_or(isDue));
    // `bearHeir` may yield none, which is answered like no birth, with an empty list.
    const Heir* heir = isBorn ? bearHeir(request, wife.wifeID, imageID) : nullptr;
    return heir ? Value::list(childRow(*heir)) : Value::list();
}

// Picks a random wife who is not in exile and takes the energy for one date. Both `date` and
// `dateAll` go through here, so the cost and the deed are counted alike.
Wife& drawDate(const Context& context)
{
    const std::vector<int> atHome = context.role().getNotExileWives();
    // Comes before the energy is spent, and `pick` needs something to choose from.
    require(!atHome.empty(), "Некого пригласить на свидание");
    energyOf(context).spend(energyCap(context), context.now(), noEnergy);
    context.count(Deed::dateWife);
    return context.role().wives.at(context.random().pick(atHome));
}

Value enter(Request& request)
{
    const auto& wives = request.role().wives;
    return {{"unLock", Value::listOf(wives, [](const auto& owned) { return owned.first; })},
            {"energy", energyPair(request)},
            {"info", Value::list(0, unlock::giftBatchVip)},
            {"wivies", Value::listOf(wives, [](const auto& owned) {
                 const Wife& wife = owned.second;
                 return Value::list(wife.wifeID, wife.charm, wife.place, wife.exp);
             })}};
}

Value romance(Request& request)
{
    Wife& wife = namedWifeAtHome(request);
    // The price is worked out before the grant below changes her, so it is that of her standing
    // before this romance.
    request.pay(Resource::gold, romanceCost(wife));
    request.grant(AwardEntry::wife(wife.wifeID, WifeSub::favor));
    const int miracle = spendEvening(request, wife);
    // `wife` refers to the role's entry, so these values already include the grant and the
    // evening.
    return {{"info", Value::list(wife.favor, request.role().gold, wife.exp, miracle)},
            {"child", rollBirth(request, wife, romanceBirthChance)}};
}

Value giveGift(Request& request)
{
    const Wife& wife = namedWifeAtHome(request);
    const int propID = request.integer("propID");
    const int count = request.flag("oneClick") ? giftBatch : 1;
    // Only the listed gifts pass; without this a request could use up any item here.
    require(std::ranges::count(grandRewardProps, propID) > 0);
    require(count == 1 || request.role().vipLV >= unlock::giftBatchVip, "Недостаточный уровень VIP");
    request.payItem(propID, count);
    // Each award is copied, because its `id` is overwritten with the chosen wife and the shared
    // table must stay as it is.
    for (AwardEntry award : request.tables().row<PropUseRow>(propID).awards) {
        award.id = wife.wifeID;
        request.grant(award.times(count));
    }
    request.count(Deed::giveWifeGift, count);
    return {{"info", Value::list(wife.favor, request.role().propNumber(propID), wife.charm)}};
}

Value date(Request& request)
{
    Wife& wife = drawDate(request);
    const int miracle = spendEvening(request, wife);
    return {{"energy", Value::list(energyPair(request), wife.wifeID, wife.exp, miracle)},
            {"child", rollBirth(request, wife, dateBirthChance)}};
}

Value restoreEnergy(Request& request)
{
    Stock& energy = energyOf(request);
    require(request.integer("propID") == energyPill);
    // The count was refreshed above, so a pill is refused when time alone has already filled the
    // stock.
    require(energy.count < energyCap(request), "Энергия и так полна");
    request.payItem(energyPill);
    // Sets the cap rather than adding to it: with a cap of 5 and 2 left, the result is 5, not 7.
    energy.count = energyCap(request);
    return {{"energy", energyPair(request)}};
}

void upSkill(Request& request)
{
    Wife& wife = namedWifeAtHome(request);
    const auto& skills = request.tables().row<WifeRow>(wife.wifeID).skill;
    const auto skill = std::ranges::find(skills, request.integer("skillID"), &WifeSkillRow::skillID);
    require(skill != skills.end());
    // Positions start at 1: the first skill in her row is at index 0 and becomes position 1.
    const int position = static_cast<int>(skill - skills.begin()) + 1;
    const SkillStanding standing = skillStanding(request.tables(), wife, position);
    require(standing.state == SkillState::open, "Этот навык сейчас нельзя повысить");
    require(wife.exp >= standing.cost, "Не хватает опыта красавицы");
    raiseSkill(wife, position, standing.cost);
    request.count(Deed::raiseWifeSkill);
}

// Spends all the energy on dates, each with a newly drawn wife. No births are rolled here, unlike
// in `date`.
Value dateAll(Request& request)
{
    require(request.role().vipLV >= unlock::quickDatesVip, "Недостаточный уровень VIP");
    std::map<int, Value::List> miraclesByWife;
    // The body runs once before the count is looked at, so with no energy the refusal comes from
    // `drawDate` and not as an empty success.
    do {
        Wife& wife = drawDate(request);
        // The lookup creates her entry even when no miracle follows, so each wife met is listed.
        // Two dates with wife 7 and one miracle give 7, her experience and a list holding a single
        // 1.
        Value::List& miracles = miraclesByWife[wife.wifeID];
        if (spendEvening(request, wife) > 0)
            miracles.emplace_back(1);
    } while (energyOf(request).count > 0);
    return {{"energy", energyPair(request)}, {"exp", Value::listOf(miraclesByWife, [&](const auto& met) {
                                                  // Her experience is read after the last date, so it
                                                  // is the final total.
                                                  return Value::list(met.first, request.role().wives.at(met.first).exp,
                                                                     met.second);
                                              })}};
}

Value confer(Request& request)
{
    Wife& wife = namedWife(request);
    const auto& title = required(request.tables().find<WifePositionRow>(request.integer("positionID")));
    // An empty text means that nothing stands in the way; otherwise the text itself is the refusal
    // shown.
    const std::string_view obstacle = obstacleToTitle(request.role(), wife, title);
    require(obstacle.empty(), obstacle);
    wife.place = title.positionId;
    return {{"info", Value::list(wife.wifeID, wife.place)}};
}

/// Every wife stands one title below the best that she deserves, so that there is something to confer.
void seedVeteran(Context& context)
{
    // A later row that fits overwrites an earlier one. If title 4 is the last she deserves, she
    // ends with 3; should 3 be full, she keeps what an earlier row gave her.
    for (auto& [wifeID, wife] : context.role().wives)
        for (const WifePositionRow& next : context.table<WifePositionRow>())
            if (const auto* title = context.tables().find<WifePositionRow>(next.positionId - 1))
                if (deservesTitle(wife, next) && !isTitleFull(context.role(), *title))
                    wife.place = title->positionId;
    constexpr int peachBlossomForGood = 111, weddingDressForAWeek = 122;
    context.grant({AwardEntry::outfit(peachBlossomForGood, 2), AwardEntry::outfit(weddingDressForAWeek)});
}

} // namespace

void registerWives(Registry& registry)
{
    registry.on(wives::enter, enter);
    registry.on(wives::romance, romance);
    registry.on(wives::giveGift, giveGift);
    registry.on(wives::date, date);
    registry.on(wives::restoreEnergy, restoreEnergy);
    registry.on(wives::upSkill, upSkill);
    registry.on(wives::dateAll, dateAll);
    registry.on(wives::confer, confer);
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.mansionFlag(beautyBubble, [](Context& context) { return energyOf(context).count > 0; });
    registry.control("births", [](Context& context, const Arguments& args) {
        // Without an argument births become certain. The word `off` stores false, which stops
        // births and does not bring chance back.
        const bool areCertain = args.empty() || args.front() != "off";
        if (context.hasRole())
            context.state<Chambers>().areBirthsCertain = areCertain;
        else
            context.world<Births>().areCertain = areCertain;
    });
}

} // namespace server
