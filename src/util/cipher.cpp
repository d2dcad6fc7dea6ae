/*
 * Wraps OpenSSL's base64, MD5, AES, random and Ed25519 calls in functions that take and return
 * strings. `input` and `output` recast a string's buffer for the library, so a result string gets
 * its full size before the call and is cut afterwards where the library may write less. Malformed
 * text or ciphertext comes back as nothing or false where the return type allows it, and `require`
 * throws for the rest. Keys and signatures go through `fromBase64` before OpenSSL sees them, so
 * its strict rules hold for them too.
 */
#include "util/cipher.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace cipher {
namespace {

constexpr std::size_t aesBlockSize = 16;
constexpr std::size_t md5Size = 16;
constexpr std::size_t ed25519KeySize = 32;
constexpr std::size_t ed25519SignatureSize = 64;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The library writes straight into this buffer and cannot grow it, so the string must already be
// long enough.
unsigned char* output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void require(bool isMet, const char* fault)
{
    if (!isMet)
        throw std::runtime_error(fault);
}

/// The library counts in `int`, and base64 grows by a third.
int lengthOf(std::string_view bytes)
{
    require(bytes.size() < INT_MAX / 2, "too much data to encode");
    return static_cast<int>(bytes.size());
}

std::string toHex(std::string_view bytes)
{
    // Read as unsigned, 0xff gives "ff" rather than a negative number; the width of two keeps the
    // zero in "0a".
    return fmt::format("{:02x}", fmt::join(input(bytes), input(bytes) + bytes.size(), ""));
}

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    require(RAND_bytes(output(bytes), lengthOf(bytes)) == 1, "the system has no random numbers");
    return bytes;
}

// The values are handed to OpenSSL as its own flag, so they must stay 0 and 1.
enum class Direction { decrypt = 0, encrypt = 1 };

std::optional<std::string> runAes(std::string_view bytes, const AesKey& key, Direction direction)
{
    // OpenSSL gets the key and vector as bare pointers and reads 16 bytes from each, whatever the
    // strings hold.
    require(key.key.size() == aesBlockSize && key.iv.size() == aesBlockSize, "an AES key and vector have 16 bytes");
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes encrypt to 32, which just fills this room.
    std::string result(bytes.size() + aesBlockSize, '\0');
    int written = 0;
    int padded = 0;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, input(key.key), input(key.iv),
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), output(result), &written, input(bytes), lengthOf(bytes)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output(result) + written, &padded) != 1)
        return std::nullopt;
    // Encrypting 5 bytes writes 0 in the update and 16 in the final step, so the 21 bytes of room
    // shrink to 16.
    result.resize(static_cast<std::size_t>(written + padded));
    return result;
}

// `make` chooses between a private and a public key, as both library functions have the same
// signature. The result is null for malformed base64 or a wrong length, so callers test it before
// use.
Key readKey(std::string_view base64, decltype(&EVP_PKEY_new_raw_public_key) make)
{
    const auto raw = fromBase64(base64);
    return {raw ? make(EVP_PKEY_ED25519, nullptr, input(*raw), raw->size()) : nullptr, EVP_PKEY_free};
}

} // namespace

std::string toBase64(std::string_view bytes)
{
    // Each started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The library also writes a closing zero, which falls on the string's own terminator.
    EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    // The library's decoder takes "=" anywhere and counts the padding as data.
    const std::size_t digits = std::min(text.find('='), text.size());
    // Counts all from the first "=" on: 1 for "TWE=". "TQ=A" counts 2 but is refused below,
    // because an "A" follows the "=".
    const std::size_t padding = text.size() - digits;
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != text.npos ||
        !isInBase64Alphabet(text))
        return std::nullopt;
    // "TWE=" decodes to 3 bytes, the last standing for the padding, and is cut to 2. Empty text
    // skips the decoder and gives an empty string.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(output(bytes), input(text), lengthOf(text)) < 0)
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

bool isInBase64Alphabet(std::string_view text)
{
    // "=" passes at any position here; `fromBase64` checks where it stands.
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
               c == '=';
    });
}

std::string md5(std::string_view bytes)
{
    std::string digest(md5Size, '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, EVP_md5(), nullptr) == 1,
            "MD5 is not available");
    return toHex(digest);
}

std::string randomHex(int byteCount)
{
    return toHex(randomBytes(static_cast<std::size_t>(byteCount)));
}

std::string aesEncrypt(std::string_view bytes, const AesKey& key)
{
    auto result = runAes(bytes, key, Direction::encrypt);
    if (!result)
        throw std::runtime_error("AES is not available");
    return std::move(*result);
}

// Nothing when the length is not a whole number of blocks, which includes empty input, or when the
// padding does not fit.
std::optional<std::string> aesDecrypt(std::string_view bytes, const AesKey& key)
{
    return runAes(bytes, key, Direction::decrypt);
}

KeyPair generateKeyPair()
{
    // Any 32 bytes serve as an Ed25519 private key, so random ones will do; the public key is
    // computed from them.
    const std::string privateKey = toBase64(randomBytes(ed25519KeySize));
    const Key key = readKey(privateKey, EVP_PKEY_new_raw_private_key);
    std::string publicKey(ed25519KeySize, '\0');
    std::size_t size = publicKey.size();
    require(key && EVP_PKEY_get_raw_public_key(key.get(), output(publicKey), &size) == 1, "Ed25519 is not available");
    return {.privateKey = privateKey, .publicKey = toBase64(publicKey)};
}

bool isKey(std::string_view base64)
{
    const auto raw = fromBase64(base64);
    return raw && raw->size() == ed25519KeySize;
}

std::string sign(std::string_view message, std::string_view privateKey)
{
    const Key key = readKey(privateKey, EVP_PKEY_new_raw_private_key);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(ed25519SignatureSize, '\0');
    std::size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing, and it takes the message in a
    // single call rather than in pieces.
    require(key && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                EVP_DigestSign(context.get(), output(signature), &size, input(message), message.size()) == 1,
            "the private key is not an Ed25519 key in base64");
    return toBase64(signature);
}

bool verify(std::string_view message, std::string_view signature, std::string_view publicKey)
{
    const Key key = readKey(publicKey, EVP_PKEY_new_raw_public_key);
    const auto raw = fromBase64(signature);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Compared with 1 because OpenSSL may report an error as a negative number, which would count
    // as true.
    return key && raw && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), input(*raw), raw->size(), input(message), message.size()) == 1;
}

} // namespace cipher
