/*
 * Turns JSON text into a message payload and back by the steps an Encoding has switched on.
 * Encoding gzips before it enciphers, and decoding undoes the two in reverse. readRequest tries
 * the encodings whose prefix matches until one yields a record, and hands that encoding back with
 * the data.
 */
#include "util/wire.hpp"

#include "util/archive.hpp"

namespace wire {

std::string_view Encoding::prefix() const
{
    if (isLight())
        return "light=";
    return isCompressed && key ? "zsdat=" : "shade=";
}

std::string Encoding::encode(std::string_view text) const
{
    std::string bytes = isCompressed ? archive::gzip(text) : std::string(text);
    return key ? cipher::toBase64(cipher::aesEncrypt(bytes, *key)) : bytes;
}

std::optional<std::string> Encoding::decode(std::string_view payload) const
{
    auto bytes = key ? cipher::fromBase64(payload) : std::string(payload);
    // A step that fails leaves bytes empty, which skips the steps after it and returns nothing.
    if (bytes && key)
        bytes = cipher::aesDecrypt(*bytes, *key);
    if (bytes && isCompressed)
        bytes = archive::ungzip(*bytes);
    return bytes;
}

std::string Encoding::requestBody(const Value& request) const
{
    return std::string(prefix()) + encode(request.dump());
}

std::optional<Value> Encoding::decodeRecord(std::string_view payload) const
{
    const auto text = decode(payload);
    auto value = text ? Value::parse(*text) : std::nullopt;
    if (!value || !value->isRecord())
        return std::nullopt;
    return value;
}

std::optional<Request> readRequest(std::string_view body, const cipher::AesKey& key)
{
    // "shade=" does not say which of the two steps was taken, so both are tried.
    for (const Encoding& encoding : {Encoding{true, key}, Encoding{false, key}, Encoding{true, {}}, Encoding{}}) {
        if (!body.starts_with(encoding.prefix()))
            continue;
        // Where both "shade=" readings are tried, a failed step or a text that is no record sends
        // the loop on.
        if (auto data = encoding.decodeRecord(body.substr(encoding.prefix().size())))
            return Request{.data = std::move(*data), .encoding = encoding};
    }
    return std::nullopt;
}

} // namespace wire
