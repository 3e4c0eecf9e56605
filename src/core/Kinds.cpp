/*
 * Looks up a declaration kind's name, symbol, title and page count, finds a kind from its name or
 * symbol, and builds captions from these. Look-ups by number check the range before indexing the
 * tables, so a stray number gives an empty text or 0 pages. Searches by text go through FindUpper,
 * and every caption starts from NameOf or JoinParts.
 */
#include "Kinds.h"

#include <QStringList>

namespace {

// The number is unsigned, so one comparison covers the range: 27 passes, 28 does not.
bool KnownKind(std::uint8_t kind) {
    return kind < KindCount;
}

QString NameOf(std::uint8_t kind) {
    return KnownKind(kind) ? KindNames[kind] : QString();
}

// Upper case in the letters a to z only: a Polish letter must match in its own case.
QString AsciiUpper(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        // For example 'b' is 98, and 98 - 97 + 65 gives 66, 'B'. A letter such as 'ł' lies outside
        // the range and stays as it is.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

// The index of the first entry equal to the text in the letters a to z upper-cased, or -1.
int FindUpper(const std::array<QString, KindCount>& table, const QString& text) {
    // The whole text must match and blanks are not trimmed: "vat-r/ue" gives 15, " VAT-R" gives
    // -1.
    const QString wanted = AsciiUpper(text);
    for (int i = 0; i < KindCount; ++i) {
        if (AsciiUpper(table[static_cast<std::size_t>(i)]) == wanted)
            return i;
    }
    return -1;
}

} // namespace

void TDeklInfo::SetKind(std::uint8_t kind) {
    if (kind != Kind)
        Kind = kind;
}

void TDeklInfo::SetKindByName(const QString& name) {
    const int found = FindUpper(KindNames, name);
    if (found >= 0)
        SetKind(static_cast<std::uint8_t>(found));
}

void TDeklInfo::SetKindBySymbol(const QString& symbol) {
    const int found = FindUpper(KindSymbols, symbol);
    if (found >= 0)
        SetKind(static_cast<std::uint8_t>(found));
}

QString TDeklInfo::KindName() const {
    return NameOf(Kind);
}

QString TDeklInfo::KindSymbol() const {
    return KnownKind(Kind) ? KindSymbols[Kind] : QString();
}

QString TDeklInfo::KindTitle() const {
    return KnownKind(Kind) ? KindTitles[Kind] : QString();
}

int TDeklInfo::PageCount() const {
    return KnownKind(Kind) ? KindPageCounts[Kind] : 0;
}

bool TDeklInfo::HasAttachments() const {
    // The member Kind does not hide the namespace here, since a name before :: is looked up among
    // namespaces and types only.
    return Kind == Kind::Nip1 || Kind == Kind::Nip2 || Kind == Kind::VatR || Kind == Kind::VatUE;
}

QString JoinParts(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& part : parts)
        if (const QString t = part.trimmed(); !t.isEmpty())
            kept << t;
    return kept.join(separator);
}

// Joining the two parts first means that a blank one leaves no stray space in the caption.
QString DeklCaptionPerson(std::uint8_t kind, const QString& edition, const QString& a, const QString& b) {
    return DeklCaption(kind, edition, JoinParts({a, b}, QStringLiteral(" ")));
}

QString DeklCaption(std::uint8_t kind, const QString& edition, const QString& a) {
    return NameOf(kind).trimmed() + QStringLiteral(" (") + edition.trimmed() + QStringLiteral(") - ") +
           a.trimmed();
}

QString PersonCaption(const QString& surname, const QString& firstName, const QDate& date) {
    // 5 March 2004 becomes "05-03-2004". An invalid date gives an empty text, which JoinParts then
    // drops together with its space.
    const QString day = date.isValid() ? QStringLiteral("%1-%2-%3")
                                             .arg(date.day(), 2, 10, QLatin1Char('0'))
                                             .arg(date.month(), 2, 10, QLatin1Char('0'))
                                             .arg(date.year(), 4, 10, QLatin1Char('0'))
                                       : QString();
    return JoinParts({surname, firstName, day}, QStringLiteral(" "));
}

QString PageTitle(std::uint8_t kind, int page) {
    return NameOf(kind) + QStringLiteral(" - Strona ") + QString::number(page);
}
