// The palace: the holders of the court titles, the daily bow for the rank salary, their popularity and comments.
#include "rules/commands/palace.hpp"
#include "devserver/core/registry.hpp"
#include "rules/honors.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

namespace server {
namespace {

// Serves the palace, where players bow once a day for a salary, see who holds the titles and
// comment on players. Each server has one Court in the shared world state, which courtOf fills
// with simulated players when it is first needed. The bonus and the day's bow belong to the single
// player. Bows raise popularity in the Court, and comments are stored there already escaped.
constexpr int salaryFlag = 2;
/// The same flag, where the city map's red dots give it.
constexpr int citySalaryFlag = 1;
constexpr Amount popularityPerBow = 2;
constexpr Amount commentPrice = 20;
constexpr int commentLength = 40;
constexpr std::size_t keptComments = 30;
/// Every so many titles stands empty.
constexpr std::size_t emptyEvery = 4;
constexpr int stateBonusGold = 1;
constexpr Amount salaryBase = 20, salaryPerOffice = 10;

constexpr std::string_view declarations[] = {
    "Служу Поднебесной днём и ночью!",        "Кто усерден, того заметит двор.", "",
    "Мой дом открыт для честных чиновников.", "Без порядка нет процветания.",    "",
};
constexpr std::string_view sampleComments[] = {"Да здравствует князь!", "Мудрое правление!", "Желаю долгих лет!"};

struct Holder {
    int userID = 0;
    std::string declaration;

    SAVED(userID, declaration)
};

/// Of one server: the holders of each title, their popularity, and the comments on each holder.
struct Court {
    std::map<int, std::vector<Holder>> holders;
    std::map<int, Amount> popularity;
    std::map<int, std::vector<std::string>> comments;

    SAVED(holders, popularity, comments)
};

// Keyed by the role's areaType, so players of different servers never see each other's court.
struct Palaces {
    std::map<int, Court> byServer;

    SAVED(byServer)
};

/// The palace's share of the player's state welfare, in gold ingots; set by the control `palaceBonus`.
struct PalaceBonus {
    Amount gold = 0;

    SAVED(gold)
};

// Read through today, so it starts unset each day; the same flag decides the bow and both red
// dots.
struct BowedToday {
    bool isBowed = false;

    SAVED(isBowed)
};

std::vector<int> palaceTitles()
{
    std::vector<int> titles;
    for (const int honorID : allHonors())
        if (isHonorSay(honorID))
            titles.push_back(honorID);
    return titles;
}

/// The simulated players of the server hold the titles in turn, one of them two, and some halls stand empty.
Court& courtOf(const Context& context)
{
    // Indexing creates an empty court on the first visit. Having holders is the mark of a filled
    // one, which is returned untouched.
    const int areaType = context.role().areaType;
    Court& court = context.world<Palaces>().byServer[areaType];
    if (!court.holders.empty())
        return court;
    std::vector<const Role*> simulated;
    for (const Role* player : context.players(areaType))
        if (player->isSimulated())
            simulated.push_back(player);
    // Without simulated players the court stays empty, and a later call tries again.
    if (simulated.empty())
        return court;
    const auto titles = palaceTitles();
    // Indexes 3, 7, 11 and so on stay empty. With three simulated players, titles 0, 1 and 2 go to
    // each in turn, and title 4 goes to the second again.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i % emptyEvery == emptyEvery - 1)
            continue;
        const Role* holder = simulated[i % simulated.size()];
        court.holders[titles[i]].push_back({holder->userID, std::string(declarations[i % std::size(declarations)])});
        // A player who holds a second title keeps the popularity already there.
        court.popularity.try_emplace(holder->userID, context.random().between(0, 40));
        // Gives 0, 1 or 2 comments by the title's index, escaped here because comments are sent
        // out just as they are stored.
        for (std::size_t c = 0; c < i % std::size(sampleComments); ++c)
            court.comments[holder->userID].push_back(numlib::transferred(sampleComments[c], numlib::Transfer::escape));
    }
    // One title with two holders, so that its hall has arrows to turn.
    if (simulated.size() > 1 && !titles.empty())
        court.holders[titles.back()].push_back({simulated[1]->userID, "Вдвоём служим трону."});
    return court;
}

// Holders whose player is not found are left out. Declarations are stored plain, so they are
// escaped here. The court is not const because indexing popularity adds a zero for a missing
// player.
Value holderRows(const Context& context, Court& court)
{
    Value rows = Value::list();
    for (const auto& [honorID, holders] : court.holders)
        for (const Holder& holder : holders)
            if (const Role* player = context.findPlayer(holder.userID))
                rows.push(Value::list(honorID, player->userID, player->nickName, player->figureID,
                                      numlib::transferred(holder.declaration, numlib::Transfer::escape),
                                      player->areaType, court.popularity[player->userID]));
    return rows;
}

// Office level 5 gives 20 + 10 * 5 = 70 gold.
Amount salaryOf(const Context& context)
{
    return salaryBase + salaryPerOffice * context.role().officeLV;
}

Value stateBonus(const Context& context)
{
    return Value::list(stateBonusGold, 0, context.state<PalaceBonus>().gold);
}

// Without a bonus the key is left out altogether, not sent as zero.
void addStateBonus(const Context& context, Value& answer)
{
    if (context.state<PalaceBonus>().gold > 0)
        answer.set("countryWelfare", stateBonus(context));
}

Value enter(Request& request)
{
    Court& court = courtOf(request);
    // The salary stands here without the bonus, which goes separately in countryWelfare, while bow
    // expects the sum of the two.
    Value answer{{"info", holderRows(request, court)},
                 {"sly", Value::list(Value::list(1, 4, 0, salaryOf(request)), request.role().honorID)}};
    addStateBonus(request, answer);
    return answer;
}

Value bow(Request& request)
{
    require(!request.today<BowedToday>().isBowed, "Сегодня вы уже поклонились");
    Court& court = courtOf(request);
    const int target = request.integer("targetUserID");
    const Amount bonus = request.state<PalaceBonus>().gold;
    const Amount expected = salaryOf(request) + bonus;
    // The request must name the sum that the player was shown: with a salary of 70 and a bonus of
    // 30, that is 100. On a mismatch nothing has been granted or marked yet, so the player can bow
    // again with the new bonus from the answer.
    if (request["salary"].integerOr(0) != expected)
        return {{"welfare", Value::list(1, stateBonus(request))},
                {"msg", "Государственный бонус изменился, поклонитесь ещё раз"}};
    request.today<BowedToday>().isBowed = true;
    request.grant(Resource::gold, expected);
    Amount popularity = 0;
    // Target 0 is a bow to nobody in particular: it is paid all the same, and the answer gives
    // popularity 0.
    if (target != 0) {
        require(request.findPlayer(target) != nullptr, "Игрок не найден");
        popularity = court.popularity[target] += popularityPerBow;
    }
    Value answer{{"info", Value::list(request.role().gold, popularity)}};
    addStateBonus(request, answer);
    return answer;
}

Value popularityList(Request& request)
{
    Court& court = courtOf(request);
    Value rows = Value::list();
    // The map's order makes the rows run by user id, not by popularity.
    for (const auto& [userID, popularity] : court.popularity)
        if (const Role* player = request.findPlayer(userID))
            rows.push(Value::list(player->nickName, userID, popularity, player->areaType, player->nickName));
    return {{"info", rows}};
}

// A player without comments gets an empty entry and so an empty list, which is why the court is
// not const.
Value commentsOn(Court& court, int userID)
{
    return Value::listOf(court.comments[userID], [](const std::string& text) { return Value(text); });
}

Value sendComment(Request& request)
{
    Court& court = courtOf(request);
    const int target = request.integer("targetUserID", 1);
    require(request.findPlayer(target) != nullptr, "Князя нет во дворце, сообщение не отправить");
    const std::string content = request.text("content", 4 * commentLength);
    const std::string plain = numlib::transferred(content);
    // Length is judged on the decoded text, as escapes make the sent form longer; the wider limit
    // above only bounds what arrives. This comes before the payment, so a refused comment costs
    // nothing.
    require(!plain.empty() && common::ulen(plain) <= commentLength, "Недопустимое сообщение");
    request.pay(Resource::gold, commentPrice);
    auto& comments = court.comments[target];
    comments.push_back(content);
    // One comment is added at a time, so dropping the oldest one is enough to hold the limit.
    if (comments.size() > keptComments)
        comments.erase(comments.begin());
    return {{"info", Value::list(request.role().gold, court.popularity[target])},
            {"barrage", commentsOn(court, target)}};
}

Value listComments(Request& request)
{
    return {{"info", commentsOn(courtOf(request), request.integer("targetUserID"))}};
}

} // namespace

void registerPalace(Registry& registry)
{
    registry.on(palace::enter, enter);
    registry.on(palace::bow, bow);
    registry.on(palace::popularityList, popularityList);
    registry.on(palace::sendComment, sendComment);
    registry.on(palace::listComments, listComments);
    const auto isBowOpen = [](Context& context) { return !context.today<BowedToday>().isBowed; };
    registry.mansionFlag(salaryFlag, isBowOpen);
    registry.mapFlag(citySalaryFlag, isBowOpen);
    registry.open({"isOpenNewPalace", "isOpenThirdPalace", "isOpenDanmu"});
    // Changing the bonus after a player has entered makes their next bow answer with the notice of
    // a changed bonus.
    registry.control("palaceBonus", [](Context& context, const Arguments& args) {
        context.state<PalaceBonus>().gold = numberAt(args, 0);
    });
}

} // namespace server
