// The sealed container of the game and settings files: "KAQK", a version
// byte, a fresh 24-byte nonce, a 16-byte tag and the text encrypted with
// XChaCha20-Poly1305 under a key derived from the build's key settings.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr size_t kSealKeySize = 32;
constexpr size_t kSealNonceSize = 24;
constexpr size_t kSealTagSize = 16;
constexpr size_t kSealHeaderSize = 45;

// The sealed container of a text: always 45 bytes longer than the text.
std::string saveEncrypt(std::string_view text);
// Opens a container: 0 done (text delivered), 1 empty input, 2 not a valid
// sealed file. The text is emptied first and filled only on success.
int saveDecrypt(std::string_view sealed, std::string* text);
// At least a header long and starting with the magic; checks no tag.
bool looksSealed(std::string_view bytes);

// The same with the key and nonce given, for the known-answer tests.
std::string sealWith(std::string_view text, const unsigned char key[kSealKeySize],
                     const unsigned char nonce[kSealNonceSize]);
int openWith(std::string_view sealed, const unsigned char key[kSealKeySize], std::string* text);

}  // namespace platform
