/*
 * Looks captions up by binary search over (k, box) and headings by a linear scan for the part's
 * mark, throwing std::out_of_range on a miss. Both classes hold only spans, so the tables must
 * outlive them.
 */
#include "SheetCaptions.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

const char* CaptionTable::operator()(int k, int box) const {
    const auto less = [](const TSheetCaption& r, std::pair<int, int> key) {
        return r.K < key.first || (r.K == key.first && r.Box < key.second);
    };
    const auto it = std::lower_bound(records_.begin(), records_.end(), std::pair{k, box}, less);
    // lower_bound gives the first record not below the key, so a gap shows as a different key: in
    // a table that goes from 25 to 27, asking for 26 lands on 27 and throws.
    if (it == records_.end() || it->K != k || it->Box != box)
        throw std::out_of_range("form sheet has no caption for position " + std::to_string(k) +
                                (box != 0 ? " box " + std::to_string(box) : std::string()));
    return it->Text;
}

const TSheetHeading& HeadingTable::Find(const char* part) const {
    const std::string_view mark(part);
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [mark](const TSheetHeading& h) { return mark == h.Part; });
    if (it == records_.end())
        throw std::out_of_range("form sheet has no heading of part " + std::string(mark));
    return *it;
}

std::string HeadingTable::Printed(const char* part) const {
    const TSheetHeading& h = Find(part);
    return std::string(h.Part) + " " + h.Text;
}

std::string HeadingTable::OnScreen(const char* part) const {
    const TSheetHeading& h = Find(part);
    return std::string(h.Part) + " " + (h.Screen ? h.Screen : h.Text);
}
