#pragma once

// One record object of every record class, the current records. The declarations list owns
// them for the whole run (CurrentRecords), loads the declaration to preview or overprint into
// the record of its class and edition just before the report or the page routines run, and
// those read that record and nothing else. The entry screens never use them: each has a
// record of its own. Each family's records are listed, and the pointers that publish them
// declared, in its own header (CurrentNip.h, CurrentPit.h, CurrentVat.h, CurrentPccCitIft.h;
// CurrentRecordList.h joins them). The edition is part of the name where a form has several:
// CurrentNip1 holds NIP-1 edition 3, CurrentPit4 PIT-4 edition 15, CurrentPit5 PIT-5 edition
// 13, CurrentPit5L PIT-5L edition 1, CurrentVat7 VAT-7 edition 8.

#include <memory>

// Creates the records of every family's list in its order and publishes them; frees them and
// clears the pointers when it goes.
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
