/*
 * Turns the reported moments of a replayed battle into numbered Russian lines. commentaryText
 * picks the sentence for one phase from the two fighters' states and the context's tables;
 * streamLines runs it over a whole duel stream through playThrough and then adds closingLines. No
 * state is kept between calls, so the caller carries the running number. The context's tables,
 * texts and servantName have to be set before reports are asked for, as they are used without a
 * test.
 */
#include "gamelib/allianceBattle/commentary.hpp"

#include "rules/allianceRules.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace allianceBattle {
namespace {

// After "из" the noun stands in the genitive: "из 1 победы", but "из 3 побед" and "из 5 побед",
// which is why the last two forms are alike.
constexpr russian::Noun victoriesAfterFrom{"победы", "побед", "побед"};

std::string positionName(int positionID)
{
    return std::string(allianceRules::rankName(positionID));
}

std::string sideTag(const CommentaryContext& context, const FighterState& fighter)
{
    return "[" + context.names[indexOf(fighter.side)] + "] ";
}

/// Bags' names are adjectives that the table ends with a blank: "Засадный ".
std::string_view bagName(const PlanEntry& bag)
{
    std::string_view name = bag.name;
    // The texts put after the name begin with their own no-break space, so a blank left here would
    // double the gap. The result is a view of the entry's text, not a copy.
    while (name.ends_with(' '))
        name.remove_suffix(1);
    return name;
}

std::string bagPart(const CommentaryContext& context, const FighterState& fighter, const FighterState& opponent)
{
    const PlanEntry& bag = context.tables->plans.of(fighter.plan.kind);
    const CommentaryTexts& texts = *context.texts;
    // A bag whose value is 0 has no percentage to tell, so it reads like no bag at all. The table
    // is asked before this test, so it has to answer for kind 0 as well.
    if (fighter.plan.kind == 0 || bag.value == 0)
        return fmt::format("Боеспособность: {}", numlib::grouped(fighter.fullHealth));
    // Poison works on the opponent, so this line ends with his remaining health, where the others
    // give the fighter's own full health. The poison must already be taken off when the moment is
    // reported.
    if (fighter.bagKind() == BagKind::poison)
        return fmt::format("{}{}{}{}! Остаток боеспособности: {}", texts.usesPoison, bagName(bag),
                           texts.afterPoisonName, numlib::percentText(bag.value), numlib::grouped(opponent.health));
    return fmt::format("{}{}{}{}! Боеспособность: {}", texts.usesBag, bagName(bag), texts.afterBagName,
                       numlib::percentText(bag.value), numlib::grouped(fighter.fullHealth));
}

} // namespace

std::string commentaryText(const CommentaryContext& context, const FighterState& fighter, const FighterState& opponent,
                           Phase phase)
{
    const CommentaryTexts& texts = *context.texts;
    switch (phase) {
    case Phase::enter: {
        const int bonus = context.tables->allianceAdd(fighter.allianceLV, fighter.positionID);
        // Names stand as subjects, in the one form that the tables and the players give them.
        std::string text = sideTag(context, fighter) + positionName(fighter.positionID) + " " + fighter.nickName +
                           ": в бой идёт " + context.servantName(fighter.servantID) + ". ";
        if (bonus != 0)
            text += "Бонус должности: +" + numlib::percentText(bonus) + ". ";
        return text + bagPart(context, fighter, opponent);
    }
    case Phase::preFight:
        // Holding the ambush bag is not enough: isAmbush must be set too, and servantID must by
        // then be the servant who carries on, since the line names him.
        if (fighter.bagKind() != BagKind::ambush || !fighter.isAmbush)
            return {};
        return sideTag(context, fighter) + fighter.nickName + "\n" + std::string(texts.ambushUses) +
               std::string(bagName(context.tables->plans.of(fighter.plan.kind))) + "\u00a0мешочек: битву продолжает " +
               context.servantName(fighter.servantID) +
               fmt::format(", боеспособность: {}", numlib::grouped(fighter.fullHealth));
    case Phase::preOver:
        // Only the winner speaks, so a duel reported for both fighters still gives one line.
        if (!fighter.isWin)
            return {};
        return fmt::format("{} побеждает, {} выбывает! Остаток боеспособности: {}, серия побед: {}", fighter.nickName,
                           opponent.nickName, numlib::grouped(fighter.health), numlib::grouped(fighter.comboNum));
    case Phase::over:
        // The order of these tests decides the line. A fighter with health 0 and 5 wins of 5 is
        // told as knocked out, and a fire bag's holder leaves after his win before his streak is
        // looked at.
        if (fighter.health <= 0)
            return sideTag(context, fighter) + fighter.nickName + std::string(texts.knockedOut);
        if (fighter.bagKind() == BagKind::fire)
            return sideTag(context, fighter) + fighter.nickName + " гордо уходит, одержав победу!";
        if (fighter.comboNum >= fighter.maxComboNum)
            return fmt::format("{}{} совершает серию из {}{}", sideTag(context, fighter), fighter.nickName,
                               russian::counted(fighter.maxComboNum, victoriesAfterFrom), texts.streakDone);
        return fmt::format("{}{}: осталось боеспособности {}", sideTag(context, fighter), fighter.nickName,
                           numlib::grouped(fighter.health));
    case Phase::allOver: return {};
    }
    return {};
}

std::array<std::string, 2> openingLines(const CommentaryContext& context, std::array<Hp, 2> totals)
{
    // The numbers are part of the text, so a stream that follows these two lines has to start at
    // 3.
    return {fmt::format("1. Союз «{}» выходит на поле битвы! Общая боеспособность: {} — грозная сила!",
                        context.names[0], numlib::Y(totals[0])),
            fmt::format("2. Союз «{}» выходит на поле битвы! Общая боеспособность: {} — силы равны!", context.names[1],
                        numlib::Y(totals[1]))};
}

std::string numberedLine(int number, std::string_view text)
{
    return fmt::format("{}. {}", number, text);
}

std::vector<std::string> streamLines(const CommentaryContext& context, const std::vector<DuelRecord>& stream,
                                     bool isLeftWin, int number)
{
    std::vector<std::string> lines;
    playThrough(stream, context.tables->plans,
                [&](Phase phase, const FighterState& fighter, const FighterState& opponent) {
                    if (const std::string text = commentaryText(context, fighter, opponent, phase); !text.empty())
                        lines.push_back(numberedLine(number++, text));
                });
    for (std::string& line : closingLines(context, isLeftWin, number))
        lines.push_back(std::move(line));
    return lines;
}

std::array<std::string, 2> closingLines(const CommentaryContext& context, bool isLeftWin, int number)
{
    const std::string& winner = context.names[isLeftWin ? 0 : 1];
    const std::string& loser = context.names[isLeftWin ? 1 : 0];
    // The loser's line comes first. The winner's opens the quotation mark that winnerClose shuts
    // with its first character, so a new winnerClose text must begin with "»" too.
    return {fmt::format("{}. Союзу «{}» больше некого выставить! Досадное поражение!", number, loser),
            fmt::format("{}. Союз «{}{}", number + 1, winner, context.texts->winnerClose)};
}

} // namespace allianceBattle
