// Fuzzes the sealed container: foreign bytes never open and never leave a
// partial text behind; any bytes sealed open to themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/save_crypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text = "not emptied";
    const int rc = platform::saveDecrypt(bytes, &text);
    if (rc != 0 && !text.empty()) __builtin_trap();
    if (rc == 1 && size != 0) __builtin_trap();

    const std::string sealed = platform::saveEncrypt(bytes);
    if (sealed.size() != size + platform::kSealHeaderSize) __builtin_trap();
    if (platform::saveDecrypt(sealed, &text) != 0 || text != bytes) __builtin_trap();
    return 0;
}
