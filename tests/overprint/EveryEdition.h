#pragma once

// The editions the overprint tests print, read from the table of editions family by family,
// and the fixture that prints them: the current records made anew for each test, the print
// font Arial, its size set by the test and put back to 11 points after it.

#include "RecordingCanvas.h"
#include "core/PrintSettings.h"
#include "records/CurrentRecords.h"
#include "shell/EditionsNip.h"
#include "shell/EditionsPccCitIft.h"
#include "shell/EditionsPit.h"
#include "shell/EditionsVat.h"

#include <memory>

// Calls visit with the row of every edition of every family.
template <class Visit> void EveryRow(Visit&& visit) {
    declaration_forms::NipRows(visit);
    declaration_forms::PitRows(visit);
    declaration_forms::VatRows(visit);
    declaration_forms::PccCitIftRows(visit);
}

class EditionPrintFixture : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
    }
    void TearDown() override {
        records_.reset();
        PrintFontSize = 11;
        CanvasFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};
