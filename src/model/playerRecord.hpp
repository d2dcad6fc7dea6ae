// The logged-in player's state that several features share. What one feature alone needs goes into its scene memo.
#pragma once

#include "model/featureSwitches.hpp"
#include "rules/holdings.hpp"
#include "rules/stage.hpp"

enum class CountryRole { none = 0, ruler = 1, subject = 2 };

/// The player state that the role belongs to; id 0 without one.
struct CountryData {
    CountryRole role = CountryRole::none;
    int countryID = 0;
    /// The ruler's name.
    std::string countryUserName;
};

struct PlayerRecord : Holdings, FeatureSwitches {
    // What every request sends back.
    std::string session;
    std::int64_t hmVer = 0;
    std::int64_t hmVer_RC = 0;
    /// The total version of the tables: the first that any answer carried, and that of the role's login.
    std::string ver;
    std::string nowMD5;

    /// The account.
    std::string guid;
    /// The role.
    std::int64_t userID = 0;
    std::string nickName;
    Seconds roleCreateTime = 0;
    bool isNewRole = false;
    /// The special figure that item 99 lends; read it through `getHuaAnFigureID`.
    int huaAnFigureID = 0;
    /// Above 0 while a VIP background is worn.
    int isVip13ShowBgID = 0;
    /// All that was ever recharged.
    Amount RMB = 0;

    /// Where the player stands in the campaign: the next wave to be fought.
    StageID map;
    CountryData countryData;
    /// The fight bonus that the player's state grants, as a fraction, by servant id.
    std::map<int, double> servantFightAdd;
    /// The servants gained and not yet celebrated, in order; and those that still owe the hub a red dot.
    std::vector<int> unLockServantList;
    std::vector<int> needShowServantRed;
    int childSeat = 0;
    /// How many heirs have come of age.
    int isHadAdultChild = 0;
    /// How many mails are unread.
    int readState = 0;
    /// The user ids of the alliance's members.
    std::set<std::int64_t> memberData;
    /// Whether the heirs' full rows, and the members, have been fetched since the login.
    bool isCallChild = false;
    bool isCallMember = false;
    /// Until then no random joining is tried: of an alliance, or of a squad in the horse race.
    Seconds randomAllianceCoolTime = 0;
    /// Cross-server addresses by activity type.
    std::map<int, std::string> crossUrl;
    /// The player's server group in the cross-server hunt, sent as the area of that event's requests.
    std::optional<int> myArea;

    // The office levels that open features. The list's first opens the enemy hunt.
    int findOpenOfficeLV = 0;
    int cabinetOfficeLv = 0;
    int battlefieldOfficeLv = 9;
    std::vector<int> demonOpenOfficeLV;

    // Sent at role entry.
    /// The game time at which the uptime was 0.
    Seconds serverTime = 0;
    /// The uptime at role entry.
    Seconds enterAppTime = 0;
    Seconds collTimeInterval = 300;
    int limitChatLen = 0;
    /// The taps that the campaign's two story games ask for.
    std::array<int, 2> fightGameTime{6, 6};
    bool isOpenBuryPoint = false;
    bool isOpenNewPlot = false;
    bool isOpenSkipMP4 = false;
    bool isOpenFaq = false;
    std::string isOpenFaqUrl;

    /// Takes [stage code, chapter, stronghold, wave].
    void initCampaign(const Value& position);
    /// Takes [role, state id, ruler's name]; a list without the id changes nothing.
    void initCountryData(const Value& userCountryInfo);
};
