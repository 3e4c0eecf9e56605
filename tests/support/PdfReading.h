#pragma once

// Reading printed sheets back from a PDF file with poppler's tools: the words of a page
// with their boxes in millimetres from the corner of the sheet (pdftotext -bbox), the
// number of pages (pdfinfo), and a page rasterised in grey at a chosen resolution
// (pdftoppm).

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>
#include <vector>

namespace pdf_reading {

struct Word {
    double Left, Top, Right, Bottom; // mm from the top-left corner of the sheet
    QString Text;
};

inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The words of page `page` (from 1).
inline std::vector<Word> WordsOf(const QString& pdf, int page = 1) {
    const QString html = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double MmPerPoint = 25.4 / 72;
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        words.push_back({m.captured(1).toDouble() * MmPerPoint, m.captured(2).toDouble() * MmPerPoint,
                         m.captured(3).toDouble() * MmPerPoint, m.captured(4).toDouble() * MmPerPoint,
                         QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText()});
    return words;
}

// The pages of the file; 0 when it is not a PDF that pdfinfo reads.
inline int PageCount(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)$)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

inline QString WithoutBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]"));
    text.remove(blanks);
    return text;
}

// The first page of the PDF in shades of grey at dpi dots per inch; null when it fails.
inline QImage Rasterised(const QString& pdf, int dpi) {
    const QString base = pdf + QStringLiteral("-%1").arg(dpi);
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace pdf_reading
