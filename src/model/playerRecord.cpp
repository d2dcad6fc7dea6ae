/*
 * Fills the campaign position and the state membership from lists whose positions count from 1.
 */
#include "model/playerRecord.hpp"

void PlayerRecord::initCampaign(const Value& position)
{
    map = {.mapID = position.at(2).int32Or(0),
           .strongholdID = position.at(3).int32Or(0),
           .wave = position.at(4).int32Or(0)};
}

void PlayerRecord::initCountryData(const Value& userCountryInfo)
{
    if (userCountryInfo.at(2).isAbsent())
        return;
    // Replaces the whole membership, so a missing role or name resets the old one.
    countryData = {.role = static_cast<CountryRole>(userCountryInfo.at(1).int32Or(0)),
                   .countryID = userCountryInfo.at(2).int32(),
                   .countryUserName = userCountryInfo.at(3).textOr()};
}
