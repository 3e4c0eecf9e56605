#pragma once

// Where the paper form of an edition-4 NIP has each entry: the sheet point (millimetres
// from the paper's left and top edge) of a position ("5") or of one square of a position
// ("4_1"). Two forms that share a section but not its place on the paper (NIP-1 and NIP-3)
// build it from one routine over their own grids.

#include <QString>
#include <initializer_list>
#include <vector>

namespace nip4 {

struct GridPoint {
    const char* Key;
    double X, Y;
};

class Grid {
public:
    Grid(std::initializer_list<GridPoint> points) : points_(points) {}
    double X(const char* key) const { return Find(key).X; }
    double Y(const char* key) const { return Find(key).Y; }
    double X(int pole) const { return X(Key(pole)); }
    double Y(int pole) const { return Y(Key(pole)); }

private:
    static const char* Key(int pole);
    const GridPoint& Find(const char* key) const;
    std::vector<GridPoint> points_;
};

} // namespace nip4
