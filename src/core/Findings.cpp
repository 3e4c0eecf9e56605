#include "Findings.h"

#include "DataModule.h"

void ClearBledy() {
    if (DM->BledyTbl.Active())
        DM->BledyTbl.EmptyTable();
}

void AddBlad(const TBlad& blad) {
    MemTable& t = DM->BledyTbl;
    t.Insert();
    t.FieldByName(u"NrPola").SetAsInteger(blad.NrPola);
    t.FieldByName(u"Opis").SetAsString(blad.Opis);
    t.Post();
    t.First();
}

QString BledySummary() {
    const int count = DM->BledyTbl.RecordCount();
    if (count > 0)
        return QStringLiteral(" Liczba błędów i ostrzeżeń: ") + QString::number(count);
    return QStringLiteral(" W formularzu nie znaleziono błędów");
}
