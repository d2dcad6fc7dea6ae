#include "scene/active/eliminationTribunal/tribunalTexts.hpp"

#include "model/timelib.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace elimination {

std::vector<RuleText> ruleExtract()
{
    return {
        {"Правила игры: ",
         "1. Игрок в составе союза, используя [Пропуск состязания трибунала], принимает участие в событии. Каждый "
         "раунд "
         "на основе прироста баллов трибунала выбывает определенное количество игроков, событие заканчивается, когда "
         "остаются только игроки одного союза. По окончании события игроки могут получить соответствующие рейтинговые "
         "личные и союзные награды"},
        {"", "2.\u00a0Битвы события идут по тем же правилам, что и полемика в трибунале. Число битв и "
             "дополнительных битв то же, что на сервере"},
        {"", "3. Оставшиеся игроки начинают каждый раунд с 0 баллов по умолчанию, каждый дальнейший раунд обновляет "
             "баллы события оставшихся игроков"},
        {"",
         "4. При каждой победе над 1 советником игрок получает 2 балла, а у оппонента вычитается 1 балл (в два раза "
         "больше при преследовании), баллы не ограничены сверху и не уходят в минус"},
        {"", "5. Число сражений советников игрока обновляется при каждом раунде"},
        {"",
         "6. VIP6 открывает функцию мгновенного ареста, мгновенный арест нельзя использовать на протяжении получаса "
         "перед началом каждого нового раунда исключения"},
        {"Правила исключения: ",
         "1. После окончания времени исключения определенное количество игроков исключается на основе рейтинга, "
         "исключенные игроки не могут продолжить участие в событии"},
        {"", "2. Если у союза выбыли все игроки, союз также выбывает"},
        {"Правила рейтинга: ",
         "1. Оставшиеся игроки занимают места по своим баллам, выбывшие — в порядке, в котором они выбыли"},
        {"", "2. Место союза определяет наивысший балл события среди его участников, выбывшие союзы занимают "
             "места в порядке, в котором они выбыли"},
    };
}

std::string countdownLabel(const std::optional<PhaseInfo>& phase)
{
    switch (phase ? phase->phase : Phase::over) {
    case Phase::notStarted: return "Начало отсчета: ";
    case Phase::beforeElimination: return "До исключения: ";
    case Phase::settling: return "До подведения итогов осталось: ";
    case Phase::finalStage: return "Времени до решающего этапа сражения: ";
    case Phase::over: return "До получения награды осталось: ";
    }
    return "";
}

std::string phaseLine(const std::optional<PhaseInfo>& phase)
{
    if (!phase)
        return "";
    switch (phase->phase) {
    case Phase::notStarted: return "Событие ещё не началось";
    case Phase::finalStage: return "Решающий этап сражения: ";
    case Phase::over: return "После окончания события заберите свою награду";
    case Phase::beforeElimination:
    case Phase::settling: break;
    }
    if (phase->outType == 1)
        return "На этом этапе выбывают все игроки ниже " + russian::ordinal(phase->outNum, russian::Ordinal::genitive) +
               " места";
    if (!timelib::isPastHourOf(phase->outTime))
        return fmt::format("В {} ч выбывают игроки: {}", timelib::formatHour24(phase->outTime),
                           numlib::grouped(phase->outNum));
    return fmt::format("{}: выбывают игроки: {}", timelib::formatDayHour(phase->outTime),
                       numlib::grouped(phase->outNum));
}

} // namespace elimination
