// What the parts of the server share. Features see it only through Context.
#pragma once

#include "devserver/core/registry.hpp"
#include "devserver/core/world.hpp"
#include "devserver/server.hpp"

namespace server {

struct Calendar {
    /// The midnight before the world began, in game time.
    Seconds opened = 0;
    /// How far the clock has been moved.
    Seconds shift = 0;

    SAVED(opened, shift)
};

/// What the development switches have set. None of it is saved.
struct Switches {
    /// Laid over `other` of the route list, and over the answer of "010100".
    Value::Record route;
    Value::Record entry;
    std::map<std::string, bool> loginSwitches;
    bool isUnderMaintenance = false;
    bool isFull = false;
    bool isTestAccount = false;
    bool isOperator = false;
    std::optional<Seed> preparedRole;
    /// Whether the ready role is a lady's.
    bool isPreparedLady = false;
    /// Whether the ready role is readied again for each new account, as `--role` asks, rather than for the next alone.
    bool isPreparedForEvery = false;
    /// The answer to the update check.
    int verStat = 1;
    std::string updateUrl;
    /// A client of this version or a later one is up to date.
    int newestVersion = 0;
    /// Served below /assets/, by relative path.
    std::map<std::string, Path, std::less<>> offeredFiles;
};

struct Core {
    explicit Core(Options options);

    /// Runs `action` at one moment of game time, and keeps what it changed only if it returns.
    void transact(const std::function<void()>& action);
    /// Runs the hooks of a role's touch; then clears its daily state and runs the new day's hooks, unless that has
    /// been done today.
    void beginDay(Role& role);
    /// The same for a role whose player has come, which counts as a day of logging in.
    void attend(Role& role);
    /// Whether `attend` would find nothing to do for the role at `at`: its day has begun and has been counted.
    bool isAttended(const Role& role, Seconds at) const;
    /// Reads the tables unless that has been done today, so that the schedules which come round again move on.
    /// A change sends every client that is logged in back to its login screen.
    void readTables();
    Seconds readClock() const;
    void report(const std::string& line) const;

    Options options;
    Registry registry;
    World world;
    Tables tables;
    /// The midnight before they were read.
    Seconds tablesDay = 0;
    Random random;
    Switches switches;
    /// The moment of the running transaction.
    Seconds now = 0;

    /// Table id to version, made when first asked for. `tableEdition` is part of every version.
    std::map<std::string, std::string> tableVersions;
    std::string totalVersion;
    int tableEdition = 0;

    // Secrets that last only as long as the process: account to the user centre's `mg`, and session to role.
    std::map<std::string, std::string> tickets;
    std::map<std::string, int> sessions;
    int lastUserID = 0;

    std::vector<Command> commandsSeen;
    std::vector<std::string> unknownCommands;
    std::vector<std::string> faultyRequests;
    std::vector<std::string> failures;
    std::vector<Command> analytics;
    std::map<std::string, std::string> uploads;
};

/// Seconds from 1970 to the start of game time.
inline constexpr Seconds gameEpoch = 1451606400;

} // namespace server
