// The rules of the landmarks, as the panorama's help button shows them.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace landmarks {

/// The last two rules go on under the one before, without a heading of their own.
inline gUI::Rules landmarkRules()
{
    return {{"Правила игры: ",
             "Участники строят достопримечательности силами своих советников. Каждой достопримечательности нужна своя "
             "характеристика; за строительство полагаются награды."},
            {"Правила строительства: ",
             "1. Каждый советник строит раз в день; за ярлык вступления в бой он построит ещё раз. Сосланные "
             "советники не строят."},
            {"", "2. Каждое утро советники снова могут строить."},
            {"", "3. Награды за ход строительства достопримечательностей союза обнуляются первого числа "
                 "каждого месяца."}};
}

} // namespace landmarks
