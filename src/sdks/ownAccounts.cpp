/*
 * Logs in and registers through the user center. Both requests share enterAs(), which on success
 * remembers the account, fills the runtime data and completes the login.
 */
#include "sdks/ownAccounts.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "sdks/sdk.hpp"

namespace ownAccounts {
namespace {

constexpr std::size_t maxRemembered = 20;

void remember(const Credentials& account)
{
    StoredAccounts accounts = storageData().accounts();
    accounts.current = account.name;
    // Removing the name before inserting it moves a known account to the front without a
    // duplicate.
    std::erase(accounts.history, account.name);
    accounts.history.insert(accounts.history.begin(), account.name);
    // The minimum lets the resize only shorten the list: 21 names become 20, while 5 stay 5.
    accounts.history.resize(std::min(accounts.history.size(), maxRemembered));
    device().storePassword(account.name, account.password);
    storageData().setAccounts(accounts);
}

Callback<const UserCenterAnswer&> enterAs(const Credentials& account, Callback<> onSuccess)
{
    // The account is captured by value because the answer may arrive after the caller's reference
    // has gone.
    return [account, onSuccess = std::move(onSuccess)](const UserCenterAnswer& answer) {
        remember(account);
        // Set before completeLogin(), so the steps that follow the login find the uid and the
        // account name in place.
        runtimeData().uid = answer.uid;
        runtimeData().loginAccount = account.name;
        tryCall(onSuccess);
        sdk().completeLogin(answer);
    };
}

} // namespace

Credentials remembered(const std::string& name)
{
    // An empty name is not looked up in the credential store.
    return {.name = name, .password = name.empty() ? "" : device().findPassword(name).value_or("")};
}

void login(const Credentials& account, Callback<> onSuccess, Callback<> onFailure)
{
    userCenter::call({{"cmd", "Login"}, {"userName", account.name}, {"passWord", account.password}},
                     enterAs(account, std::move(onSuccess)), std::move(onFailure));
}

void registerAccount(const Credentials& account, Callback<> onSuccess)
{
    userCenter::call({{"cmd", "Register"},
                      {"userName", account.name},
                      {"firstPwd", account.password},
                      {"secondPwd", account.password}},
                     enterAs(account, std::move(onSuccess)));
}

} // namespace ownAccounts
