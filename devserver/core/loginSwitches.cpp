/*
 * Works out which features of the client are open to a player, as a list of 1 and 0 in a fixed
 * order. A switch depends on its default in the table, the names that features have opened, the
 * forced values and the player's office. `isOn` combines these for one entry, and both `loginKeys`
 * and `isSwitchOn` go through it, so they agree when given the same inputs. The order of the table
 * is part of the answer: an entry inserted in the middle would shift all those behind it.
 */
#include "devserver/core/loginSwitches.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace server {
namespace {

struct LoginSwitch {
    std::string_view name;
    // The state without any other input. Features can open a switch that is false here, but only a
    // forced value or the office gate can close one that is true.
    bool isOpen;
};

/// In the order of `keys`; a position that the client does not read has no name.
constexpr LoginSwitch switches[] = {
    {"isOpenChat", true},
    {"isOpenCrossChat", true},
    {"isOpenStrip", true},
    {"isFirstChat", false},
    {"isVip", false},
    {"isOpenJoinGroup", false},
    {"", false},
    {"isOpenAlliance", false},
    {"isOpenWelfare", false},
    {"isOpenServantHonor", true},
    {"oneKeyProducing", true},
    {"oneKeyFind", true},
    {"oneKeyChild", true},
    {"oneKeyWife", true},
    {"oneKeyPrisoner", true},
    {"oneKeyUseProp", true},
    {"oneKeyCollege", true},
    {"oneKeyRestorePruducing", true},
    {"oneKeyRestoreAffairs", true},
    {"isOpenFeast", false},
    {"isOpenTaofa", true},
    {"isOpenYamenChase", false},
    {"isOpenServantIntensify", true},
    {"isOpenAllianceChat", false},
    {"isOpenDeath", true},
    {"isOpenYearCard", false},
    {"isOpenAllianceFight", false},
    {"isOpenCrossRealmRank", false},
    {"isOpenAllianceAssign", false},
    {"isOpenTrade", true},
    {"isOpenAcademy", true},
    {"isOpenVX", false},
    {"isOpenFightSkip", true},
    {"isExile", true},
    {"isOneKeyYamen", false},
    {"isOpenQinJia", true},
    {"isOpenWifeIdentity", true},
    {"isOpenHuanYiFang", true},
    {"isOpenBlackList", true},
    {"isOpenAllianceNotice", false},
    {"isOpenAreaYaMen", false},
    {"isOpenNewPalace", false},
    {"isOpenUpdate", true},
    {"isOpenGongNent", true},
    {"isOpenGreetings", false},
    {"isOpenDanmu", false},
    {"isOpenCabinet", true},
    {"isOpenAllianceBuild", false},
    {"isOpenImperial", false},
    {"isOpenNewAcademy", true},
    {"isOpenNewFight", true},
    {"isOpenVip11", true},
    {"isOpenVip12", true},
    {"isOpenServantSkin", true},
    {"isOpenWifeSkin", true},
    {"isOpenHoraseRace", false},
    {"isOpenServantTen", true},
    {"isOpenWifeTen", true},
    {"isOpenServantRing", false},
    {"isOpenWifeRing", false},
    {"isOpenServantRank", false},
    {"isOpenLingyange", false},
    {"isOpenVip13", true},
    {"isOpenOneComplex", true},
    {"isOpenOneAreaYamen1", false},
    {"isOpenOneAreaYamen2", false},
    {"isOpenEliteBoss", false},
    {"isOpenAreaRootDemon", false},
    {"isOpenAreaImperial", false},
    {"isOpenJueDiYaMen", false},
    {"isOpenAreaChat", true},
    {"isJuediOnekey", false},
    {"isVip13ShowBg", true},
    {"isMultiUseHuangC", true},
    {"isOpenVip14", true},
    {"isOpenVip15", true},
    {"isOpenWar", false},
    {"isOpenFeastJoinFormat", false},
    {"isOpenThirdPalace", false},
    {"isSkinActive", false},
    {"isOpenSYOneKeyXX", true},
    {"isShowNewGuid", true},
    {"isOpenChristmasActive", false},
    {"isWeballPpowerful", false},
    {"isOpenSkinFragment", false},
    {"isNameCheck", false},
    {"isEarningRatio", false},
    {"", false},
    {"isOpenLimitChat", true},
    {"isGoldClose", false},
    {"isOpenShareGift", true},
    {"isOpenVip16", true},
    {"isOpenaptitude", false},
    {"isOpenCountry", false},
    {"isOpenAutoBuild", false},
    {"isOpenAptitudeRank", false},
    {"isOpenNewAttributeRank", false},
    {"isOpenNewFavorRank", false},
    {"isOpenNewAptitudeRank", false},
    {"", false},
    {"isOpenAutoFight", true},
    {"isOpenFirst7day", true},
    {"isOpenBattleField", false},
    {"isOpenBattleRankShuYuan", false},
    {"isOpenBattleRankGuanYuan", false},
    {"isOpenBattleRankShangYuan", false},
};

// The lowest office at which a switch may be on, unless it is forced.
struct OfficeGate {
    std::string_view name;
    int officeLV;
};

// The switches named here are all closed by default, so without force they need both a feature
// that opens them and the office. The names must match those in `switches` exactly: a misspelt one
// would gate nothing.
constexpr OfficeGate officeGates[] = {
    {"isOpenImperial", office::events},
    {"isOpenHoraseRace", office::events},
    {"isOpenServantRing", office::events},
    {"isOpenWifeRing", office::events},
    {"isOpenAreaRootDemon", office::events},
    {"isOpenAreaImperial", office::events},
    {"isOpenJueDiYaMen", office::alliance},
    {"isOpenWar", office::alliance},
    {"isOpenBattleRankShuYuan", office::battlefield},
    {"isOpenBattleRankGuanYuan", office::battlefield},
    {"isOpenBattleRankShangYuan", office::battlefield},
};

// A switch without a gate counts as reached at any office. `isOpenWar` has its gate at 6, so
// office 5 gives false and 6 gives true.
bool isReached(std::string_view name, int officeLV)
{
    const auto* gate = std::ranges::find(officeGates, name, &OfficeGate::name);
    return gate == std::end(officeGates) || officeLV >= gate->officeLV;
}

bool isOn(const LoginSwitch& entry, const std::set<std::string>& opened, const std::map<std::string, bool>& forced,
          int officeLV)
{
    // The set and the map compare by `std::string`, so the view has to be copied before it can be
    // looked up.
    const std::string name(entry.name);
    const auto found = forced.find(name);
    // Being listed is what decides, whichever value is stored, and the office is not consulted:
    // `isOpenWar` forced to true is on even at office 1, and any switch forced to false is off.
    if (found != forced.end())
        return found->second;
    return (entry.isOpen || opened.contains(name)) && isReached(name, officeLV);
}

} // namespace

bool isLoginSwitch(std::string_view name)
{
    // The table has unnamed positions, so an empty name would otherwise be found and taken for a
    // switch.
    return !name.empty() && std::ranges::count(switches, name, &LoginSwitch::name) > 0;
}

Value loginKeys(const std::set<std::string>& opened, const std::map<std::string, bool>& forced, int officeLV)
{
    // Unnamed positions yield a number too, which keeps the later ones in their places. With
    // nothing opened or forced, the first seven are 1, 1, 1, 0, 0, 0, 0.
    return Value::listOf(switches,
                         [&](const LoginSwitch& entry) { return int{isOn(entry, opened, forced, officeLV)}; });
}

bool isSwitchOn(std::string_view name, const std::set<std::string>& opened, const std::map<std::string, bool>& forced,
                int officeLV)
{
    const auto* entry = std::ranges::find(switches, name, &LoginSwitch::name);
    // The empty name is tested apart because the search would stop at an unnamed position. The
    // exception is not a Refusal, as a wrong name comes from the calling code and not from a
    // player's choice.
    if (name.empty() || entry == std::end(switches))
        throw std::invalid_argument(fmt::format("there is no login switch {}", name));
    return isOn(*entry, opened, forced, officeLV);
}

} // namespace server
