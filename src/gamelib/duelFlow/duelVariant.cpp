/*
 * Holds the four tables of settings by which the shared duel flow behaves as one contest or
 * another. A field left out keeps the default of the header, so a table states mainly its
 * differences. The two contests between servers share one set of texts, and `contestVariant`
 * chooses between them by activity type.
 */
#include "gamelib/duelFlow/duelVariant.hpp"

#include "rules/eliminationRules.hpp"
#include "rules/servantDuelCommands.hpp"

namespace duelFlow {

// `activeType` stays 0, which is what makes `isCross` false; the texts, levels and inert Back are
// the defaults as well.
const DuelVariant serverTribunal{
    .commands = servantDuel::tribunalCommands,
    .chases = {"yaMen"},
};

namespace {

constexpr DuelTexts contestTexts{
    .wording = Wording::contest,
    .spend = "Потратить",
    .propCostWay = "Межсерверный трибунал",
    .pricePrefix = "Потратить: ",
    .noServant = "Для вызова нужен советник 60-го уровня",
    .challenge = "Бросить вызов",
    .revenge = "Отомстить",
    .challengeKind = "Бросить вызов",
    .revengeKind = "Отомстить",
};

} // namespace

const DuelVariant tribunalDuelContest{
    .activeType = servantDuel::duelContestType,
    .commands = servantDuel::duelContestCommands,
    .texts = contestTexts,
    .chases = {"areaYaMen"},
    .chaseEnds = "areaYaMenTime",
    .isBackInert = false,
};

const DuelVariant tribunalTournament{
    .activeType = servantDuel::tournamentType,
    .commands = servantDuel::tournamentCommands,
    .texts = contestTexts,
    .chases = {"areaYaMenZhengBa"},
    .chaseEnds = "areaYaMenZhengBaTime",
    .isBackInert = false,
};

// `buffs` and `chase` keep 15 and 18, so the levels run visits 10, chooser 13, preFight 14, buffs
// 15, oneKey 16, hearing 17, chase 18, notices 20.
const DuelVariant eliminationTribunal{
    .activeType = elimination::activeType,
    .commands = servantDuel::eliminationCommands,
    .texts = {.wording = Wording::elimination,
              .scoreName = "Баллы рейтинга ",
              .defendTab = "Информация о защите",
              .defendNote = "*Визиты общие для всех участников союза",
              .chaseScore = "Баллы рейтинга: ",
              .servantCount = " Количество советников: ",
              .oneKeyClosed = "Событие скоро закончится, мгновенный арест недоступен",
              .spend = "Потратить",
              .busy = "У вас уже есть советник в бою",
              .listBusy = "У вас уже есть советник в бою",
              .chooserCondition = "Нужен советник 60-го уровня или выше",
              .used = "Уже отправлен на арест"},
    .chases = {"jueDiYaMen"},
    .isBackInert = false,
    .levels = {.hearing = 17, .preFight = 14, .notices = 20, .oneKey = 16, .chooser = 13, .visits = 10},
    .keepsRival = false,
    .isVipFirst = true,
    .oneKeySwitch = &FeatureSwitches::isJuediOnekey,
};

// `eliminationTribunal` is never returned, so code that needs it must name it directly.
const DuelVariant& contestVariant(int activeType)
{
    return activeType == tribunalDuelContest.activeType ? tribunalDuelContest : tribunalTournament;
}

} // namespace duelFlow
