/*
 * Checks downloads from the request to the stored result: plain files, packs that are unpacked,
 * icons and the progress bar. A test queues work, lets the fixture's time advance so that a
 * transfer starts, and then answers it through serve or arrive. Listeners record the phases, and
 * the documents folder shows what was really written. Transfers run one at a time, so responses
 * must be given in the order of the queue.
 */
#include "gamelib/downloads/downloadProgress.hpp"
#include "gamelib/figures/downloadedPictures.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/tableCatalog.hpp"
#include "support/netFixture.hpp"
#include "util/archive.hpp"

using testing::ElementsAre;
using Phase = DownloadEvent::Phase;

namespace {

class DownloadsTest : public NetFixture {
protected:
    DownloadListener recordInto(std::vector<Phase>& phases)
    {
        // The listener keeps a reference, so the vector must outlive the transfers it is given to.
        return [&phases](const DownloadEvent& event) { phases.push_back(event.phase); };
    }
    void arrive(HttpResponse response)
    {
        // A queued transfer needs time to start before there is a request to answer.
        advance(20);
        network.respond(response);
    }
    void serve(std::string body) { arrive({.status = 200, .body = std::move(body)}); }
    std::optional<std::string> file(const char* path) const { return filelib::read(documents / path); }
    void put(const char* path, std::string_view bytes)
    {
        ASSERT_TRUE(filelib::writeAtomically(documents / path, bytes));
    }

    const Path documents = device.directories.documents;
    // Bytes accepted as a picture, in contrast to the "<html>" body used for the icons.
    const std::string onePixel =
        cipher::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")
            .value();
};

} // namespace

TEST_F(DownloadsTest, OneTransferAtATimeAndOneForEachAddress)
{
    std::vector<Phase> first, second, other;
    downloads.addDownloadTask("http://a", "x/a.png", recordInto(first));
    downloads.addDownloadTask("http://b", "b.png", recordInto(other));
    downloads.addDownloadTask("http://a", "copy.png", recordInto(second));
    advance(50);
    EXPECT_EQ(network.waiting.size(), 1);
    network.next().onProgress(1, 2);
    serve("A");
    EXPECT_THAT(first, ElementsAre(Phase::began, Phase::progress, Phase::ended, Phase::complete));
    EXPECT_EQ(second, first);
    serve("B");
    EXPECT_EQ(file("x/a.png").value() + file("copy.png").value() + file("b.png").value(), "AAB");
    EXPECT_TRUE(downloads.isIdle());
    // A target that climbs out of the documents folder is refused at the call, before anything is
    // queued.
    EXPECT_THROW(downloads.addDownloadTask("http://a", "../a.png", {}), std::invalid_argument);
}

TEST_F(DownloadsTest, AFailureReachesTheListenerAndLeavesTheOlderFile)
{
    put("a.png", "old");
    // The three failures are a transport error, a status other than 200, and a body of 2 bytes
    // where 3 were announced.
    for (const HttpResponse& response : {HttpResponse{.isError = true}, HttpResponse{.status = 404, .body = "page"},
                                         HttpResponse{.status = 200, .body = "cu", .contentLength = 3}}) {
        std::vector<Phase> phases;
        downloads.addDownloadTask("http://a", "a.png", recordInto(phases));
        arrive(response);
        EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::failed));
        EXPECT_EQ(file("a.png"), "old");
    }
}

TEST_F(DownloadsTest, APackReplacesItsFolderOnlyWhenItIsSound)
{
    const RemoteAsset first{.id = 3, .version = 1, .url = "http://1"};
    const RemoteAsset second{.id = 3, .version = 2, .url = "http://2"};
    EXPECT_TRUE(fileCache.loadZip(PackKind::active, first));
    serve(archive::zip({{"old.png", "1"}}));
    EXPECT_TRUE(fileCache.isSame(PackKind::active, first));

    std::vector<Phase> phases;
    fileCache.loadZip(PackKind::active, second, recordInto(phases));
    // An entry that points outside the pack makes the whole pack fail. The folder of version 1 is
    // still in place afterwards, so the exchange happens only after the archive has been checked.
    serve(archive::zip({{"../escaped.png", "2"}}));
    EXPECT_EQ(phases.back(), Phase::failed);
    EXPECT_FALSE(fileCache.isSame(PackKind::active, second));
    EXPECT_EQ(file("assets/image/active/active3/old.png"), "1");

    EXPECT_TRUE(fileCache.loadZip(PackKind::active, second, recordInto(phases)));
    serve(archive::zip({{"new.png", "2"}}));
    EXPECT_EQ(phases.back(), Phase::complete);
    // The folder is replaced, not merged: a picture missing from the new pack does not linger.
    EXPECT_FALSE(file("assets/image/active/active3/old.png"));

    // Without its marker the folder is unpacked again, with no download.
    std::filesystem::remove(documents / "assets/image/active/active3/VERSION_2");
    EXPECT_FALSE(fileCache.isSame(PackKind::active, second));
    // A false result means that no download was begun: the archive from before is still there and
    // is unpacked again.
    EXPECT_FALSE(fileCache.loadZip(PackKind::active, second));
    advance(20);
    EXPECT_TRUE(fileCache.isSame(PackKind::active, second));
}

TEST_F(DownloadsTest, RoleLoginDropsStalePacksAndFetchesOutfits)
{
    const Value rows = Value::list(Value::list(5, 2, "http://skin"));
    const std::string id(tables.tables().catalog().idOf("newMultiSkin"));
    tables.loadAllConfig({{id, Value::list(id, "v", rows)}}, Value::record());
    put("assets/skinZip/skin5_1.zip", "stale");
    put("assets/skinZip/skin6_1.zip", "unknown");
    // The table has outfit 5 at version 2, so the archive of version 1 is removed. Outfit 6 is not
    // in the table, and its archive is left alone.
    fileCache.followTables("200");
    EXPECT_FALSE(file("assets/skinZip/skin5_1.zip"));
    EXPECT_TRUE(file("assets/skinZip/skin6_1.zip"));
    serve(archive::zip({{"full_5.png", onePixel}}));
    EXPECT_EQ(gUI::skinPicturePath(5, SkinPicture::full), documents / "assets/image/skins/skin5/full_5.png");

    // The stored name is built from id and version, so the ".." in the address has no effect on
    // the path.
    EXPECT_EQ(fileCache.sharePicture({.id = 1, .version = 2, .url = "http://a/../x"}),
              documents / "assets/image/share/share1_2.jpg");
}

TEST_F(DownloadsTest, AnIconShowsItsOlderVersionUntilAPictureArrives)
{
    const auto shownFile = [](const gUI::PropIcon& icon) {
        return dynamic_cast<const Image&>(*icon.container->children().front()).frame().picture->file().filename();
    };
    fileCache.loadIcon(IconKind::prop, {.id = 9, .version = 1, .url = "http://1"}, {});
    serve(onePixel);

    const PropRow prop{.propID = 9, .propUrl = "http://2", .propVer = 2};
    for (const auto& [body, shown] :
         {std::pair<std::string, std::string>{"<html>", "9_1.png"}, {onePixel, "9_2.png"}}) {
        // The first icon is removed while its download is pending, so the arrival must cope with
        // an icon that is gone. The second icon is served by the same response.
        gUI::loadPropIcon(root, prop).container->removeSelf();
        const auto icon = gUI::loadPropIcon(root, prop);
        EXPECT_EQ(shownFile(icon), "9_1.png");
        EXPECT_TRUE(icon.container->find("loading"));
        serve(body);
        EXPECT_EQ(shownFile(icon), shown);
        EXPECT_FALSE(icon.container->find("loading"));
    }
    // The older picture goes once the newer one has arrived; the "<html>" answer had left it in
    // place.
    EXPECT_FALSE(file("assets/image/props/9_1.png"));
    gUI::loadPropIcon(root, prop);
    EXPECT_TRUE(downloads.isIdle());
}

TEST_F(DownloadsTest, TheBarSharesItselfAmongDownloadsAndHidesAfterTheLast)
{
    const auto bar = gUI::createDownloadProgress(root);
    downloads.addDownloadTask("http://a", "a", bar->follow());
    downloads.addDownloadTask("http://b", "b", bar->follow());
    serve("A");
    advance(20);
    network.next().onProgress(1, 2);
    // With two downloads each is worth one half: 1/2 for the finished one and 1/2 of 1/2 for the
    // other make 0.75.
    EXPECT_EQ(bar->fraction(), 0.75);
    EXPECT_TRUE(bar->isVisible());
    // A failure counts as an end too, otherwise the bar would stay on screen.
    arrive({.isError = true});
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(DownloadsTest, ACacheFolderThatIsALinkIsNeitherWrittenNorCleanedThrough)
{
    const filelib::TemporaryFolder own;
    ASSERT_TRUE(filelib::writeAtomically(own.path() / "skin5_1.zip", "mine"));
    ASSERT_TRUE(filelib::writeAtomically(own.path() / "active3" / "old.png", "mine"));
    std::filesystem::create_directories(documents / "assets/image");
    // Both cache folders now lead to a folder outside documents, whose contents must stay as they
    // are even though skin5_1.zip is out of date by the table.
    std::filesystem::create_directory_symlink(own.path(), documents / "assets/skinZip");
    std::filesystem::create_directory_symlink(own.path(), documents / "assets/image/active");

    const Value rows = Value::list(Value::list(5, 2, ""));
    const std::string id(tables.tables().catalog().idOf("newMultiSkin"));
    tables.loadAllConfig({{id, Value::list(id, "v", rows)}}, Value::record());
    fileCache.followTables("200");

    std::vector<Phase> phases;
    // The archive is put in place beforehand, so the pack goes straight to unpacking. That is why
    // failed comes without began.
    put("assets/activeZip/active3_2.zip", archive::zip({{"new.png", "2"}}));
    fileCache.loadZip(PackKind::active, {.id = 3, .version = 2, .url = "http://2"}, recordInto(phases));
    advance(20);
    EXPECT_THAT(phases, ElementsAre(Phase::failed));
    downloads.addDownloadTask("http://a", "assets/skinZip/skin7_1.zip", recordInto(phases));
    serve("theirs");
    EXPECT_EQ(phases.back(), Phase::failed);

    // Besides the contents of old.png, the listing matters: neither new.png's pack nor skin7_1.zip
    // may have added an entry here.
    EXPECT_EQ(filelib::listWithin(own.path(), own.path()),
              (std::vector<Path>{own.path() / "active3", own.path() / "skin5_1.zip"}));
    EXPECT_EQ(filelib::read(own.path() / "active3" / "old.png"), "mine");
}
