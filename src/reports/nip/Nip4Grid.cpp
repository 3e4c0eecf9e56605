#include "Nip4Grid.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace nip4 {

const char* Grid::Key(int pole) {
    // The keys of positions 1 to 199, made once.
    static const std::array<std::array<char, 4>, 200> keys = [] {
        std::array<std::array<char, 4>, 200> k{};
        for (int i = 0; i < 200; ++i) {
            const QByteArray text = QByteArray::number(i);
            std::memcpy(k[static_cast<std::size_t>(i)].data(), text.constData(),
                        static_cast<std::size_t>(text.size()));
        }
        return k;
    }();
    return keys.at(static_cast<std::size_t>(pole)).data();
}

const GridPoint& Grid::Find(const char* key) const {
    for (const GridPoint& p : points_)
        if (std::strcmp(p.Key, key) == 0)
            return p;
    throw std::logic_error(std::string("no grid point ") + key);
}

} // namespace nip4
