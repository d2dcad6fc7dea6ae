// The commands of the palace, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace palace {

constexpr WireCommand bow{.code = "030101_N", .request = "salary targetUserID areaType? honorID? nickName?"};
constexpr WireCommand enter{.code = "091200_N", .answer = "info sly"};
constexpr WireCommand popularityList{.code = "091202", .answer = "info"};
constexpr WireCommand sendComment{.code = "091203",
                                  .request = "content targetUserID IDFA? areaType? deviceID? honorID? nickName?",
                                  .answer = "barrage info"};
constexpr WireCommand listComments{.code = "091204", .request = "targetUserID honorID?", .answer = "info"};

} // namespace palace
