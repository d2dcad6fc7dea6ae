/*
 * Turns a role into a JSON record and back through the field list below, whose names are also the
 * record's keys.
 */
#include "devserver/core/role.hpp"

namespace server {

// A field added to Role or its bases stops the build until it is named here. A renamed one gets a
// new key, so roles saved before load its default.
SAVED_TYPE(Role, it.userID, it.areaType, it.guid, it.nickName, it.createTime, it.lastDay, it.loginCount, it.guideID,
           it.announcedFeatures, it.map, it.childSeat, it.huaAnFigureID, it.vipBackgroundID, it.RMB, it.firstRecharge,
           it.monthCardEnd, it.yearCardEnd, it.deeds, it.dailyDeeds, it.states, it.dailyStates, it.soldier, it.money,
           it.food, it.gold, it.exp, it.officeLV, it.vipLV, it.moneyLV, it.foodLV, it.figureID, it.headID, it.honorID,
           it.alliance, it.servants, it.wives, it.childs, it.props, it.skinProps, it.exileServants, it.exileWifes,
           it.academyLv, it.isOpenServantHonor, it.isOpenServantIntensify);

Role Role::from(const Value& json)
{
    Role role;
    load(json, role);
    return role;
}

Value Role::toValue() const
{
    return save(*this);
}

} // namespace server
