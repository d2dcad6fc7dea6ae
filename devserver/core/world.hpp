// Every role and all shared state, changed in transactions and kept in one file.
#pragma once

#include "devserver/core/role.hpp"
#include "util/files.hpp"

namespace server {

class World {
public:
    /// Reads `file` when it exists. One that is damaged throws, and is left as it is.
    explicit World(std::optional<Path> file);

    const std::map<int, Role>& roles() const { return roleById; }
    const StateBag& states() const { return shared; }

    // The first change to a role, or to the shared states, puts a copy aside for `rollback`.
    Role* edit(int userID);
    Role& add(Role role);
    StateBag& editStates();

    /// Throws when the file cannot be written; the changes can then still be rolled back.
    void commit();
    void rollback();

private:
    void write();

    std::optional<Path> file;
    std::map<int, Role> roleById;
    StateBag shared;

    /// Nothing for a role that this transaction has added.
    std::map<int, std::optional<Role>> rolesBefore;
    std::optional<StateBag> sharedBefore;

    /// The JSON of the roles that have not changed since it was made, and the file as last written.
    std::map<int, std::string> roleTexts;
    std::string written;
};

} // namespace server
