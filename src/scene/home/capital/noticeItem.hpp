// A plunder somewhere in the capital, as the notice strip shows it.
#pragma once

#include "gamelib/widgets/recordStrip.hpp"
#include "scene/home/capital/battlefieldViewModel.hpp"

namespace capital {

/// The kinds' names as notices and defence records give them.
std::string kindName(Kind kind);
/// Each with its time; the newest first, as they come.
gUI::Records noticeRecords(const BattlefieldViewModel& model, const std::vector<NoticeRow>& notices);

} // namespace capital
