/*
 * Makes signed update packs, brings them to the game by download or by planting them in its
 * documents, restarts, and judges the outcome by the version, one picture and one table. A pack
 * waits in the fix folder until the next start, which checks it, applies it as an overlay in the
 * source folder and keeps the version in boot_config.dt. The tests disturb each stage of that path
 * in turn: the download, the waiting pack, the record and the applied files. The package's own
 * version is 2330, so a pack must exceed that to count.
 */
#include "app/playFixture.hpp"
#include "app/process.hpp"
#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "drive/localHttp.hpp"
#include "net/update/mainProxy.hpp"
#include "util/archive.hpp"
#include "util/cipher.hpp"

#include <fmt/format.h>

namespace {

constexpr const char* picture = "assets/image/title/title1.png";
// The publisher's tool is given the table as .json, while the tests that write into a pack
// directly use the .kez name.
constexpr const char* tips = "content/tables/loadingTips.json";
constexpr const char* newTip = "Обновляйтесь вовремя";

class UpdateTest : public PlayFixture {
protected:
    /// With the publisher's own tool: another title picture and other tips.
    void SetUp() override
    {
        const Path changed = workshop.path() / "changed";
        // An existing badge stands in as the title picture, being narrow enough for
        // hasNewPicture() to tell it from the real one by width alone.
        const auto badge = filelib::read(filelib::installFolder() / "resources/assets/image/other/new.png");
        ASSERT_TRUE(archive::extract({{picture, badge.value()}, {tips, Value::list(newTip).dump()}}, changed));
        // The key pair has to exist before the build, which signs with the private half. The
        // public half is what keygen prints on its first line, and the game must have it in its
        // settings to accept the pack.
        Process keygen({Process::program("vermilion-pack"), "keygen", keyFile});
        ASSERT_TRUE(keygen.succeeds());
        game.settingsJson.set("updatePublicKey", keygen.firstLine());
        ASSERT_TRUE(Process({Process::program("vermilion-pack"), "build", "--key", keyFile, "--version", "2331",
                             changed, packFile})
                        .succeeds());
        // Kept in memory so that a test can delete or overwrite the files on disk and still put
        // the genuine pack back with place().
        good = {"fix2331.zip", filelib::read(packFile).value(), filelib::read(packFile + ".sig").value()};
    }

    static void place(const UpdatePack& pack, const Path& folder)
    {
        // A signature left by the previous pack would otherwise pass to an unsigned one: in the
        // bad packs' loop, "unsigned" comes right after "tampered", which has a signature file.
        std::filesystem::remove(folder / (pack.name + ".sig"));
        ASSERT_TRUE(filelib::writeAtomically(folder / pack.name, pack.bytes));
        ASSERT_TRUE(pack.signature.empty() || filelib::writeAtomically(folder / (pack.name + ".sig"), pack.signature));
    }

    // Takes the regular way in: the pack is kept by a running game and applied only by the
    // restart, so the overlay is in force when this returns.
    void install(const UpdatePack& pack)
    {
        play("start none");
        ASSERT_TRUE(mainProxy::keepForNextStart(pack));
        play("restart only");
    }

    std::string privateKey() const { return filelib::read(keyFile).value(); }
    static bool hasNewPicture() { return pictures().get(picture)->size().width < 100; }
    static bool hasNewTips() { return clientData().document("loadingTips") == Value::list(newTip); }
    // All three must hold, since a half-applied pack could leave the version alone and still
    // change a file.
    static bool isUntouched() { return runtimeData().ver == 2330 && !hasNewPicture() && !hasNewTips(); }

    filelib::TemporaryFolder workshop;
    const std::string keyFile = workshop.path() / "publisher.key";
    const std::string packFile = workshop.path() / "fix2331.zip";
    UpdatePack good;
};

TEST_F(UpdateTest, APackReplacesAPictureAndATableAtTheNextStart)
{
    // An optional update can be declined, and the game then goes on to its first scene.
    game.server().control("update", {"optional", packFile});
    play(R"(start none
            see "Вышли новые ресурсы игры. Загрузить?"
            shot offer
            tap #cancel
            scene default.routeView)");

    // A forced one has no cancel button, and the back key does not dismiss it: the ok button must
    // still be there to tap afterwards.
    game.server().control("update", {"forced", packFile});
    play(R"(restart only
            see "Вышла новая версия игры. Чтобы играть дальше, её нужно обновить. Обновить?"
            unseen #cancel
            back
            tap #ok
            wait 300
            see "Загрузка… "
            shot progress now
            see "Обновление завершено. Запустите игру снова после закрытия"
            tap #ok
            exited)");
    // Downloading alone changes nothing, even once the game has said that the update is complete.
    EXPECT_TRUE(isUntouched());

    // The new version reaches both the screen and the server: 2331 is shown as V2.3.31 and sent as
    // it stands in 10001.
    play(fmt::format(R"(server prepare newcomer
                        restart only
                        see "V2.3.31"
                        sent 10001 ver 2331
                        tap #enter
                        see "{}"
                        restart)",
                     newTip));
    EXPECT_TRUE(hasNewPicture());
    EXPECT_TRUE(hasNewTips());

    // On a simulator the overlay's pictures still count but its tables do not, so the two checks
    // part here.
    play("setting device \"simulator\"\nrestart only");
    EXPECT_TRUE(hasNewPicture());
    EXPECT_FALSE(hasNewTips());

    play("server update none\nsetting device \"android\"\nsetting isOpenHotUpdate 0\nrestart only");
    EXPECT_TRUE(isUntouched());
}

TEST_F(UpdateTest, ABadPackChangesNothingWhetherDownloadedOrPlanted)
{
    // These are signed with the genuine key, so the signature cannot be what stops them: only the
    // check of their paths can.
    const auto escaping = [this](archive::Files files) {
        const std::string bytes = archive::zip(files);
        return UpdatePack{good.name, bytes, cipher::sign(bytes, privateKey())};
    };
    auto files = archive::unzip(good.bytes).value();
    // Copied before the list below gains its line, so that each pack has a single fault. The
    // tampered one keeps the signature of the bytes it had before.
    auto tampered = files;
    tampered["fix2331/content/tables/loadingTips.kez"] = "[\"Подделка\"]";
    files["fix2331/file_list.txt"] += "fix2331/../victim,D,0\n";
    const std::map<std::string, UpdatePack> packs{
        {"tampered", {good.name, archive::zip(tampered), good.signature}},
        {"unsigned", {good.name, good.bytes, ""}},
        {"a stranger's", {good.name, good.bytes, cipher::sign(good.bytes, cipher::generateKeyPair().privateKey)}},
        {"escaping by its list", escaping(files)},
        {"escaping by an entry",
         escaping({{"fix2331/file_list.txt", "fix2331/../victim,M,0"}, {"fix2331/../victim", "overwritten"}})},
    };

    ASSERT_TRUE(filelib::writeAtomically(documents() / "victim", "whole"));
    game.server().control("update", {"optional", packFile});
    for (const auto& [kind, pack] : packs) {
        SCOPED_TRACE(kind);
        // The first way in: this overwrites the very file that the server offers, so the game
        // downloads the bad pack. Nothing of it may be kept, not even the folder.
        place(pack, workshop.path());
        play(R"(restart only
                tap #ok
                see "Не удалось установить обновление"
                tap #cancel
                scene default.routeView)");
        EXPECT_FALSE(exists(documents() / "fix"));

        // The second way in: a good pack is accepted for the next start, and its bytes are then
        // swapped on disk. The start must therefore check the pack again rather than rely on the
        // check made when it was kept.
        ASSERT_TRUE(mainProxy::keepForNextStart(good));
        place(pack, documents() / "fix");
        play("restart only");
        EXPECT_TRUE(isUntouched());
        EXPECT_TRUE(is_empty(documents() / "source"));
        EXPECT_EQ(filelib::read(documents() / "victim"), "whole");
        // The next round expects no fix folder after its refused download, so this one must not
        // leave its own.
        remove_all(documents() / "fix");
    }
}

TEST_F(UpdateTest, WithoutAKeyNoPackIsApplied)
{
    play("start none");
    ASSERT_TRUE(mainProxy::keepForNextStart(good));
    // The key goes after the pack was accepted, so it is the start that has to turn the pack down;
    // the last line then tries the keeping itself.
    play("setting updatePublicKey \"\"\nrestart only");
    EXPECT_TRUE(isUntouched());
    EXPECT_FALSE(mainProxy::keepForNextStart(good));
}

TEST_F(UpdateTest, AFailedDownloadCanBeTriedAgainAndNeitherItNorTheAppliedPackIsLeftBehind)
{
    // What a kill in the middle of writing the pack leaves.
    const Path draft = documents() / "fix" / "fix2331.zip.Xq3e9A";
    ASSERT_TRUE(filelib::writeAtomically(draft, good.bytes.substr(0, good.bytes.size() / 2)));
    game.server().control("update", {"forced", packFile});
    // The server was told only the path, so taking the file away makes the download fail, and
    // placing it again lets the retry succeed.
    std::filesystem::remove(packFile);
    play("start none\ntap #ok\nsee \"Ошибка сетевого подключения, повторить подключение?\"");
    EXPECT_FALSE(exists(draft));

    // A second leftover, to show that a download that succeeds clears drafts as well as one that
    // fails.
    ASSERT_TRUE(filelib::writeAtomically(draft, "half"));
    place(good, workshop.path());
    play("tap #ok\nsee \"Обновление завершено\"");
    EXPECT_FALSE(exists(draft));
    EXPECT_TRUE(exists(documents() / "fix" / good.name));
    play("restart only");
    EXPECT_TRUE(hasNewTips());
    EXPECT_TRUE(is_empty(documents() / "fix"));
}

TEST_F(UpdateTest, APackTooLargeToTakeIsSaidSoWithNoOfferToTryAgain)
{
    game.server().control("update", {"forced", packFile});
    play("start none\nsee \"Вышла новая версия игры\"");
    // Lowered only after the offer is on screen, so that the limit meets the pack alone. One byte
    // below the pack's size is the smallest excess; the 256 in the message does not follow this
    // limit.
    dynamic_cast<drive::LocalHttp&>(http()).maxBodySize = good.bytes.size() - 1;
    play(R"(tap #ok
            see "Пакет обновления больше 256 МБ, и загрузить его нельзя."
            unseen "повторить"
            unseen #cancel
            shot tooLarge
            tap #ok
            unseen "Пакет обновления")");
    EXPECT_FALSE(exists(documents() / "fix" / good.name));
}

TEST_F(UpdateTest, ABootConfigThatCannotBeReadIsKeptAside)
{
    play("start none");
    // Cut off in the middle of a number, so it does not parse. The same bytes must turn up under
    // the .unreadable name, with a readable record in the old place.
    ASSERT_TRUE(filelib::writeAtomically(documents() / "boot_config.dt", "{\"ver\": 23"));
    play("restart only");
    EXPECT_EQ(filelib::read(documents() / "boot_config.dt.unreadable"), "{\"ver\": 23");
    EXPECT_TRUE(filelib::readJson(documents() / "boot_config.dt").has_value());
}

TEST_F(UpdateTest, APackThatCannotBeWrittenSaysSoAndCanBeTriedAgain)
{
    game.server().control("update", {"forced", packFile});
    play("start none\nsee \"Вышла новая версия игры\"");
    // What a full disk does to every write in the pack's folder.
    std::filesystem::remove_all(documents() / "fix");
    // An empty file that bears the folder's name: nothing can be created beneath it until it is
    // removed, which the retry below depends on.
    ASSERT_TRUE(filelib::writeAtomically(documents() / "fix", ""));
    play(R"(tap #ok
            see "Не удалось сохранить обновление: на устройстве, возможно, нет свободного места."
            unseen "Не удалось установить обновление")");
    std::filesystem::remove(documents() / "fix");
    play("tap #ok\nsee \"Обновление завершено\"");
    EXPECT_TRUE(exists(documents() / "fix" / good.name));
}

TEST_F(UpdateTest, ASpoiltBootConfigStillAppliesTheAuthenticNewerPackThatWaits)
{
    const auto withVersion = [this](int version) {
        return UpdatePack::build("fix" + std::to_string(version) + ".zip",
                                 {{"content/tables/loadingTips.kez", Value::list(newTip).dump()},
                                  {"content/version.kez", Value{{"ver", version}}.dump()}},
                                 privateKey());
    };
    // Each case pairs a ruined record with a waiting pack and the version expected after the
    // start. The genuine packs 2331 and 2335 exceed 2330 and apply. A stranger's signature, a
    // missing one and a pack of 2330 itself leave the package as it was, for 2330 > 2330 is false
    // and no new tips are expected.
    const struct {
        std::string_view record;
        UpdatePack pack;
        int ver;
    } cases[] = {
        {"{\"ver\": 23", good, 2331},
        {"", good, 2331},
        {"\x01\xfe garbage", good, 2331},
        {"[]", withVersion(2335), 2335},
        {"", {good.name, good.bytes, cipher::sign(good.bytes, cipher::generateKeyPair().privateKey)}, 2330},
        {"", withVersion(2330), 2330},
        {"", {"fix2331.zip", archive::zip({{"fix2331/file_list.txt", ""}}), ""}, 2330},
    };
    play("start none");
    for (const auto& [record, pack, ver] : cases) {
        SCOPED_TRACE(testing::Message() << pack.name << " under \"" << record << "\"");
        place(pack, documents() / "fix");
        ASSERT_TRUE(filelib::writeAtomically(documents() / "boot_config.dt", record));
        play("restart only");
        EXPECT_EQ(hasNewTips(), ver > 2330);
        EXPECT_EQ(runtimeData().ver, ver);
        EXPECT_EQ(filelib::readJson(documents() / "boot_config.dt").value_or(Value())["ver"], runtimeData().ver);
        EXPECT_TRUE(is_empty(documents() / "fix"));

        // With no pack, a lost record keeps no overlay: no version is guessed for it.
        ASSERT_TRUE(filelib::writeAtomically(documents() / "boot_config.dt", record));
        // This also brings the game back to the package's own files, so the next case does not
        // start with this one's overlay.
        play("restart only");
        EXPECT_TRUE(isUntouched());
        EXPECT_TRUE(is_empty(documents() / "source"));
    }
}

TEST_F(UpdateTest, AFixFolderThatIsALinkIsNeverFollowed)
{
    const filelib::TemporaryFolder elsewhere;
    const Path precious = elsewhere.path() / "precious.txt";
    ASSERT_TRUE(filelib::writeAtomically(precious, "mine"));
    play("start none");
    // Creating the link fails if the name is already taken.
    std::filesystem::remove_all(documents() / "fix");
    std::filesystem::create_directory_symlink(elsewhere.path(), documents() / "fix");
    // The start must drop the link itself and leave what it points to: emptying the folder through
    // it would delete the precious file.
    play("restart only");
    EXPECT_EQ(filelib::read(precious), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(documents() / "fix"));
    // A pack is then kept in a folder of its own.
    ASSERT_TRUE(mainProxy::keepForNextStart(good));
    EXPECT_FALSE(exists(elsewhere.path() / good.name));
}

TEST_F(UpdateTest, AModuleThatDoesNotParseGivesWayToThePackage)
{
    const std::vector<PackChange> changes{{"content/tables/loadingTips.kez", "[\"cut"},
                                          {"content/version.kez", R"({"ver": 2340})"}};
    install(UpdatePack::build("cut.zip", changes, privateKey()));
    // The pack as a whole is applied, version included; only the table that was cut short falls
    // back to the package's, known by its having more than one tip.
    EXPECT_EQ(runtimeData().ver, 2340);
    EXPECT_GT(clientData().document("loadingTips").size(), 1);
}

TEST_F(UpdateTest, ANewerPackageDiscardsTheOverlay)
{
    install(good);
    ASSERT_TRUE(hasNewTips());
    // A record of 2329 is older than the package's 2330, as after the game itself was updated over
    // an old overlay. The assertion before it makes sure that there is an overlay to discard.
    ASSERT_TRUE(
        filelib::writeAtomically(documents() / "boot_config.dt", R"({"ver": 2329, "fixPackName": "fix2331.zip"})"));
    play("restart only");
    EXPECT_TRUE(isUntouched());
    EXPECT_FALSE(exists(documents() / "fix"));
}

} // namespace
