#include "gamelib/duelFlow/duelVariant.hpp"

namespace duelFlow {

const DuelVariant serverTribunal{
    .commands = {"130100", "130101", "130102", "130103", "130104", "130105", "130106", "130107", "130108", "130109",
                 "130110", "130111"},
    .chases = {"yaMen"},
};

namespace {

constexpr DuelTexts contestTexts{
    .spend = "Потратить",
    .propCostWay = "Межсерверный трибунал",
    .pricePrefix = "Потратить: ",
    .noServant = "Нельзя отправить советников, не достигших 60 ур.",
    .challenge = "Бросить вызов",
    .revenge = "Отомстить",
    .challengeKind = "Бросить вызов",
    .revengeKind = "Отомстить",
};

} // namespace

const DuelVariant tribunalDuelContest{
    .activeType = 3,
    // The one-key arrest is 010114: 010111 to 010113 serve the hub.
    .commands = {"010100_RC", "010101_RC", "010102_RC", "010103_RC", "010104_RC", "010105_RC", "010106_RC", "010107_RC",
                 "010108_RC", "010109_RC", "010110_RC", "010114_RC"},
    .texts = contestTexts,
    .chases = {"areaYaMen"},
    .isBackInert = false,
};

const DuelVariant tribunalTournament{
    .activeType = 203,
    .commands = {"050100_RC", "050101_RC", "050102_RC", "050103_RC", "050104_RC", "050105_RC", "050106_RC", "050107_RC",
                 "050108_RC", "050109_RC", "050110_RC", "050111_RC"},
    .texts = contestTexts,
    .chases = {"areaYaMenZhengBa"},
    .isBackInert = false,
};

const DuelVariant& contestVariant(int activeType)
{
    return activeType == tribunalDuelContest.activeType ? tribunalDuelContest : tribunalTournament;
}

} // namespace duelFlow
