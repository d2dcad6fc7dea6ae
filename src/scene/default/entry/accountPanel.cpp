/*
 * Builds the form for registering and logging in, and keeps both modes on one pair of fields.
 * Choosing a tab runs `showTab`, which refills the fields and replaces the submit button with one
 * bound to that tab. The list of earlier accounts covers the place of `belowAccount`, so
 * `toggleHistory` and `closeHistory` must hide and show that group together with the list. A
 * picked account goes through `fill`, which closes the list, and nothing is sent until `submit`
 * reads the fields.
 */
#include "scene/default/entry/accountPanel.hpp"

#include "data/storageData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/default/entry/agreementPopup.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace entry {
namespace {

// The form is laid out around x = 0, so the fields run from -270 to 270.
constexpr float formWidth = 540;
constexpr float fieldHeight = 64;
constexpr float tabsY = 50;
constexpr float accountY = 180;
constexpr float passwordY = 305;
constexpr float buttonY = 420;
constexpr float historyRowHeight = 60;
// Four rows keep the list within the window; it scrolls for more.
constexpr float highestHistory = 4 * historyRowHeight;

// Indexed by `Tab`, so the order must match the enum: registration, then login.
constexpr const char* tabNames[] = {"Регистрация", "Вход"};

} // namespace

AccountPanel::AccountPanel()
    : WindowPopup({.name = "accountPanel", .text = tabNames[registration], .dim = 0.6f, .isClosable = false})
{
    // Placed in `content` and not in `belowAccount`, so that the account stays in view while the
    // list is open.
    accountField = addField(content, "account", "Учётная запись:", accountY, false);
    belowAccount = newGroup(content);
    passwordField = addField(belowAccount, "password", "Пароль:", passwordY, true);
    // Its centre at 270 - 34 = 236 and radius of 26 keep it within the right end of the account
    // field.
    historyButton = gUI::createRoundButton({.parent = content,
                                            .name = "history",
                                            .glyph = gUI::Glyph::down,
                                            .diameter = 52,
                                            .x = formWidth / 2 - 34,
                                            .y = accountY,
                                            .onRelease = [this] { toggleHistory(); }});

    // Each tab's listener has to reach the other tab, which may not exist yet when the listener is
    // made. The shared array is filled afterwards and seen by both; an array captured by value
    // would keep the empty handles.
    const auto tabs = std::make_shared<std::array<Handle<gUI::Tab>, 2>>();
    for (const Tab tab : {registration, login})
        (*tabs)[tab] = gUI::pakTab({.parent = content,
                                    .name = tab == login ? "loginTab" : "registerTab",
                                    .text = tabNames[tab],
                                    .width = tab == login ? 320.f : 210.f,
                                    .listener = [=, this] {
                                        (*tabs)[tab == login ? registration : login]->setChecked(false);
                                        showTab(tab);
                                    }});
    // With no current account the panel opens on registration, otherwise on login. The tab is
    // checked last because its listener uses both handles and the fields.
    layout::row({tabs->front(), tabs->back()}, {.gap = 10, .y = tabsY});
    (*tabs)[storageData().accounts().current.empty() ? registration : login]->check();
}

Handle<TextField> AccountPanel::addField(Handle<Group> parent, std::string name, std::string caption, float y,
                                         bool isSecure)
{
    // The caption's bottom edge sits 8 above the field: for y = 180 that is 180 - 32 - 8 = 140.
    ui::newText({.parent = parent,
                 .text = std::move(caption),
                 .size = 24,
                 .color = gColor::muted,
                 .x = -formWidth / 2 + 4,
                 .y = y - fieldHeight / 2 - 8,
                 .anchor = anchor::bottomLeft});
    return ui::newInputField({.parent = parent,
                              .name = std::move(name),
                              .holder = "От 6 до 15 букв или цифр",
                              .size = 26,
                              .isSecure = isSecure,
                              .width = formWidth,
                              .height = fieldHeight,
                              .y = y});
}

void AccountPanel::showTab(Tab tab)
{
    box->setTitle(tabNames[tab]);
    // The list of earlier accounts is offered once there is one to pick.
    historyButton->setVisible(tab == login && !storageData().accounts().history.empty());
    // Switching tabs discards what was typed: login starts from the remembered credentials,
    // registration from blank ones.
    fill(tab == login ? ownAccounts::remembered(storageData().accounts().current) : ownAccounts::Credentials{});
    // The button carries the tab in its text and its callback, so it is made anew for each. On the
    // first call there is none yet, and `remove` meets an empty handle.
    mainButton.remove();
    mainButton = gUI::createCommonButton({.parent = belowAccount,
                                          .name = "submit",
                                          .text = tabNames[tab],
                                          .size = 24,
                                          .width = 380,
                                          .y = buttonY,
                                          .onRelease = [=, this] { submit(tab); }});
}

// Serves both a change of tab and a pick from the list. The list is closed here, so callers need
// not do it.
void AccountPanel::fill(const ownAccounts::Credentials& account)
{
    stage().setKeyboardFocus({});
    closeHistory();
    accountField->setText(account.name);
    passwordField->setText(account.password);
}

void AccountPanel::toggleHistory()
{
    stage().setKeyboardFocus({});
    if (history)
        return closeHistory();

    // A copy, which the row callback captures in turn, so rows can still be built after this
    // method has returned.
    const auto names = storageData().accounts().history;
    const auto count = static_cast<int>(names.size());
    // Three names give 180; six would need 360 and are held to 240, the rest being reached by
    // scrolling.
    const float height = std::clamp(historyRowHeight * static_cast<float>(count), historyRowHeight, highestHistory);
    const Rect room = Rect::at({-formWidth / 2 + 6, accountY + fieldHeight / 2 + 10}, {formWidth - 12, height});
    // It drops down in place of the password and the button, which are hidden while it is open.
    history = newGroup(content);
    history->setName("accounts");
    belowAccount->setVisible(false);
    const auto ground = newRoundedRect(history, room.inset(-6), 10, gColor::lacquer);
    ground->setStroke(gColor::goldLine, 1.5f);
    common::setNoReturn(ground);

    const auto addRow = [=, this](Handle<Group> row, int index) {
        const std::string name = names[static_cast<std::size_t>(index)];
        const Rect strip = Rect::around({}, {room.width(), historyRowHeight});
        newRoundedRect(row, strip, 6, gColor::white.withAlpha(index % 2 == 0 ? 0.08f : 0.02f));
        ui::newText({.parent = row, .text = name, .size = 24, .x = strip.left + 14, .anchor = anchor::left});
        // Picking a name only fills in the form; the player still has to press the button to log
        // in.
        gFunc::touchRelease(row, [=, this] { fill(ownAccounts::remembered(name)); });
    };
    gUI::createRowView(
        {.parent = history, .area = room, .rowNum = count, .rowHeight = historyRowHeight, .createItemFunc = addRow});
}

// `fill` calls this even when no list is open; then it merely leaves the group visible.
void AccountPanel::closeHistory()
{
    history.remove();
    belowAccount->setVisible(true);
}

void AccountPanel::submit(Tab tab)
{
    stage().setKeyboardFocus({});
    // Copied out of the fields here, because the agreement's callback uses the values after this
    // method has returned.
    const ownAccounts::Credentials account{accountField->text(), passwordField->text()};
    if (tab == login)
        return ownAccounts::login(account, [] { gUI::toast("Вход выполнен"); });
    // Registration is sent only from the popup's acceptance; going back there sends nothing and
    // leaves this form as it was.
    add<AgreementPopup>(
        [account] { ownAccounts::registerAccount(account, [] { gUI::toast("Регистрация завершена"); }); });
}

} // namespace entry
