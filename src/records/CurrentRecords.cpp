/*
 * Expands the joined list of records to define the pointers, to hold the records as members of one
 * block, and to publish and clear their addresses.
 */
#include "CurrentRecords.h"

#include "records/CurrentRecordClasses.h"
#include "records/CurrentRecordList.h"

#define EWIDAR_DEFINE_CURRENT(R, Name) PublishedAs<R>::Type* Name = nullptr;
EWIDAR_CURRENT_RECORDS(EWIDAR_DEFINE_CURRENT)
#undef EWIDAR_DEFINE_CURRENT

struct CurrentRecords::Owned {
#define EWIDAR_OWN(R, Name) R Name;
    EWIDAR_CURRENT_RECORDS(EWIDAR_OWN)
#undef EWIDAR_OWN
};

CurrentRecords::CurrentRecords() : owned_(std::make_unique<Owned>()) {
#define EWIDAR_PUBLISH(R, Name) ::Name = &owned_->Name;
    EWIDAR_CURRENT_RECORDS(EWIDAR_PUBLISH)
#undef EWIDAR_PUBLISH
}

CurrentRecords::~CurrentRecords() {
// This body runs before owned_ frees the records, so the pointers are cleared first.
#define EWIDAR_CLEAR(R, Name) ::Name = nullptr;
    EWIDAR_CURRENT_RECORDS(EWIDAR_CLEAR)
#undef EWIDAR_CLEAR
}
