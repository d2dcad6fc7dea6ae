/*
 * Checks the request format and the primitives beneath it against fixed results of other tools, so
 * that a mistake made alike in writing and reading cannot cancel itself out. The wire tests build
 * bodies from one JSON text in several encodings, read them, and write the answer through the
 * encoding that the reading returned. The cipher tests then take Base64, MD5 and signatures by
 * themselves, with known values beside inputs that must be refused.
 */
#include "util/wire.hpp"

#include "util/archive.hpp"

#include <gtest/gtest.h>

namespace {

// Both texts are 16 bytes, the key and block size of AES-128. The two enciphered constants below
// depend on them and must be made again if either changes.
const cipher::AesKey key{.key = "development-key!", .iv = "development-iv!!"};
// The Cyrillic name takes multi-byte UTF-8 through the encodings. The spacing matters too, since
// dump() is compared with this text exactly.
const std::string json = R"({"cmd":"010102","name":"Ли"})";

// Made from the JSON above with "gzip -n" and "openssl enc -aes-128-cbc -base64 -A".
const std::string enciphered = "suFopaWWGnGS/4aDgYGuj7tK4OAHibzL1p4ILCRqJMA=";
const std::string gzippedAndEnciphered = "P8NttXVLPHd/sbNTTTAH9Xcxa+1WtbmmLv90bq+T6wwwmQ8Mz9F2YlgCOwYCUirE";
const std::string gzippedInBase64 = "H4sIAAAAAAAAA6tWSs5NUbJSMjAEQiMlHaW8xNxUIP/C7As7lGoBfK5EBR4AAAA=";

} // namespace

TEST(Wire, ReadsWhatOtherToolsWroteAndAnswersInKind)
{
    const struct {
        std::string body;
        bool isCompressed;
        bool isEnciphered;
    } cases[] = {
        {"zsdat=" + gzippedAndEnciphered, true, true},
        {"shade=" + enciphered, false, true},
        {"shade=" + cipher::fromBase64(gzippedInBase64).value(), true, false},
        {"light=" + json, false, false},
    };
    for (const auto& [body, isCompressed, isEnciphered] : cases) {
        const auto request = wire::readRequest(body, key);
        // ASSERT leaves the test here, because the lines below dereference the request.
        ASSERT_TRUE(request) << body;
        EXPECT_EQ(request->data.dump(), json);
        EXPECT_EQ(request->encoding.isCompressed, isCompressed);
        EXPECT_EQ(request->encoding.key.has_value(), isEnciphered);
        // Two compressors may differ in their bytes; the other encodings have one right answer.
        if (isCompressed)
            EXPECT_EQ(wire::readRequest(request->encoding.requestBody(request->data), key).value().data.dump(), json);
        else
            EXPECT_EQ(request->encoding.requestBody(request->data), body);
    }
}

TEST(Wire, RefusesMalformedBodies)
{
    // Cutting four Base64 characters removes 3 of the 32 enciphered bytes, and 29 bytes are not
    // whole AES blocks.
    for (const std::string& body : std::vector<std::string>{
             "", "zsdat=", "shade=", json, "light=[1]", "light={", "other=" + json, "zsdat=" + enciphered,
             "shade=" + enciphered.substr(4), "shade=" + enciphered + "\n", "shade=" + json})
        EXPECT_FALSE(wire::readRequest(body, key)) << body;
    EXPECT_FALSE(wire::readRequest("shade=" + enciphered, {.key = "some-other-key!!", .iv = key.iv}));
}

TEST(Cipher, Base64IsStrict)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(cipher::toBase64(bytes), text);
        EXPECT_EQ(cipher::fromBase64(text), bytes);
    }
    // In turn: no padding, too few digits for one byte, padding alone, text after the padding,
    // padding between digits, and a space.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9 "})
        EXPECT_FALSE(cipher::fromBase64(text)) << text;
}

TEST(Cipher, Md5IsInLowerCase)
{
    EXPECT_EQ(cipher::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(cipher::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Cipher, ASignatureHoldsOnlyForItsMessageAndKey)
{
    // A throwaway key, and the signature that "openssl pkeyutl -sign" made with it.
    const std::string privateKey = "Ipth3+g4TX0+5bgMqTOYBt6o3QeVAaDyRJqXki6pZZg=";
    const std::string publicKey = "qitV36kNcb0rf6egjUH2d4Dh6SD05HU7fj0CsCZRw08=";
    const std::string signature =
        "/jQ5Iuhn1hElJZdO0u+5dhJlSG2ZoV8IVXCVt74X94luU1RCGwsaEL7TW24k00UZTNJJ4HKU0zheK9FEEdHCDg==";
    // Comparing for equality works only while signing uses no randomness: the same key and message
    // must give the same bytes.
    EXPECT_EQ(cipher::sign("pack", privateKey), signature);
    EXPECT_TRUE(cipher::verify("pack", signature, publicKey));

    const auto other = cipher::generateKeyPair();
    EXPECT_TRUE(cipher::verify("pack", cipher::sign("pack", other.privateKey), other.publicKey));
    EXPECT_FALSE(cipher::verify("pack", signature, other.publicKey));
    EXPECT_FALSE(cipher::verify("Pack", signature, publicKey));
    EXPECT_FALSE(cipher::verify("pack", "", publicKey));
    EXPECT_FALSE(cipher::verify("pack", signature, ""));
    // This is valid Base64 but decodes to 3 bytes, too short for a key. Signing throws, whereas
    // verify answers false to an empty key.
    EXPECT_THROW(cipher::sign("pack", "Zm9v"), std::runtime_error);
}
