#include "gamelib/chat/channelRules.hpp"

#include <array>

namespace chat {

const ChannelRules& rulesOf(Kind kind)
{
    static constexpr std::array<ChannelRules, 4> rules{
        {{.name = "world",
          .title = "Мир",
          .isOpen = &FeatureSwitches::isOpenChat,
          .office = &Settings::chatOffice,
          .fetchCmd = "0002_CT",
          .sendCmd = "0001_CT",
          .newestCmd = "0003_CT",
          .textField = "msgContext",
          .fetchSettings = 3,
          .newestSettings = 4,
          .hidesBlocked = true},
         {.name = "alliance", .title = "Союз", .fetchCmd = "0007_CT", .sendCmd = "0006_CT", .vipField = "vipLV"},
         {.name = "cross",
          .title = "Все серверы",
          .isOpen = &FeatureSwitches::isOpenCrossChat,
          .office = &Settings::areaChatOffice,
          .fetchCmd = "0010_CT",
          .sendCmd = "170101",
          .newestCmd = "0011_CT",
          .hidesBlocked = true,
          .spansServers = true,
          .costsHorn = true},
         {.name = "event",
          .title = "Событие",
          .isOpen = &FeatureSwitches::isOpenAreaChat,
          .office = &Settings::chatOffice,
          .fetchCmd = "0202_CT",
          .sendCmd = "0201_CT",
          .newestCmd = "0203_CT",
          .spansServers = true,
          .tooLongText = "Сообщение слишком длинное"}}};
    return rules.at(static_cast<std::size_t>(kind) - 1);
}

} // namespace chat
