// Ciphers, digests and signatures. Texts here are strings of bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cipher {

std::string toBase64(std::string_view bytes);
/// Nothing unless the text is padded base64 with no other character in it.
std::optional<std::string> fromBase64(std::string_view text);
/// Whether every character is a letter, a digit, "+", "/" or "=".
bool isInBase64Alphabet(std::string_view text);

/// 32 hexadecimal digits in lower case.
std::string md5(std::string_view bytes);

/// Unguessable bytes from the system's generator, as twice as many hexadecimal digits.
std::string randomHex(int byteCount);

/// Sixteen bytes each; any other length throws.
struct AesKey {
    std::string key;
    std::string iv;
};

/// AES-128-CBC with PKCS#7 padding.
std::string aesEncrypt(std::string_view bytes, const AesKey& key);
std::optional<std::string> aesDecrypt(std::string_view bytes, const AesKey& key);

/// Ed25519. Keys and signatures are written in base64.
struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair generateKeyPair();
/// Whether the text is a key's base64 of the length a key has.
bool isKey(std::string_view base64);
/// Throws when `privateKey` is not a key.
std::string sign(std::string_view message, std::string_view privateKey);
/// False also for a malformed key or signature.
bool verify(std::string_view message, std::string_view signature, std::string_view publicKey);

} // namespace cipher
