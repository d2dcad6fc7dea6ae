/*
 * Runs a caller's action once the tables it needs are loaded. withTables calls it at once or
 * passes it through checkServerData, which opens a ReloadDialog and calls its load. The action
 * then travels inside the confirm button and runs only when that button is released.
 */
#include "gamelib/dialogs/tableReload.hpp"

#include "data/serverData.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/tableUpdate.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

class ReloadDialog : public Popup {
public:
    explicit ReloadDialog(Callback<> onComplete) : Popup({.popsOut = false, .closesOnBack = false})
    {
        setName("tableReload");
        createPlate({.parent = panel, .kind = PlateKind::panel, .width = 660, .height = 290});
        heading = ui::newText({.parent = panel, .text = "Загружаются новые данные…", .size = 26, .y = -75});
        bar = pakProgress({.parent = panel, .value = 1, .width = 540, .y = -12});
        // The bar creeps to 80 over two seconds whatever the real progress; the last 20 are kept
        // for the completed update.
        bar->animateTo(80, 2000);
        confirm = createCommonButton({.parent = panel,
                                      .name = "ok",
                                      .text = "Подтвердить",
                                      .y = 70,
                                      .onRelease = [this, then = std::move(onComplete)] { close(then); }});
        confirm->setVisible(false);
    }

    void load()
    {
        // A failed update never completes, and the dialog has no other way out.
        const Timer watch = eachFrame([this] {
            // This closes without the callback, so the waiting action is dropped.
            if (gNet().isIdle())
                close();
        });
        checkConfigTotalVer(userModel().nowMD5, whileShown([=, this] {
                                // Cancelled first, or an idle connection would close the dialog
                                // before the player could confirm.
                                watch.cancel();
                                bar->animateTo(100, 1000, [this] {
                                    heading->setText("Новые данные загружены");
                                    confirm->setVisible(true);
                                });
                            }));
    }

private:
    Handle<Text> heading;
    Handle<ProgressBar> bar;
    Handle<ui::Button> confirm;
};

} // namespace

void checkServerData(Callback<> onComplete)
{
    openPopup<ReloadDialog>(std::move(onComplete))->load();
}

void withTables(const std::vector<std::string_view>& names, Callback<> action)
{
    // An empty list counts as loaded, and the action runs at once.
    if (std::ranges::all_of(names, [](std::string_view name) { return serverData().has(name); }))
        action();
    else
        checkServerData(std::move(action));
}

} // namespace gUI
