// The rules of the landmarks, as the panorama's help button shows them.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace landmarks {

/// The headings of the last two rules are five ideographic spaces, so that they line up under the one before.
inline gUI::Rules landmarkRules()
{
    return {{"Правила игры: ",
             "Все участники используют советников для строительства достопримечательностей, разные "
             "достопримечательности требуют разное число характ-к, после строительства можно получить "
             "соответствующие награды"},
            {"Правила строительства: ",
             "1. Каждый советник может строить только 1 раз в день (можно потратить 1 ярлык вступления в бой, чтобы "
             "советник мог строить 1 доп. раз, сосланные советники не могут строить)"},
            {"", "2. Число раз, которое советники могут строить, сбрасывается каждое утро"},
            {"", "3. Награда за прогресс строительства союзных достопримечательностей сбрасывается 1 числа "
                 "каждого месяца"}};
}

} // namespace landmarks
