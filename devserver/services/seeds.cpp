/*
 * Creates the server's roles and gives them a starting state, from a bare newcomer to a household
 * of many years. createRole picks a free id, adds the role to the world and runs the hooks that
 * registerSeeds stored for its stage, so the hooks must be registered before the first role is
 * made. The seeds share small steps for servants, wives, office and VIP level, and the order of
 * those steps counts, as later ones work on what earlier ones granted. Simulated players come from
 * a serial number that settles name and sex, while random draws fill in the rest.
 */
#include "devserver/services/services.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"

namespace server {
namespace {

// The ids of a server start at its own multiple: server 2 begins at 200001, and createRole counts
// up from there past the ids already taken.
constexpr int userIDsPerArea = 100'000;
/// The checkpoint after which the tutorial has no step left.
constexpr int tutorialDone = 132;
constexpr int announcedFeatureCount = 16;
constexpr int firstServantCount = 4;
// With (lv - 1) / 50 and a floor of 1, a servant has honor 1 up to level 100, 2 from level 101 and
// 3 from level 151.
constexpr int levelsPerHonor = 50;

constexpr std::string_view surnames[] = {"Ли", "Ван", "Чжан", "Лю", "Чэнь", "Ян", "Чжао", "Хуан", "Чжоу", "Сунь", "Го"};
constexpr std::string_view menNames[] = {"Вэй", "Цзюнь", "Лэй", "Мин", "Тао", "Фэн", "Хао"};
constexpr std::string_view womenNames[] = {"Мэй", "Лань", "Сюэ", "Юнь", "Цин", "Хуа", "Янь"};

struct Population {
    int areaType = 0;
    int count = 0;
};
constexpr Population populations[] = {{defaultArea, 36}, {2, 10}, {3, 8}, {5, 6}};
/// A veteran founds his alliance with free simulated players of his server (features/alliances.cpp), so each one finds
/// at least so many.
constexpr int veteranFollowers = 5;

/// Joins the table's first servants, or wives, until the role has `count`.
void recruitServants(Context& context, int count)
{
    // The count includes servants the role already holds, so those that came with an office are
    // part of it. A table with too few rows just leaves the role with fewer.
    for (const ServantRow& row : context.table<ServantRow>()) {
        if (std::ssize(context.role().servants) >= count)
            break;
        context.grant(AwardEntry::servant(row.servantID, ServantSub::unlock));
    }
}

void marryWives(Context& context, int count)
{
    for (const WifeRow& row : context.table<WifeRow>()) {
        if (std::ssize(context.role().wives) >= count)
            break;
        context.grant(AwardEntry::wife(row.wifeID, WifeSub::unlock));
    }
}

void takeOffice(Context& context, int officeLV)
{
    context.role().officeLV = officeLV;
    // Walks the rows of all offices up to the new one, because a seeded role jumps straight there
    // and would otherwise lack the servants of the offices in between.
    for (const OfficeRow& row : context.table<OfficeRow>()) {
        if (row.officeLV <= officeLV && row.unLockServantID != 0)
            context.grant(AwardEntry::servant(row.unLockServantID, ServantSub::unlock));
    }
}

void becomeVip(Context& context, int vipLV)
{
    context.role().vipLV = vipLV;
    // The paid sum is set to the least that the level asks for, so that the two agree.
    context.role().RMB = context.tables().row<VipRow>(vipLV).minRMB;
}

/// The first servant gets `topLevel` and the later ones less and less, as in a household that grew over time.
void trainServants(Role& role, int topLevel)
{
    int place = 0;
    for (auto& [servantID, servant] : role.servants) {
        // With a `topLevel` of 140 the first three servants get 140, 1120 / 9 = 124 and 1120 / 10
        // = 112, and the ninth, at place 8, gets 70.
        servant.lv = std::max(1, topLevel * 8 / (8 + place++));
        servant.honorID = std::max(1, (servant.lv - 1) / levelsPerHonor);
        // Levels are set but book levels are added to, so training the same servants twice would
        // raise their books twice.
        for (Book& book : servant.books)
            book.bookLV += servant.lv / 10;
    }
}

void seedEveryRole(Context& context)
{
    Role& role = context.role();
    role.vipLV = 0;
    // Enough for the tutorial's level and its fight, and little enough for a collection to count.
    role.money = 300;
    role.food = 500;
    role.soldier = 1'000;
    recruitServants(context, firstServantCount);
    marryWives(context, 1);
    takeOffice(context, 1);
}

void seedNewcomer(Context& context)
{
    Role& role = context.role();
    role.guideID = tutorialDone;
    role.money = 50'000;
    role.food = 30'000;
    role.soldier = 30'000;
    role.gold = 200;
    // The four first servants come out at levels 5, 4, 4 and 3, if no office has added another.
    trainServants(role, 5);
}

/// Heirs of age, the first of them married: what the matchmaker and the in-laws ask for.
void raiseHeirs(Context& context)
{
    Role& role = context.role();
    const auto child = [&](int childID, std::string name, Sex sex, int mommy) {
        // Child 1 has a base of 340 and so the values 340, 370, 320 and 350; child 2 starts from
        // 380.
        const Amount gift = 300 + 40 * childID;
        return Child{childID, std::move(name), sex, 1, 3, 20, true, mommy, {{gift, gift + 30, gift - 20, gift + 10}}};
    };
    // Neither the first wife nor the first player of the server is checked for, so marryWives has
    // to run before this, and the role must already be in the world.
    const int mommy = role.wives.begin()->first;
    const Role& inLaw = *context.players(role.areaType).front();
    role.childs[1] = {child(1, "Тянь", Sex::boy, mommy), 2};
    role.childs[1].status = MarriageState::announced;
    role.childs[1].requestName = inLaw.nickName;
    role.childs[1].family = {child(1, "Сяомэй", Sex::girl, mommy), context.now() - secondsPerDay, inLaw.userID};
    role.childs[2] = {child(2, "Линь", Sex::girl, mommy), 2};
}

void seedVeteran(Context& context)
{
    Role& role = context.role();
    role.createTime -= 60 * secondsPerDay;
    role.guideID = tutorialDone;
    for (int feature = 1; feature <= announcedFeatureCount; ++feature)
        role.announcedFeatures.insert(feature);
    // Office comes first, since its servants count towards the 32 and its level picks the row for
    // `exp` below. Training follows recruiting because it reaches only servants already present,
    // and the heirs need a wife for a mother.
    takeOffice(context, 12);
    becomeVip(context, 6);
    recruitServants(context, 32);
    trainServants(role, 140);
    marryWives(context, 18);
    raiseHeirs(context);
    role.exp = context.tables().row<OfficeRow>(role.officeLV).exp / 2;
    role.money = 500'000'000;
    role.food = role.soldier = 200'000'000;
    role.gold = 50'000;
    role.map.mapID = 81;
    role.childSeat = 5;
    for (auto& [servantID, servant] : role.servants)
        servant.bookExp = servant.skillExp = 5'000;
    for (auto& [wifeID, wife] : role.wives) {
        // The bonus shrinks as the id grows: wife 1 gains 200 favor and 133 charm, wife 10 gains
        // 50 and 33.
        wife.favor += 600 / (2 + wifeID);
        wife.charm += 400 / (2 + wifeID);
        wife.exp = 20'000;
    }
    for (const PropRow& row : context.table<PropRow>()) {
        if (!row.isExpired && (row.status == PropStatus::usable || row.status == PropStatus::kept))
            context.grant(AwardEntry::item(row.propID, 20));
    }
}

void seedSimulated(Context& context)
{
    Role& role = context.role();
    Random& random = context.random();
    // The office sets the scale for nearly everything else. At office 9 the role recruits up to 14
    // servants and marries up to 4 wives, the VIP draw has 6 as its upper bound, and the first
    // servant's level is a multiple of 9 from 81.
    const auto officeLV = static_cast<int>(random.between(2, 15));
    role.createTime -= random.between(10, 90) * secondsPerDay;
    takeOffice(context, officeLV);
    becomeVip(context, static_cast<int>(random.between(0, officeLV * 2 / 3)));
    recruitServants(context, 5 + officeLV);
    trainServants(role, static_cast<int>(officeLV * random.between(9, 14)));
    marryWives(context, 1 + officeLV / 3);
    role.exp = random.between(0, context.tables().row<OfficeRow>(officeLV).exp / 2);
    // One draw serves all three, and it grows with the square of the office: a draw of 100'000
    // gives 8.1 million at office 9.
    role.money = role.food = role.soldier = random.between(100'000, 900'000) * officeLV * officeLV;
    role.map.mapID = static_cast<int>(officeLV * random.between(3, 6));
    for (auto& [wifeID, wife] : role.wives)
        wife.favor += random.between(1, 12 * officeLV);
}

} // namespace

Role& createRole(Core& core, int areaType, std::string guid, std::string nickName, int figureID, Seed seed)
{
    Role role;
    role.userID = areaType * userIDsPerArea + 1;
    while (core.world.roles().contains(role.userID))
        ++role.userID;
    role.areaType = areaType;
    role.guid = std::move(guid);
    role.nickName = std::move(nickName);
    role.figureID = figureID;
    role.createTime = core.now;

    // The local role is moved into the world here, so from now on it may be reached only through
    // the context.
    Context context(core, &core.world.add(std::move(role)));
    context.role().lastDay = context.day();
    // The set runs a stage once even when `seed` is `everyRole` itself. It goes by the order of
    // the enum, so `everyRole` has to stand before the other stages there.
    for (const Seed stage : std::set{Seed::everyRole, seed}) {
        for (const auto& hook : core.registry.seedHooks[stage])
            hook(context);
    }
    return context.role();
}

/// Eleven surnames and seven given names share no factor, so no pair comes twice among the first 77.
Role& createSimulatedPlayer(Core& core, int areaType, std::size_t serial)
{
    const bool isWoman = serial % 3 == 1;
    // Serial 4 is a woman, as 4 % 3 is 1, and takes the fifth surname and the fifth woman's name:
    // "Чэнь Цин".
    const std::string name = fmt::format("{} {}", surnames[serial % std::size(surnames)],
                                         (isWoman ? womenNames : menNames)[serial % std::size(menNames)]);
    const auto figureID = static_cast<int>(core.random.between(1, 10)) + (isWoman ? 1000 : 0);
    return createRole(core, areaType, "", name, figureID, Seed::simulated);
}

Role& createReadyRole(Core& core, std::string guid, Seed seed, bool isLady)
{
    if (seed == Seed::veteran) {
        const auto everyone = Context(core, nullptr).players();
        const auto isFree = [](const Role* player) {
            return player->isSimulated() && player->areaType == defaultArea && player->alliance.allianceID == 0;
        };
        // The free players are counted once, before the loop, and `everyone` is not refreshed.
        // With 3 free among 60 players the new serials are 63 and 64, so they differ within the
        // batch.
        for (auto free = std::ranges::count_if(everyone, isFree); free < veteranFollowers; ++free)
            createSimulatedPlayer(core, defaultArea, everyone.size() + static_cast<std::size_t>(free));
    }
    const std::string base =
        seed == Seed::veteran ? (isLady ? "Сыма Лань" : "Сыма Цянь") : (isLady ? "Бао Лань" : "Бао Юй");
    const auto players = Context(core, nullptr).players(defaultArea);
    std::string name = base;
    // Tries the bare name, then "Бао Юй 2", "Бао Юй 3" and so on, until no player of the default
    // server has it.
    for (int number = 2; std::ranges::count(players, name, &Role::nickName) > 0; ++number)
        name = base + " " + std::to_string(number);
    // A lady's figures are numbered from 1001.
    const int figureID = (seed == Seed::veteran ? 3 : 1) + (isLady ? 1000 : 0);
    return createRole(core, defaultArea, std::move(guid), name, figureID, seed);
}

void createSimulatedPlayers(Core& core)
{
    // The serial runs on across the servers instead of starting again: 36 + 10 + 8 + 6 makes 60
    // players, which stays within the 77 distinct names.
    std::size_t serial = 0;
    for (const auto [areaType, count] : populations) {
        for (int made = 0; made < count; ++made)
            createSimulatedPlayer(core, areaType, serial++);
    }
}

void registerSeeds(Registry& registry)
{
    registry.onSeed(Seed::everyRole, seedEveryRole);
    registry.onSeed(Seed::newcomer, seedNewcomer);
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.onSeed(Seed::simulated, seedSimulated);
}

} // namespace server
