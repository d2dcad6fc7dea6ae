/*
 * Puts the requests of the network layer on screen as popups, a spinner, toasts and scene changes.
 * Errors go into the shared alert group, where a new one replaces whatever stood there, while a
 * question clears nothing itself. The spinner is the one call with a lifetime: it lives in a layer
 * of its own until the returned guard lets go. No state is kept here, so each call stands alone.
 */
#include "app/screenDialogs.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/marks.hpp"
#include "scene/default/entry/api.hpp"
#include "ui/maskLayer.hpp"
#include "util/utf8.hpp"

namespace {

constexpr Size spinnerPlate{100, 100};
/// An answer that comes sooner shows no spinner at all.
constexpr Millis spinnerDelay = 200;

} // namespace

void ScreenDialogs::showError(ErrorDialog dialog)
{
    // An error that offers verification is split at line breaks, any other at "#": "a#b" makes two
    // lines only without `onVerify`.
    const auto lines = common::split(dialog.text, dialog.onVerify ? "\n" : "#");
    ui::layers().alertGroup->removeChildren();
    // Back on a one-button dialog confirms it, so that a refused request's caller still hears of the refusal.
    const bool hasVerify = dialog.onVerify != nullptr;
    // `hasVerify` is read beforehand because this move empties `onVerify`. `onConfirm` is copied
    // instead, since the OK button still takes it below.
    Callback<> onCancel = hasVerify ? std::move(dialog.onVerify) : dialog.onConfirm;
    const auto popup = gUI::showTextOption({
        .parent = ui::layers().alertGroup,
        .name = "error",
        .texts = {lines.begin(), lines.end()},
        .showType = hasVerify ? gUI::ShowType::okAndCancel : gUI::ShowType::okAlone,
        .cancelText = "Верификация",
        .okListener = std::move(dialog.onConfirm),
        .cancelListener = std::move(onCancel),
    });
    if (dialog.isBackBlocked)
        gUI::holdBack(popup);
}

void ScreenDialogs::showQuestion(std::string text, Callback<> onConfirm, Callback<> onCancel)
{
    gUI::showTextOption({.text = std::move(text),
                         .outlivesScreen = true,
                         .okListener = std::move(onConfirm),
                         .cancelListener = std::move(onCancel)});
}

// The caller must hold the guard for as long as it waits. Overlapping calls each get a layer, and
// each guard removes just its own.
Guard ScreenDialogs::showSpinner(Spinner kind)
{
    const auto layer = newGroup(ui::layers().loadingGroup);
    const auto sign = newGroup(layer, stageCenter.x, stageCenter.y);
    newRoundedRect(sign, Rect::around({}, spinnerPlate), 20, gColor::black.withAlpha(0.5f));
    gUI::createSpinner(sign);
    ui::newMaskLayer(layer);
    if (kind == Spinner::request) {
        gUI::holdBack(layer);
        // Only the sign is made transparent, not the layer, so the mask is there from the first
        // moment while the picture waits out the delay.
        sign->setAlpha(0);
        sign->tween({.alpha = 1, .delay = spinnerDelay});
    }
    return Guard([layer] { layer.remove(); });
}

void ScreenDialogs::toast(std::string_view text)
{
    gUI::toast(text);
}

void ScreenDialogs::gotoLogin(bool isAutoLogin)
{
    gFunc::gotoScene(loginSceneName, entry::LoginParams{.isAutoLogin = isAutoLogin});
}

void ScreenDialogs::rereadState()
{
    entry::rereadRole();
}

std::string ScreenDialogs::currentScene() const
{
    return scenes().currentName();
}
