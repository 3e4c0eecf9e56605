#pragma once

// Every NIP record: its field table is consistent and names what the screens, overprint
// units and report pages read, and every stored member survives save -> load. The test is
// written once here and instantiated for the records in a few units of their own, so that
// no one unit compiles every record's engine.

#include "NipTesting.h"

template <class R> class NipRoundTripTest : public RecordTest {
protected:
    // A record keyed to a client of its register and, for an attachment, to a main
    // declaration of that client.
    R Keyed() {
        if (client_ == 0)
            client_ = AddRegisterRow(record::IsFirma(R()), {});
        R r;
        r.PodatId = client_;
        if constexpr (requires { r.GlPitId; }) {
            if (main_ == 0) {
                StoredDeclaration main;
                main.PodatId = client_;
                main.Symbol = record::IsFirma(r) ? "N2" : "N1";
                main.Wersja = R::Wersja;
                main_ = main.Store();
            }
            r.GlPitId = main_;
        }
        return r;
    }

private:
    int client_ = 0;
    int main_ = 0;
};

TYPED_TEST_SUITE_P(NipRoundTripTest);

TYPED_TEST_P(NipRoundTripTest, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>();
    ExpectNipRoundTrip<TypeParam>([this] { return this->Keyed(); });
}

REGISTER_TYPED_TEST_SUITE_P(NipRoundTripTest, TheTableIsConsistentAndEveryStoredMemberRoundTrips);
