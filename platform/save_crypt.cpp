// The sealed save container on libsodium. The key is derived anew for every
// call from the build's key settings and wiped right after its one use.
#include "platform/save_crypt.h"

#include <sodium.h>

#include <array>
#include <cstdint>

#include "build_config.h"

namespace platform {

namespace {

constexpr char kMagic[4] = {'K', 'A', 'Q', 'K'};
constexpr unsigned char kFormat = 1;
// The header is laid out by these offsets: magic in bytes 0 to 3, the format byte at 4, the
// 24-byte nonce from 5 to 28, then the 16-byte tag from 29 to 44. That gives 29 + 16 = 45 =
// kSealHeaderSize, where the ciphertext begins.
constexpr size_t kNonceAt = 5;
constexpr size_t kTagAt = 29;

// ---- key settings, checked when the program is built ----------------------

constexpr int hexValue(char c) {
    // Returns -1 for any character that is not a hex digit, and parseSeeds treats -1 as failure.
    // Being constexpr, it runs while the program is built.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Seeds {
    std::array<unsigned char, 32> bytes{};
    bool ok = false;
};

// Four 64-bit words "0x...,0x...,0x...,0x..." (16 hex digits each), every
// word's bytes most significant first.
constexpr Seeds parseSeeds(std::string_view s) {
    // ok stays false on every early return, so any malformed setting fails the static_assert below
    // instead of yielding a partial key. A valid text is exactly 4 × 18 characters ("0x" plus 16
    // digits) plus 3 commas, 75 in all.
    Seeds out;
    size_t at = 0;
    for (size_t word = 0; word < 4; ++word) {
        if (word > 0) {
            if (at >= s.size() || s[at] != ',') return out;
            ++at;
        }
        // Checking that 18 characters remain before reading keeps all sixteen digit reads of this
        // word inside the string.
        if (at + 18 > s.size() || s[at] != '0' || (s[at + 1] != 'x' && s[at + 1] != 'X')) return out;
        at += 2;
        for (size_t i = 0; i < 8; ++i) {
            const int hi = hexValue(s[at]);
            const int lo = hexValue(s[at + 1]);
            if (hi < 0 || lo < 0) return out;
            out.bytes[word * 8 + i] = static_cast<unsigned char>(hi * 16 + lo);
            at += 2;
        }
    }
    // Any characters left after the fourth word also make the text invalid.
    out.ok = at == s.size();
    return out;
}

constexpr bool asciiLabel(std::string_view s) {
    // Exactly 16 bytes, because deriveKey copies precisely 16 label bytes into its message.
    if (s.size() != 16) return false;
    for (char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

constexpr Seeds kSeeds = parseSeeds(KT_SAVE_SEEDS_TEXT);
static_assert(kSeeds.ok, "KT_SAVE_SEEDS must be four 64-bit hex words 0x...,0x...,0x...,0x...");
constexpr std::string_view kLabel = KT_SAVE_LABEL_TEXT;
static_assert(asciiLabel(kLabel), "KT_SAVE_LABEL must be exactly 16 printable ASCII characters");

// ---- the container --------------------------------------------------------

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    (void)ready;
}

void deriveKey(unsigned char key[kSealKeySize]) {
    unsigned char message[48];
    // The message is the 32 seed bytes followed by the 16 label bytes. An unkeyed generic hash of
    // it gives the same 32-byte key on every call in one build.
    for (size_t i = 0; i < 32; ++i) message[i] = kSeeds.bytes[i];
    for (size_t i = 0; i < 16; ++i) message[32 + i] = static_cast<unsigned char>(kLabel[i]);
    crypto_generichash(key, kSealKeySize, message, sizeof message, nullptr, 0);
    sodium_memzero(message, sizeof message);
}

// A fresh nonce from the system's secure random source; 24 random bytes
// make a repeat under one key practically impossible.
void makeNonce(unsigned char nonce[kSealNonceSize]) {
    randombytes_buf(nonce, kSealNonceSize);
}

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string sealWith(std::string_view text, const unsigned char key[kSealKeySize],
                     const unsigned char nonce[kSealNonceSize]) {
    ensureSodium();
    // The ciphertext is as long as the text, because the tag is detached into the header. So the
    // output is always text.size() + 45 bytes.
    std::string out(kSealHeaderSize + text.size(), '\0');
    unsigned char* o = reinterpret_cast<unsigned char*>(out.data());
    for (size_t i = 0; i < 4; ++i) o[i] = static_cast<unsigned char>(kMagic[i]);
    o[4] = kFormat;
    for (size_t i = 0; i < kSealNonceSize; ++i) o[kNonceAt + i] = nonce[i];
    // No additional data is passed, so only the ciphertext, under this nonce and key, is covered
    // by the tag.
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(o + kSealHeaderSize, o + kTagAt, nullptr, bytesOf(text),
                                                        text.size(), nullptr, 0, nullptr, nonce, key);
    return out;
}

int openWith(std::string_view sealed, const unsigned char key[kSealKeySize], std::string* text) {
    ensureSodium();
    if (text) text->clear();
    if (sealed.empty()) return 1;
    // Too short, wrong magic or an unknown format byte all count as "not a valid sealed file".
    if (!looksSealed(sealed) || static_cast<unsigned char>(sealed[4]) != kFormat) return 2;
    const unsigned char* in = bytesOf(sealed);
    // This cannot underflow, because looksSealed has already ensured the size is at least
    // kSealHeaderSize.
    const size_t n = sealed.size() - kSealHeaderSize;
    std::string plain(n, '\0');
    unsigned char* p = reinterpret_cast<unsigned char*>(plain.data());
    const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt_detached(p, nullptr, in + kSealHeaderSize, n,
                                                                       in + kTagAt, nullptr, 0, in + kNonceAt, key);
    // On a tag mismatch the buffer is wiped, and *text stays as cleared above.
    if (rc != 0) {
        sodium_memzero(p, n);
        return 2;
    }
    // When the caller passed no output, the decrypted bytes are wiped instead of being kept.
    if (text) *text = std::move(plain);
    else sodium_memzero(p, n);
    return 0;
}

std::string saveEncrypt(std::string_view text) {
    ensureSodium();
    unsigned char key[kSealKeySize];
    unsigned char nonce[kSealNonceSize];
    deriveKey(key);
    makeNonce(nonce);
    std::string out = sealWith(text, key, nonce);
    // The nonce is public (it is stored in the header), so only the key is wiped.
    sodium_memzero(key, sizeof key);
    return out;
}

int saveDecrypt(std::string_view sealed, std::string* text) {
    if (text) text->clear();
    // These checks repeat openWith's so that empty or foreign input returns before any key is
    // derived.
    if (sealed.empty()) return 1;
    if (!looksSealed(sealed)) return 2;
    unsigned char key[kSealKeySize];
    deriveKey(key);
    const int rc = openWith(sealed, key, text);
    sodium_memzero(key, sizeof key);
    return rc;
}

bool looksSealed(std::string_view bytes) {
    return bytes.size() >= kSealHeaderSize && bytes.substr(0, 4) == std::string_view(kMagic, 4);
}

}  // namespace platform
