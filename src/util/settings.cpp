/*
 * Fills a `Settings` from a JSON record. `load` reads the file and hands the record to `from`,
 * which finds each key in a table of member pointers; the type of the member then picks the `read`
 * overload that checks and stores the value. The first bad key or value throws, so a caller gets a
 * whole `Settings` or none.
 */
#include "util/settings.hpp"

#include "util/cipher.hpp"

#include <fmt/format.h>

#include <limits>
#include <variant>

namespace {

using Field = std::variant<DeviceKind Settings::*, bool Settings::*, int Settings::*, std::string Settings::*>;

// A setting can be read only if it stands here; a member left out is refused as an unknown key.
const std::map<std::string_view, Field> fieldsByKey = {
    {"device", &Settings::device},
    {"isOurSDK", &Settings::isOurSDK},
    {"isOpenHotUpdate", &Settings::isOpenHotUpdate},
    {"canPrint", &Settings::canPrint},
    {"testNet", &Settings::testNet},
    {"lineUrl", &Settings::lineUrl},
    {"aesKey", &Settings::aesKey},
    {"aesIv", &Settings::aesIv},
    {"updatePublicKey", &Settings::updatePublicKey},
    {"logUrl", &Settings::logUrl},
    {"testLogUrl", &Settings::testLogUrl},
    {"uploadHost", &Settings::uploadHost},
    {"testUploadHost", &Settings::testUploadHost},
    {"jsonCheckUrl", &Settings::jsonCheckUrl},
    {"facebookUrl", &Settings::facebookUrl},
    {"vkUrl", &Settings::vkUrl},
    {"requestDeadline", &Settings::requestDeadline},
    {"concatFactor", &Settings::concatFactor},
    {"scramblerKey", &Settings::scramblerKey},
};

constexpr std::size_t aesBlockSize = 16;

// Both ends are allowed. For concatFactor the most is 2147483647 / 255 = 8421504: 255 times that
// is 2147483520, and one more would pass the largest int.
struct Range {
    int least;
    int most;
};

/// Each whole number of the file has one. A deadline is counted in milliseconds too, and every byte times the factor
/// must fit an int.
const std::map<std::string_view, Range> rangesByKey = {
    {"requestDeadline", {1, 86'400}},
    {"concatFactor", {1, std::numeric_limits<int>::max() / std::numeric_limits<unsigned char>::max()}},
};

void require(bool isMet, std::string_view key, std::string_view wanted)
{
    if (!isMet)
        throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, wanted));
}

void read(std::string_view key, const Value& value, DeviceKind& device)
{
    const std::map<std::string, DeviceKind> kinds = {
        {"android", DeviceKind::android}, {"ios", DeviceKind::ios}, {"simulator", DeviceKind::simulator}};
    // Checked before `at`, whose own error would not name the setting.
    require(kinds.contains(value.textOr()), key, "android, ios or simulator");
    device = kinds.at(value.text());
}

void read(std::string_view key, const Value& value, bool& flag)
{
    require(value.isBoolean() || value == 0 || value == 1, key, "0 or 1");
    flag = value.flagOr();
}

void read(std::string_view key, const Value& value, int& whole)
{
    // A new int setting needs an entry in `rangesByKey` too, or `at` throws here for any value.
    const Range range = rangesByKey.at(key);
    const std::string wanted = fmt::format("a whole number from {} to {}", range.least, range.most);
    // The value must equal its own reading as an int before `int32` is called; the range is
    // checked after that, with the same message.
    require(value == value.int32Or(0), key, wanted);
    whole = value.int32();
    require(whole >= range.least && whole <= range.most, key, wanted);
}

void read(std::string_view key, const Value& value, std::string& text)
{
    require(value.isText(), key, "a text");
    text = value.text();
    // Holds for every key that begins with "aes", and counts bytes. An omitted key never comes
    // here and keeps its default.
    require(!key.starts_with("aes") || text.size() == aesBlockSize, key, "16 characters long");
    // None means that no pack is taken; a key that cannot be read would refuse every pack, silently.
    require(key != "updatePublicKey" || text.empty() || cipher::isKey(text), key, "empty or a public key in base64");
}

} // namespace

Settings Settings::from(const Value& json)
{
    Settings settings;
    for (const auto& [key, value] : json.fields()) {
        if (key == "comment")
            continue;
        const auto found = fieldsByKey.find(key);
        if (found == fieldsByKey.end())
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
        // `field` is a pointer to a member, so a new type in `Field` does not compile until it has
        // a `read` of its own.
        std::visit([&](auto field) { read(key, value, settings.*field); }, found->second);
    }
    return settings;
}

Settings Settings::load(const Path& file)
{
    const auto json = filelib::readJson(file);
    // `from` goes through the fields of a record, so anything else is turned away here with the
    // file's name.
    if (!json || !json->isRecord())
        throw std::runtime_error(fmt::format("{} is missing or is not a JSON object", file.string()));
    return from(*json);
}
