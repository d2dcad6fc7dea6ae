/*
 * Keeps roles and shared state in memory and rewrites them to one JSON file on commit. edit, add
 * and editStates put the earlier value aside before handing out a reference, and commit or
 * rollback ends the transaction by dropping or restoring those copies. A reference used after that
 * point changes data with no copy to go back to.
 */
#include "devserver/core/world.hpp"

namespace server {

World::World(std::optional<Path> worldFile) : file(std::move(worldFile))
{
    if (!file || !std::filesystem::exists(*file))
        return;
    const auto json = filelib::readJson(*file);
    if (!json || !(*json)["roles"].isList())
        throw std::runtime_error(fmt::format("{} is damaged; remove it to start a new world", file->string()));
    shared.load((*json)["shared"]);
    for (const Value& saved : (*json)["roles"].items()) {
        Role role = Role::from(saved);
        roleById.emplace(role.userID, std::move(role));
    }
}

Role* World::edit(int userID)
{
    const auto found = roleById.find(userID);
    if (found == roleById.end())
        return nullptr;
    // try_emplace keeps what the first edit or add put aside, so a later edit in the same
    // transaction cannot replace it with a half-changed role.
    rolesBefore.try_emplace(userID, found->second);
    return &found->second;
}

Role& World::add(Role role)
{
    const int userID = role.userID;
    const auto [added, isNew] = roleById.emplace(userID, std::move(role));
    if (!isNew)
        throw std::logic_error(fmt::format("there is a role {} already", userID));
    rolesBefore.try_emplace(userID);
    return added->second;
}

StateBag& World::editStates()
{
    if (!sharedBefore)
        sharedBefore = shared;
    return shared;
}

void World::commit()
{
    if (file && (sharedBefore || !rolesBefore.empty()))
        write();
    rolesBefore.clear();
    sharedBefore.reset();
}

void World::rollback()
{
    for (auto& [userID, before] : rolesBefore) {
        // A commit whose write failed may have cached the text of the changed role, so the text
        // goes too and the next write makes it again.
        roleTexts.erase(userID);
        if (before)
            roleById.at(userID) = std::move(*before);
        else
            roleById.erase(userID);
    }
    if (sharedBefore)
        shared = std::move(*sharedBefore);
    rolesBefore.clear();
    sharedBefore.reset();
}

void World::write()
{
    std::string text = "{\"shared\":" + shared.save().dump() + ",\"roles\":[";
    std::string_view separator = "\n";
    for (const auto& [userID, role] : roleById) {
        std::string& roleText = roleTexts[userID];
        // Roles that have a cached text and were not touched by this transaction are not
        // serialised again.
        if (roleText.empty() || rolesBefore.contains(userID))
            roleText = role.toValue().dump();
        text.append(std::exchange(separator, ",\n")).append(roleText);
    }
    text += "]}\n";
    if (text == written)
        return;
    if (!filelib::writeAtomically(*file, text))
        throw std::runtime_error("cannot write " + file->string());
    written = std::move(text);
}

} // namespace server
