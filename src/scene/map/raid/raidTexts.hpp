// What the raid's screens say.
#pragma once

#include "rules/raidDay.hpp"

#include <string_view>

namespace raid::texts {

constexpr std::string_view armyWindow = "Вторжение монгольского войска";
constexpr std::string_view bossWindow = "Карательный поход на Хорзана";
constexpr std::string_view untilArrival = "До прибытия осталось: ";
// Counted down to the window's start, beside the windows' hours: a time left, not a time of day.
constexpr std::string_view armyExpected = "До вторжения войска: ";
constexpr std::string_view armyArrived = "Монгольское войско прибыло на поле боя";
constexpr std::string_view bossExpected = "До карательного похода: ";
constexpr std::string_view bossArrived = "Хорзан прибыл на поле боя";
constexpr std::string_view bossFled = "Хорзан обращается в бегство";
constexpr std::string_view killer = "Победитель: ";
// What the empty field says while no fight is offered.
constexpr std::string_view armyOnTheWay = "Войско ещё не подошло к полю боя";
constexpr std::string_view bossOnTheWay = "Хорзан ещё не подошёл к полю боя";
constexpr std::string_view fightsOver = "Сражения этого дня окончены";
constexpr std::string_view armyInvades = "Вторжение монгольского войска!";
constexpr std::string_view bossInvades = "Вторжение Хорзана!";
using raidDay::armyOver;
using raidDay::bossOver;
constexpr std::string_view bossName = "Хорзан";
constexpr std::string_view bossFell = "Босс уже повержен";
constexpr std::string_view damageHeading = "Рейтинг урона: ";
constexpr std::string_view noDamageYet = "Пока никто не нанёс урона";
constexpr std::string_view participants = "Количество участников: ";

} // namespace raid::texts
