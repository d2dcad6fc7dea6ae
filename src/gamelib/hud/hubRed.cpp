#include "gamelib/hud/hubRed.hpp"

#include "gamelib/hud/hubMemo.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/requests.hpp"

namespace gReq {
namespace {

/// Where the flags of the answer to "030102" stand in the mansion's entry answer.
constexpr int redDotPositions[] = {2, 5, 8, 9, 10, 14, 15, 16, 17, 18};
/// The `hmVer` of a request that stands outside the count.
constexpr int uncounted = -999;

} // namespace

void reqRed()
{
    gNet().call({.data = {{"cmd", requests::mapRedDots.code}, {"hmVer", uncounted}, {"isAsyn", 1}},
                 .ackFunc = [](const Value& answer) {
                     const Value& info = answer["info"];
                     const auto claimedVipGifts = info.at(11).map(&Value::int32);
                     sceneData<WelfareMemo>().vipWelfare = {claimedVipGifts.begin(), claimedVipGifts.end()};
                     HubMemo& hub = sceneData<HubMemo>();
                     for (int sent = 0; const int position : redDotPositions)
                         hub.isAddRed[static_cast<HubFlag>(position)] = info.at(++sent).int32Or(0);
                     hub.flagsChanged.emit();
                 }});
}

} // namespace gReq
