// The scene memos that the role login fills: `sceneData<WelfareMemo>()`.
#pragma once

#include "rules/award.hpp"

#include <optional>
#include <set>

/// Read by the recharge and welfare screens and by the hub's icons.
struct WelfareMemo {
    /// The products bought before; any other earns the bonus of a first purchase.
    std::set<int> firstRecharge;
    /// The first recharge: its marker, below 0 before any, and whether its gift has been claimed.
    int firstFlushMarker = -1;
    bool isFirstFlushClaimed = false;
    /// When the cards run out.
    Seconds monthOvertime = 0;
    Seconds yearOvertime = 0;
    /// The welfare pages that are downloaded.
    std::vector<int> tWelfareID;
    /// The VIP levels whose gift has been claimed; the hub's entry brings them.
    std::set<int> vipWelfare;
    int shareGiftsLeft = 0;
};

struct GameNotice {
    std::string title;
    std::string label;
    /// May carry one web address between two "##".
    std::string body;
};

struct NoticeMemo {
    std::vector<GameNotice> gameNotice;
    /// Off for a role that has not begun the tutorial.
    bool isShowGameNotice = false;
};

struct AllianceNoticeMemo {
    std::string startTime;
    std::string endTime;
    std::string message;
};

/// The reward for updating the client.
struct UpdateRewardMemo {
    /// The client version from which it can be taken; 0 when there is no such reward.
    int version = 0;
    std::string text;
    Awards reward;
    std::string downloadUrl;
    bool isTaken = false;
    /// The builds that it is for, and the older version that is invited to update.
    std::string gameID;
    std::string subAppID;
    std::string channelID;
    int invitedVersion = 0;
};

/// When the seven-day reward is on offer, in game time.
struct SevenDayMemo {
    std::optional<Seconds> startsAt;
    Seconds endsAt = 0;
};

struct UnlockMemo {
    /// The buildings and features whose opening has been announced, in one list.
    std::vector<int> announced;
};
