/*
 * Keeps the accounts and decides who may log in. answerUserCentre picks a handler by `cmd`; the
 * handler finds or makes an account, compares hashes and ends in `admit`, which issues a ticket.
 * The accounts belong to the world's saved state, while the tickets lie in the core under the
 * account's `guid`, where isTicketValid later looks them up.
 */
#include "devserver/services/services.hpp"
#include "util/cipher.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace server {
namespace {

// The number is stored with each account, so a change here affects new accounts only and the old
// ones can still be verified.
constexpr int passwordRounds = 200'000;
/// A channel's token is long and random, so stretching it adds nothing.
constexpr int tokenRounds = 1;

struct Account {
    std::string guid;
    std::string salt;
    int rounds = 0;
    std::string hash;

    SAVED(guid, salt, rounds, hash)
};

// Two maps, so that a channel's `uid` may equal a registered name without the two meeting.
struct Accounts {
    std::map<std::string, Account> own;
    std::map<std::string, Account> ofChannel;

    SAVED(own, ofChannel)
};

// Reads the salt and the rounds from the account, so both must be set before the first call, as
// newAccount does. The salt goes in as its text, not decoded.
std::string hashOf(std::string_view secret, const Account& account)
{
    std::array<unsigned char, 32> digest{};
    if (PKCS5_PBKDF2_HMAC(
            secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const unsigned char*>(account.salt.data()),
            static_cast<int>(account.salt.size()), account.rounds, EVP_sha256(), digest.size(), digest.data()) != 1)
        throw std::runtime_error("cannot hash a password");
    return cipher::toBase64(std::string(digest.begin(), digest.end()));
}

bool isSameSecret(std::string_view left, std::string_view right)
{
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides. Its time does not depend on where they differ.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

Account newAccount(std::string_view secret, int rounds)
{
    Account account{.guid = cipher::randomHex(16), .salt = cipher::randomHex(16), .rounds = rounds};
    account.hash = hashOf(secret, account);
    return account;
}

bool isWellFormed(std::string_view text)
{
    // The size is in bytes. A Cyrillic letter in UTF-8 has only bytes from 128 up and is refused
    // before std::isalnum, whose answer for them could vary with the locale.
    return text.size() >= 6 && text.size() <= 15 &&
           std::ranges::all_of(text, [](unsigned char letter) { return letter < 128 && std::isalnum(letter); });
}

Value admit(Core& core, const Account& account, const std::string& uid, bool isNew)
{
    // Overwrites the account's earlier ticket, so a new login makes the previous one invalid. The
    // reference is to the string inside the map.
    const std::string& ticket = core.tickets[account.guid] = cipher::randomHex(16);
    return {{"info", Value::list(account.guid, uid, int{isNew})},
            {"special", Value::list(core.switches.isTestAccount ? 2 : 0, int{core.switches.isOperator})},
            {"ts", Value::list(core.now)},
            {"mg", Value::list(ticket)}};
}

Value registerAccount(Core& core, Request& request)
{
    const std::string name = request.text("userName");
    const std::string password = request.text("firstPwd");
    require(isWellFormed(name), "Имя учётной записи: от 6 до 15 латинских букв или цифр");
    require(isWellFormed(password), "Пароль: от 6 до 15 латинских букв или цифр");
    require(password == request.text("secondPwd"), "Пароли не совпадают");
    auto& accounts = request.world<Accounts>().own;
    require(!accounts.contains(name), "Такая учётная запись уже существует");
    // The assignment yields the account stored in the map, so `admit` works on that one and not on
    // a temporary.
    return admit(core, accounts[name] = newAccount(password, passwordRounds), name, true);
}

Value logIn(Core& core, Request& request)
{
    const std::string password = request.text("passWord");
    const auto& accounts = core.world.states().get<Accounts>().own;
    const auto found = accounts.find(request.text("userName"));
    // An unknown name and a wrong password get the same message, so the answer does not tell which
    // it was.
    require(found != accounts.end() && isSameSecret(hashOf(password, found->second), found->second.hash),
            "Неверная учётная запись или пароль");
    return admit(core, found->second, found->first, false);
}

/// There is no channel to ask, so an account belongs to the token with which it first came.
Value verifyChannelLogin(Core& core, Request& request)
{
    const std::string uid = request.text("uid", 100);
    const std::string token = request.text("token");
    require(!uid.empty() && !token.empty());
    // Inserts an empty account when the `uid` is new, and `isNew` tells that it still has to be
    // filled before the hash is compared below.
    const auto [found, isNew] = request.world<Accounts>().ofChannel.try_emplace(uid);
    Account& account = found->second;
    if (isNew)
        account = newAccount(token, tokenRounds);
    require(isSameSecret(hashOf(token, account), account.hash), "Не удалось подтвердить вход");
    return admit(core, account, uid, isNew);
}

} // namespace

Value answerUserCentre(Core& core, Request request)
{
    const std::string cmd = request.text("cmd");
    if (cmd == "Register")
        return registerAccount(core, request);
    if (cmd == "Login")
        return logIn(core, request);
    require(cmd == "LoginVerify");
    return verifyChannelLogin(core, request);
}

bool isTicketValid(const Core& core, const std::string& guid, const std::string& ticket)
{
    const auto found = core.tickets.find(guid);
    return found != core.tickets.end() && isSameSecret(found->second, ticket);
}

} // namespace server
