// The panel of a build with its own accounts: registering, logging in, and the accounts used before.
#pragma once

#include "engine/text/textField.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "sdks/ownAccounts.hpp"

namespace entry {

/// It cannot be closed: it goes with the login screen, once an account is in.
class AccountPanel : public WindowPopup {
public:
    AccountPanel();

private:
    enum Tab { registration, login };

    Handle<TextField> addField(Handle<Group> parent, std::string name, std::string caption, float y, bool isSecure);
    void showTab(Tab tab);
    void fill(const ownAccounts::Credentials& account);
    void toggleHistory();
    void closeHistory();
    void submit(Tab tab);

    Handle<TextField> accountField;
    /// The password and the button, which the list of accounts hides while it is open.
    Handle<Group> belowAccount;
    Handle<TextField> passwordField;
    Handle<ui::Button> historyButton;
    Handle<ui::Button> mainButton;
    Handle<Group> history;
};

} // namespace entry
