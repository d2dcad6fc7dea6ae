/*
 * Builds the settings window: the account's data, the account buttons, the two sound switches, the
 * gift code button if codes are open, and the version. The helpers make their part and return it
 * unplaced, and the constructor lays all of them out in one column. The community and gift code
 * windows are added to this window's parent, beside it and not inside it. Changing the server
 * saves the player's picks and leaves for the login scene.
 */
#include "scene/map/cityMap/settingsPopup.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/switch.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "scene/map/cityMap/communityPopup.hpp"
#include "scene/map/cityMap/giftCodePopup.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace cityMap {
namespace {

constexpr float rowWidth = 600;
// Counted from the middle of a row: -300 + 28 = -272. Its mirror image, 272, holds the switches,
// and the 544 between them is the width of the account lines.
constexpr float rowTextX = -rowWidth / 2 + 28;

void changeServer()
{
    // The picks and the area are stored, and the end of play is stamped, before the record is
    // logged and the login scene takes over.
    storageData().save(Shelf::recentPicks);
    storageData().saveAreaConfig();
    runtimeData().endGameTime = timelib::getCurTime();
    logServerUtil().doLog({.logType = LogType::login, .loginType = 1});
    gFunc::gotoScene("default.loginView");
}

// `which` points to a member of SoundSwitches, so one function serves both the music and the
// effects.
Handle<Group> createSoundRow(Handle<Group> parent, std::string name, std::string text, bool SoundSwitches::* which)
{
    const auto row = gUI::createPlate({.parent = parent, .kind = gUI::PlateKind::row, .width = rowWidth, .height = 76});
    ui::newText({.parent = row, .text = std::move(text), .size = 26, .x = rowTextX, .anchor = anchor::left});
    gUI::createSwitch({.parent = row,
                       .name = std::move(name),
                       .isON = runtimeData().soundOpen().*which,
                       .x = -rowTextX,
                       .anchor = anchor::right,
                       .listener = [which](bool isOn) {
                           // The switches are read again at each flip, one field of the copy is
                           // changed, and the whole is set. A copy kept from the row's creation
                           // would undo the other row: with the music just turned off, flipping
                           // the effects would turn it on again.
                           SoundSwitches switches = runtimeData().soundOpen();
                           switches.*which = isOn;
                           runtimeData().setSoundOpen(switches);
                       }});
    return row;
}

} // namespace

SettingsPopup::SettingsPopup(MapViewModel& model)
    : WindowPopup({.name = "settingsWindow", .text = "Настройки", .level = backLevel::screen})
{
    // The order in the list is the order down the column, and a braced list is also evaluated from
    // left to right, so the parts are created in that order too.
    layout::Objects parts{addAccount(), addAccountButtons(),
                          gUI::createHeading({.parent = content, .text = "Звук", .width = rowWidth}),
                          createSoundRow(content, "music", "Фоновая музыка", &SoundSwitches::bgm),
                          createSoundRow(content, "effects", "Звуки игры", &SoundSwitches::effect)};
    // The handler keeps a reference to the model, which must therefore outlive this window. The
    // map view passes its own.
    if (userModel().isOpenCDKey)
        parts.push_back(
            gUI::createCommonButton({.parent = content,
                                     .name = "giftCode",
                                     .text = "Подарочный код",
                                     .btnType = gUI::Btn::gold,
                                     .width = 280,
                                     .onRelease = [this, &model] { parent()->add<GiftCodePopup>(model); }}));
    parts.push_back(
        ui::newText({.parent = content, .text = "Версия: " + runtimeData().sVersion, .color = gColor::muted}));
    // The window can be fitted only after the column has given its parts their places.
    layout::column(parts, {.y = 14, .anchor = anchor::top});
    fitToContent();
}

Handle<Group> SettingsPopup::addAccount()
{
    // There may be no server entry, and its line then shows an empty name.
    const AreaEntry* server = runtimeData().getAreaConfig();
    const std::pair<std::string, std::string> lines[] = {{"Игрок: ", userModel().nickName},
                                                         {"Номер игрока: ", std::to_string(userModel().userID)},
                                                         {"Сервер: ", server ? server->name : ""}};
    // The height is fixed and not measured from the texts, so a fourth line would have to come
    // with a new height.
    const auto well =
        gUI::createPlate({.parent = content, .kind = gUI::PlateKind::well, .width = rowWidth, .height = 170});
    layout::Objects texts;
    for (const auto& [caption, value] : lines)
        texts.push_back(gUI::createValueLine(
            {.parent = well, .text = caption, .value = value, .size = 26, .width = -2 * rowTextX}));
    layout::column(texts, {.gap = 12, .x = rowTextX, .anchor = anchor::left});
    return well;
}

Handle<Group> SettingsPopup::addAccountButtons()
{
    const auto row = newGroup(content);
    std::vector<gUI::CommonButtonOptions> buttons;
    // Asks the same filter that fills the community window, so the button never opens an empty
    // list.
    if (!shownCommunityLinks().empty())
        buttons.push_back({.name = "community", .text = "Сообщество", .btnType = gUI::Btn::jade, .onRelease = [this] {
                               parent()->add<CommunityPopup>();
                           }});
    if (nativeBridge().isCanShowUserCenter())
        buttons.push_back(
            {.name = "userCenter", .text = "Личный кабинет", .btnType = gUI::Btn::jade, .sound = "", .onRelease = [] {
                 nativeBridge().showUserCenter();
             }});
    // Added without a condition, so the row has at least one button.
    buttons.push_back({.name = "changeServer", .text = "Сменить сервер", .onRelease = changeServer});

    constexpr float gap = 16;
    // Taken by reference, as the parent and the width are filled in only now that the number of
    // buttons is known.
    for (gUI::CommonButtonOptions& button : buttons) {
        button.parent = row;
        // The buttons and the gaps between them fill the row: two are (600 + 16) / 2 - 16 = 292
        // wide, three about 189. A single button is also 292 wide, since the divisor is at least
        // 2, and does not stretch over the whole row.
        button.width = (rowWidth + gap) / std::max(2.f, static_cast<float>(buttons.size())) - gap;
        gUI::createCommonButton(button);
    }
    layout::row(row->childHandles(), {.gap = gap});
    return row;
}

} // namespace cityMap
