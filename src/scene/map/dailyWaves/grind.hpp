// The two daily runs of stages, the expedition and the trade links, and the commands and texts in which they differ.
#pragma once

#include "rules/award.hpp"
#include "rules/commands/dailyWaves.hpp"

namespace dailyWaves {

struct Grind {
    /// The table that names its rivals.
    const char* table;
    /// What its stages are paid with.
    Resource currency;
    /// Otherwise the screen and its popups are left by their buttons alone.
    bool answersBack;

    struct {
        WireCommand enter, fight, costs, oneKey, rank;
    } cmd;
    /// The field of a fight that names the rival, and that of the ranking's rows.
    const char* rivalField;
    const char* rankField;

    const char* scoreName;
    const char* newDayNotice;
    struct {
        const char *title, *prompt, *costCaption, *action;
        /// When not even one stage can be paid for, and when the chosen ones cannot.
        const char *noneAffordable, *tooDear;
    } oneKey;
};

inline constexpr Grind expedition{
    .table = "mapNPC",
    .currency = Resource::soldier,
    .answersBack = true,
    .cmd = {dailyWaves::enterExpedition, dailyWaves::fightEnemy, dailyWaves::listCostsExpedition,
            dailyWaves::winManyExpedition, dailyWaves::rankExpedition},
    .rivalField = "enemyId",
    .rankField = "taofaRank",
    .scoreName = "Баллы сражений",
    .newDayNotice = "Новый день — новые сражения",
    .oneKey = {.title = "Быстрое сражение",
               .prompt = "Выберите подходящее число волн: ",
               .costCaption = "Задействовано солдат: ",
               .action = "В бой",
               .noneAffordable = "Не хватает солдат для сражения",
               .tooDear = "Не хватает солдат"},
};

inline constexpr Grind trade{
    .table = "tradeLevel",
    .currency = Resource::money,
    .answersBack = false,
    .cmd = {dailyWaves::enterTrade, dailyWaves::tradeWithPost, dailyWaves::listCostsTrade, dailyWaves::winManyTrade,
            dailyWaves::rankTrade},
    .rivalField = "tradeID",
    .rankField = "tradeRank",
    .scoreName = "Баллы торговых связей",
    .newDayNotice = "Новый день — новые торги",
    .oneKey = {.title = "Быстрые торги",
               .prompt = "Выберите подходящее место: ",
               .costCaption = "Нужно монет: ",
               .action = "Торговать",
               .noneAffordable = "Не хватает монет для торгов",
               .tooDear = "Не хватает монет"},
};

/// Of a picture that the two screens share, or that is the expedition's.
inline std::string wavesArt(std::string_view name)
{
    return "assets/image/scene/dailyWaves/" + std::string(name) + ".png";
}

inline std::string tradeArt(std::string_view name)
{
    return "assets/image/scene/trade/" + std::string(name) + ".png";
}

} // namespace dailyWaves
