/*
 * Lays out the row of captioned icons at the foot of the stage, and the single button by which one
 * hub leads to the other. The row is read from a constant table, so a new entry needs only a new
 * line there. An entry whose scene is not registered stays in its place, greyed and without a tap.
 * Where an entry has a test for news, its red dot is set at once and again whenever the user model
 * or the flags of `HubMemo` report a change.
 */
#include "engine/display/image.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

// The views point at string literals, and the handlers below keep references to the entries, so
// entries must live as long as the program, as those of the constant table do.
struct MenuEntry {
    std::string_view icon;
    std::string_view text;
    std::string_view scene;
    std::string_view sound;
    /// Null for an entry that never has news.
    bool (*hasNews)() = nullptr;
    /// Readied while the menu is shown: the roster, the first errand of a newcomer, would take more than a frame to
    /// open if it decoded its cards itself.
    bool isPreparedAhead = false;
};

// Turns a flag into a plain function without parameters, the form that `hasNews` can hold in a
// constant table. A flag that is missing counts as 0 and so is not red.
template <HubFlag Flag>
bool isFlagRed()
{
    return sceneData<HubMemo>().isRed(Flag);
}

// The order here is the order on the screen, and it also gives the buttons their names, from
// `gBtn1` for the servants to `gBtn6` for the welfare: an entry put in between renames those after
// it.
constexpr MenuEntry menu[] = {
    {"servants", "Советники", "home.servantView", "button", [] { return !userModel().needShowServantRed.empty(); },
     true},
    {"bag", "Сумка", "home.propsView", ""},
    {"missions", "Задания", "home.missionView", "button", isFlagRed<HubFlag::missions>},
    {"achievements", "Достижения", "map.archiveView", "button", isFlagRed<HubFlag::achievements>},
    {"shop", "Магазин", "home.shopView", ""},
    {"welfare", "Бонусы", welfareSceneName, "button", isFlagRed<HubFlag::welfare>},
};

constexpr float entryWidth = 122;
constexpr float entryY = 1255;
constexpr float unavailableAlpha = 0.7f;

Handle<Group> createCaptionedIcon(Handle<Group> parent, std::string_view icon, std::string_view text, Point at)
{
    const auto button = newGroup(parent, at.x, at.y);
    const auto image = newImage(button, fmt::format("assets/image/hud/{}.png", icon));
    image->setName("imgBtn");
    ui::newStrokeText({.parent = button,
                       .text = std::string(text),
                       .size = 20,
                       .color = gColor::color3,
                       .isBold = true,
                       .offset = 2,
                       .fitWidth = entryWidth - 6,
                       .y = image->height() / 2 + 7});
    return button;
}

} // namespace

Handle<Group> homeBottom(Handle<Group> parent)
{
    const auto bar = newGroup(parent);
    bar->setName("bottomMenu");
    const auto strip = newImage(bar, "assets/image/hud/bottomBar.png", stageCenter.x, stageSize.height);
    strip->setAnchor(anchor::bottom);
    common::setNoReturn(strip);

    // The middle of the first icon, so that the row is centred: six entries have five steps
    // between them, and 122 * 5 / 2 puts the first 305 left of the stage's middle and the last 305
    // right of it.
    float x = stageCenter.x - entryWidth * (std::ssize(menu) - 1) / 2;
    for (int number = 1; const MenuEntry& entry : menu) {
        const auto button = createCaptionedIcon(bar, entry.icon, entry.text, {x, entryY});
        x += entryWidth;
        button->setName(fmt::format("gBtn{}", number++));
        // The place and the number are already taken by now, so a greyed entry leaves no hole and
        // shifts no names. It also skips the preparing and the red dot.
        if (!scenes().has(entry.scene)) {
            button->setGray(true);
            button->setAlpha(unavailableAlpha);
            continue;
        }
        gFunc::setTap(button, [&entry] { gFunc::gotoScene(entry.scene); }, {.sound = std::string(entry.sound)});
        if (entry.isPreparedAhead)
            scenes().prepare(entry.scene);
        if (!entry.hasNews)
            continue;
        // The test may read the user model or the flags, and the entry does not tell which, so the
        // dot listens to both signals.
        const auto showNews = [&entry, button] { setRedDot(button, entry.hasNews(), Point{36, -34}); };
        showNews();
        userModel().changed.connect(button, showNews);
        sceneData<HubMemo>().flagsChanged.connect(button, showNews);
    }
    return bar;
}

// The journey itself is the caller's `onRelease`; here the scene at the other end is only readied.
// The name serves both as the icon's file name and as the name of the tap.
Handle<Group> createHubButton(Handle<Group> parent, Hub destination, Callback<> onRelease)
{
    const bool isToCity = destination == Hub::cityMap;
    const std::string name = isToCity ? "toCityMap" : "toMansion";
    const auto button = createCaptionedIcon(parent, name, isToCity ? "В город" : "Усадьба", hud::hubButtonAt);
    // Found by the name that `createCaptionedIcon` gives the picture, so that the icon breathes
    // while its caption keeps still.
    animations::breathingScale(button->find("imgBtn"), {.hideScale = 0.93f});
    gFunc::setTap(button, std::move(onRelease), {.name = name});
    scenes().prepare(isToCity ? mapSceneName : homeSceneName);
    return button;
}

} // namespace gUI
