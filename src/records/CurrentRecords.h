#pragma once

// One record object of every record class, the current records. The declarations list owns
// them for the whole run (CurrentRecords), loads the declaration to preview or overprint into
// the record of its class and edition just before the report or the page routines run, and
// those read that record and nothing else. The entry screens never use them: each has a
// record of its own. The edition is part of the name where a form has several: CurrentNip1
// holds NIP-1 edition 3, CurrentPit4 PIT-4 edition 15, CurrentPit5 PIT-5 edition 13,
// CurrentPit5L PIT-5L edition 1, CurrentVat7 VAT-7 edition 8.

#include <memory>

class TNip1;
class TNip1_4;
class TNip2;
class TNip2_4;
class TNip3;
class TNip3_4;
class TNip1A;
class TNip2A;
class TNip2A_4;
class TNipB;
class TNipB_4;
class TNipC;
class TNipC_4;
class TNipD;
class TNipD_4;
class TPit4;
class TPit4_16;
class TPit4_17;
class TPit5;
class TPit5_14;
class TPit5_15;
class TPit5L;
class TPit5L_2;
class TPit5L_3;
class TPit8A;
class TPit11;
class TPit13;
class TVatR;
class TVatZ_4;
class TVatRUE;
class TVat7;
class TVat7_9;
class TVatUE;
class TVatUEA;
class TVatUEB;
class TPcc1;
class TPCC2;
class TCit2;
class TIft1;

extern TNip1* CurrentNip1;
extern TNip1_4* CurrentNip1_4;
extern TNip2* CurrentNip2;
extern TNip2_4* CurrentNip2_4;
extern TNip3* CurrentNip3;
extern TNip3_4* CurrentNip3_4;
extern TNip1A* CurrentNip1A;
extern TNip2A* CurrentNip2A;
extern TNip2A_4* CurrentNip2A_4;
extern TNipB* CurrentNipB;
extern TNipB_4* CurrentNipB_4;
extern TNipC* CurrentNipC;
extern TNipC_4* CurrentNipC_4;
extern TNipD* CurrentNipD;
extern TNipD_4* CurrentNipD_4;
extern TPit4* CurrentPit4;
extern TPit4_16* CurrentPit4_16;
extern TPit4_17* CurrentPit4_17;
extern TPit5* CurrentPit5;
extern TPit5_14* CurrentPit5_14;
extern TPit5_15* CurrentPit5_15;
extern TPit5L* CurrentPit5L;
extern TPit5L_2* CurrentPit5L_2;
extern TPit5L_3* CurrentPit5L_3;
extern TPit8A* CurrentPit8A;
extern TPit11* CurrentPit11;
extern TPit13* CurrentPit13;
extern TVatR* CurrentVatR;
extern TVatZ_4* CurrentVatZ_4;
extern TVatRUE* CurrentVatRUE;
extern TVat7* CurrentVat7;
extern TVat7_9* CurrentVat7_9;
extern TVatUE* CurrentVatUE;
extern TVatUEA* CurrentVatUEA;
extern TVatUEB* CurrentVatUEB;
extern TPcc1* CurrentPcc1;
extern TPCC2* CurrentPCC2;
extern TCit2* CurrentCit2;
extern TIft1* CurrentIft1;

// Creates the 39 records in the order above and publishes them; frees them and clears the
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
