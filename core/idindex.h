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
            std::size_t i = hash(id) & mask_;
            while (slots_[i].row && slots_[i].id != id) i = (i + 1) & mask_;
            if (!slots_[i].row) slots_[i] = {id, &r};
        }
    }
    const Row* find(std::string_view id) const {
        for (std::size_t i = hash(id) & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (!s.row) return nullptr;
            if (s.id.size() == id.size() && std::memcmp(s.id.data(), id.data(), id.size()) == 0) return s.row;
        }
    }

private:
    struct Slot {
        std::string_view id;
        const Row* row = nullptr;
    };
    // FNV-1a: ids are short, and most asked for are not in the table at all.
    static std::size_t hash(std::string_view id) {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace core
