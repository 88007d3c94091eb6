// Shared between the picture files: a picture drawn with rows of its own.
#pragma once
#include <span>

#include "gfx/icons.h"

namespace gfx {

// Up to twelve rows of palette letters; a picture lower than twelve rows
// leaves the rest null.
struct OwnPicture {
    Icon value;
    const char* rows[12];
};

std::span<const OwnPicture> symbolPictures();
std::span<const OwnPicture> foodPictures();

}  // namespace gfx
