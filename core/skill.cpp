// Skill levels and experience.
#include "core/skill.h"

#include <algorithm>
#include <cstdint>

namespace core {

int skillLevel(int xp) {
    for (int level = 1; level < 99; ++level)
        if (xp < level * (level + 1) * 10) return level;
    return 99;
}

int xpForLevel(int level) {
    const int l = std::clamp(level, 1, 99);
    return (l - 1) * l * 10;
}

bool addXp(int& xp, int amount) {
    const int before = skillLevel(xp);
    // In 64 bits so a huge amount cannot wrap past the cap.
    const int64_t sum = static_cast<int64_t>(xp) + amount;
    xp = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, kXpCap));
    return skillLevel(xp) > before;
}

}  // namespace core
