// The update service: asking whether this version may go on, and fetching a pack.
#pragma once

#include "util/lifetime.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace updateService {

enum class VerStat { fullUpdate = -1, upToDate = 1, packRequired = 2, packOffered = 3 };

struct Verdict {
    VerStat verStat = VerStat::upToDate;
    /// Of the full app, or of the pack.
    std::string url;
};

/// `areaType` is the chosen server; at the launch there is none. Nothing is given when no valid answer came.
void reqUpdateUrl(Owner owner, std::optional<int> areaType, Callback<const std::optional<Verdict>&> onAnswer);

/// `tooLarge`: the pack is longer than the client takes (`maxAnswerBytes`), so trying again cannot help.
/// `notWritten`: the pack checks, but the device would not keep it, as when its disk is full.
enum class Download { kept, networkFailed, refused, tooLarge, notWritten };

/// Fetches a pack and its signature, and keeps it for the next start. Progress is in bytes, received and expected.
void download(Owner owner, const std::string& url, Callback<std::int64_t, std::int64_t> onProgress,
              Callback<Download> onDone);

} // namespace updateService
