// The client's memory across launches: JSON files in the documents folder, written on demand, on suspend and on exit.
#pragma once

#include "util/fileWriter.hpp"
#include "util/service.hpp"
#include "util/value.hpp"

#include <array>
#include <filesystem>

struct SoundSwitches;

/// The places where a feature can keep a memo.
enum class Shelf {
    /// Settings and screen memos of the installation.
    data,
    /// Preferences of the present account, in the same file; forgotten when another account logs in.
    userData,
    /// The elimination tribunal's.
    juediData,
    /// The date-based red dots, by user id.
    redPoints,
    /// The recent picks of several screens, by list name.
    recentPicks,
};

/// A feature declares its own: `constexpr StoredKey fightChoice{Shelf::data, "fightChoice"};`
struct StoredKey {
    Shelf shelf;
    std::string_view name;
};

/// The own accounts that the account panel remembers. Their passwords are in the device's credential store.
struct StoredAccounts {
    /// Empty when nobody has logged in.
    std::string current;
    /// Newest first.
    std::vector<std::string> history;
};

class StorageData : public Service<StorageData> {
public:
    /// Loads the files; the bridge must be there for its cipher. A file that is missing or damaged gives its defaults,
    /// and a damaged one is kept aside. The files are written by `write` on a thread of their own, so that no frame
    /// waits for the disk.
    explicit StorageData(filelib::FileWriter::Write write = filelib::writeAtomically);

    /// Absent when nothing is stored. A file can hold anything, so read with the `Or` readers.
    const Value& get(StoredKey key) const;
    /// Changes stay in memory until the shelf is saved.
    Value& edit(StoredKey key);
    void set(StoredKey key, Value value) { edit(key) = std::move(value); }
    void save(Shelf shelf);
    void saveStroage() { save(Shelf::data); }

    /// Writes every file that is kept in memory, and waits until they are written.
    void saveAll();
    /// Waits until every file saved so far is written; false when one could not be, which the player is told.
    bool finishWrites() const;

    /// True once for an installation.
    bool takeFirstLaunch();
    /// Makes `Shelf::userData` the account's, and saves it.
    void bindAccount(const std::string& guid);

    StoredAccounts accounts() const;
    /// Also saves them, and erases the password of every name that is no longer among them.
    void setAccounts(const StoredAccounts& accounts);

    // The caches of the configuration tables: records of [id, version, rows] by id.
    Value& commonConfig();
    /// Loads the cache file of a server, in place of the last one's.
    void initAreaConfig(int areaType);
    /// The cache is its field "server".
    Value& getAreaConfig(int areaType);
    void saveCommonConfig();
    void saveAreaConfig();

    // Small files that are read and written at each call.
    std::optional<int> getLastArea() const;
    void saveLastArea(int areaType);
    /// Account id → recent server ids, newest first.
    Value getOldAreaTable() const;
    void saveOldAreaTable(const Value& table);
    /// User id → the [id, name] of each blocked player.
    Value getChatBan() const;
    void saveChatBan(const Value& table);
    SoundSwitches getSoundKey() const;
    void saveSoundKey(SoundSwitches switches);
    /// The funnel points already sent: account id → server id → point ids.
    Value getPoint() const;
    void savePoint(const Value& points);

private:
    void loadData();

    enum class Spoilt { setAside, leave };
    /// Reads either encoding; absent when the file is missing or does not decode. A file that holds no record, unless
    /// it is left, is moved aside and named in the log, since the next save would write over it.
    Value read(std::string_view fileName, Spoilt spoilt = Spoilt::setAside) const;
    void writePlain(std::string_view fileName, const Value& content) const;
    void writeEnciphered(std::string_view fileName, const Value& content) const;
    void write(std::string_view fileName, std::string bytes) const;
    /// Logs each file that could not be written since the last call, and tells the player once a run; false when one
    /// was.
    bool tellFailures() const;

    const std::filesystem::path folder;

    /// The content of the shelves' files, in the order of `ShelfFile`.
    std::array<Value, 4> shelfFiles;
    Value commonData;
    Value areaData;
    std::optional<int> loadedArea;
    /// The player hears once a run that what changes is not kept; the game goes on without it.
    mutable bool hasToldUnsaved = false;
    mutable filelib::FileWriter writer;
};

inline StorageData& storageData()
{
    return StorageData::instance();
}
