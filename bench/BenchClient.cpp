/*
 * Inserts one row into the company or the taxpayer register through the data module's own table
 * and transaction, and commits at once, so that the benchmark's next steps find the client stored
 * under the returned id.
 */
#include "BenchClient.h"

#include "core/DataModule.h"
#include "core/Lookups.h"

int AddBenchClient(bool firma, const std::vector<std::pair<QString, FieldValue>>& columns) {
    const int id = NewPodatId();
    Transaction& tr = firma ? DM->trFirmy : DM->trPodatnik;
    Table& t = firma ? DM->Firmy : DM->Podatnik;
    // A transaction that is already open is used as it stands, and the commit below then ends it
    // together with whatever else was pending in it.
    if (!tr.InTransaction())
        tr.StartTransaction();
    if (!t.Active())
        t.Open();
    t.Insert();
    t.FieldByName(u"PODATID").SetAsInteger(id);
    for (const auto& [column, value] : columns)
        t.FieldByName(column).SetValue(value);
    t.Post();
    tr.Commit();
    return id;
}

int AddBenchCompany() {
    return AddBenchClient(true, {{QStringLiteral("NAZWA"),
                                  FieldValue(QStringLiteral("Przedsiębiorstwo Handlowe Wisła Sp. z o.o."))},
                                 {QStringLiteral("NIP"), FieldValue(QStringLiteral("676-000-21-84"))},
                                 {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))}});
}
