#pragma once

// A test that prints through the program's printer into PDF files and reads them back with
// the support's PDF reading: the data module on a fresh database, the current records, the
// print font a new installation has (Arial 11), an A4 sheet whose printable area does not
// begin at its corner (so that a value placed from the printable area's corner instead of
// the sheet's shows). Skipped when pdftotext is not installed.

#include "core/PrintSettings.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "support/DmFixture.h"
#include "support/PdfReading.h"

#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class PdfFixture : public DmFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        SetMargins(Margins());
    }
    void TearDown() override {
        records_.reset();
        DmFixture::TearDown();
    }

    // The printer's unprintable margins in millimetres (left, top, right, bottom).
    virtual QMarginsF Margins() const { return {6, 9, 6, 6}; }

    static void SetMargins(const QMarginsF& margins) {
        CurrentPrinter().setPageMargins(margins, QPageLayout::Millimeter);
    }

    // A file of the test's own folder.
    QString PdfPath(const QString& name) const { return dir_.filePath(name); }

    // The page printed into a file of its own; the words of its first sheet.
    std::vector<pdf_reading::Word> PrintToPdf(void (*page)(), const QString& name) {
        const QString pdf = PdfPath(name);
        CurrentPrinter().setOutputFileName(pdf);
        page();
        EXPECT_TRUE(QFile::exists(pdf)) << name.toStdString();
        KeepCopy(pdf, name);
        return pdf_reading::WordsOf(pdf);
    }

private:
    // With EWIDAR_KEEP_PDFS naming a folder, every file printed is copied there under the
    // test's name, so that the printouts of two builds can be laid side by side.
    static void KeepCopy(const QString& pdf, const QString& name) {
        const QString keep = qEnvironmentVariable("EWIDAR_KEEP_PDFS");
        if (keep.isEmpty())
            return;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QString stem =
            QStringLiteral("%1.%2-%3")
                .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()), name);
        stem.replace(QLatin1Char('/'), QLatin1Char('_'));
        const QString target = QDir(keep).filePath(stem);
        QFile::remove(target);
        QFile::copy(pdf, target);
    }

    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};
