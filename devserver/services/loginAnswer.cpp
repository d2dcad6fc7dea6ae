/*
 * Builds the large answer that a client gets at login, a record whose parts are mostly lists read
 * by position. Expired things are removed and the attribute switches stored on the role first,
 * because the rows are encoded from that state. The session and total version are not part of it:
 * logIn in roleEntry.cpp adds them after the login hooks have run.
 */
#include "devserver/core/loginSwitches.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/services/services.hpp"

namespace server {
namespace {

// The encoder sees only the mapped value, not the key, so an id the client needs must be in the
// value itself.
template <class Map, class Encode>
Value rowsOf(const Map& map, Encode encode)
{
    return Value::listOf(map, [&](const auto& entry) { return encode(entry.second); });
}

Value baseOf(const Role& role)
{
    constexpr int unreadMails = 0;
    // The client reads these by position, so a new value can't be put in between. The flag
    // loginCount == 1 marks the first login and relies on logIn raising the count before this
    // runs.
    Value base = Value::list(role.userID, role.nickName, role.figureID, role.vipLV, role.officeLV, role.foodLV,
                             role.moneyLV, role.soldier, role.money, role.food, role.gold, role.exp, role.RMB,
                             Value::listOf(role.firstRecharge), unreadMails, role.guideID, int{role.loginCount == 1},
                             role.honorID, role.createTime, role.huaAnFigureID, role.academyLv);
    // The list above fills 21 positions, so this one lies beyond its end and is set by number.
    element(base, 26) = role.vipBackgroundID;
    return base;
}

Value welfareOf(const Role& role)
{
    Value welfare = Value::list(Value::list(0, 0), 0, role.monthCardEnd);
    // The list above ends at position 3, so the later positions are set by number too.
    element(welfare, 8) = role.yearCardEnd;
    element(welfare, 11) = Value::list();
    return welfare;
}

Value lockOf(const Role& role)
{
    // Only grown children count here; the others are still sent in the "child" part of the answer.
    const auto adults = std::ranges::count_if(role.childs, [](const auto& heir) { return heir.second.isAdult; });
    // The enemy hunt, the tomb excavation, the cabinet and the horse race.
    return Value::list(adults, office::outings, Value::listOf(role.announcedFeatures),
                       Value::list(office::events, office::events, office::cabinet, office::events),
                       office::battlefield);
}

Value itemRows(const Role& role)
{
    Value rows = Value::list();
    for (const auto& [propID, prop] : role.props) {
        // A used-up item can stay in the map with number 0, and is left out here.
        if (prop.number > 0)
            rows.push(Value::list(propID, prop.number, prop.getTime));
    }
    return rows;
}

} // namespace

Value loginAnswer(const Core& core, Request& request)
{
    Role& role = request.role();
    // This changes the role itself and has to come before servantRow and wifeRow, or the client
    // would be sent things that have already expired.
    for (auto& [servantID, servant] : role.servants)
        servant.takeOffExpired(request.now());
    for (auto& [wifeID, wife] : role.wives)
        wife.takeOffExpired(request.now());
    // Two of the switches enter the attributes, which both sides compute.
    const auto& forced = core.switches.loginSwitches;
    // A switch that is not named counts as on; only an explicit false turns it off.
    const auto isOn = [&](const std::string& name) { return !forced.contains(name) || forced.at(name); };
    role.isOpenServantHonor = isOn("isOpenServantHonor");
    role.isOpenServantIntensify = isOn("isOpenServantIntensify");

    // Unlike rowsOf, this sends the key as well, as a pair of key and value.
    const auto outfitRow = [](const auto& entry) { return Value::list(entry.first, entry.second); };
    return {{"base", baseOf(role)},
            {"skin", Value::listOf(role.skinProps, outfitRow)},
            {"fuli", welfareOf(role)},
            {"conn", Value::list()},
            {"map", stageRow(role.map)},
            {"crossUrl", Value::list()},
            {"servant", rowsOf(role.servants, servantRow)},
            {"props", itemRows(role)},
            {"wives", rowsOf(role.wives, wifeRow)},
            {"exileServant", Value::listOf(role.exileServants)},
            {"exileWives", Value::listOf(role.exileWifes)},
            {"child", rowsOf(role.childs, shortHeirRow)},
            {"notice", Value::list()},
            {"keys", loginKeys(core.registry.openSwitches, forced, role.officeLV)},
            {"codeSwitchInfo", Value::list(1)},
            {"allianceNotice", Value::list("", "", "")},
            {"lock", lockOf(role)},
            {"userCountryInfo", Value::list(0, 0, "")},
            {"first7day", Value::list(0, 0)}};
}

} // namespace server
