// The labels of campaign stages, of servers, and of what opens a building.
#pragma once

#include <string>
#include <string_view>

namespace gFunc {

/// "12-3": chapter and stronghold. A player past the last chapter is shown at its end.
std::string getPointName(std::string_view stageCode);

/// A server as the player knows it. Numbers from 5001 to 10000 fall into six groups; the others have group 0.
struct Plat {
    int group = 0;
    int number = 0;

    bool operator==(const Plat&) const = default;
};

Plat getPlat(int area);
/// "Сервер 12"; in a group, "Сервер 12, район 3".
std::string getPlatString(int area);
/// Before a name: "[сервер 12]"; in a group, "[сервер 12, район 3]".
std::string serverTag(int area);
/// "12"; in a group, "12, район 3".
std::string getPlatQu(int area);
/// A VIP level, the one way every screen writes it: "VIP 6", the two never parted by a line's end.
std::string vipLevel(int level);
/// A name with its server after it: "Ли Бо (Сервер 12)".
std::string withServer(std::string_view name, int area);

} // namespace gFunc
