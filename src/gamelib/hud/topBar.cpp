#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/button.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <optional>
#include <utility>

namespace gUI {
namespace {

constexpr Point portraitAt{82, 72};
constexpr float headlineY = 30;
constexpr float leftColumn = 168, rightColumn = 404;
constexpr float counterWidth = 224;
/// The name takes the headline's widest room: the longest a player may choose stays on one line, and a longer one that
/// a server sends, in words, goes on to a second line above the counters.
constexpr float nameWidth = 236, nameHeight = 50;
/// A name of one word too long for a line breaks inside it rather than shrink past four fifths of its size: the
/// typesetter's step past this share is its last above 80 %.
constexpr float nameWholeWordShare = 0.82f;
/// The influence follows the name, and the clock stands against the bar's right edge: the widest date with its time
/// takes 116. A short rule parts the two values, so that the figure and the date never read as one run.
constexpr float influenceLeft = 420, clockRight = 740, clockWidth = 120;
/// The rule before the date stands this far from it and from the figure, which ends short of the widest date's rule.
constexpr float ruleGap = 8, ruleX = clockRight - clockWidth - ruleGap;
constexpr Size ruleSize{2, 22};

struct Counter {
    std::string_view name;
    Resource resource;
    Point at;
};
constexpr Counter counters[] = {
    {"money", Resource::money, {leftColumn, 80}},
    {"food", Resource::food, {leftColumn, 128}},
    {"soldier", Resource::soldier, {rightColumn, 80}},
    {"gold", Resource::gold, {rightColumn, 128}},
};

class TopBar : public Group {
public:
    TopBar()
    {
        setName("topBar");
        const auto plate = newImage(this, "assets/image/hud/topBar.png");
        plate->setAnchor(anchor::topLeft);
        common::setNoReturn(plate);
        addPortrait();
        addHeadline();
        addClock();
        for (const Counter& counter : counters)
            amounts.push_back(createAmountPlate({.parent = this,
                                                 .name = std::string(counter.name),
                                                 .path = resIconPath(counter.resource),
                                                 .width = counterWidth,
                                                 .height = 40,
                                                 .x = counter.at.x + counterWidth / 2,
                                                 .y = counter.at.y}));
        ui::newButton({.parent = this,
                       .name = "recharge",
                       .path = "assets/image/hud/recharge.png",
                       .bounds = Rect::around({}, {100, 80}),
                       .x = 688,
                       .y = 104,
                       .onRelease = gotoRechargeScene});
        refreshTopMsg();
        userModel().changed.connect(this, [this] { refreshTopMsg(); });
    }

private:
    void addPortrait()
    {
        const auto portrait = newGroup(this, portraitAt.x, portraitAt.y);
        if (player::getIsCanUp()) {
            const auto glow =
                createEffectSprite({.parent = portrait, .name = "circle_light_1", .time = 1500, .loop = forever});
            glow->setName("promotionGlow");
            glow->setTint(gColor::deepYellow);
            glow->setScale(1.65f);
        }
        figures::createHead(portrait)->setScale(0.8f);
        newImage(portrait, "assets/image/hud/portraitRing.png");
        const auto office = figures::createOfficeNameImg(portrait, userModel().officeLV);
        office->shrinkToFit({132, 44});
        office->setY(75);
        gFunc::setTap(portrait, [] { gFunc::gotoScene("home.userView"); }, {.name = "portrait", .pressedScale = 0.92f});
    }

    void addHeadline()
    {
        nickName = ui::newText({.parent = this,
                                .name = "nickName",
                                .size = 24,
                                .isBold = true,
                                .fitWidth = nameWidth,
                                .fitHeight = nameHeight,
                                .width = nameWidth,
                                .x = leftColumn + 4,
                                .y = headlineY,
                                .anchor = anchor::left});
        TextStyle style = nickName->style();
        style.wholeWordsShare = nameWholeWordShare;
        nickName->setStyle(style);
        const auto caption = ui::newText({.parent = this,
                                          .text = "Влияние",
                                          .size = 20,
                                          .color = gColor::muted,
                                          .x = influenceLeft,
                                          .y = headlineY + 1,
                                          .anchor = anchor::left});
        influence = createNumImg({.parent = this,
                                  .name = "influence",
                                  .x = caption->boundsInParent().right + 8,
                                  .y = headlineY,
                                  .anchor = anchor::left});
        influenceWidth = ruleX - ruleGap - influence->x();
    }

    void addClock()
    {
        const auto clock = ui::newText({.parent = this,
                                        .name = "clock",
                                        .size = 16,
                                        .color = gColor::muted,
                                        .fitWidth = clockWidth,
                                        .x = clockRight,
                                        .y = headlineY + 1,
                                        .anchor = anchor::right});
        // It stands just before the date, however long that is.
        const auto rule = newRect(this, Rect::around({}, ruleSize), gColor::muted);
        rule->setName("valuesRule");
        // The text changes only with the minute, so the seconds between leave it as it is.
        auto showTime = [clock, rule, shownMinute = std::optional<Seconds>()]() mutable {
            const Seconds now = timelib::getCurTime();
            if (std::exchange(shownMinute, now / timelib::minute) == now / timelib::minute)
                return;
            clock->setText(timelib::formatMDHMTime(now));
            rule->setPosition(clock->boundsInParent().left - ruleGap, headlineY + 1);
        };
        showTime();
        gFunc::everySecond(clock, std::move(showTime));
    }

    void refreshTopMsg()
    {
        nickName->setText(userModel().nickName);
        influence->setText(numlib::Y(player::getInfluence()));
        influence->setScale(1);
        influence->shrinkToFit({influenceWidth, 30});
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            const Resource resource = counters[i].resource;
            const Amount held = userModel().getCurNumber(AwardEntry::resource(resource, 0));
            amounts[i]->setText(resource == Resource::gold ? numlib::grouped(held) : numlib::Y(held));
        }
    }

    Handle<Text> nickName;
    Handle<NumImg> influence;
    float influenceWidth = 0;
    std::vector<Handle<AmountPlate>> amounts;
};

} // namespace

Handle<Group> homeTop(Handle<Group> parent)
{
    return parent->add<TopBar>();
}

} // namespace gUI
