// The city map's side buttons: gift codes, and the rewards for updating and for sharing the game.
#include "rules/commands/cityMap.hpp"
#include "devserver/core/registry.hpp"
#include "rules/items.hpp"
#include "rules/outingRules.hpp"

namespace server {
namespace {

constexpr int currentVersion = 2330;
// Limits ready and taken shares together, so a share that is reported but not yet rewarded already
// uses up one of the day's two.
constexpr int sharesPerDay = 2;

const AwardEntry updateReward[] = {AwardEntry::resource(Resource::gold, 50),
                                   AwardEntry::resource(Resource::money, 30'000), AwardEntry::item(Item::taxToken, 2),
                                   AwardEntry::item(Item::affairsOrder, 2), AwardEntry::item(53)};
const AwardEntry shareRewards[] = {AwardEntry::resource(Resource::gold, 10), AwardEntry::item(Item::taxToken),
                                   AwardEntry::item(Item::affairsOrder), AwardEntry::item(outings::staminaItem)};

struct GiftCodeRow {
    static constexpr std::string_view table = "giftCode";

    std::string code;
    /// Empty for a code whose gift has been withdrawn.
    Awards reward;

    static GiftCodeRow from(const TableRecord& row) { return {row["code"].text(), awardsFrom(row["rewardFormat"])}; }
};

// Refusals of a code are ordinary answers that carry one of the negative values, whereas the
// reward commands below refuse through `require`.
enum class CodeStat { accepted = 0, unknown = -1, noGift = -2, used = -3 };

struct TakenGifts {
    std::set<std::string> codes;
    // The offer's version at the last claim, not the client's; 0 while no update reward has been
    // taken.
    int updateVersion = 0;

    SAVED(codes, updateVersion)
};

struct UpdateOffer {
    int version = currentVersion;

    SAVED(version)
};

// Today's counts. `ready + taken` stays within `sharesPerDay`: reporting is capped, and taking
// only moves one from the first to the second.
struct Shares {
    int ready = 0;
    int taken = 0;

    SAVED(ready, taken)
};

Value exchangeCode(Request& request)
{
    const auto verdict = [](CodeStat result, Value awards = Value::list()) {
        return Value{{"codeStat", Value::list(result)}, {"info", std::move(awards)}};
    };
    const auto gifts = request.table<GiftCodeRow>();
    const auto gift = std::ranges::find(gifts, request.text("code"), &GiftCodeRow::code);
    if (gift == gifts.end())
        return verdict(CodeStat::unknown);
    if (gift->reward.empty())
        return verdict(CodeStat::noGift);
    // `insert` tests and records in one step: `second` is false for a code already in the set. It
    // comes after the check for an empty reward, so trying a withdrawn code does not mark it as
    // used.
    if (!request.state<TakenGifts>().codes.insert(gift->code).second)
        return verdict(CodeStat::used);
    return verdict(CodeStat::accepted, request.grant(gift->reward));
}

Value takeUpdateReward(Request& request)
{
    const int version = request.world<UpdateOffer>().version;
    require(request.integer("clientVer") >= version, "Сначала обновите игру");
    // `exchange` stores the offer's version and hands back the one claimed before. With the offer
    // at 2330, a first claim compares 0 < 2330 and passes; a second compares 2330 < 2330 and is
    // refused.
    require(std::exchange(request.state<TakenGifts>().updateVersion, version) < version, "Награда уже получена");
    return {{"info", request.grant(Awards(std::begin(updateReward), std::end(updateReward)))}};
}

Value reportShare(Context& context)
{
    Shares& shares = context.today<Shares>();
    // With one share taken and one ready this is min(2, 1), so a further report changes nothing;
    // with both taken it is min(1, 0) and stays at 0.
    shares.ready = std::min(shares.ready + 1, sharesPerDay - shares.taken);
    return {{"giftTimes", shares.ready}};
}

Value takeShareReward(Request& request)
{
    Shares& shares = request.today<Shares>();
    require(shares.ready > 0, "Сначала поделитесь игрой");
    --shares.ready;
    ++shares.taken;
    // `Value::at` counts from 1, so this is the single picked award out of the list that `grant`
    // returns.
    return {{"reward", request.grant(request.random().pick(shareRewards)).at(1)}};
}

void addOffers(Request& request, Value& answer)
{
    const int version = request.world<UpdateOffer>().version;
    // It is for the ids that the desktop's bridge reports.
    answer.set("update",
               Value::list(version, "В столице новые улицы, сады и пристани. Примите подарок за обновление игры!",
                           Value::listOf(updateReward, &AwardEntry::toValue), request.baseUrl() + "/notice?update",
                           int{request.state<TakenGifts>().updateVersion >= version}, "2000", "1", "200",
                           currentVersion));
    const Shares& shares = request.today<Shares>();
    answer.set("share", Value::list(sharesPerDay, shares.ready, shares.taken,
                                    Value::listOf(shareRewards, &AwardEntry::toValue)));
    answer.set("faq", Value::list(1, request.baseUrl() + "/notice?faq"));
}

} // namespace

void registerCityMap(Registry& registry)
{
    registry.on(cityMap::exchangeCode, exchangeCode);
    registry.on(cityMap::takeUpdateReward, takeUpdateReward);
    registry.on(cityMap::takeShareReward, takeShareReward);
    registry.on(cityMap::reportShare, reportShare);
    registry.onLogin(addOffers);
    registry.control("shared", [](Context& context, const Arguments&) { reportShare(context); });
    // Raising the version reopens the reward. After a change from 2330 to 2331, a player who
    // claimed at 2330 can claim again, once his client reports at least 2331.
    registry.control("updateReward", [](Context& context, const Arguments& args) {
        context.world<UpdateOffer>().version = static_cast<int>(numberAt(args, 0));
    });
}

} // namespace server
