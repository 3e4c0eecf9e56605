#pragma once

// How a form edition prints its amounts: in whole zloty, or in zloty and grosze. The
// edition's sheet names the positions it prints in whole zloty, once; every other amount
// prints with its grosze. The overprint and the report pages both read it, so that an amount
// reads the same whichever printout makes it; an edition whose overprint writes with grosze
// what its pages print whole (as the older forms' printouts did) names the overprint's own.
//
//     inline constexpr TPoleRun Pit4_17Zlote[] = {{19, 43}, {44, 45}, {49, 50}, {52, 52}};
//     inline constexpr TAmountFormats Pit4_17Formats{Pit4_17Zlote};
//     Pit4_17Formats.Whole(44)   // true

#include <span>

// Positions First, First + Step, ... up to Last.
struct TPoleRun {
    int First = 0;
    int Last = 0;
    int Step = 1;

    constexpr bool Holds(int k) const { return k >= First && k <= Last && (k - First) % Step == 0; }
};

class TAmountFormats {
public:
    constexpr TAmountFormats() = default;
    constexpr explicit TAmountFormats(std::span<const TPoleRun> zlote) : zlote_(zlote) {}

    // Whether position k prints in whole zloty.
    constexpr bool Whole(int k) const {
        for (const TPoleRun& run : zlote_)
            if (run.Holds(k))
                return true;
        return false;
    }

private:
    std::span<const TPoleRun> zlote_;
};

// Every amount with its grosze.
inline constexpr TAmountFormats WithGrosze{};

// The formats an edition's overprint writes in: those its sheet names for the overprint
// (Overprinted), else the sheet's own.
template <class Sheet> constexpr const TAmountFormats& OverprintFormats(const Sheet& sheet) {
    return sheet.Overprinted ? *sheet.Overprinted : sheet.Formats;
}
