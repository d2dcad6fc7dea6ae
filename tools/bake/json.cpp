/*
 * Parses JSON with nlohmann and copies it into the program's own Data, recursively. Objects keep
 * the order of their fields, which ordered_json preserves, and numbers become doubles. Parser
 * errors are rethrown as Error, to which readJson() adds the file.
 */
#include "bake/data.hpp"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

Data convert(const nlohmann::ordered_json& json)
{
    if (json.is_object()) {
        Map map;
        for (auto field = json.begin(); field != json.end(); ++field)
            map.emplace_back(field.key(), convert(field.value()));
        return map;
    }
    if (json.is_array()) {
        List list;
        for (const auto& item : json)
            list.push_back(convert(item));
        return list;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_boolean())
        return json.get<bool>();
    // What is left is null, which becomes an empty Data.
    return json.is_number() ? Data(json.get<double>()) : Data();
}

} // namespace

Data parseJson(const std::string& text)
{
    try {
        // The two flags turn on exceptions and allow comments in the text.
        return convert(nlohmann::ordered_json::parse(text, nullptr, true, true));
    } catch (const nlohmann::json::exception& error) {
        const std::string message = error.what();
        // The library's messages start with a bracketed code and a space; the 2 skips the bracket
        // and that space.
        throw Error(message.substr(message.find(']') + 2));
    }
}

Data readJson(const Path& file)
{
    const auto text = readFile(file);
    try {
        return parseJson(text);
    } catch (const Error& error) {
        throw Error(file.string() + ": " + error.what());
    }
}

} // namespace bake
