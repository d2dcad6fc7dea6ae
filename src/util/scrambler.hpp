// The scrambling of the texts in the horse race's result request, which client and server share.
#pragma once

#include <string>
#include <string_view>

/// Each byte exclusive-ored with the first byte of the key (`Settings::scramblerKey`), so that it is its own inverse.
inline std::string showSomeTip(std::string value, std::string_view keyText)
{
    const char key = keyText.empty() ? '\0' : keyText.front();
    for (char& byte : value)
        byte = static_cast<char>(byte ^ key);
    return value;
}
