// How a handler says no. A refusal undoes everything that the request has changed.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// The `stat` of an answer.
enum class Stat {
    success = 1,
    refused = 0,
    sessionEnded = -5,
    /// The client fetches the route list again.
    maintenance = -6,
    /// The refusal of the event families: the client shows the message and changes nothing.
    eventRefused = -7,
    /// The client returns to the login screen, even from the choice of server.
    loginAgain = -99,
};

struct Refusal : std::runtime_error {
    Refusal(std::string_view message, Stat stat) : std::runtime_error(std::string(message)), stat(stat) {}
    Stat stat;
};

/// The player is shown `message`.
[[noreturn]] inline void refuse(std::string_view message, Stat stat = Stat::refused)
{
    throw Refusal(message, stat);
}

/// Refuses as the event families do: the player is shown `message` and nothing changes.
inline void refuseUnless(bool condition, std::string_view message)
{
    if (!condition)
        refuse(message, Stat::eventRefused);
}

inline constexpr std::string_view badRequest = "Неверный запрос";

template <class Condition>
void require(const Condition& condition, std::string_view message = badRequest)
{
    if (!condition)
        refuse(message);
}

/// What a lookup found: `const auto& row = required(tables.find<WifeRow>(id), "Нет такой красавицы")`.
template <class T>
T& required(T* found, std::string_view message = badRequest)
{
    require(found, message);
    return *found;
}

} // namespace server
