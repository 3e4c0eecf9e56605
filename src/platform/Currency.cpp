#include "Currency.h"

std::string Currency::ToString() const {
    const std::int64_t a = units_ < 0 ? -units_ : units_;
    std::string frac = std::to_string(a % Scale);
    frac.insert(0, 4 - frac.size(), '0');
    return (units_ < 0 ? "-" : "") + std::to_string(a / Scale) + "." + frac;
}
