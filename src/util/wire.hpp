// How JSON travels between the client and its servers: gzipped, then enciphered and written in base64. Either step may
// be off. A request names its steps with a prefix; the answer uses the same steps and has none.
#pragma once

#include "util/cipher.hpp"
#include "util/value.hpp"

namespace wire {

struct Encoding {
    bool isCompressed = false;
    /// Without a key there is no cipher.
    std::optional<cipher::AesKey> key;

    /// "zsdat=" with both steps, "shade=" with one, "light=" with neither.
    std::string_view prefix() const;
    bool isLight() const { return !isCompressed && !key; }

    std::string encode(std::string_view text) const;
    std::optional<std::string> decode(std::string_view payload) const;

    /// A request's body: the prefix, then the encoded JSON.
    std::string requestBody(const Value& request) const;
    /// Nothing unless the payload decodes to a JSON record.
    std::optional<Value> decodeRecord(std::string_view payload) const;
};

struct Request {
    Value data;
    /// The steps that its answer must use.
    Encoding encoding;
};

/// A server's reading of a request's body; nothing when it is malformed.
std::optional<Request> readRequest(std::string_view body, const cipher::AesKey& key);

} // namespace wire
