/*
 * Holds the shelves and configuration caches in memory as JSON trees, hands out references into
 * them, and writes a whole file when it is saved. The constructor loads the shelf files and the
 * common cache, fills in defaults, and then ties saving to suspend and exit. An area's cache joins
 * them once initAreaConfig has run. The smaller files have no copy in memory: each getter reads
 * its file anew. Reading looks first at bytes still queued in the writer, so a save is visible at
 * once although another thread does the disk work.
 */
#include "data/storageData.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "util/diagnostics.hpp"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace {

// Every file holds JSON, whatever its name says.
constexpr std::string_view legacyDataFile = "data.json";
constexpr std::string_view commonFile = "commonData.jpg";
constexpr std::string_view lastAreaFile = "dataArea.jpg";
constexpr std::string_view oldAreaFile = "dataOldArea.jpg";
constexpr std::string_view chatBanFile = "dataChat.jpg";
constexpr std::string_view soundFile = "sound.jpg";
constexpr std::string_view pointFile = "point.jpg";

std::string areaFile(int areaType)
{
    return fmt::format("areaData_{}.jpg", areaType);
}

// Unscoped, so that a value serves directly as an index into `formats` and `shelfFiles`. A new
// file needs an entry at the same position in `formats`, and a larger size in both arrays.
enum ShelfFile : std::size_t { dataFile, juediFile, picksFile, redPointFile };

struct FileFormat {
    std::string_view name;
    // Decides only how `save` writes the file. Reading tries plain JSON first and decoding second,
    // so a file in either form still loads after this is changed.
    bool isEnciphered = false;
};

constexpr std::array<FileFormat, 4> formats{
    {{"data.jpg", true}, {"juediData.jpg", true}, {"number.jpg", false}, {"readPointData.jpg", false}}};

struct Place {
    ShelfFile file;
    /// The field of the file that holds the shelf; empty when the shelf is the whole file.
    std::string_view section;
};

// Two shelves share the data file: `data` is its whole record and `userData` the record under
// "UserData" within it. Saving either one therefore writes both.
Place placeOf(Shelf shelf)
{
    switch (shelf) {
    case Shelf::data: break;
    case Shelf::userData: return {dataFile, "UserData"};
    case Shelf::juediData: return {juediFile, {}};
    case Shelf::redPoints: return {redPointFile, {}};
    case Shelf::recentPicks: return {picksFile, "t_oldNumber"};
    }
    return {dataFile, {}};
}

// What a new file starts with. A feature's own memo needs no line here: it is absent until it is first set.
constexpr std::string_view userDataDefaults = R"({
    "nickName": "", "guid": "", "fightViewUpDown": 0, "raidViewUpDown": 0, "allianceLV": 0, "allianceID": 0
})";
constexpr std::string_view dataDefaults = R"({
    "Application": {"buildVersion": 23, "soundOpen_bgm": true, "soundOpen_effect": true},
    "Account": {"current": [], "history": []},
    "isFirstIn": 0, "isFirstImperial": 0, "tLatelyThreeLogin": [],
    "tIsHorseRaceGuide": [], "tIsHorseRaceTroops": [], "tIsAllLock": [], "tIsFirstLookWarID": [],
    "guoJiaPerAllianceMD5": "", "tGuoJiaPerAllianceMD5": {}, "qunXiongZBJJMD5": "", "tQunXiongZBJJRank": [],
    "tCountAffairInfo": {"strTime": 0, "tAffair": []}, "isExistCountryInfo": 0,
    "tEva": {}, "alliFightIsSkip": 0, "battleRankStat": {}, "fightChoice": 1, "fightPassID": {}
})";
constexpr std::string_view juediDefaults = R"({
    "tIsFirstLookTaoTai": [], "jueDiYaMenPerSonMD5": "", "jueDiYaMenPerAllianceMD5": "",
    "tjueDiPerSonRank": [], "tjueDiAllianceRank": []
})";

// Fills gaps at every depth and leaves stored values alone. With {"Application": {"soundOpen_bgm":
// false}} stored, the false stays, while "buildVersion" 23 and "soundOpen_effect" true are added
// beside it.
void mergeDefaults(Value& content, const Value& defaults)
{
    for (const auto& [name, value] : defaults.fields()) {
        if (content[name].isAbsent())
            content.set(name, value);
        else
            mergeDefaults(content.slot(name), value);
    }
}

// Throws when the text is not JSON, so it suits the literals above and not bytes from a file.
Value parsed(std::string_view json)
{
    return Value::parse(json).value();
}

Value recordOrEmpty(Value value)
{
    return value.isRecord() ? std::move(value) : Value::record();
}

/// The record under `name`, made when something else is there.
Value& recordIn(Value& parent, std::string_view name)
{
    Value& child = parent.slot(name);
    // The result is not needed; the call turns whatever the slot holds into a record.
    child.editFields();
    return child;
}

std::string localTimeText()
{
    const std::time_t now = device().wallClock();
    std::tm fields{};
    localtime_r(&now, &fields);
    std::array<char, 32> text{};
    // The text takes 19 of the 32 characters with a four-digit year. strftime returns the length
    // it wrote, which becomes the length of the string.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &fields)};
}

/// Older files hold [name, password]. Cuts such an entry to its name, and says whether it was one.
bool movePassword(Value& entry)
{
    // `at` counts from 1, so ["ann", "x"] stores "x" for "ann" and becomes ["ann"]. An entry that
    // is already cut, or empty, has fewer than two items and is left as it is.
    if (entry.items().size() < 2)
        return false;
    const std::string name = entry.at(1).textOr();
    if (const std::string password = entry.at(2).textOr(); !password.empty())
        device().storePassword(name, password);
    entry = Value::list(name);
    return true;
}

bool movePasswords(Value& account)
{
    bool hadAny = false;
    for (Value& entry : account.slot("history").editItems())
        hadAny |= movePassword(entry);
    // The call stands left of `||` on purpose: the other way round, a hit in the history would
    // skip the current account and leave its password in the file.
    return movePassword(account.slot("current")) || hadAny;
}

/// The key that files may have been written with, also while this run writes plain text.
std::optional<cipher::AesKey> readingKey()
{
    // The first source that has a key wins: this run's wire encoding, then the bridge's codecs,
    // then the settings.
    if (auto key = wireEncoding().key)
        return key;
    if (auto key = nativeBridge().codecs().key)
        return key;
    if (settings().aesKey.empty())
        return std::nullopt;
    return cipher::AesKey{.key = settings().aesKey, .iv = settings().aesIv};
}

std::optional<int> serverIdFrom(const Value& value)
{
    // -1 stands in for a missing or unusable number, and any negative id counts as none; 0 is a
    // valid id.
    const int id = value.int32Or(-1);
    return id < 0 ? std::nullopt : std::optional(id);
}

} // namespace

StorageData::StorageData(filelib::FileWriter::Write write)
    : folder(device().directories.documents), writer(std::move(write))
{
    loadData();
    for (const ShelfFile file : {juediFile, picksFile, redPointFile})
        shelfFiles[file] = recordOrEmpty(read(formats[file].name));
    mergeDefaults(shelfFiles[juediFile], parsed(juediDefaults));
    commonData = recordOrEmpty(read(commonFile));

    // Connected after loading, so that neither signal can write shelves that are not filled yet.
    device().suspended.connect(this, [this] { saveAll(); });
    device().exiting.connect(this, [this] { saveAll(); });
}

void StorageData::loadData()
{
    const std::string_view fileName = formats[dataFile].name;
    const bool isMissing = !filelib::isPresent(folder / fileName);
    // The older file is never written, so it stays where it is even when it cannot be read.
    Value& data = shelfFiles[dataFile] = isMissing ? read(legacyDataFile, Spoilt::leave) : read(fileName);
    // Must be noted before the next line, which makes a record of anything and so hides that
    // nothing could be read.
    const bool wasRead = data.isRecord();
    data.editFields();

    // These now have files of their own.
    for (const auto* moved : {"CommonConfig", "AreaConfig", "tjueDiPerSonRank", "tjueDiAllianceRank"})
        data.erase(moved);
    mergeDefaults(data, parsed(dataDefaults));
    // Merged rather than set, so a time that is already stored survives every later launch.
    mergeDefaults(data.slot("Application"), {{"installTime", localTimeText()}});
    mergeDefaults(data.slot("UserData"), parsed(userDataDefaults));

    const bool hadPasswords = movePasswords(data.slot("Account"));
    // A new file, or one that just lost its passwords, is written at once; other changes made here
    // wait for the next save.
    if (isMissing || hadPasswords)
        writeEnciphered(fileName, data);
    const bool isWritten = (isMissing || hadPasswords) && finishWrites();
    // Earlier versions moved the older file's content too, but left the file, with its passwords, behind.
    const bool isMoved = wasRead && (isWritten || !isMissing);
    // Reached when the data file was already there and readable, or when the content just taken
    // over has been written. If the data file could not be read, `wasRead` is false and the older
    // file stays.
    if (isMoved && read(legacyDataFile, Spoilt::leave).isRecord())
        filelib::removeWithin(folder, folder / legacyDataFile);
}

const Value& StorageData::get(StoredKey key) const
{
    // For {Shelf::userData, "guid"} this walks data file, "UserData", "guid"; for
    // {Shelf::juediData, name} the section is empty and the name is looked up at the top of the
    // file.
    const auto [file, section] = placeOf(key.shelf);
    return (section.empty() ? shelfFiles[file] : shelfFiles[file][section])[key.name];
}

Value& StorageData::edit(StoredKey key)
{
    const auto [file, section] = placeOf(key.shelf);
    return (section.empty() ? shelfFiles[file] : shelfFiles[file].slot(section)).slot(key.name);
}

void StorageData::save(Shelf shelf)
{
    const ShelfFile file = placeOf(shelf).file;
    if (formats[file].isEnciphered)
        writeEnciphered(formats[file].name, shelfFiles[file]);
    else
        writePlain(formats[file].name, shelfFiles[file]);
}

void StorageData::saveAll()
{
    // Covers `Shelf::userData` too, which lies in the same file.
    saveStroage();
    saveCommonConfig();
    saveAreaConfig();
    save(Shelf::juediData);
    save(Shelf::recentPicks);
    save(Shelf::redPoints);
    // The system may end a suspended or exiting process at any moment after.
    finishWrites();
}

bool StorageData::finishWrites() const
{
    // Must come first: only when the queue is done are its failures complete.
    writer.finish();
    return tellFailures();
}

bool StorageData::takeFirstLaunch()
{
    // Reads the old mark and sets it in one step, so a second call gives false. The new mark
    // reaches the disk with the next save of the shelf.
    return !std::exchange(edit({Shelf::data, "isFirstIn"}), 1).flagOr();
}

void StorageData::bindAccount(const std::string& guid)
{
    constexpr StoredKey account{Shelf::userData, "guid"};
    // Another account's guid replaces the whole section with the defaults, guid included, which is
    // why the guid is set afterwards. The same guid keeps the preferences.
    if (get(account).textOr() != guid)
        set({Shelf::data, "UserData"}, parsed(userDataDefaults));
    set(account, guid);
    saveStroage();
}

StoredAccounts StorageData::accounts() const
{
    const Value& stored = get({Shelf::data, "Account"});
    const auto nameOf = [](const Value& entry) { return entry.at(1).textOr(); };
    return {.current = nameOf(stored["current"]), .history = stored["history"].map(nameOf)};
}

void StorageData::setAccounts(const StoredAccounts& accounts)
{
    // Taken before the new list is stored, for comparison. The old current name joins the history,
    // as it may not be listed there. Going from current "ann", history ["bob"] to current "ann",
    // history [] erases only the password of "bob".
    StoredAccounts before = this->accounts();
    before.history.push_back(before.current);
    for (const std::string& name : before.history)
        if (!name.empty() && name != accounts.current && std::ranges::count(accounts.history, name) == 0)
            device().erasePassword(name);

    // The counterpart of `nameOf` in `accounts`: a list of one name, or an empty list for nobody.
    const auto entryOf = [](const std::string& name) { return name.empty() ? Value::list() : Value::list(name); };
    set({Shelf::data, "Account"},
        {{"current", entryOf(accounts.current)}, {"history", Value::listOf(accounts.history, entryOf)}});
    saveStroage();
}

Value& StorageData::commonConfig()
{
    return recordIn(commonData, "CommonConfig");
}

// Replaces the cache in memory without writing it, so changes to the previous server's must be
// saved before the switch.
void StorageData::initAreaConfig(int areaType)
{
    Value content = read(areaFile(areaType));
    // Must be settled before `content` is moved from. A missing file gives an absent value, which
    // is normal for a new server and not reported.
    const bool isMisshapen = content.isPresent() && !content.isRecord();
    loadedArea = areaType;
    areaData = recordOrEmpty(std::move(content));
    if (isMisshapen)
        reportFailure(fmt::format("areaData_error: {} holds no record", areaFile(areaType)));
}

Value& StorageData::getAreaConfig(int areaType)
{
    // The number only picks a field, "3" for 3, in the cache that is loaded; it loads nothing, so
    // `initAreaConfig` comes first.
    Value& config = recordIn(recordIn(areaData, "AreaConfig"), std::to_string(areaType));
    recordIn(config, "server");
    recordIn(config, "client");
    return config;
}

void StorageData::saveCommonConfig()
{
    writeEnciphered(commonFile, commonData);
}

void StorageData::saveAreaConfig()
{
    // Without a loaded area there is no file name to write to, so `saveAll` may call this at any
    // time.
    if (loadedArea)
        writeEnciphered(areaFile(*loadedArea), areaData);
}

std::optional<int> StorageData::getLastArea() const
{
    // The queue is asked as well, since a file just saved may not be on disk yet. Only when both
    // lack it does the account's "areaType" answer; a file without a valid id gives none.
    if (!writer.waiting(folder / lastAreaFile) && !filelib::isPresent(folder / lastAreaFile))
        return serverIdFrom(get({Shelf::userData, "areaType"}));
    return serverIdFrom(read(lastAreaFile)["areaType"]);
}

void StorageData::saveLastArea(int areaType)
{
    writePlain(lastAreaFile, {{"areaType", areaType}});
}

Value StorageData::getOldAreaTable() const
{
    // A missing file and a missing field both end as an empty record, so callers need no check.
    return recordOrEmpty(read(oldAreaFile)["t_oldArea"]);
}

void StorageData::saveOldAreaTable(const Value& table)
{
    writePlain(oldAreaFile, {{"t_oldArea", table}});
}

Value StorageData::getChatBan() const
{
    return recordOrEmpty(read(chatBanFile)["chatBan"]);
}

void StorageData::saveChatBan(const Value& table)
{
    writePlain(chatBanFile, {{"chatBan", table}});
}

SoundSwitches StorageData::getSoundKey() const
{
    const Value stored = read(soundFile)["tsound"];
    // Each switch counts as on until something else is stored for it.
    return {.bgm = stored["soundOpen_bgm"].flagOr(true), .effect = stored["soundOpen_effect"].flagOr(true)};
}

void StorageData::saveSoundKey(SoundSwitches switches)
{
    const Value stored{{"soundOpen_bgm", switches.bgm}, {"soundOpen_effect", switches.effect}};
    writePlain(soundFile, {{"tsound", stored}});
}

Value StorageData::getPoint() const
{
    return recordOrEmpty(read(pointFile));
}

void StorageData::savePoint(const Value& points)
{
    // The table is the whole file here, without a field around it, so it must be a record: `read`
    // would set anything else aside.
    writePlain(pointFile, points);
}

Value StorageData::read(std::string_view fileName, Spoilt spoilt) const
{
    const Path file = folder / fileName;
    // Queued bytes are newer than those on disk, so they win.
    const auto waiting = writer.waiting(file);
    const auto bytes = waiting ? waiting : filelib::read(file);
    // Absent only when there is no such file. One that exists but gives no bytes goes on, to be
    // set aside as spoilt.
    if (!bytes && !filelib::isPresent(file))
        return {};
    auto content = bytes ? Value::parse(*bytes) : std::nullopt;
    if (const auto text = bytes && !content ? wire::Encoding{.key = readingKey()}.decode(*bytes) : std::nullopt)
        content = Value::parse(*text);
    // Valid JSON that is no record, such as a list, is set aside too, yet still returned, which
    // lets `initAreaConfig` report it.
    if ((!content || !content->isRecord()) && spoilt == Spoilt::setAside)
        filelib::setAside(file);
    return content.value_or(Value());
}

void StorageData::writePlain(std::string_view fileName, const Value& content) const
{
    write(fileName, content.dump());
}

void StorageData::writeEnciphered(std::string_view fileName, const Value& content) const
{
    // Writes with this run's key alone, so a file that was read with one of the other keys changes
    // over at its next save.
    write(fileName, wire::Encoding{.key = wireEncoding().key}.encode(content.dump()));
}

void StorageData::write(std::string_view fileName, std::string bytes) const
{
    // Only queues the bytes; the failures told next may stem from earlier writes.
    writer.write(folder / fileName, std::move(bytes));
    tellFailures();
}

bool StorageData::tellFailures() const
{
    const std::vector<Path> failed = writer.takeFailed();
    for (const Path& file : failed)
        debugPrint(fmt::format("could not write {}", file.filename().string()));
    // The flag is touched only when something failed, so the first failure shows the alert and
    // later ones are just logged.
    if (!failed.empty() && !std::exchange(hasToldUnsaved, true))
        device().showAlert(this, {.title = "Не удалось сохранить данные",
                                  .message = "На диске нет места, или папка игры закрыта для записи. Играть можно "
                                             "дальше, но настройки и всё, что игра помнит на этом устройстве, "
                                             "сохраняться не будут, пока не освободится место.",
                                  .buttons = {"Продолжить"}});
    return failed.empty();
}
