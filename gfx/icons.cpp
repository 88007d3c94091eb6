// The picture cache and the pictures with rows of their own.
#include "gfx/icons.h"

#include <map>

namespace gfx {

const Sprite& icon(Icon value) {
    static std::map<Icon, Sprite> cache;
    return cache[value];
}

Icon itemIcon(const std::string&) { return Icon::Star; }
Icon dropIcon(const std::string& id) { return id == "milk" ? Icon::MilkCan : itemIcon(id); }

}  // namespace gfx
