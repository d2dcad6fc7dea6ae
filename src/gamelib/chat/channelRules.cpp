/*
 * Keeps one constant row of rules for each kind of channel and finds it by the kind's number. A
 * row names just what departs from the defaults in `ChannelRules`, so changing a default there
 * changes each row that leaves the field out. The row lives as long as the program, so callers may
 * keep the reference.
 */
#include "gamelib/chat/channelRules.hpp"
#include "rules/commands/chat.hpp"

#include <array>

namespace chat {

const ChannelRules& rulesOf(Kind kind)
{
    // Rows must stand in the order of `Kind`. A new kind needs its row at the same place and a
    // larger array; if only the size grows, the last row is silently filled with defaults and has
    // no name or commands. The alliance leaves out `isOpen`, `office` and `newestCmd`: its bar has
    // no switch, any office may write, and its newest message comes from an ordinary fetch. The
    // world's fetch carries 3 settings, so there `areaChatOffice` arrives just with the newest
    // message.
    static constexpr std::array<ChannelRules, 4> rules{{{.name = "world",
                                                         .title = "Мир",
                                                         .isOpen = &FeatureSwitches::isOpenChat,
                                                         .office = &Settings::chatOffice,
                                                         .fetchCmd = chat::fetchWorld.code,
                                                         .sendCmd = chat::sendToWorld.code,
                                                         .newestCmd = chat::newestOfWorld.code,
                                                         .textField = "msgContext",
                                                         .fetchSettings = 3,
                                                         .newestSettings = 4,
                                                         .hidesBlocked = true},
                                                        {.name = "alliance",
                                                         .title = "Союз",
                                                         .fetchCmd = chat::fetchAlliance.code,
                                                         .sendCmd = chat::sendToAlliance.code,
                                                         .vipField = "vipLV"},
                                                        {.name = "cross",
                                                         .title = "Все серверы",
                                                         .isOpen = &FeatureSwitches::isOpenCrossChat,
                                                         .office = &Settings::areaChatOffice,
                                                         .fetchCmd = chat::fetchAcrossServers.code,
                                                         .sendCmd = chat::sendAcrossServers.code,
                                                         .newestCmd = chat::newestAcrossServers.code,
                                                         .hidesBlocked = true,
                                                         .spansServers = true,
                                                         .costsHorn = true},
                                                        {.name = "event",
                                                         .title = "Событие",
                                                         .isOpen = &FeatureSwitches::isOpenAreaChat,
                                                         .office = &Settings::chatOffice,
                                                         .fetchCmd = chat::fetchEvent.code,
                                                         .sendCmd = chat::sendToEvent.code,
                                                         .newestCmd = chat::newestOfEvent.code,
                                                         .spansServers = true,
                                                         .tooLongText = "Сообщение слишком длинное"}}};
    // Kinds count from 1 and rows from 0: `alliance` is 2 and finds row 1. A kind of 0 would wrap
    // round to a huge index, and `at` throws for that as for one past the end.
    return rules.at(static_cast<std::size_t>(kind) - 1);
}

} // namespace chat
