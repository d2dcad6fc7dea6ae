/*
 * Turns the result of an attempt on a seat into a kind of dispute, and that kind into the words
 * shown to the player. Disputant::of first reduces a seat row to a name, an office level and a
 * title, and getVictorydefeat compares two of these under the rule in force to pick a DisputeType.
 * The dialogue, the explanation and isWon then depend on that type without looking at the result
 * again. Nothing is stored here: the rule and the player's honours are read from the user model at
 * each call.
 */
#include "scene/map/academy/dispute.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/honorNameRow.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

// Four speeches, the challenger's at indexes 0 and 2 and the holder's at 1 and 3. Each starts with
// a colon because getDialogue puts the nickname in front. The honours quoted for `wonByHonours`
// come from the user model and not from `challenger`, so the challenger has to be the player. Both
// kinds of defeat share the default speeches.
std::array<std::string, 4> speechesOf(DisputeType type, const Disputant& challenger)
{
    const std::string office = player::getOfficeSpoken(challenger.officeLV);
    const std::string& title = challenger.title.name;
    const std::string boast = ": «Мой чин — ";
    const std::string titledBoast = ": «Моё звание — " + title + ". Знай своё место, посторонись!»";
    switch (type) {
    case DisputeType::wonByHonours:
        return {boast + office + "! Почему не кланяешься?»", ": «Подумаешь! Мой чин не ниже твоего!»",
                fmt::format(": «Зато почёта у меня больше: {}. Дорогу!»", numlib::grouped(userModel().exp)),
                ": «Не плюй в колодец — пригодится воды напиться…»"};
    case DisputeType::wonByOffice:
        return {boast + office + "! Посторонись!»", ": «Что за дерзость! Смотри, как бы я на тебя не донёс…»",
                ": «Мой чин выше, так что уступи!»", ": «Ещё посмотрим!»"};
    case DisputeType::wonByTitle:
        return {titledBoast, ": «Простите, ваша светлость, позвольте мне уйти…»",
                ": «Ступай и впредь не попадайся мне на глаза!»", ": «Больше не посмею…»"};
    case DisputeType::wonAmongTitled:
        return {titledBoast, ": «Моё звание не хуже, нечем тут кичиться!»", ": «Вздор! Прочь с дороги!»",
                ": «Шуми-шуми, посмотрим, надолго ли тебя хватит!»"};
    default:
        return {": «Как ты смеешь не уступать мне дорогу? Знаешь, кто перед тобой?»",
                ": «Это ты раскрой глаза! Как смеешь мне грубить?»", ": «П-простите великодушно, глаза меня подвели…»",
                ": «Ты всё ещё здесь?!»"};
    }
}

} // namespace

Rule currentRule()
{
    return userModel().isOpenNewAcademy ? Rule::offices : Rule::titles;
}

// Level 0 from getTitleLevel means an unranked title and gives an empty result. A ranked title
// without a row in the name table keeps its level and gets an empty name, so comparisons still
// work.
HonorInfo getHonorInfo(int honorID)
{
    const int level = getTitleLevel(serverData().tables(), honorID);
    if (level == 0)
        return {};
    const auto names = clientData().table<HonorNameRow>();
    return {names.contains(honorID) ? names.at(honorID).name : "", level};
}

Disputant Disputant::of(const AcademySeatRow& seat)
{
    return {seat.nickName, seat.look.officeLV, getHonorInfo(seat.look.honorID)};
}

// Applies the same check as the seat rules: no obstacle between the two ranks means that a
// challenge is allowed.
bool mayChallenge(const Disputant& player, const Disputant& holder, Rule rule)
{
    const auto rankOf = [](const Disputant& one) {
        return Rank{.officeLV = one.officeLV, .titleLevel = one.title.level};
    };
    return rankObstacle(rankOf(player), rankOf(holder), rule) == RobState::none;
}

// Titles count only under `Rule::titles` and only when the player has one. A result other than
// `won` or `lost` is still classed as `lost`, so callers should pass a decided dispute.
DisputeType getVictorydefeat(RobResult result, const Disputant& player, const Disputant& holder, Rule rule)
{
    const bool isTitled = rule == Rule::titles && player.title.level > 0;
    if (result != RobResult::won)
        return isTitled && result == RobResult::lost ? DisputeType::lostAmongTitled : DisputeType::lost;
    // With title levels 3 against 2 a win is `wonByTitle`, and with 2 against 2 it is
    // `wonAmongTitled`. With 1 against 2 the title cannot explain the win, so the offices below
    // decide which kind it is.
    if (isTitled && player.title.level >= holder.title.level)
        return player.title.level > holder.title.level ? DisputeType::wonByTitle : DisputeType::wonAmongTitled;
    return player.officeLV == holder.officeLV ? DisputeType::wonByHonours : DisputeType::wonByOffice;
}

bool isWon(DisputeType type)
{
    return type != DisputeType::lost && type != DisputeType::lostAmongTitled;
}

std::string explanationOf(DisputeType type)
{
    switch (type) {
    case DisputeType::wonByOffice: return "При разных рангах выигрывает тот, у кого выше ранг";
    case DisputeType::wonByTitle: return "При разных званиях выигрывает тот, у кого выше звание";
    case DisputeType::wonAmongTitled:
    case DisputeType::lostAmongTitled:
        return "При равных званиях побеждает тот, у кого выше ранг, а при равном ранге — у кого больше почёта";
    default: return "При равном ранге выигрывает тот, у кого больше почёта";
    }
}

std::vector<DialogueLine> getDialogue(DisputeType type, const Disputant& player, const Disputant& holder)
{
    std::vector<DialogueLine> lines;
    const auto say = [&](bool isPlayers, const std::string& words) {
        lines.push_back({(isPlayers ? player : holder).nickName + words, isPlayers});
    };
    // The count of lines already written picks the speaker: 0 and 2 give the player, 1 and 3 the
    // holder. The closing line is outside this alternation and goes to whoever won.
    for (const std::string& speech : speechesOf(type, player))
        say(lines.size() % 2 == 0, speech);
    say(isWon(type), " выигрывает спор");
    return lines;
}

} // namespace academy
