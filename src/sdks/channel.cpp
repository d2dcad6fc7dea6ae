/*
 * Holds the exit steps that channels share: a confirmation dialog and the shutdown itself.
 */
#include "sdks/channel.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"

void Channel::confirmExit(Callback<> onConfirm)
{
    device().showAlert(this, {.title = "Внимание",
                              .message = "Вы уверены, что хотите выйти из игры?",
                              .buttons = {"Подтвердить", "Отмена"},
                              .onButton = [onConfirm = std::move(onConfirm)](int button) {
                                  if (button == 1)
                                      onConfirm();
                              }});
}

void Channel::releaseAndExit()
{
    // With an SDK that offers a release, ending the process is left to it, and no exit is
    // requested here.
    if (nativeBridge().has(NativeBridge::Operation::sdkRelease))
        nativeBridge().sdkRelease();
    else
        device().requestExit();
}
