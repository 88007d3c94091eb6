// The sealed save container: layout, the known-answer vectors that keep the
// format from drifting, and every way a damaged file is refused.
#include <gtest/gtest.h>

#include <sodium.h>

#include "build_config.h"
#include "platform/save_crypt.h"

namespace {

// Reads two hex digits per output byte; a trailing odd digit is dropped by the loop bound, and a
// non-hex pair makes std::stoi throw.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Views the string's bytes without copying, so the pointer is valid only while that string lives
// and is unchanged.
const unsigned char* bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// The XChaCha20-Poly1305 test vector of the IETF draft (A.3.1).
const std::string kPlain =
    "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen would be "
    "it.";
const std::string kKey = fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
const std::string kNonce = fromHex("404142434445464748494a4b4c4d4e4f5051525354555657");
const std::string kAad = fromHex("50515253c0c1c2c3c4c5c6c7");
const std::string kCipher = fromHex(
    "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a82f4eda7e39ae64c6708c54c2"
    "16cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff921f9664c97637da9768812f615c6"
    "8b13b52e");
const std::string kTagWithAad = fromHex("c0875924c1c7987947deafd8780acf49");

TEST(SaveCrypt, DraftVectorThroughTheLibrary) {
    ASSERT_GE(sodium_init(), 0);
    std::string c(kPlain.size(), '\0');
    unsigned char tag[16];
    // Detached mode writes the ciphertext and the 16-byte tag to separate buffers; the null secret
    // nonce and the associated data follow the library's signature.
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(reinterpret_cast<unsigned char*>(c.data()), tag, nullptr,
                                                        bytes(kPlain), kPlain.size(), bytes(kAad), kAad.size(),
                                                        nullptr, bytes(kNonce), bytes(kKey));
    EXPECT_EQ(c, kCipher);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(tag), 16), kTagWithAad);
}

// The container of the draft's plaintext under the draft's key and nonce:
// header, nonce, the tag without associated data, and the draft's
// ciphertext byte for byte.
TEST(SaveCrypt, ContainerLayoutIsFixed) {
    const std::string sealed = platform::sealWith(kPlain, bytes(kKey), bytes(kNonce));
    // The 45 extra bytes are 4 magic, 1 version, 24 nonce and 16 tag, matching the offsets 0, 4, 5
    // and 29 checked below, with ciphertext from offset 45.
    ASSERT_EQ(sealed.size(), kPlain.size() + 45);
    EXPECT_EQ(sealed.substr(0, 4), "KAQK");
    EXPECT_EQ(sealed[4], '\x01');
    EXPECT_EQ(sealed.substr(5, 24), kNonce);
    // This tag differs from kTagWithAad even though the ciphertext is identical, because
    // associated data changes only the Poly1305 tag.
    EXPECT_EQ(sealed.substr(29, 16), fromHex("f7e62efbf45089db18f9c8a3f0e41e5f"));
    EXPECT_EQ(sealed.substr(45), kCipher);
    std::string text;
    EXPECT_EQ(platform::openWith(sealed, bytes(kKey), &text), 0);
    EXPECT_EQ(text, kPlain);
}

// A file sealed by an earlier build must open in every later one: the key
// settings' defaults never change.
TEST(SaveCrypt, KeptFileOpensWithTheBuildKey) {
    // The kept bytes only open under the default key settings, so other builds skip rather than
    // fail.
    if (!KT_SAVE_KEY_IS_DEFAULT) GTEST_SKIP() << "built with other key settings";
    const std::string kept =
        fromHex("4b41514b01a742f4ce61220ac19437ffd3ee599ee998dc69c09426f355def6d0a729094809bac21158b838a9998772ae43a9e04a06f9");
    std::string text;
    EXPECT_EQ(platform::saveDecrypt(kept, &text), 0);
    EXPECT_EQ(text, "coins=30\n");
}

TEST(SaveCrypt, SealAndOpen) {
    // An empty body still yields the full 45-byte header, and opening it returns 0 and replaces
    // the old contents of text.
    const std::string empty = platform::saveEncrypt("");
    EXPECT_EQ(empty.size(), 45u);
    std::string text = "left over";
    EXPECT_EQ(platform::saveDecrypt(empty, &text), 0);
    EXPECT_EQ(text, "");

    const std::string body = "saveVersion=47\ncoins=30\n";
    const std::string a = platform::saveEncrypt(body);
    const std::string b = platform::saveEncrypt(body);
    // Two seals of the same body differ, yet each opens back to the body, and passing nullptr for
    // the output still reports success.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), body.size() + 45);
    EXPECT_EQ(platform::saveDecrypt(a, &text), 0);
    EXPECT_EQ(text, body);
    EXPECT_EQ(platform::saveDecrypt(b, &text), 0);
    EXPECT_EQ(text, body);
    EXPECT_EQ(platform::saveDecrypt(a, nullptr), 0);
    EXPECT_TRUE(platform::looksSealed(a));
}

TEST(SaveCrypt, ShortAndForeignInput) {
    std::string text = "keep?";
    // Empty input is code 1, while any other refusal below is code 2; both cases clear the output.
    EXPECT_EQ(platform::saveDecrypt("", &text), 1);
    EXPECT_EQ(text, "");
    const std::string sealed = platform::saveEncrypt("x");
    // Every prefix from 1 to 44 bytes is shorter than the header and must be refused.
    for (size_t n = 1; n <= 44; ++n) {
        text = "keep?";
        EXPECT_EQ(platform::saveDecrypt(sealed.substr(0, n), &text), 2) << n;
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(platform::saveDecrypt("saveVersion=47\ncoins=30\nhere=living\nhasPet=0\n", &text), 2);
    // looksSealed only checks the magic and a length of at least 45: 4 + 41 passes, 4 + 40 does
    // not.
    EXPECT_TRUE(platform::looksSealed("KAQK" + std::string(41, '\0')));
    EXPECT_FALSE(platform::looksSealed("KAQK" + std::string(40, '\0')));
    EXPECT_FALSE(platform::looksSealed("KAQX" + std::string(41, '\0')));
}

TEST(SaveCrypt, EveryChangeIsRefused) {
    const std::string sealed = platform::saveEncrypt("coins=30\nhasPet=0\n");
    std::string text;
    // The 18-byte body seals to 63 bytes, so 504 single-bit flips cover magic, version, nonce, tag
    // and ciphertext.
    for (size_t i = 0; i < sealed.size(); ++i)
        for (int b = 0; b < 8; ++b) {
            std::string bad = sealed;
            bad[i] = static_cast<char>(bad[i] ^ (1 << b));
            text = "keep?";
            ASSERT_EQ(platform::saveDecrypt(bad, &text), 2) << "byte " << i << " bit " << b;
            EXPECT_EQ(text, "");
        }
    // Cutting 1 to 18 bytes keeps the header but breaks authentication.
    for (size_t cut = 1; cut <= sealed.size() - 45; ++cut)
        EXPECT_EQ(platform::saveDecrypt(sealed.substr(0, sealed.size() - cut), &text), 2) << cut;
    EXPECT_EQ(platform::saveDecrypt(sealed + '\0', &text), 2);
    EXPECT_EQ(platform::saveDecrypt(sealed + "more", &text), 2);
    std::string version2 = sealed;
    // Offset 4 is the version byte; a value of 2 is refused.
    version2[4] = 2;
    EXPECT_EQ(platform::saveDecrypt(version2, &text), 2);
    // the same container under another key
    unsigned char other[32] = {1};
    // A key with only its first byte set must fail authentication on a container sealed under the
    // build key.
    EXPECT_EQ(platform::openWith(sealed, other, &text), 2);
}

}  // namespace
