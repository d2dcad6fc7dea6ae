/*
 * Decides whether the player may go on or must update first, and leads them through the update.
 * checkUpdate asks for a verdict, follow turns it into a dialog or a pass, and download fetches a
 * pack behind a progress panel. The result goes back through the gate: onPassed lets the player
 * on, onGivenUp ends the attempt. A pack that was kept calls neither, as it ends in a notice whose
 * button exits the app, and a full update offers no way past its dialog.
 */
#include "gamelib/update/updateGate.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/shapes.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/update/updateProgress.hpp"
#include "net/netDialogs.hpp"
#include "net/update/updateService.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace {

using updateService::Download;
using updateService::VerStat;

constexpr const char* wifiAdvice = "(Рекомендуется загрузка по Wi-Fi)";
constexpr const char* connectionLost = "Ошибка сетевого подключения, повторить подключение?";
/// The full bar stands this long.
constexpr Millis restAtEnd = 500;

/// Back does not answer it. Without `onCancel` it has one button.
void showBootDialog(std::vector<gUI::Paragraph> texts, Callback<> onOk, Callback<> onCancel = {})
{
    // The order of the fields matters: initializers run as written, so `onCancel` is tested for
    // the button type before it is moved away.
    gUI::holdBack(gUI::showTextOption({.texts = std::move(texts),
                                       .showType = onCancel ? gUI::ShowType::okAndCancel : gUI::ShowType::okAlone,
                                       .fontSize = 30,
                                       .okText = "ОК",
                                       .okListener = std::move(onOk),
                                       .cancelListener = std::move(onCancel)}));
}

Handle<Group> newLink(std::string text, Callback<> onRelease)
{
    const auto link = newGroup(ui::layers().popups);
    // The bounds are in the link's own coordinates, so the line drawn next, 2 high, sits right
    // under the words whatever their length.
    const Rect words =
        ui::newText({.parent = link, .text = std::move(text), .size = 24, .color = gColor::blue1})->boundsInParent();
    newRect(link, {words.left, words.bottom, words.right, words.bottom + 2}, gColor::blue1);
    gFunc::setTap(link, std::move(onRelease), {.pressedScale = 0.95f});
    return link;
}

// By default the only button opens the page in the browser and exits. Where a direct download is
// possible, the button starts that instead and the browser moves to a link. Pressing the button
// answers the dialog, so the direct way shows it again.
void fullUpdateDialog(const std::string& url)
{
    const auto openInBrowser = [url] {
        device().openUrl(url);
        device().requestExit();
    };
    gUI::DialogOptions dialog{.text = "Скачайте последнюю версию игры",
                              .showType = gUI::ShowType::okAlone,
                              .okBtnSize = 270,
                              .okListener = openInBrowser};
    if (runtimeData().other().sdkDownload && nativeBridge().has(NativeBridge::Operation::download) &&
        settings().device != DeviceKind::ios) {
        dialog.obj = newLink("Другие виды скачивания", openInBrowser);
        dialog.okText = "Скачать напрямую (рекомендуется)";
        dialog.okBtnSize = 480;
        // The app runs on while the phone downloads, and there is still no way past.
        dialog.okListener = [url] {
            nativeBridge().download(url);
            fullUpdateDialog(url);
        };
    }
    gUI::holdBack(gUI::showTextOption(dialog));
}

void overTip()
{
    showBootDialog({"Обновление завершено. Запустите игру снова после закрытия"}, [] { device().requestExit(); });
}

std::string tooLargeText()
{
    // The division drops any remainder: with 1048576 bytes to a megabyte, a limit of 10485760
    // bytes would read as 10.
    constexpr std::size_t bytesPerMegabyte = std::size_t{1} << 20;
    return fmt::format("Пакет обновления больше {} МБ, и загрузить его нельзя.",
                       numlib::grouped(maxAnswerBytes / bytesPerMegabyte));
}

// Runs one attempt; a retry calls it again with a new panel. The callbacks copy `url` and
// `onGivenUp`, because the references may be gone by the time the answer comes.
void download(const std::string& url, const Callback<>& onGivenUp)
{
    const auto panel = openPopup<UpdateProgress>();
    const auto onProgress = [panel](Amount done, Amount total) { panel->doAnimal(done, total); };
    updateService::download(panel, url, onProgress, [=](Download outcome) {
        if (outcome == Download::kept) {
            panel->after(restAtEnd, [panel] { panel->close(overTip); });
            return;
        }
        panel->close();
        // No retry is offered, since the same pack would meet the same limit; the one button gives
        // up.
        if (outcome == Download::tooLarge)
            return showBootDialog({tooLargeText()}, onGivenUp);
        // An outcome with no text of its own is reported as a lost connection.
        const std::string text = outcome == Download::refused ? "Не удалось установить обновление, повторить загрузку?"
                                 : outcome == Download::notWritten
                                     ? "Не удалось сохранить обновление: на устройстве, возможно, нет "
                                       "свободного места. Освободите место и повторите загрузку."
                                     : connectionLost;
        showBootDialog({text}, [=] { download(url, onGivenUp); }, onGivenUp);
    });
}

void follow(const updateService::Verdict& verdict, const UpdateGate& gate)
{
    switch (verdict.verStat) {
    case VerStat::fullUpdate: return fullUpdateDialog(verdict.url);
    case VerStat::upToDate: return gate.onPassed();
    // A required pack has no cancel button, so onGivenUp can be reached only after a download has
    // failed.
    case VerStat::packRequired:
        return showBootDialog(
            {"Вышла новая версия игры. Чтобы играть дальше, её нужно обновить. Обновить?", wifiAdvice},
            [=] { download(verdict.url, gate.onGivenUp); });
    // An offered pack may be declined: both cancelling here and giving up after a failed download
    // let the player on.
    case VerStat::packOffered:
        return showBootDialog(
            {"Вышли новые ресурсы игры. Загрузить?", wifiAdvice}, [=] { download(verdict.url, gate.onPassed); },
            gate.onPassed);
    }
}

} // namespace

void checkUpdate(const UpdateGate& gate)
{
    const RouteOther& route = runtimeData().other();
    // With hot updates off or no address for them, the version alone decides: an older one gets
    // the full update, an equal or newer one passes without a request.
    if (!settings().isOpenHotUpdate || route.hotUrl.empty())
        return runtimeData().ver < route.ver ? fullUpdateDialog(route.updateUrl) : gate.onPassed();

    const Guard spinner = netDialogs().showSpinner(NetDialogs::Spinner::request);
    updateService::reqUpdateUrl(gate.owner, gate.areaType, [=](const auto& verdict) {
        // The spinner goes first, so that it does not stand over the dialog that may follow. An
        // empty verdict means the request failed, and retrying starts the whole check again.
        spinner.release();
        if (verdict)
            follow(*verdict, gate);
        else
            showBootDialog({connectionLost}, [gate] { checkUpdate(gate); }, gate.onGivenUp);
    });
}
