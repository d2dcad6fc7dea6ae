/*
 * Copies, saves and reloads a bag whose states are decoded only on demand.
 */
#include "devserver/core/stateBag.hpp"

namespace server {

StateBag::StateBag(const StateBag& other) : stored(other.stored)
{
    for (const auto& [key, slot] : other.slots)
        slots.emplace(key, slot->clone());
}

StateBag& StateBag::operator=(StateBag other) noexcept
{
    // `other` is already a full copy or a moved bag, so assigning a bag to itself works and
    // nothing here can fail halfway.
    stored = std::move(other.stored);
    slots = std::move(other.slots);
    return *this;
}

Value StateBag::save() const
{
    // Starts from the JSON as read, so states that nobody has asked for are kept; decoded ones
    // then overwrite theirs.
    Value json = stored.fields();
    for (const auto& [key, slot] : slots)
        json.set(key, slot->save());
    return json;
}

void StateBag::load(const Value& json)
{
    stored = json;
    // Destroys the decoded states, so references obtained from `get` before a load must not be
    // used after it.
    slots.clear();
}

std::string StateBag::keyFrom(std::string_view file, std::string_view signature)
{
    // The signature ends in "[T = server::(anonymous namespace)::Stocks]".
    signature = signature.substr(0, signature.rfind(']'));
    const std::string_view type = signature.substr(signature.find_last_of(": ") + 1);
    return fmt::format("{}.{}", file.substr(0, file.find('.')), type);
}

} // namespace server
