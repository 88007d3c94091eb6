// Build-time tool: writes the game's icon, drawn by the pet drawing, as PNG
// files for the desktop's icon theme, since the game ships no picture files.
// Usage: icon_gen OUTDIR NAME SIZE...  writes OUTDIR/<S>x<S>/apps/NAME.png.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/app_icon.h"

namespace {

// cairo keeps premultiplied alpha in native-endian 32-bit words.
uint32_t premultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    uint32_t out = a << 24;
    for (int shift : {0, 8, 16}) out |= ((((p >> shift) & 0xff) * a + 127) / 255) << shift;
    return out;
}

bool writePng(const std::vector<uint32_t>& px, int size, const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t p = premultiplied(px[static_cast<size_t>(y * size + x)]);
            std::memcpy(data + y * stride + 4 * x, &p, 4);
        }
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "icon_gen: bad size %s\n", argv[i]);
            return 2;
        }
        const std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string path = dir + "/" + name + ".png";
        if (ec || !writePng(gfx::appIcon(size), size, path)) {
            std::fprintf(stderr, "icon_gen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
