// The texts and habits in which the weekly battle and the war's rounds differ, one table each. The shared screens
// take one of them and write nothing of their own contest.
#pragma once

#include "rules/allianceRules.hpp"
#include "util/lifetime.hpp"
#include "util/value.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace allianceBattle {

struct ParticipantTexts {
    std::string_view shortOfMembers = "Не хватает участников";
    std::string_view battleLost = "Битва союзов проиграна";
    std::string_view disbanded = "Союз распущен";
    std::string_view noOpponent = "В этой битве союзов нет соперника";
    /// Whether the opponent's disbanding is told at all.
    bool showsDisbanded = true;
};

struct ReplayTexts {
    /// Panels' names of positions 1 to 4.
    std::array<std::string_view, 4> positions{allianceRules::rankName(1), allianceRules::rankName(2),
                                              allianceRules::rankName(3), allianceRules::rankName(4)};
    std::string_view killsColumn = "Побед";
    /// The beaten alliance's name follows.
    std::string_view victory = "Поздравляем с победой в этой битве союзов! Побеждён союз ";
    std::string_view defeatShort = "Участников не хватило: эта битва союзов проиграна!";
    std::string_view defeat = "Эта битва союзов проиграна. Не сдавайтесь!";
    std::string_view noOpponent = "Ни один союз не осмелился принять бой: эта битва союзов выиграна без боя!";
    /// The points line: the battle's level points, or the war's one win.
    std::string_view pointsLabel = "Баллы битвы союзов: ";
    bool pointsAreWins = false;
    /// The war's replay brings its own music.
    std::string_view openingMusic;
};

struct CommentaryTexts {
    std::string_view winnerClose = "» не знает преград и побеждает в этой битве союзов!";
    /// Before the bag's name, and after it, in an entry's bag part. The bag's name stands as the subject, in the form
    /// that the tables give it: "Использован Боевой мешочек", never "Использует Боевой мешочек".
    std::string_view usesPoison = "Использован ";
    std::string_view afterPoisonName = "\u00a0мешочек, боеспособность оппонента ";
    std::string_view usesBag = "Использован ";
    std::string_view afterBagName = "\u00a0мешочек, боеспособность увеличена на ";
    std::string_view ambushUses = "Использован ";
    std::string_view knockedOut = " с досадой покидает зал!";
    /// After "совершает серию из 5 побед".
    std::string_view streakDone = "! Есть повод для гордости!";
};

struct BagPanelTexts {
    std::string_view header = "В каждой битве союзов можно использовать только один мешочек с ценностями";
    std::string_view useButton = "Использовать";
    std::string_view footer1 = "1. Действие использованного мешочка с ценностями нельзя отменить. Эффект от "
                               "мешочка действует только в этой битве союзов";
    std::string_view footer2 =
        "2. Мешочек с ценностями можно использовать только в день подготовки, а в день битвы союзов — нельзя";
};

/// How a contest's dispatch panel differs.
struct DispatchOptions {
    /// From this game time every action answers its lock toast; none in the weekly battle, whose preparation page
    /// closes the popup instead.
    std::function<std::optional<Seconds>()> lockAt;
    /// The war's windows have their own frame.
    bool isWarFrame = false;
    /// The picker's buttons sound when pressed, before the request, rather than on its answer.
    bool soundsOnPress = false;
    /// Re-ordering the picker writes the persisted files.
    bool savesOrder = true;
    std::string_view pickerNote;
    BagPanelTexts bag;
    /// The dispatch changed: the battle's popup redraws its own line.
    Callback<> onMySend;
    /// The panel was closed by its button.
    Callback<> onClose;
};

struct BattleWording {
    ParticipantTexts participants;
    ReplayTexts replay;
    CommentaryTexts commentary;
};

/// The weekly alliance battle's.
extern const BattleWording battleWording;
/// The alliance war's rounds.
extern const BattleWording warWording;

/// The war's panel texts; its lock and close come from the war's own model.
BagPanelTexts warBagTexts();
inline constexpr std::string_view warPickerNote =
    "*Во время проведения события каждый советник может участвовать только в одной битве союзов";

} // namespace allianceBattle
