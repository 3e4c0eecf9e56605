#pragma once

// The members most record classes publish alike, written once: clearing and saving from
// its field table. A record class takes them beside its
// frame, `class TVatR : public TDeklaracja, public RecordMembers<TVatR>`; a member the
// class declares itself hides the one here.

#include "RecordEngine.h"

template <class R> class RecordMembers {
public:
    // Empties every member the field table does not keep.
    void Clear() { record::Clear(Self()); }
    // False when the client is missing from the register (warned, nothing written).
    bool Save() { return record::Save(Self()); }

private:
    R& Self() { return static_cast<R&>(*this); }
    const R& Self() const { return static_cast<const R&>(*this); }
};
