/*
 * Announces a new VIP level on a plain popup rather than the celebration shell, so positions count
 * from the panel's own origin and not from the stage's corner. The list of privileges is read
 * first, because its length sets the height of the plate, and everything else is placed from the
 * plate's top edge. The sound starts as the popup is set up and stops when it closes.
 */
#include "gamelib/celebrations/celebrations.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

using namespace celebration;

constexpr int vipUpLevel = 1015;
constexpr float width = 690;
constexpr float lineHeight = 44;
/// The banner, the badges and the heading.
constexpr float headHeight = 290;
// Used both as the space below the last line and as the inset of the lines at either side.
constexpr float margin = 36;

struct Privilege {
    std::string label;
    std::string value;
};

// The value column comes from the row of the given level. A level without a row gives an empty
// list, and the popup then shows its head with no lines below.
std::vector<Privilege> privilegesOf(int vipLV)
{
    const auto levels = serverData().table<VipRow>();
    const VipRow* vip = levels.find(vipLV);
    if (!vip)
        return {};
    std::vector<Privilege> privileges{
        {"Шанс рождения ребёнка у красавицы: ", "+" + numlib::percentText(vip->childProperty)},
        {"Лимит сил для прогулок: ", numlib::grouped(vip->physical)},
        {"Лимит энергии для свиданий: ", numlib::grouped(vip->energy)},
        {"Лимит сил для развития наследников: ", numlib::grouped(vip->vitality)},
        {"Бесплатных повышений удачи в день: ", numlib::grouped(vip->freeLuck)}};
    // Each miracle gets a line of its own, but all of them show the same daily count, which
    // belongs to the VIP level. A row added to the miracle table makes the plate taller by itself.
    for (const MiracleRow& miracle : serverData().table<MiracleRow>())
        privileges.push_back({fmt::format("Чудо «{}», раз в день: ", miracle.name), numlib::grouped(vip->miracle)});
    return privileges;
}

// From level 0 there is no old badge to show, so the new one stands alone; otherwise the old badge
// and an arrow come first. The new one is drawn larger, 1.8 against 1.3.
void addBadges(Handle<Group> parent, int preVipLV, int curVipLV, float y)
{
    const auto badge = [&](int vipLV, float scale) {
        const auto image = figures::createVipImg(parent, vipLV);
        image->setScale(scale);
        return image;
    };
    newImage(parent, "assets/image/celebration/dais.png", 0, y);
    layout::Objects badges;
    if (preVipLV > 0)
        badges = {badge(preVipLV, 1.3f), newImage(parent, mark::arrow)};
    badges.push_back(badge(curVipLV, 1.8f));
    layout::row(badges, {.gap = 50, .y = y});
}

void addLine(Handle<Group> parent, const Privilege& privilege, float y)
{
    const auto row = createPlate(
        {.parent = parent, .kind = PlateKind::row, .width = width - 2 * margin, .height = lineHeight - 5, .y = y});
    const Rect room = row->inner(14);
    // The label is fitted to the room less 50, which is kept free for the value at the right edge.
    ui::newText({.parent = row,
                 .text = privilege.label,
                 .size = 20,
                 .fitWidth = room.width() - 50,
                 .x = room.left,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = privilege.value,
                 .size = 20,
                 .color = gColor::green,
                 .isBold = true,
                 .x = room.right,
                 .anchor = anchor::right});
}

} // namespace

Handle<Popup> VIPUp(int preVipLV, int curVipLV)
{
    const auto privileges = privilegesOf(curVipLV);
    // With ten privileges the height is 290 + 440 + 36 = 766 and the top is at -343. The added 40
    // sets the plate a little below the middle, which leaves room for the crest above it.
    const float height = headHeight + lineHeight * static_cast<float>(privileges.size()) + margin;
    const float top = -height / 2 + 40;

    // Back is switched off in the options because the sceneJump call below brings its own; a tap
    // still closes the popup.
    const auto popup = openPopup<Popup>(PopupOptions{.dim = 0.8f, .closesOnBack = false, .closesOnTap = true});
    // Unlike the shell's, this Back makes no sound.
    sceneJump(popup->panel, vipUpLevel, [popup] { popup->close(); });
    popup->setName("vipUp");
    popup->outlivesScreen = true;
    popup->onClosed = [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); };

    const auto panel = popup->panel;
    // The rays and the crest come before the plate, so that it covers their lower parts.
    addRays(panel, theme::gold, {0, top});
    newImage(panel, "assets/image/celebration/crest.png", 0, top - 105);
    createPlate({.parent = panel, .kind = PlateKind::panel, .width = width, .height = height, .y = top + height / 2});
    addBadges(panel, preVipLV, curVipLV, top + 150);
    addBanner(panel, theme::red, "VIP повышен", {0, top + 8});
    ui::newText({.parent = panel,
                 .text = "Привилегии " + gFunc::vipLevel(curVipLV) + ":",
                 .size = 24,
                 .color = gColor::orange,
                 .isBold = true,
                 .y = top + headHeight - 30});
    // `y` is the middle of a line, hence the half height. The exchange passes the current value
    // and moves on by 44: with the top at -343 the lines stand at -31, 13, 57 and so on.
    float y = top + headHeight + lineHeight / 2;
    for (const Privilege& privilege : privileges)
        addLine(panel, privilege, std::exchange(y, y + lineHeight));
    return popup;
}

} // namespace gUI
