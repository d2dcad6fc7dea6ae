// How a notice of the board reads, in its bar and in its list.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/duelFlow/duelRows.hpp"
#include "gamelib/duelFlow/duelVariant.hpp"
#include "util/russian.hpp"

namespace duelFlow {

enum class NoticePlace { bar, list };

/// The beaten servants, as the object of "побеждает" or "победил".
inline constexpr russian::Noun servantsBeaten{"советника", "советников", "советников"};

std::vector<TextRun> noticeWording(const NoticeRow& notice, NoticePlace place, Wording wording);
/// The name and the number, or in a contest the server and the number.
std::string noticeHeading(const NoticeRow& notice, bool isCross);

} // namespace duelFlow
