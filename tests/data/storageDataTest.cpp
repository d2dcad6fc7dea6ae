/*
 * Saved state goes through a whole life here: it is set, written to files in the documents folder,
 * and read back by a fresh StorageData that stands for the next run. Writes happen on another
 * thread, so a test that looks at a file first calls finishWrites or emits the suspend signal.
 * Other tests feed in damaged or older files, failing or slow disks and a killed process, and
 * check that defaults, kept copies and passwords end up where they belong.
 */
#include "data/storageData.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "support/engineFixture.hpp"
#include "support/sampleTables.hpp"
#include "util/diagnostics.hpp"

#include <atomic>
#include <csignal>
#include <semaphore>
#include <sys/resource.h>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr StoredKey fightChoice{Shelf::data, "fightChoice"};
constexpr StoredKey sortDirection{Shelf::userData, "fightViewUpDown"};

// Decides through isEnciphering whether files are written with the key or as plain JSON. A test
// may flip it between a save and the next launch.
class CipherBridge : public NativeBridge {
public:
    wire::Encoding codecs() const override { return {.key = isEnciphering ? std::optional(key) : std::nullopt}; }

    const cipher::AesKey key{settings().aesKey, settings().aesIv};
    bool isEnciphering = true;
};

struct Storage : EngineFixture {
    // Starts a new run over the same files. The former StorageData is destroyed before the new one
    // is built, so references taken from it must not be used afterwards.
    StorageData& launch() { return storage.emplace(); }
    Path pathOf(std::string_view name) const { return device.directories.documents / name; }
    void put(std::string_view name, std::string_view bytes)
    {
        ASSERT_TRUE(filelib::writeAtomically(pathOf(name), bytes));
    }
    std::string bytesOf(std::string_view name) const { return filelib::read(pathOf(name)).value(); }
    std::string deciphered(std::string_view name) const
    {
        // Undoes the two layers of an enciphered file, base64 outside and AES inside. It fails on
        // a plain file, for which bytesOf is the right reader.
        return cipher::aesDecrypt(cipher::fromBase64(bytesOf(name)).value(), bridge.key).value();
    }

    CipherBridge bridge;
    // Declared after the bridge and therefore destroyed before it.
    std::optional<StorageData> storage;
};

TEST_F(Storage, SuspendingWritesEveryShelfInItsFilesForm)
{
    const StoredKey keys[] = {
        fightChoice, sortDirection, {Shelf::juediData, "x"}, {Shelf::redPoints, "7"}, {Shelf::recentPicks, "yaMen"}};
    EXPECT_EQ(launch().get(fightChoice), 1);
    EXPECT_TRUE(storage->takeFirstLaunch());
    for (const StoredKey& key : keys)
        storage->set(key, 5);
    storage->commonConfig().set("9001", 6);
    storage->initAreaConfig(3);
    storage->getAreaConfig(3).slot("server").set("9002", 7);
    // The files are read straight after this with no finishWrites, so the suspend handler has to
    // have them on disk by the time it returns.
    device.suspended.emit();

    EXPECT_EQ(json(deciphered("data.jpg"))["UserData"]["fightViewUpDown"], 5);
    EXPECT_EQ(json(deciphered("juediData.jpg"))["x"], 5);
    EXPECT_EQ(deciphered("commonData.jpg"), R"({"CommonConfig":{"9001":6}})");
    EXPECT_EQ(deciphered("areaData_3.jpg"), R"({"AreaConfig":{"3":{"client":{},"server":{"9002":7}}}})");
    // These two files stay plain JSON even while the bridge enciphers, so they are compared byte
    // for byte.
    EXPECT_EQ(bytesOf("number.jpg"), R"({"t_oldNumber":{"yaMen":5}})");
    EXPECT_EQ(bytesOf("readPointData.jpg"), R"({"7":5})");

    EXPECT_FALSE(launch().takeFirstLaunch());
    for (const StoredKey& key : keys)
        EXPECT_EQ(storage->get(key), 5) << key.name;
}

TEST_F(Storage, EitherEncodingIsReadWhicheverIsWritten)
{
    // The first pass writes 2 enciphered and reads it with the cipher off; the second writes 3
    // plain and reads it with the cipher on. The values differ so that the second pass cannot
    // succeed on what the first left behind.
    for (const bool isWrittenEnciphered : {true, false}) {
        bridge.isEnciphering = isWrittenEnciphered;
        launch().set(fightChoice, isWrittenEnciphered ? 2 : 3);
        storage->saveStroage();
        storage->finishWrites();
        EXPECT_EQ(Value::parse(bytesOf("data.jpg")).has_value(), !isWrittenEnciphered);
        bridge.isEnciphering = !isWrittenEnciphered;
        EXPECT_EQ(launch().get(fightChoice), isWrittenEnciphered ? 2 : 3);
    }
}

TEST_F(Storage, DamagedFilesGiveTheDefaults)
{
    // The samples fail at different depths: an empty file, JSON cut short, text that is not JSON,
    // JSON that is no record, and a record whose fields have the wrong kinds. The last must fall
    // back field by field.
    for (const char* bytes : {"", "{\"fightCh", "AAAA", "[1]", R"({"Account": 7, "UserData": "", "tsound": []})"}) {
        for (const char* name : {"data.jpg", "commonData.jpg", "sound.jpg", "dataChat.jpg", "dataArea.jpg"})
            put(name, bytes);
        EXPECT_EQ(launch().get(fightChoice), 1) << bytes;
        EXPECT_EQ(storage->get(sortDirection), 0);
        EXPECT_EQ(storage->accounts().current, "");
        EXPECT_EQ(storage->commonConfig(), Value::record());
        EXPECT_EQ(storage->getSoundKey(), SoundSwitches());
        EXPECT_EQ(storage->getChatBan(), Value::record());
        EXPECT_EQ(storage->getLastArea(), std::nullopt);
    }

    put("areaData_1.jpg", "[1]");
    storage->initAreaConfig(1);
    EXPECT_EQ(storage->getAreaConfig(1)["server"], Value::record());
    // Only the damaged area file is reported as a failure; the five rounds above must have added
    // none. The exchange also empties the list.
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(HasSubstr("areaData_error")));
}

TEST_F(Storage, AnUnreadableFileIsKeptAsideAndNamedInTheLogBeforeItsDefaultsAreSaved)
{
    std::string log;
    const Lifetime listening;
    diagnostics().printed.connect(listening, [&](std::string_view line, auto) { log += line; });
    const std::string names[] = {"data.jpg",        "juediData.jpg", "number.jpg",    "readPointData.jpg",
                                 "commonData.jpg",  "sound.jpg",     "dataChat.jpg",  "dataArea.jpg",
                                 "dataOldArea.jpg", "point.jpg",     "areaData_3.jpg"};
    for (const std::string& name : names)
        put(name, "{\"cut");
    // A file is set aside when it is read, so each one has to be read before something is saved
    // over it. The getters below do that for the files that launch and initAreaConfig leave alone.
    launch().initAreaConfig(3);
    storage->getSoundKey();
    storage->getChatBan();
    storage->getLastArea();
    storage->getOldAreaTable();
    storage->getPoint();
    // Writes the six files that have no save call of their own here; the other five are saved one
    // by one below.
    device.suspended.emit();
    storage->saveSoundKey({});
    storage->saveChatBan(Value::record());
    storage->saveLastArea(1);
    storage->saveOldAreaTable(Value::record());
    storage->savePoint(Value::record());
    storage->finishWrites();

    for (const std::string& name : names) {
        EXPECT_EQ(filelib::read(pathOf(name + ".unreadable")), "{\"cut") << name;
        EXPECT_THAT(log, HasSubstr(pathOf(name + ".unreadable").string()));
        EXPECT_TRUE(filelib::isPresent(pathOf(name))) << name;
    }
    // The defaults saved above are readable, so this launch must find nothing to set aside and no
    // second copy may appear.
    EXPECT_EQ(launch().get(fightChoice), 1);
    EXPECT_FALSE(filelib::isPresent(pathOf("data.jpg.unreadable-2")));
}

TEST_F(Storage, AnOlderFileIsMovedWithoutItsPasswordsAndCaches)
{
    for (const bool hasCredentialStore : {false, true}) {
        device.hasCredentialStore = hasCredentialStore;
        // With data.jpg gone, the older data.json is taken over again in the second pass.
        std::filesystem::remove(pathOf("data.jpg"));
        put("data.json", R"({"fightChoice": 2, "CommonConfig": {}, "UserData": {"areaType": 4},
            "Account": {"current": ["li", "secret1"], "history": [["li", "secret1"], ["bo", "secret2"]]}})");

        EXPECT_THAT(launch().accounts().history, ElementsAre("li", "bo"));
        EXPECT_FALSE(std::filesystem::exists(pathOf("data.json")));
        EXPECT_THAT(deciphered("data.jpg"), testing::AllOf(Not(HasSubstr("secret")), Not(HasSubstr("CommonConfig"))));
        // Without a credential store the password is dropped rather than kept in the file; with
        // one it moves there.
        EXPECT_EQ(device.findPassword("bo").value_or(""), hasCredentialStore ? "secret2" : "");
        EXPECT_EQ(launch().get(fightChoice), 2);
        EXPECT_EQ(storage->getLastArea(), 4);
    }

    // The new accounts name only "li", so the password of "bo" must leave the credential store
    // while that of "li" stays.
    storage->setAccounts({.current = "li"});
    EXPECT_EQ(device.findPassword("li"), "secret1");
    EXPECT_EQ(device.findPassword("bo"), std::nullopt);
}

TEST_F(Storage, AnOlderFileLeftBesideTheNewOneGoesUnlessItCannotBeRead)
{
    // An older file that cannot be read survives both launches, since removing it would lose its
    // contents. A readable one is removed, but its 2 is not taken over, because data.jpg already
    // exists and keeps 1.
    put("data.json", "AAAA");
    launch();
    launch();
    EXPECT_TRUE(std::filesystem::exists(pathOf("data.json")));

    put("data.json", R"({"fightChoice": 2})");
    EXPECT_EQ(launch().get(fightChoice), 1);
    EXPECT_FALSE(std::filesystem::exists(pathOf("data.json")));
}

TEST_F(Storage, AnotherAccountStartsWithoutTheLastOnesPreferences)
{
    launch().bindAccount("a");
    storage->set(sortDirection, 1);
    // Binding the same account again must keep its preferences; only the change to "b" clears
    // them.
    storage->bindAccount("a");
    EXPECT_EQ(launch().get(sortDirection), 1);
    storage->bindAccount("b");
    EXPECT_EQ(launch().get(sortDirection), 0);
}

TEST_F(Storage, AKillInTheMiddleOfASaveLeavesTheOldFile)
{
    launch().set(fightChoice, 2);
    storage->saveStroage();

    // The system kills a process at the moment when it writes past its limit. The files are written on a thread that a
    // fork would not have.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process only, so the limits do not touch the test itself. The 100,000
    // characters cannot fit into 4096 bytes, and the default action for SIGXFSZ ends the process,
    // where an ignored signal would only make the write fail. finishWrites keeps the child alive
    // until the writing thread gets that far.
    const auto saveAndDie = [&] {
        const rlimit noCore{0, 0};
        const rlimit fileSize{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_DFL);
        storage->set(fightChoice, std::string(100'000, 'x'));
        storage->saveStroage();
        storage->finishWrites();
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(launch().get(fightChoice), 2);
}

TEST_F(Storage, AFailedSaveIsLogged)
{
    std::string log;
    const Lifetime listening;
    diagnostics().printed.connect(listening, [&](std::string_view line, auto) { log += line; });
    // A directory under the file's name makes the write fail, since a file cannot replace it.
    std::filesystem::create_directories(pathOf("point.jpg"));
    launch().savePoint(Value::record());
    EXPECT_FALSE(storage->finishWrites());
    EXPECT_THAT(log, HasSubstr("point.jpg"));
    EXPECT_TRUE(device.alert.has_value());
}

TEST_F(Storage, ASaveDoesNotWaitForTheDiskAndWhatItSavedIsReadAtOnce)
{
    // A disk that takes a while for each write, once the first launch has written its files.
    std::counting_semaphore<3> diskFree{0};
    std::atomic<bool> isDiskSlow = false;
    std::atomic<int> writesDone = 0;
    std::vector<std::string> written;
    // Runs on the writing thread. The vector has no lock, so the test touches it only after
    // finishWrites has returned; the counter and the flag are atomic because they are used while
    // writes may be under way.
    storage.emplace([&](const Path& file, std::string_view bytes) {
        if (isDiskSlow)
            diskFree.acquire();
        written.push_back(file.filename().string() + " " + std::string(bytes));
        ++writesDone;
        return true;
    });
    storage->finishWrites();
    written.clear();
    writesDone = 0;
    isDiskSlow = true;
    const std::jthread disk([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // One permit for each of the three saves, so the writer cannot get stuck even if none of
        // them are merged.
        diskFree.release(3);
    });
    for (const int area : {4, 5, 6})
        storage->saveLastArea(area);
    EXPECT_EQ(writesDone, 0);
    // No write is done yet, so this 6 has to come from memory, not from the file.
    EXPECT_EQ(storage->getLastArea(), 6);

    EXPECT_TRUE(storage->finishWrites());
    // One may have begun before the next came; the last is written last.
    ASSERT_THAT(written, Not(testing::IsEmpty()));
    EXPECT_EQ(written.back(), R"(dataArea.jpg {"areaType":6})");
    EXPECT_LE(written.size(), 2U);
}

TEST_F(Storage, TheNextRunStartsWithTheSoundSwitchesAndTheLastServer)
{
    launch().saveLastArea(12);
    RuntimeData().setSoundOpen({.bgm = true, .effect = false});
    // Turns the effects up behind the switches' back, so the 0 found below can only come from the
    // saved switch being applied again.
    audio.setVolume(Audio::channelCount, 1);

    launch();
    const RuntimeData runtime;
    EXPECT_EQ(runtime.fromArea, 12);
    EXPECT_EQ(audio.volume(Audio::musicChannel), 1);
    EXPECT_EQ(audio.volume(Audio::channelCount), 0);
}

TEST_F(Storage, TheSwitchesDoNotUndoAMuteAndTheNextRunHasNone)
{
    launch();
    {
        // The scope ends this runtime before the next is built. Its mute has to hold against the
        // switches, which are saved as on, so the next runtime starts at full volume.
        RuntimeData runtime;
        runtime.mute();
        runtime.setSoundOpen({.bgm = true, .effect = true});
        EXPECT_EQ(audio.volume(Audio::musicChannel) + audio.volume(Audio::channelCount), 0);
    }
    const RuntimeData runtime;
    EXPECT_EQ(audio.volume(Audio::musicChannel), 1);
}

} // namespace
