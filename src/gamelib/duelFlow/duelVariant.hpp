// What the server's tribunal and the contests between servers differ in. The flow, its model and its screens are
// written once against this table.
#pragma once

#include "gamelib/picks/recentPicks.hpp"
#include "model/featureSwitches.hpp"

#include <array>
#include <string_view>

namespace duelFlow {

/// The operations of the flow, each one command of the variant's.
enum class Op { enter, rival, preFight, ready, fight, buff, award, visit, notice, rank, enemy, oneKey, count };

/// Whose words the notices, the visits and the servant's reports are told in.
enum class Wording { tribunal, contest, elimination };

/// Texts that differ between the variants; the rest are shared.
struct DuelTexts {
    Wording wording = Wording::tribunal;
    /// Before the points of a duel or a one-key arrest.
    std::string_view scoreName = "Баллы трибунала ";
    std::string_view defendTab = "Защита";
    /// Under the attacks on the player, when they are shared with others.
    std::string_view defendNote;
    std::string_view chaseScore = "Баллы трибунала: ";
    std::string_view servantCount = "Число советников: ";
    /// Refuses the one-key arrest while the server keeps it closed.
    std::string_view oneKeyClosed = "Борьба за рейтинг подходит к концу,\nмгновенный арест недоступен";
    /// Heads the confirmation of an item's spending.
    std::string_view spend = "Потратить";
    /// Names the feature in the analytics of items spent.
    std::string_view propCostWay = "Трибунал";
    std::string_view pricePrefix = "Расход: ";
    std::string_view noServant = "Для ареста нужен советник 60-го уровня";
    std::string_view challenge = "Вызвать ";
    std::string_view revenge = "Месть";
    std::string_view challengeKind = "Вызвать ";
    std::string_view revengeKind = "Месть";
    /// Refuses a dispatch while a series runs.
    std::string_view busy = "Советник уже в бою";
    /// The same, where a challenge or a revenge is chosen from a list.
    std::string_view listBusy = "Советник уже в бою";
    /// Heads the servants that may be dispatched.
    std::string_view chooserCondition = "Нужен советник 60-го уровня";
    /// Marks a servant already sent today.
    std::string_view used = "Выезд сегодня\nуже был";
};

/// The back levels of the flow's screens and popups, over the variant's own.
struct DuelLevels {
    int hearing = 11, preFight = 12, notices = 13, oneKey = 14, buffs = 15, chooser = 16, visits = 17, chase = 18;
};

struct DuelVariant {
    /// The contest's activity type; 0 for the server's own tribunal.
    int activeType = 0;
    std::array<std::string_view, static_cast<std::size_t>(Op::count)> commands{};
    DuelTexts texts;
    /// Where the recent chases are remembered; a contest's for its present round only, whose end is kept beside them.
    RecentPicks chases;
    std::string_view chaseEnds;
    /// In the server's tribunal Back does nothing and the close buttons lead out; in a contest every window answers it.
    bool isBackInert = true;
    DuelLevels levels;
    /// The rival found is kept until a dispatch; otherwise every search asks the server again.
    bool keepsRival = true;
    /// A one-key arrest refused for the VIP level says so before it says that the arrest is closed.
    bool isVipFirst = false;
    /// The switch that offers the one-key arrest, where the variant has its own.
    bool FeatureSwitches::* oneKeySwitch = nullptr;
    bool isCross() const { return activeType != 0; }
    std::string_view command(Op op) const { return commands[static_cast<std::size_t>(op)]; }
};

extern const DuelVariant serverTribunal;
/// Of two servers, shown as a banner of one against the other.
extern const DuelVariant tribunalDuelContest;
/// Of many servers, shown as their ranking.
extern const DuelVariant tribunalTournament;
/// Of the alliances of several servers, until one is left.
extern const DuelVariant eliminationTribunal;
/// The contest of that activity type; the tournament for any other.
const DuelVariant& contestVariant(int activeType);

} // namespace duelFlow
