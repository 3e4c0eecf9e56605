#include "SheetCaptions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const char* CaptionTable::operator()(int k, int box) const {
    const auto less = [](const TSheetCaption& r, std::pair<int, int> key) {
        return r.K < key.first || (r.K == key.first && r.Box < key.second);
    };
    const auto it = std::lower_bound(records_.begin(), records_.end(), std::pair{k, box}, less);
    if (it == records_.end() || it->K != k || it->Box != box)
        throw std::out_of_range("form sheet has no caption for position " + std::to_string(k) +
                                (box != 0 ? " box " + std::to_string(box) : std::string()));
    return it->Text;
}
