// Lookups by string id in the constant catalogues through a hash index made
// on first use: the tick asks about every placed piece every frame, and a
// scan comparing C strings cost more than the rest of the tick together.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

namespace core {

template <class Row>
class IdIndex {
public:
    // The first row of an id wins, as a scan from the top would find it.
    template <class Rows, class IdOf>
    IdIndex(const Rows& rows, IdOf idOf) {
        std::size_t size = 16;
        while (size < 4 * std::size(rows)) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        for (const Row& r : rows) {
            const std::string_view id(idOf(r));
            const uint64_t h = hash(id);
            std::size_t i = h & mask_;
            while (slots_[i].row && slots_[i].id != id) i = (i + 1) & mask_;
            if (!slots_[i].row) slots_[i] = {h, id, &r};
        }
    }
    // Most ids asked for are not in the table: the whole hash kept in each
    // slot turns them away without comparing a character.
    const Row* find(std::string_view id) const {
        const uint64_t h = hash(id);
        for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (!s.row) return nullptr;
            if (s.hash == h && s.id == id) return s.row;
        }
    }

private:
    struct Slot {
        uint64_t hash = 0;
        std::string_view id;
        const Row* row = nullptr;
    };
    static uint64_t load(const char* p, std::size_t n) {
        uint64_t v = 0;
        std::memcpy(&v, p, n);
        return v;
    }
    // The length and the first and last eight characters, read in at most
    // two words each: a fixed cost however long the id, unlike a loop over
    // its characters. Ids that agree there only share a probe sequence.
    static uint64_t hash(std::string_view id) {
        const char* p = id.data();
        const std::size_t n = id.size();
        uint64_t a = 0, b = 0;
        if (n >= 8) {
            a = load(p, 8);
            b = load(p + n - 8, 8);
        } else if (n >= 4) {
            a = load(p, 4);
            b = load(p + n - 4, 4);
        } else if (n > 0) {
            a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
        uint64_t h = (a ^ n) * 0x9e3779b97f4a7c15ULL;
        h = (h ^ (h >> 32) ^ b) * 0xff51afd7ed558ccdULL;
        return h ^ (h >> 29);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace core
