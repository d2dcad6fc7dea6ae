// The identifier that one installation keeps from start to start.
#pragma once

#include "engine/platform/device.hpp"

/// Read from "deviceID.txt" in `documents`, or made and written there. A file that holds anything but an identifier
/// of ours is moved aside and added to `spoilt`, and a new identifier takes its place. Nothing when none can be kept.
std::optional<std::string> installationID(const Path& documents, std::vector<SpoiltFile>& spoilt);

/// 32 hexadecimal digits in lower case.
bool isInstallationID(std::string_view text);
