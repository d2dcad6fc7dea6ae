// The running commentary of a replayed battle: what each reported moment of a fighter says, and the closing lines.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/allianceBattle/battleModel.hpp"
#include "gamelib/allianceBattle/battleWording.hpp"

#include <functional>

namespace allianceBattle {

struct CommentaryContext {
    /// The left and the right alliance.
    std::array<std::string, 2> names;
    const BattleTables* tables = nullptr;
    const CommentaryTexts* texts = nullptr;
    std::function<std::string(int servantID)> servantName;
};

/// The text of one report, without its number; empty for a moment that says nothing.
std::string commentaryText(const CommentaryContext& context, const FighterState& fighter, const FighterState& opponent,
                           Phase phase);
/// The two opening lines, numbered 1 and 2.
std::array<std::string, 2> openingLines(const CommentaryContext& context, std::array<Hp, 2> totals);
/// A report's line as the commentary shows it.
std::string numberedLine(int number, std::string_view text);
/// Every numbered line that the commentary of a played stream writes, from `number` on: its reports, then the closing
/// lines. The replay readies their glyphs before the first is shown.
std::vector<std::string> streamLines(const CommentaryContext& context, const std::vector<DuelRecord>& stream,
                                     bool isLeftWin, int number);
/// The loser's line and the winner's, numbered from `number`.
std::array<std::string, 2> closingLines(const CommentaryContext& context, bool isLeftWin, int number);

} // namespace allianceBattle
