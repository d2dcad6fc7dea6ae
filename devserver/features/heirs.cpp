// Raising heirs: names, seats, vitality, training and the exam.
#include "rules/commands/heirs.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/stock.hpp"
#include "devserver/features/births.hpp"
#include "devserver/features/miracles.hpp"
#include "rules/heirRules.hpp"
#include "rules/tables/rows/childSeatRow.hpp"
#include "rules/unlocks.hpp"
#include "util/numlib.hpp"

namespace server {
namespace {

constexpr Amount renameGold = 20;
constexpr Amount expPerTraining = 10;
/// So much of the mother's favour adds one to what each point of talent brings with a level.
constexpr Amount favorPerGain = 25;
constexpr int heirBubble = 6;

// Follows the role's present VIP level and is not stored with the heir, so a new level counts from
// the next refresh on.
int vitalityCap(const Context& context)
{
    return context.table<VipRow>().at(context.role().vipLV).vitality;
}

// Vitality comes back with time, but the stored count is only brought up to date here. Code that
// reads `trainTimes` must go through this first, or it sees an old count. Count and clock are
// written back together, since one means nothing without the other.
Heir& rested(const Context& context, Heir& heir)
{
    const Stock stock =
        Stock{heir.trainTimes, heir.trainTime}.refresh(vitalityCap(context), vitalityCoolTime, context.now());
    heir.trainTimes = stock.count;
    heir.trainTime = stock.tick;
    return heir;
}

// Gives the heir inside the role's own map, already refreshed, so the handlers can test
// `trainTimes` at once and their changes persist.
Heir& namedHeir(Request& request)
{
    const auto found = request.role().childs.find(request.integer("childID"));
    require(found != request.role().childs.end(), "Нет такого наследника");
    return rested(request, found->second);
}

/// Says whether it was a miracle.
bool train(const Context& context, Heir& heir)
{
    // The roll multiplies the experience: 1 is an ordinary training, anything above it a miracle.
    const int multiple = rollMiracle(context, MiracleTrigger::heirTraining);
    const Amount favor = context.role().wives.at(heir.mommy).favor;
    // Works on a copy of count and clock, so both have to be stored back after the spending.
    Stock vitality{heir.trainTimes, heir.trainTime};
    vitality.spend(vitalityCap(context), context.now(), "Попытки развития закончились");
    heir.trainTimes = vitality.count;
    heir.trainTime = vitality.tick;
    heir.exp += expPerTraining * multiple;
    // One training can bring several levels: with 25 experience and needs of 10 and 12, the heir
    // rises twice and keeps 3. At the highest level the loop doesn't run and the experience just
    // piles up.
    while (heir.lv < heir.getMaxLV()) {
        // The need is looked up for the level to be reached, not the present one; without an entry
        // for it the heir stays where he is.
        const auto need = getHeirNeedExp(context.tables(), heir.lv + 1);
        if (!need || heir.exp < *need)
            break;
        heir.exp -= *need;
        ++heir.lv;
        // Each attribute gets a roll of its own, while talent and favour count alike for all four.
        // With talent 3, a roll of 2 and a favour of 50, the gain is 3 * (2 + 50 / 25) = 12.
        for (Amount& attribute : heir.attributes.values)
            attribute += heir.talentLV * (context.random().between(1, 3) + favor / favorPerGain);
    }
    context.count(Deed::trainHeir);
    return multiple > 1;
}

// Eight values, indices 0 to 7. Callers append their own after them, so a value added here would
// shift theirs.
Value trainingRow(const Heir& heir)
{
    const auto& [force, brains, political, charm] = heir.attributes.values;
    return Value::list(heir.lv, heir.exp, force, brains, political, charm, heir.trainTimes, heir.trainTime);
}

// Fills the vitality to the cap whatever it was and starts its clock anew. It doesn't check
// whether the heir needs it; the callers do that first.
void restore(Request& request, Heir& heir)
{
    request.payItem(request.integer("propID", vitalitySweets, vitalitySweets));
    heir.trainTimes = vitalityCap(request);
    heir.trainTime = request.now();
}

Value changeName(Request& request)
{
    Heir& heir = namedHeir(request);
    const auto name = numlib::checkInput(numlib::transferred(request.text("nickName")),
                                         {.len = longestHeirName, .isRequired = true, .isName = true});
    require(name.complaint.empty(), name.complaint);
    // The heir himself is among those compared, so giving him the name he already has is refused
    // too.
    for (const auto& [childID, other] : request.role().childs)
        require(other.nickName != name.text, "Наследник с таким именем уже есть");
    // The first name is free. This must look at the old name, so it stands before the new one is
    // stored.
    if (!heir.nickName.empty())
        request.pay(Resource::gold, renameGold);
    heir.nickName = name.text;
    return {{"info", Value::list(request.role().gold)}};
}

Value trainOne(Request& request)
{
    Heir& heir = namedHeir(request);
    require(heir.isTrainable(), "Этого наследника нельзя развивать");
    require(heir.trainTimes > 0, "Попытки развития закончились");
    const bool isMiracle = train(request, heir);
    Value row = trainingRow(heir);
    // Turned into a number, so the flag goes out as 0 or 1, at index 8.
    row.push(int{isMiracle});
    return {{"child", row}};
}

Value trainAll(Request& request)
{
    // The number of open seats unlocks this, not the number of heirs.
    require(request.role().childSeat >= unlock::oneKeyTrainingSeats, "Быстрое развитие ещё не открыто");
    Value rows = Value::list(), miracles = Value::list();
    for (auto& [childID, heir] : request.role().childs) {
        // The refresh comes before the comparison, so an heir whose vitality has returned since
        // the last request is not passed over.
        if (!heir.isTrainable() || rested(request, heir).trainTimes == 0)
            continue;
        // Both conditions are asked anew before every training, because each one uses up vitality
        // and may raise the level.
        while (heir.isTrainable() && heir.trainTimes > 0) {
            // The id is added once per miracle, so the same heir can appear several times.
            if (train(request, heir))
                miracles.push(childID);
        }
        // Built after the last training, so each heir has one row with the final state. Here index
        // 8 holds the id and index 9 the visit flag, unlike the row of `trainOne`.
        Value row = trainingRow(heir);
        row.push(childID);
        row.push(int{heir.isVisit});
        rows.push(std::move(row));
    }
    require(rows.size() > 0, "Нет доступного наследника для развития");
    return {{"child", rows}, {"miracle", miracles}};
}

void takeExam(Request& request)
{
    Heir& heir = namedHeir(request);
    require(heir.isReadyForExam(), "Наследник не готов к экзамену");
    require(!heir.isVisit, "Наследник в учебной поездке и не может сдавать экзамен");
    heir.isAdult = true;
    calIdentityID(request.tables(), heir);
}

Value buySeat(Request& request)
{
    const int seat = ++request.role().childSeat;
    // The price is that of the seat being opened: with 3 seats open, row 4 is charged.
    request.pay(Resource::gold, required(request.tables().find<ChildSeatRow>(seat), "Все места уже открыты").gold);
    return {{"info", Value::list(request.role().gold)}};
}

Value restoreOne(Request& request)
{
    Heir& heir = namedHeir(request);
    // Only a fully spent heir can be restored. `namedHeir` has already refreshed him, so a single
    // attempt regained by waiting is enough to refuse.
    require(!heir.isAdult && heir.trainTimes == 0, "Наследник ещё полон сил");
    restore(request, heir);
    return {{"child", Value::list(heir.trainTimes, heir.trainTime)}};
}

Value restoreAll(Request& request)
{
    require(request.role().childSeat >= unlock::oneKeyTrainingSeats, "Быстрое развитие ещё не открыто");
    Value rows = Value::list();
    for (auto& [childID, heir] : request.role().childs) {
        // Each heir restored costs a payment of his own; adults in visits or heirs with vitality
        // left are skipped without one.
        if (heir.isTrainable() && rested(request, heir).trainTimes == 0) {
            restore(request, heir);
            rows.push(Value::list(childID, heir.trainTimes, heir.trainTime));
        }
    }
    return {{"child", rows}, {"props", Value::list(request.role().propNumber(vitalitySweets))}};
}

bool needsFather(Context& context)
{
    return std::ranges::any_of(context.role().childs, [&](auto& entry) {
        Heir& heir = entry.second;
        // A child who is not trainable counts as waiting for his father too, even with no vitality
        // left; among the trainable, only those with an attempt to spend do.
        return !heir.isAdult && (!heir.isTrainable() || rested(context, heir).trainTimes > 0);
    });
}

/// Two heirs at their lessons; the other seats stay free for births.
void seedPupils(Context& context)
{
    Role& role = context.role();
    const auto add = [&](std::string name, Sex sex, int talentLV, int lv) {
        const int childID = static_cast<int>(role.childs.size()) + 1;
        // Stands in for the growth of the levels skipped. The girl gets 9 * 2 * 19 = 342, hence
        // attributes of 354, 342, 335 and 346; the boy gets 9 * 4 * 7 = 252.
        const Amount gift = 9 * talentLV * lv;
        // The mother is the second wife in the map, so the role must have at least two wives when
        // this seed runs.
        role.childs[childID] = {{.childID = childID,
                                 .nickName = std::move(name),
                                 .sex = sex,
                                 .imageID = childID,
                                 .lv = lv,
                                 .mommy = std::next(role.wives.begin())->first,
                                 .attributes = {{gift + 12, gift, gift - 7, gift + 4}}},
                                talentLV,
                                0,
                                vitalityCap(context),
                                context.now()};
    };
    add("Юнь", Sex::girl, 2, 19);
    add("Бао", Sex::boy, 4, 7);
}

} // namespace

void registerHeirs(Registry& registry)
{
    registry.on(heirs::changeName, changeName);
    registry.on(heirs::trainOne, trainOne);
    registry.on(heirs::takeExam, takeExam);
    registry.on(heirs::buySeat, buySeat);
    registry.on(heirs::restoreOne, restoreOne);
    registry.on(heirs::trainAll, trainAll);
    registry.on(heirs::restoreAll, restoreAll);
    registry.mansionFlag(heirBubble, needsFather);
    registry.onSeed(Seed::veteran, seedPupils);
    // Lets the first wife in the map bear an heir, and fails when `bearHeir` reports that it could
    // not.
    registry.control("newborn", [](Context& context, const Arguments&) {
        require(bearHeir(context, context.role().wives.begin()->first), "no seat is free");
    });
}

} // namespace server
