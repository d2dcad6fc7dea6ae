// The commands of the tribunal's duel flow, in the order of its operations, for the server's tribunal and for the two
// contests between servers.
#pragma once

#include <array>
#include <string_view>

namespace servantDuel {

using Commands = std::array<std::string_view, 12>;

constexpr Commands tribunalCommands{"130100", "130101", "130102", "130103", "130104", "130105",
                                    "130106", "130107", "130108", "130109", "130110", "130111"};
/// The one-key arrest is 010114: 010111 to 010113 serve the hub.
constexpr Commands duelContestCommands{"010100_RC", "010101_RC", "010102_RC", "010103_RC", "010104_RC", "010105_RC",
                                       "010106_RC", "010107_RC", "010108_RC", "010109_RC", "010110_RC", "010114_RC"};
constexpr Commands tournamentCommands{"050100_RC", "050101_RC", "050102_RC", "050103_RC", "050104_RC", "050105_RC",
                                      "050106_RC", "050107_RC", "050108_RC", "050109_RC", "050110_RC", "050111_RC"};

/// The elimination tribunal's: its number 11 serves no duel, and 12 to 14 are its eliminated lists and claims.
constexpr Commands eliminationCommands{"090100_RC", "090101_RC", "090102_RC", "090103_RC", "090104_RC", "090105_RC",
                                       "090106_RC", "090107_RC", "090108_RC", "090109_RC", "090110_RC", "090115_RC"};

constexpr int duelContestType = 3, tournamentType = 203;

} // namespace servantDuel
