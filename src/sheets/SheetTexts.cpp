/*
 * Finds a text by its exact key; Printed and OnScreen both go through Find and so share its
 * checks.
 */
#include "SheetTexts.h"

#include <stdexcept>
#include <string>

const TSheetText& TextTable::Find(const char* key) const {
    const std::string_view wanted(key);
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [wanted](const TSheetText& t) { return wanted == t.Key; });
    if (it == records_.end())
        throw std::out_of_range("form sheet has no text " + std::string(wanted));
    // A record such as EditionMarkText has a null Text; stopping here keeps that null from
    // reaching a caller of either method.
    if (it->Text == nullptr)
        throw std::logic_error("form sheet's text " + std::string(wanted) +
                               " is made from the sheet's edition, not kept in its texts");
    return *it;
}

const char* TextTable::Printed(const char* key) const {
    return Find(key).Text;
}

const char* TextTable::OnScreen(const char* key) const {
    const TSheetText& t = Find(key);
    return t.Screen ? t.Screen : t.Text;
}
