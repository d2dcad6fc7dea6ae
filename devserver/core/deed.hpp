// What a player has done, counted by the day and in total for missions, quests and achievements.
#pragma once

#include <string_view>

namespace server {

/// A counter's name. A feature that needs one more declares it: `constexpr Deed feedCrane{"feedCrane"};`.
struct Deed {
    // The key under which `Context::count` keeps the number in both the daily and the total map,
    // so two deeds with the same text share one counter. The view owns nothing: the text must
    // outlive the Deed, as a string literal does.
    std::string_view name;

    // Compares the text and not the address, so a Deed built elsewhere with the same name is
    // equal.
    bool operator==(const Deed&) const = default;

    // The core counts these itself.
    static const Deed loginDay, useItem, recharge, spendGold, spendCoins, spendFood, spendSoldiers;
    // The household.
    static const Deed collectCoins, collectFood, collectSoldiers, handleAffair, promoteOffice, buyInShop, synthesise;
    // Servants.
    static const Deed levelServant, promoteServant, raiseBook, raiseSkill, studyInCollege, studyInAcademy, cabinetTask;
    // The family.
    static const Deed visitWife, dateWife, giveWifeGift, raiseWifeSkill, bearHeir, trainHeir, marryHeir, visitInLaw;
    // The map.
    static const Deed winBattle, beatBoss, punishPrisoner, expedition, trade, outing;
    // Among other players.
    static const Deed duel, worship, bowInPalace, joinFeast, buildAlliance, fightAllianceBoss, chat, signIn;
    // Counted by how much: the points that the server's tribunal gave or took, what the player's banquets scored.
    static const Deed tribunalPoints, banquetScore;
};

// Deed is still incomplete inside its own body, so its constants can only be declared there and
// get their values here. `inline` lets many source files include these definitions, and
// `constexpr` lets tables such as `currencies` use them. `Core::attend` counts this one at most
// once per day of a role.
inline constexpr Deed Deed::loginDay{"loginDay"};
// Paying an item as a cost does not raise this: `currencyOf` finds no entry for items, so `pay`
// counts nothing.
inline constexpr Deed Deed::useItem{"useItem"};
inline constexpr Deed Deed::recharge{"recharge"};
// `Context::pay` raises the four spending deeds by the amount paid and not by the number of
// payments: two payments of 50 gold add 100.
inline constexpr Deed Deed::spendGold{"spendGold"};
inline constexpr Deed Deed::spendCoins{"spendCoins"};
inline constexpr Deed Deed::spendFood{"spendFood"};
inline constexpr Deed Deed::spendSoldiers{"spendSoldiers"};
// `Context::grant` does not call `count`, so coins that are merely granted leave this unchanged;
// the code that collects them has to count it.
inline constexpr Deed Deed::collectCoins{"collectCoins"};
inline constexpr Deed Deed::collectFood{"collectFood"};
inline constexpr Deed Deed::collectSoldiers{"collectSoldiers"};
inline constexpr Deed Deed::handleAffair{"handleAffair"};
inline constexpr Deed Deed::promoteOffice{"promoteOffice"};
inline constexpr Deed Deed::buyInShop{"buyInShop"};
inline constexpr Deed Deed::synthesise{"synthesise"};
inline constexpr Deed Deed::levelServant{"levelServant"};
inline constexpr Deed Deed::promoteServant{"promoteServant"};
inline constexpr Deed Deed::raiseBook{"raiseBook"};
inline constexpr Deed Deed::raiseSkill{"raiseSkill"};
inline constexpr Deed Deed::studyInCollege{"studyInCollege"};
inline constexpr Deed Deed::studyInAcademy{"studyInAcademy"};
inline constexpr Deed Deed::cabinetTask{"cabinetTask"};
inline constexpr Deed Deed::visitWife{"visitWife"};
inline constexpr Deed Deed::dateWife{"dateWife"};
inline constexpr Deed Deed::giveWifeGift{"giveWifeGift"};
inline constexpr Deed Deed::raiseWifeSkill{"raiseWifeSkill"};
inline constexpr Deed Deed::bearHeir{"bearHeir"};
inline constexpr Deed Deed::trainHeir{"trainHeir"};
inline constexpr Deed Deed::marryHeir{"marryHeir"};
inline constexpr Deed Deed::visitInLaw{"visitInLaw"};
inline constexpr Deed Deed::winBattle{"winBattle"};
inline constexpr Deed Deed::beatBoss{"beatBoss"};
inline constexpr Deed Deed::punishPrisoner{"punishPrisoner"};
inline constexpr Deed Deed::expedition{"expedition"};
inline constexpr Deed Deed::trade{"trade"};
inline constexpr Deed Deed::outing{"outing"};
inline constexpr Deed Deed::duel{"duel"};
inline constexpr Deed Deed::worship{"worship"};
inline constexpr Deed Deed::bowInPalace{"bowInPalace"};
inline constexpr Deed Deed::joinFeast{"joinFeast"};
inline constexpr Deed Deed::buildAlliance{"buildAlliance"};
inline constexpr Deed Deed::fightAllianceBoss{"fightAllianceBoss"};
inline constexpr Deed Deed::chat{"chat"};
// `Context::count` skips only 0, so a negative amount lowers both counters: 30 and then -10 leave
// 20.
inline constexpr Deed Deed::tribunalPoints{"tribunalPoints"};
inline constexpr Deed Deed::banquetScore{"banquetScore"};
// Separate from `loginDay`, which is the one that `Core::attend` counts.
inline constexpr Deed Deed::signIn{"signIn"};

} // namespace server
