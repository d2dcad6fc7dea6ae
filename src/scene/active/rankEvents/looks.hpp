// How each rank event looks: its art, the measure that it ranks and its rules.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"
#include "rules/rankEvents.hpp"

#include <string_view>

namespace rankEvents {

struct Look {
    int type = 0;
    /// The entry button's art, and the tip drawn on it.
    int button = 0;
    int tip = 0;
    /// The detail page's backdrop of a personal event, or the title art of an alliance event.
    int page = 0;
    /// Of the ranking; for a personal event also the subject of its first rule.
    std::string_view subject;
    std::string_view scoreTitle;
    /// Of an alliance's members.
    std::string_view membersTitle;
};

inline constexpr Look personalLooks[] = {
    {.type = 1, .button = 136, .tip = 1, .page = 1, .subject = "Прирост влияния", .scoreTitle = "Прирост влияния"},
    {.type = 2, .button = 137, .tip = 2, .page = 2, .subject = "Прирост близости", .scoreTitle = "Прирост близости"},
    {.type = 3,
     .button = 140,
     .tip = 3,
     .page = 3,
     .subject = "Прирост баллов трибунала",
     .scoreTitle = "Прирост баллов трибунала"},
    {.type = 4,
     .button = 139,
     .tip = 4,
     .page = 4,
     .subject = "Прирост числа побед в кампании",
     .scoreTitle = "Прирост уровней"},
    {.type = 6,
     .button = 141,
     .tip = 4,
     .page = 6,
     .subject = "Прирост баллов банкета",
     .scoreTitle = "Прирост баллов банкета"},
    {.type = 7,
     .button = 141,
     .tip = 4,
     .page = 6,
     .subject = "Прирост расхода монет",
     .scoreTitle = "Прирост расхода монет"},
    {.type = 8, .button = 141, .tip = 4, .page = 6, .subject = "Прирост", .scoreTitle = "Прирост"},
    {.type = 9,
     .button = 141,
     .tip = 4,
     .page = 6,
     .subject = "Прирост расходов на солдат",
     .scoreTitle = "Прирост расходов на солдат"},
    {.type = 10,
     .button = 141,
     .tip = 4,
     .page = 4,
     .subject = "Прирост прогресса в кампании",
     .scoreTitle = "Прирост уровня"},
    {.type = 11,
     .button = 173,
     .tip = 6,
     .page = 7,
     .subject = "Прирост способностей советников",
     .scoreTitle = "Прирост способностей"},
};

inline constexpr Look allianceLooks[] = {
    {.type = 5,
     .button = 138,
     .tip = 5,
     .page = 1,
     .subject = "Прирост опыта",
     .scoreTitle = "Прирост опыта",
     .membersTitle = "Прирост опыта союза"},
    {.type = 101,
     .button = 138,
     .tip = 5,
     .page = 1,
     .subject = "Прирост опыта",
     .scoreTitle = "Прирост опыта",
     .membersTitle = "Прирост опыта союза"},
    {.type = 102,
     .button = 139,
     .tip = 1,
     .page = 2,
     .subject = "Прирост влияния",
     .scoreTitle = "Прирост влияния",
     .membersTitle = "Прирост влияния союза"},
    {.type = 103,
     .button = 137,
     .tip = 2,
     .page = 3,
     .subject = "Прирост близости",
     .scoreTitle = "Прирост близости",
     .membersTitle = "Прирост близости союза"},
    {.type = 104,
     .button = 140,
     .tip = 3,
     .page = 4,
     .subject = "Прирост баллов трибунала",
     .scoreTitle = "Прирост баллов трибунала",
     .membersTitle = "Прирост баллов трибунала союза"},
};

/// A type without a look of its own takes the first of its family's.
const Look& lookOf(int type);
/// The rules behind the button of the detail page.
gUI::Rules rulesOf(int type);

} // namespace rankEvents
