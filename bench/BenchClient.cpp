#include "BenchClient.h"

#include "core/DataModule.h"
#include "core/Lookups.h"

int AddBenchTaxpayer(const std::vector<std::pair<QString, FieldValue>>& columns) {
    const int id = NewPodatId();
    if (!DM->trPodatnik.InTransaction())
        DM->trPodatnik.StartTransaction();
    if (!DM->Podatnik.Active())
        DM->Podatnik.Open();
    Table& t = DM->Podatnik;
    t.Insert();
    t.FieldByName(u"PODATID").SetAsInteger(id);
    for (const auto& [column, value] : columns)
        t.FieldByName(column).SetValue(value);
    t.Post();
    DM->trPodatnik.Commit();
    return id;
}
