// The texts that several of the academy's screens show.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace academy {

constexpr std::string_view studyOverText = "Учёба в этой комнате уже закончилась";
constexpr std::string_view creatorRankText = "Чем выше ранг создателя, тем больше полученный опыт";

gUI::Rules rulesOf();

/// The rate of a room whose creator holds that office.
std::string minuteAwardText(int officeLV);

} // namespace academy
