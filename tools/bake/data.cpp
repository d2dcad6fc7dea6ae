/*
 * Implements the JSON value that templates compute with, together with reading, writing and
 * hashing of bytes. Lists and maps sit behind shared pointers to const contents, so a copy is
 * cheap and cannot be altered through another. number(), list() and map() throw an Error quoting
 * the value's json() when its kind does not fit, while text() and json() accept every kind. Maps
 * are vectors searched from the front, which keeps their written order.
 */
#include "bake/data.hpp"

#include <charconv>
#include <cmath>
#include <fstream>

#include <glib.h>

namespace bake {
namespace {

std::string quote(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c >= 0 && c < ' ')
            out += std::string("\\u00") + "01"[c / 16] + "0123456789abcdef"[c % 16];
        else
            out += c;
    }
    return out + '"';
}

std::string shortest(double number)
{
    if (!std::isfinite(number))
        throw Error("a number is not finite");
    // Fixed notation is long: the largest double has 309 digits, and the smallest need over 320
    // decimals.
    char digits[400];
    // Adding zero turns -0 into 0.
    return {digits, std::to_chars(digits, std::end(digits), number + 0.0, std::chars_format::fixed).ptr};
}

} // namespace

Data::Data(List list) : held(std::make_shared<const List>(std::move(list))) {}
Data::Data(Map map) : held(std::make_shared<const Map>(std::move(map))) {}

bool Data::isTrue() const
{
    // Text is judged by emptiness alone, so "0" is true although number() reads it as 0.
    if (isText())
        return !std::get<std::string>(held).empty();
    if (isList())
        return !list().empty();
    if (isMap())
        return !map().empty();
    return !isNull() && number() != 0;
}

double Data::number() const
{
    if (const auto* value = std::get_if<double>(&held))
        return *value;
    if (const auto* flag = std::get_if<bool>(&held))
        return *flag;
    if (const auto* digits = std::get_if<std::string>(&held)) {
        double value = 0;
        const char* end = digits->data() + digits->size();
        // The whole text must be the number: "12" gives 12, while "12px", " 12" and "" throw.
        if (const auto read = std::from_chars(digits->data(), end, value); read.ec == std::errc() && read.ptr == end)
            return value;
    }
    throw Error("expected a number, got " + json());
}

int Data::integer() const
{
    // Rounds down, so -0.5 gives -1. The negated comparison below also refuses NaN, and its bound
    // keeps the cast within a 32-bit int.
    const double value = std::floor(number());
    if (!(std::abs(value) < 2e9))
        throw Error("a whole number is out of range");
    return int(value);
}

std::string Data::text() const
{
    if (isText())
        return std::get<std::string>(held);
    // Rounds to four decimals, 0.123456 to 0.1235, whereas json() keeps full precision.
    if (isNumber())
        return shortest(std::round(number() * 1e4) / 1e4);
    if (isList()) {
        std::string out;
        for (const auto& item : list())
            out += (out.empty() ? "" : " ") + item.text();
        return out;
    }
    return isNull() ? "" : json();
}

const List& Data::list() const
{
    if (!isList())
        throw Error("expected a list, got " + json());
    return *std::get<4>(held);
}

const Map& Data::map() const
{
    if (!isMap())
        throw Error("expected a map, got " + json());
    return *std::get<5>(held);
}

std::string Data::json() const
{
    std::string out;
    if (isList()) {
        for (const auto& item : list())
            out += (out.empty() ? "" : ",") + item.json();
        return '[' + out + ']';
    }
    if (isMap()) {
        for (const auto& [key, item] : map())
            out += (out.empty() ? "" : ",") + quote(key) + ':' + item.json();
        return '{' + out + '}';
    }
    if (isText())
        return quote(text());
    if (isNumber())
        return shortest(number());
    return isNull() ? "null" : isTrue() ? "true" : "false";
}

// Compares lists and maps by content, where the variant alone would compare pointers. Kinds must
// match, so 1 differs from "1", and maps with the same fields in another order differ.
bool Data::operator==(const Data& other) const
{
    if (isList() && other.isList())
        return list() == other.list();
    if (isMap() && other.isMap())
        return map() == other.map();
    return held == other.held;
}

const Data* find(const Map& map, std::string_view key)
{
    for (const auto& [name, value] : map)
        if (name == key)
            return &value;
    return nullptr;
}

// Replacing keeps the key's place in the order. Appending may move the entries, so pointers from
// find() must not be kept across a call.
void put(Map& map, const std::string& key, Data value)
{
    for (auto& [name, old] : map) {
        if (name == key) {
            old = std::move(value);
            return;
        }
    }
    map.emplace_back(key, std::move(value));
}

std::string readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    // Opening a folder may succeed on some platforms, hence the second test.
    if (!in || !is_regular_file(file))
        throw Error("cannot read " + file.string());
    std::string bytes(file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out errors such as a full disk, which the destructor would swallow.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        throw Error("cannot write " + file.string());
}

std::string digest(std::string_view bytes)
{
    // An empty view may hold a null pointer, so a real empty string stands in for it.
    const std::unique_ptr<gchar, decltype(&g_free)> hex(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
    return hex.get();
}

} // namespace bake
