// The values that manifests and templates compute with: JSON, cheap to copy.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A mistake in the art, told to whoever drew it.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Data;
using List = std::vector<Data>;
/// In written order, since a parameter may use those before it.
using Map = std::vector<std::pair<std::string, Data>>;

class Data {
public:
    Data() = default;
    Data(bool flag) : held(flag) {}
    Data(double number) : held(number) {}
    Data(int number) : held(double(number)) {}
    Data(std::string text) : held(std::move(text)) {}
    Data(const char* text) : held(std::string(text)) {}
    Data(List list);
    Data(Map map);

    bool isNull() const { return held.index() == 0; }
    bool isNumber() const { return held.index() == 2; }
    bool isText() const { return held.index() == 3; }
    bool isList() const { return held.index() == 4; }
    bool isMap() const { return held.index() == 5; }
    /// Null, false, 0 and whatever is empty are false.
    bool isTrue() const;

    double number() const;
    int integer() const;
    /// As a template prints it: numbers to a few decimals, a list parted by spaces.
    std::string text() const;
    const List& list() const;
    const Map& map() const;
    std::string json() const;

    bool operator==(const Data& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Map>>
        held;
};

const Data* find(const Map& map, std::string_view key);
void put(Map& map, const std::string& key, Data value);

/// Comments are allowed.
Data parseJson(const std::string& text);
Data readJson(const Path& file);
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);
/// A name for these bytes, in hexadecimal.
std::string digest(std::string_view bytes);

} // namespace bake
