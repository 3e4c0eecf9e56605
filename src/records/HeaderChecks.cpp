/*
 * Turns missing or invalid header data into finding lines, each carrying the number of its
 * position. An address is checked part by part against a table of message functions, which also
 * says which parts may stay empty.
 */
#include "HeaderChecks.h"

#include "RecordText.h"
#include "core/Messages.h"
#include "core/NumberChecks.h"

FindingLines NipFindings(int pole, const QString& nip, const FindingLine& invalid) {
    if (IsEmptyNip(nip))
        return {MsgNipNiePodany(pole)};
    return IsValidNip(nip) ? FindingLines() : FindingLines{invalid};
}

namespace {

// The finding of a missing address part by its place in a ten-part address; the flat number
// and the post office have none.
using PartMessage = FindingLine (*)(int);
// The order must match the parts callers pass and the Town and PostalCode indexes below; a null
// entry marks a part that is not reported.
constexpr std::array<PartMessage, 10> PartMessages = {&MsgKrajNiePodany,
                                                      &MsgWojewodztwoNiePodane,
                                                      &MsgPowiatNiePodany,
                                                      &MsgGminaNiePodana,
                                                      &MsgUlicaNiePodana,
                                                      &MsgNrDomuNiePodany,
                                                      nullptr,
                                                      &MsgMiejscowoscNiePodana,
                                                      &MsgKodPocztowyNiePodany,
                                                      nullptr};
constexpr std::size_t Town = 7, PostalCode = 8;

} // namespace

FindingLines AddressFindings(int first, std::span<const QString* const> parts, AddressRule rule) {
    FindingLines lines;
    // A nine-part address starts at the voivodeship, so its indexes shift by one. With first = 10,
    // a blank postal code has i = 7 and part = 8, and is reported at position 17. More than ten
    // parts would wrap this unsigned difference.
    const std::size_t skipped = PartMessages.size() - parts.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t part = i + skipped;
        if (!rule.Town && (part == Town || part == PostalCode))
            continue;
        const bool missing = rule.Trimmed ? IsBlankText(*parts[i]) : parts[i]->isEmpty();
        if (PartMessages[part] && missing)
            lines += PartMessages[part](first + static_cast<int>(i));
    }
    return lines;
}
