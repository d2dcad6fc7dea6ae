/*
 * Checks the kind of device before touching the clipboard: on the simulator a copy becomes a toast
 * and a clearing does nothing.
 */
#include "gamelib/dialogs/clipboard.hpp"

#include "engine/platform/device.hpp"
#include "gamelib/dialogs/toast.hpp"

namespace {

bool isSimulator()
{
    return settings().device == DeviceKind::simulator;
}

} // namespace

void gUI::copyText(std::string_view text)
{
    if (isSimulator())
        toast("Невозможно копировать во время использования эмулятора");
    else
        device().setClipboard(text);
}

void gUI::clearClipboard()
{
    if (!isSimulator())
        device().setClipboard("");
}
