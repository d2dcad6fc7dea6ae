#include "gamelib/allianceBattle/battleWording.hpp"

namespace allianceBattle {

const BattleWording battleWording{};

const BattleWording warWording{
    .participants = {.battleLost = "Бой этого тура проигран",
                     .noOpponent = "Нет соперника для текущей битвы",
                     .showsDisbanded = false},
    .replay = {.killsColumn = "Серия побед",
               .victory = "Поздравляем с победой в текущей битве! Побеждён союз ",
               .defeatShort = "У нас недостаточное количество участников битвы союзов, текущая битва проиграна!",
               .defeat = "Битва проиграна. Не сдавайтесь!",
               .noOpponent = "Ни один союз не осмелился принять бой, текущая битва выиграна без боя!",
               .pointsLabel = "Количество побед союза: ",
               .pointsAreWins = true,
               .openingMusic = "raidFight"},
    .commentary = {.winnerClose = "» не знает преград и побеждает на этом этапе битвы!",
                   .usesPoison = "Использован ",
                   .afterPoisonName = " мешочек, боеспособность оппонента ",
                   .usesBag = "Использован ",
                   .afterBagName = " мешочек, боеспособность увеличена на ",
                   .ambushUses = "Использован ",
                   .knockedOut = " с досадой выбывает!",
                   .streakDone = " побед и покидает зал с победным настроением!"},
};

BagPanelTexts warBagTexts()
{
    return {.header = "В каждой битве можно использовать только один мешочек с ценностями",
            .useButton = "Использовать",
            .footer1 = "1. Действие использованного мешочка с ценностями нельзя отменить. Эффект от мешочка "
                       "действует только на время данной битвы",
            .footer2 = "2. Мешочек с ценностями можно использовать только в день подготовки, а в день войны нельзя"};
}

} // namespace allianceBattle
