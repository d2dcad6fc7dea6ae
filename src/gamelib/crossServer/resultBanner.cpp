/*
 * Builds a banner of two server boxes and either shows its final state at once or plays an
 * entrance. The entrance is a chain of callbacks: both boxes slide in, the left one's arrival
 * fades in the versus mark, and once the contest is over the stamp lands and the loser turns grey.
 * The constructor sets `winnerX`, `loser` and `versus` before the chain starts, because its later
 * links read them.
 */
#include "gamelib/crossServer/resultBanner.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "model/labels.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace multiUI {
namespace {

using crossServer::ServerScore;

struct Side {
    std::string_view name;
    /// -1 to the left, 1 to the right.
    float direction;
    int labelDigits;
};
constexpr Side ownSide{"ownSide", -1, 39}, otherSide{"otherSide", 1, 38};

constexpr int scoreDigits = 5;
constexpr float restingX = 205, offstageX = 560, overshoot = 24;
constexpr Size lineRoom{230, 60};
constexpr float stampY = -112, stampScale = 1.5f;
constexpr Millis slideTime = 300, settleTime = 100, fadeTime = 200, greyDelay = 150;

std::string artOf(std::string_view name)
{
    return fmt::format("assets/image/scene/multiListRank/other/{}.png", name);
}

class ResultBanner : public Group {
public:
    // Without any servers there is no winner to stamp, so an ended contest with empty data is
    // shown like one still running.
    explicit ResultBanner(const ResultBannerOptions& options) : isEnd(options.isEnd && !options.data.empty())
    {
        setName("banner");
        newImage(this, artOf("band"));
        // An unlisted own server has place 0; raising it to 1 puts the leader on the left.
        const int ownPlace = std::max(placeOf(options.data, options.areaType), 1);
        const ServerScore *own = nullptr, *other = nullptr;
        // In a list of two with the own server second, the first row goes to `other` and the
        // second to `own`. With a single row `other` stays null, and its box keeps just its art.
        for (int place = 1; const ServerScore& server : options.data)
            (place++ == ownPlace ? own : other) = &server;
        const auto left = addBox(ownSide, own), right = addBox(otherSide, other);
        // Read while the boxes still rest at -205 and 205. `slideIn` moves them out to -560 and
        // 560, and a stamp placed from there would miss its box.
        winnerX = (ownPlace == 1 ? left : right)->x();
        loser = ownPlace == 1 ? right : left;
        versus = newImage(this, artOf("vs"));

        if (options.isPlay) {
            versus->setAlpha(0);
            slideIn(left, ownSide, [this] { clash(); });
            slideIn(right, otherSide, {});
            return;
        }
        animations::breathingScale(versus);
        if (isEnd) {
            addStamp();
            loser->setGray(true);
        }
    }

private:
    Handle<Group> addBox(const Side& side, const ServerScore* server)
    {
        const auto box = newGroup(this, side.direction * restingX);
        box->setName(std::string(side.name));
        newImage(box, artOf(side.name));
        if (!server)
            return box;
        gUI::createNumImg(
            {.parent = box, .text = gFunc::getPlatString(server->areaType), .imgType = side.labelDigits, .y = -26})
            ->shrinkToFit(lineRoom);
        const auto score =
            gUI::createNumImg({.parent = box, .text = numlib::grouped(server->score), .imgType = scoreDigits, .y = 30});
        // A score 460 wide is scaled by 0.5 to fit the 230 of room; one 100 wide stops at 1.2
        // instead of growing to 2.3.
        score->setScale(std::min(1.2f, lineRoom.width / score->width()));
        return box;
    }

    static void slideIn(Handle<Group> box, const Side& side, const Callback<>& onArrived)
    {
        // The resting place must be read before the box is moved. The left box goes from -560 past
        // its rest to -181 and then settles back to -205; `onArrived` runs as the settling starts,
        // not when it ends.
        const float home = box->x();
        box->setX(side.direction * offstageX);
        box->tween({.x = home - side.direction * overshoot, .time = slideTime, .onComplete = [=] {
                        box->tween({.x = home, .time = settleTime});
                        tryCall(onArrived);
                    }});
    }

    void clash()
    {
        if (!isEnd)
            gMusic().playEffect("raidHit2");
        versus->tween({.alpha = 1, .time = fadeTime, .onComplete = [this] {
                           animations::breathingScale(versus);
                           if (isEnd)
                               stampWinner();
                       }});
    }

    void stampWinner()
    {
        animations::seal(addStamp(), {.onComplete = [this] { after(greyDelay, [this] { loser->setGray(true); }); }});
    }

    Handle<Image> addStamp()
    {
        const auto stamp = newImage(this, artOf("win"), winnerX, stampY);
        stamp->setName("winner");
        stamp->setScale(stampScale);
        return stamp;
    }

    bool isEnd;
    float winnerX = 0;
    Handle<Group> loser;
    Handle<Image> versus;
};

} // namespace

Handle<Group> createResultAnimation(const ResultBannerOptions& options)
{
    return options.parent->add<ResultBanner>(options);
}

} // namespace multiUI
