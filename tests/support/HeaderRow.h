#pragma once

// A declaration's header row as the tests write it through the data module: the columns
// every header needs, with the values most tests are content with. The row is left inserted
// and not posted, so that a test sets the columns of its own before posting.

#include "core/DataModule.h"
#include "core/ValueStore.h"

#include <QDate>
#include <QString>

struct HeaderRow {
    int PitId = 0;
    const char* Symbol = "V7";
    const char* Wersja = "9";
    int PodatId = 1;
    const char* Firma = "T";
    QDate Entered = QDate(2006, 5, 2);
};

namespace header_row {
// Inserts the row of h into the headers opened on it.
inline Query& Insert(const HeaderRow& h) {
    Query& p = DM->Pity;
    p.Insert();
    p.FieldByName(u"PITID").SetAsInteger(h.PitId);
    p.FieldByName(u"SYMBOL").SetAsString(QString::fromUtf8(h.Symbol));
    p.FieldByName(u"WERSJA").SetAsString(QString::fromUtf8(h.Wersja));
    p.FieldByName(u"PODATID").SetAsInteger(h.PodatId);
    p.FieldByName(u"FIRMA").SetAsString(QString::fromUtf8(h.Firma));
    p.FieldByName(u"DATA_WPR").SetAsDate(h.Entered);
    return p;
}
} // namespace header_row

// Opens the headers on h.PitId and starts inserting its row with the columns of h.
inline Query& InsertHeader(const HeaderRow& h) {
    OpenPity(h.PitId);
    return header_row::Insert(h);
}

// Opens the headers on h.PitId and edits its row, or inserts it as InsertHeader does when
// there is none yet.
inline Query& EditOrInsertHeader(const HeaderRow& h) {
    OpenPity(h.PitId);
    if (DM->Pity.IsEmpty())
        return header_row::Insert(h);
    DM->Pity.Edit();
    return DM->Pity;
}
