/*
 * Starts from the bridge's codecs and adjusts compression and cipher to the settings.
 */
#include "engine/platform/nativeBridge.hpp"

#include "engine/platform/device.hpp"

wire::Encoding wireEncoding()
{
    // This comes before everything else: the bridge is not asked, and no key is set.
    if (settings().canPrint)
        return {};
    wire::Encoding encoding = nativeBridge().codecs();
    if (settings().device == DeviceKind::simulator)
        encoding.isCompressed = false;
    // Only on Android is the cipher the bridge's business.
    if (settings().device != DeviceKind::android && !settings().aesKey.empty())
        encoding.key = {.key = settings().aesKey, .iv = settings().aesIv};
    return encoding;
}
