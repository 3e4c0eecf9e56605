/*
 * Reads and writes a page's two print shifts through one shared query, opened for one symbol at a
 * time. Access to the table begins with OpenMargin, which first ends the transaction left by the
 * previous use, so a posted row waits there until the next call. The kind-based getters look up
 * the kind's symbol and then take the same path.
 */
#include "Margins.h"

#include "DataModule.h"
#include "Kinds.h"

namespace {
// Reopens the query on each call, so reading both shifts of a page runs it twice.
int MarginColumn(const QString& symbol, int page, const QString& column) {
    OpenMargin(symbol);
    Query& margin = DM->Margin;
    if (!margin.Active() || !margin.Locate(QStringLiteral("STRONA"), page))
        return 0;
    return margin.FieldByName(column).AsInteger();
}

// The kind's symbol; the top bit of the kind byte is not part of the index.
const QString& SymbolOf(int kind) {
    // The mask keeps the index within 0 to 127: kind 0x85 gives 5.
    return KindSymbols[kind & 0x7F];
}
} // namespace

void OpenMargin(const QString& symbol) {
    if (DM->trMargin.InTransaction())
        DM->trMargin.Commit();
    DM->Margin.ParamByName(QStringLiteral("Symbol")) = symbol;
    DM->Margin.Open();
}

void SetMargin(const QString& symbol, int page, int left, int top) {
    OpenMargin(symbol);
    Query& margin = DM->Margin;
    if (!margin.Active())
        return;
    if (margin.Locate(QStringLiteral("STRONA"), page)) {
        // Unchanged values return before Edit, so no write is made.
        if (margin.FieldByName(u"LEWO").AsInteger() == left && margin.FieldByName(u"GORA").AsInteger() == top)
            return;
        margin.Edit();
    } else {
        margin.Insert();
        // A new row needs its symbol and page, by which later look-ups find it; an edited row
        // already has both.
        margin.FieldByName(u"SYMBOL").SetAsString(symbol);
        margin.FieldByName(u"STRONA").SetAsInteger(page);
    }
    margin.FieldByName(u"LEWO").SetAsInteger(left);
    margin.FieldByName(u"GORA").SetAsInteger(top);
    margin.Post();
}

int GetMarginLeft(const QString& symbol, int page) {
    return MarginColumn(symbol, page, QStringLiteral("LEWO"));
}

int GetMarginTop(const QString& symbol, int page) {
    return MarginColumn(symbol, page, QStringLiteral("GORA"));
}

int KindMarginLeft(int kind, int page) {
    return GetMarginLeft(SymbolOf(kind), page);
}

int KindMarginTop(int kind, int page) {
    return GetMarginTop(SymbolOf(kind), page);
}

int FieldOffsetX(int, int) {
    return 0;
}

int FieldOffsetY(int, int) {
    return 0;
}
