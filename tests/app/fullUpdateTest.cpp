/*
 * Checks the two ways out of a forced update: a direct download through the native bridge, which
 * leaves the app running, and opening the address on the device, which ends it. The bridge here
 * only records what it is asked for.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "drive/screenReader.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/update/updateGate.hpp"
#include "support/engineFixture.hpp"

namespace {

struct DownloadingBridge : NativeBridge {
    bool has(Operation operation) const override { return operation == Operation::download; }
    void download(std::string_view url) override { downloads.emplace_back(url); }

    std::vector<std::string> downloads;
};

class FullUpdateTest : public EngineFixture {
protected:
    void press(const std::string& text)
    {
        advance(500);
        // Both at(0) and value() throw when no such button can be reached, so a missing dialog
        // fails the test.
        tap(drive::reach(drive::findAll({.words = text}).at(0)).value());
        advance(500);
    }

    DownloadingBridge bridge;
    StorageData storage;
    RuntimeData runtime;
    BackLevels backLevels;
};

TEST_F(FullUpdateTest, APhoneThatCanDownloadTheAppIsOfferedBothWays)
{
    const std::string url = "https://example.org/app";
    // One version above the running one, so the gate must never call onPassed.
    runtime.routeData = RouteData{.other = {.ver = runtime.ver + 1, .updateUrl = url, .sdkDownload = true}};
    checkUpdate({.owner = runtime, .onPassed = [] { ADD_FAILURE() << "an old client was let in"; }});

    press("Скачать напрямую (рекомендуется)");
    EXPECT_THAT(bridge.downloads, testing::ElementsAre(url));
    EXPECT_FALSE(device.hasExited);

    press("Другие виды скачивания");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(url));
    EXPECT_TRUE(device.hasExited);
}

} // namespace
