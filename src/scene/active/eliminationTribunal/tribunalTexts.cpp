/*
 * Supplies the tribunal's wording: the fixed rules, the label before a countdown, and the sentence
 * that tells what the current phase brings. The last two choose by phase, and the sentence about
 * an elimination depends further on its type and on whether its hour has passed. A cut by place is
 * worded in eliminationRule alone, which phaseLine calls for it.
 */
#include "scene/active/eliminationTribunal/tribunalTexts.hpp"

#include "model/timelib.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace elimination {

// The numbers are part of the texts and start again from 1 under each heading, so adding or
// removing a paragraph means renumbering those after it in its section.
std::vector<RuleText> ruleExtract()
{
    return {
        {"Правила игры: ",
         "1. Участвуют игроки союзов, у которых есть «Пропуск\u00a0в\u00a0трибунал\u00a0на\u00a0выбывание». После "
         "каждого раунда "
         "часть "
         "игроков с наименьшим приростом баллов трибунала выбывает; событие заканчивается, когда остаются игроки "
         "одного союза. По итогам события выдаются личные и союзные награды по местам в рейтинге"},
        {"", "2.\u00a0Битвы события идут по тем же правилам, что и полемика в трибунале. Число битв и "
             "дополнительных битв то же, что на сервере"},
        {"", "3. Каждый раунд оставшиеся игроки начинают с 0 баллов события"},
        {"",
         "4. За каждого побеждённого советника игрок получает 2 балла, а соперник теряет 1 балл (при преследовании — "
         "вдвое больше); баллы не ограничены сверху и не уходят в минус"},
        {"", "5. С каждым раундом число сражений советников обновляется"},
        {"",
         "6. С VIP\u00a06 открывается мгновенный арест; за полчаса до каждого нового раунда исключения он недоступен"},
        {"Правила исключения: ",
         "1. Когда время раунда истекает, игроки с нижних мест рейтинга исключаются и дальше в событии не участвуют"},
        {"", "2. Если у союза выбыли все игроки, союз также выбывает"},
        {"Правила рейтинга: ",
         "1. Оставшиеся игроки занимают места по своим баллам, выбывшие — в порядке, в котором они выбыли"},
        {"", "2. Место союза определяет наивысший балл события среди его участников, выбывшие союзы занимают "
             "места в порядке, в котором они выбыли"},
    };
}

// Each label ends with a colon and a space, ready for the time to follow.
std::string countdownLabel(const std::optional<PhaseInfo>& phase)
{
    // Without a phase the label is the one for an event that is over.
    switch (phase ? phase->phase : Phase::over) {
    case Phase::notStarted: return "Начало отсчёта: ";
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
    // The first three phases have a fixed sentence whatever the type of elimination; the other two
    // leave the switch to have theirs built from the phase's figures.
    switch (phase->phase) {
    case Phase::notStarted: return "Событие ещё не началось";
    case Phase::finalStage: return "Решающий этап сражения: ";
    case Phase::over: return "После окончания события заберите свою награду";
    case Phase::beforeElimination:
    case Phase::settling: break;
    }
    // A cut by place names no time, so it is settled before the hour is looked at.
    if (phase->outType == 1)
        return eliminationRule(*phase);
    // The hour alone is enough while it is still ahead, as in "В 20:00"; once it has passed, the
    // day has to be named too, or the line would point to an hour already gone.
    if (!timelib::isPastHourOf(phase->outTime))
        return fmt::format("В {}:00 выбывают игроки: {}", timelib::formatHour24(phase->outTime),
                           numlib::grouped(phase->outNum));
    return fmt::format("{} выбывают игроки: {}", timelib::formatDayAtHour(phase->outTime),
                       numlib::grouped(phase->outNum));
}

// For type 1 outNum is the last place that stays: with 50, those below 50th place go. For other
// types it is the number of players who go, and the moment is named as well.
std::string eliminationRule(const PhaseInfo& phase)
{
    if (phase.outType == 1)
        return "На этом этапе выбывают все игроки ниже " + russian::ordinal(phase.outNum, russian::Ordinal::genitive) +
               " места";
    // The hour of the day that is on; a later day's is named with its date.
    const std::string moment = timelib::isPastHourOf(phase.outTime)
                                   ? timelib::formatDayAtHour(phase.outTime)
                                   : fmt::format("в {}:00", timelib::formatHour24(phase.outTime));
    return fmt::format("На этом этапе {} выбывают {}", moment, russian::counted(phase.outNum, russian::players));
}

} // namespace elimination
