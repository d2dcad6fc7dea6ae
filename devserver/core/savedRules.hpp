// How the structs that client and server share are saved, so that a feature's state can hold them too.
#pragma once

#include "devserver/core/saved.hpp"
#include "rules/holdings.hpp"
#include "rules/stage.hpp"

namespace server {

// These specialisations must be visible before `save` or `load` is first used on their types, or
// the general FieldsOf would look for a `savedFields` inside the struct. Order within a list is
// free, because loading looks fields up by name.
SAVED_TYPE(AwardEntry, it.kind, it.id, it.sub, it.amount);
SAVED_TYPE(Attributes, it.values);
SAVED_TYPE(SkinRow, it.skinID, it.skinIndex, it.level, it.expiry);
SAVED_TYPE(StageID, it.mapID, it.strongholdID, it.wave);
SAVED_TYPE(Book, it.bookID, it.bookLV);
SAVED_TYPE(Halo, it.haloID, it.haloLV);
SAVED_TYPE(Prop, it.number, it.getTime);
// The skin fields come from the base Wardrobe, and the count covers inherited fields too.
SAVED_TYPE(Servant, it.skinID, it.skins, it.servantID, it.lv, it.exp, it.honorID, it.bookExp, it.skillExp, it.books,
           it.skills, it.halos, it.props);
SAVED_TYPE(Wife, it.skinID, it.skins, it.wifeID, it.favor, it.charm, it.exp, it.place, it.skillLevels);
// Spouse and Heir repeat the fields of Child, so a field added to Child has to be named in all
// three lists.
SAVED_TYPE(Child, it.childID, it.nickName, it.sex, it.imageID, it.identityID, it.lv, it.isAdult, it.mommy,
           it.attributes);
SAVED_TYPE(Spouse, it.childID, it.nickName, it.sex, it.imageID, it.identityID, it.lv, it.isAdult, it.mommy,
           it.attributes, it.marriageTime, it.requestNameID);
SAVED_TYPE(Heir, it.childID, it.nickName, it.sex, it.imageID, it.identityID, it.lv, it.isAdult, it.mommy, it.attributes,
           it.talentLV, it.exp, it.trainTimes, it.trainTime, it.isVisit, it.status, it.requestID, it.requestUserID,
           it.requestTime, it.requestName, it.family);
SAVED_TYPE(AllianceStanding, it.allianceID, it.allianceName, it.position, it.contribution, it.contributionAll, it.exp,
           it.wealth);

} // namespace server
