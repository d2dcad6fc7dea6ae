/*
 * Holds the two wording tables that the shared screens read, the weekly battle's being the
 * header's defaults unchanged, and builds the war's bag texts on request.
 */
#include "gamelib/allianceBattle/battleWording.hpp"

namespace allianceBattle {

const BattleWording battleWording{};

// A field left out here keeps its default from the header, so a change of that default reaches the
// war too: shortOfMembers, positions and usesBag, for example. Designated initializers must follow
// the order in which the struct declares its members.
const BattleWording warWording{
    .participants = {.battleLost = "Бой этого тура проигран",
                     .noOpponent = "В этой битве нет соперника",
                     .showsDisbanded = false},
    .replay = {.killsColumn = "Серия побед",
               .victory = "Победа в этой битве! Побеждён союз ",
               .defeatShort = "Участников не хватило: эта битва проиграна!",
               .defeat = "Битва проиграна. Не сдавайтесь!",
               .noOpponent = "Ни один союз не осмелился принять бой: эта битва выиграна без боя!",
               .pointsLabel = "Побед союза: ",
               .pointsAreWins = true,
               .openingMusic = "raidFight"},
    .commentary = {.winnerClose = "» не знает преград и побеждает на этом этапе битвы!",
                   .knockedOut = " с досадой выбывает!",
                   .streakDone = " и уходит с победой!"},
};

// Names all four fields, so none of the weekly battle's bag texts shows through.
BagPanelTexts warBagTexts()
{
    return {.header = "В каждой битве можно использовать только один мешочек с ценностями",
            .useButton = "Использовать",
            .footer1 = "1. Действие использованного мешочка с ценностями нельзя отменить. Эффект от мешочка "
                       "действует только в этой битве",
            .footer2 = "2. Мешочек с ценностями можно использовать только в день подготовки, а в день войны нельзя"};
}

} // namespace allianceBattle
