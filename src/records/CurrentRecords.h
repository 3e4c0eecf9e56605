#pragma once

// One record object of every record class, the current records. The declarations list owns
// them for the whole run (CurrentRecords), loads the declaration to preview or overprint into
// the record of its class and edition just before the report or the page routines run, and
// those read that record and nothing else. The entry screens never use them: each has a
// record of its own. The edition is part of the name where a form has several: CurrentNip1
// holds NIP-1 edition 3, CurrentPit4 PIT-4 edition 15, CurrentPit5 PIT-5 edition 13,
// CurrentPit5L PIT-5L edition 1, CurrentVat7 VAT-7 edition 8.

#include <memory>

// Every current record, X(class of the record, name of the pointer that publishes it), once:
// the declarations below, the definitions and the records CurrentRecords owns all come from
// this list, and a row of the table of editions names one of them.
#define EWIDAR_CURRENT_RECORDS(X)                                                                            \
    X(TNip1, CurrentNip1)                                                                                    \
    X(TNip1_4, CurrentNip1_4)                                                                                \
    X(TNip2, CurrentNip2)                                                                                    \
    X(TNip2_4, CurrentNip2_4)                                                                                \
    X(TNip3, CurrentNip3)                                                                                    \
    X(TNip3_4, CurrentNip3_4)                                                                                \
    X(TNip1A, CurrentNip1A)                                                                                  \
    X(TNip2A, CurrentNip2A)                                                                                  \
    X(TNip2A_4, CurrentNip2A_4)                                                                              \
    X(TNipB, CurrentNipB)                                                                                    \
    X(TNipB_4, CurrentNipB_4)                                                                                \
    X(TNipC, CurrentNipC)                                                                                    \
    X(TNipC_4, CurrentNipC_4)                                                                                \
    X(TNipD, CurrentNipD)                                                                                    \
    X(TNipD_4, CurrentNipD_4)                                                                                \
    X(TPit4, CurrentPit4)                                                                                    \
    X(TPit4_16, CurrentPit4_16)                                                                              \
    X(TPit4_17, CurrentPit4_17)                                                                              \
    X(TPit5, CurrentPit5)                                                                                    \
    X(TPit5_14, CurrentPit5_14)                                                                              \
    X(TPit5_15, CurrentPit5_15)                                                                              \
    X(TPit5L, CurrentPit5L)                                                                                  \
    X(TPit5L_2, CurrentPit5L_2)                                                                              \
    X(TPit5L_3, CurrentPit5L_3)                                                                              \
    X(TPit8A, CurrentPit8A)                                                                                  \
    X(TPit11, CurrentPit11)                                                                                  \
    X(TPit13, CurrentPit13)                                                                                  \
    X(TVatR, CurrentVatR)                                                                                    \
    X(TVatZ_4, CurrentVatZ_4)                                                                                \
    X(TVatRUE, CurrentVatRUE)                                                                                \
    X(TVat7, CurrentVat7)                                                                                    \
    X(TVat7_9, CurrentVat7_9)                                                                                \
    X(TVatUE, CurrentVatUE)                                                                                  \
    X(TVatUEA, CurrentVatUEA)                                                                                \
    X(TVatUEB, CurrentVatUEB)                                                                                \
    X(TPcc1, CurrentPcc1)                                                                                    \
    X(TPCC2, CurrentPCC2)                                                                                    \
    X(TCit2, CurrentCit2)                                                                                    \
    X(TIft1, CurrentIft1)

#define EWIDAR_DECLARE_CLASS(R, Name) class R;
EWIDAR_CURRENT_RECORDS(EWIDAR_DECLARE_CLASS)
#undef EWIDAR_DECLARE_CLASS

// The class a current record is published as: its own, but a VAT-UE/B sheet as the VAT-UE/A
// sheet it is derived from, which its edition's row, pages and overprint read it as.
template <class R> struct PublishedAs { using Type = R; };
template <> struct PublishedAs<TVatUEB> { using Type = TVatUEA; };

#define EWIDAR_DECLARE_CURRENT(R, Name) extern PublishedAs<R>::Type* Name;
EWIDAR_CURRENT_RECORDS(EWIDAR_DECLARE_CURRENT)
#undef EWIDAR_DECLARE_CURRENT

// Creates the records of the list in its order and publishes them; frees them and clears the
// pointers when it goes.
class CurrentRecords {
public:
    CurrentRecords();
    ~CurrentRecords();
    CurrentRecords(const CurrentRecords&) = delete;
    CurrentRecords& operator=(const CurrentRecords&) = delete;

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
};
