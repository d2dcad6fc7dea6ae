/*
 * Decides from the tags of a servant's row whether he is shown. The tags are gathered in lower
 * case; numbers among them count as channel ids and the four listed words as languages. The hide
 * tag is tested before the rest, so it outweighs a matching channel.
 */
#include "rules/servantVisibility.hpp"

#include "util/numberText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace {

constexpr std::string_view hideTag = "nodisplay";
constexpr std::array<std::string_view, 4> languageTags{"chinese", "japanese", "english", "korean"};

std::string lowered(std::string text)
{
    // The unsigned parameter matters: tolower is undefined for negative characters.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isNumber(const std::string& entry)
{
    return parseNumber(entry).has_value();
}

} // namespace

bool isServantShown(const ServantRow& row, std::string_view channelID)
{
    std::set<std::string, std::less<>> tags;
    for (const SharedText& entry : row.channels)
        tags.insert(lowered(entry));
    if (tags.contains(hideTag))
        return false;
    if (tags.empty())
        return true;
    // Tags of neither kind restrict nothing by themselves. With "12" and "english", channel 12 is
    // shown the servant and channel 7 is not.
    const bool hasChannel = std::ranges::any_of(tags, isNumber);
    const bool hasLanguage =
        std::ranges::any_of(languageTags, [&](std::string_view tag) { return tags.contains(tag); });
    const bool channelPasses = !hasChannel || tags.contains(lowered(std::string(channelID)));
    const bool languagePasses = !hasLanguage || tags.contains(clientLanguage);
    if (!hasChannel)
        return languagePasses;
    if (!hasLanguage)
        return channelPasses;
    return channelPasses || languagePasses;
}
