// The commands of the squad contest, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace squadContest {

constexpr WireCommand enter{.code = "060000_GC",
                            .request = "areaID? areaType? figureID? rankType? teamAreaType? teamUserID? userID?",
                            .answer = "info rank rankteam team"};
constexpr WireCommand create{.code = "060001_GC",
                             .request = "areaID? areaType? figureID? isPublicAllow? rankType? teamName? userID?",
                             .answer = "info"};
constexpr WireCommand switchRandomJoin{.code = "060002_GC"};
constexpr WireCommand dissolve{.code = "060003_GC"};
constexpr WireCommand inquire{
    .code = "060004_GC", .request = "areaID? areaType? figureID? rankType? userID?", .answer = "teamlist"};
constexpr WireCommand captain{.code = "060005_GC",
                              .request = "areaID? areaType? figureID? rankType? teamAreaType? teamUserID? userID?",
                              .answer = "info list"};
constexpr WireCommand apply{.code = "060006_GC",
                            .request = "areaID? areaType? figureID? rankType? teamAreaType? teamUserID? userID?",
                            .answer = "list"};
constexpr WireCommand randomApply{.code = "060007_GC", .answer = "info list"};
constexpr WireCommand listApplications{
    .code = "060008_GC", .request = "areaID? areaType? figureID? rankType? teamAreaType? teamUserID? userID?"};
constexpr WireCommand accept{
    .code = "060009_GC",
    .request = "areaID? areaType? figureID? rankType? reqAreaType? reqUserID? teamAreaType? teamUserID? userID?",
    .answer = "info"};
constexpr WireCommand reject{
    .code = "060010_GC",
    .request = "areaID? areaType? figureID? rankType? reqAreaType? reqUserID? teamAreaType? teamUserID? userID?"};
constexpr WireCommand leave{.code = "060011_GC"};
constexpr WireCommand kick{
    .code = "060012_GC",
    .request = "areaID? areaType? figureID? rankType? reqAreaType? reqUserID? teamAreaType? teamUserID? userID?"};
constexpr WireCommand awardList{.code = "060013_GC",
                                .request = "areaID? areaType? figureID? rankType? teamAreaType? teamUserID? userID?",
                                .answer = "info"};
constexpr WireCommand claim{.code = "060014_GC",
                            .request =
                                "areaID? areaType? figureID? rankType? rewardType? teamAreaType? teamUserID? userID?",
                            .answer = "info"};
constexpr WireCommand rankList{
    .code = "060015_GC",
    .request = "areaID? areaType? figureID? isTeamRank? rankType? teamAreaType? teamUserID? userID?",
    .answer = "info rank"};

} // namespace squadContest
