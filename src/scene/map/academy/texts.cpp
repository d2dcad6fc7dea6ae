/*
 * Builds the academy's list of rules and the line that states a room's rate. The rules follow
 * currentRule(), the rate follows the server's tables.
 */
#include "scene/map/academy/texts.hpp"

#include "data/serverData.hpp"
#include "scene/map/academy/dispute.hpp"

#include <fmt/format.h>

namespace academy {

gUI::Rules rulesOf()
{
    // Under Rule::titles a displacement is decided by title first, then rank, then honour, and no
    // percentages are named. Otherwise titles only add to the experience, the creator's 20 % is
    // mentioned, and the comparison starts with rank.
    if (currentRule() == Rule::titles)
        return {{"", fmt::format("1. {}", creatorRankText)},
                {"",
                 "2. Кто кого вытесняет: звания идут по старшинству (император, князь, сановник, чиновник). При равном "
                 "звании сравнивается ранг, затем почёт; при равном почёте победитель выбирается случайно."},
                {"", "3. В защитном костюме вас 60 минут никто не вытеснит."}};
    return {{"", fmt::format("1. {}. Создатель комнаты получает +20 % к опыту.", creatorRankText)},
            {"", "2. Обладатели званий получают прибавку к опыту: император +10 %, князь +7 %, сановник +4 %, "
                 "чиновник +2 %."},
            {"", "3. Прибавка зависит от звания игрока."},
            {"", "4. Кто кого вытесняет: сначала сравнивается ранг, затем почёт; при равном почёте победитель "
                 "выбирается случайно."},
            {"", "5. В защитном костюме вас 60 минут никто не вытеснит."}};
}

std::string minuteAwardText(int officeLV)
{
    return fmt::format("{} ед. опыта академии в минуту", getMinuteAward(serverData().tables(), officeLV));
}

} // namespace academy
