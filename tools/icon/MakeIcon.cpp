// Draws the program's icon (src/shell/icons/ewidar-N.png) in every size it is kept in.
// Not part of the build; run it by hand after changing the drawing:
//   g++ -std=c++20 -fPIC MakeIcon.cpp $(pkg-config --cflags --libs Qt6Gui) -o make-icon
//   QT_QPA_PLATFORM=offscreen ./make-icon    (writes ewidar-N.png into the current folder)

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    for (int size : {16, 24, 32, 48, 256}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        // The sheet of a form with its corner folded.
        QPainterPath sheet;
        sheet.moveTo(8, 2);
        sheet.lineTo(44, 2);
        sheet.lineTo(56, 14);
        sheet.lineTo(56, 62);
        sheet.lineTo(8, 62);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(70, 80, 95), 2.5));
        p.setBrush(QColor(252, 252, 248));
        p.drawPath(sheet);
        QPainterPath fold;
        fold.moveTo(44, 2);
        fold.lineTo(44, 14);
        fold.lineTo(56, 14);
        fold.closeSubpath();
        p.setBrush(QColor(205, 212, 222));
        p.drawPath(fold);
        // The form's head and its rows.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        p.drawRect(QRectF(13, 8, 27, 8));
        p.setBrush(QColor(150, 160, 175));
        for (int y : {22, 29, 36})
            p.drawRect(QRectF(13, y, 38, 3.5));
        // The program's letter.
        p.setBrush(QColor(200, 30, 40));
        QPainterPath e;
        e.addRect(QRectF(26, 42, 6, 17));
        e.addRect(QRectF(26, 42, 21, 5));
        e.addRect(QRectF(26, 48.5, 16, 4.5));
        e.addRect(QRectF(26, 54, 21, 5));
        e.setFillRule(Qt::WindingFill);
        p.drawPath(e.simplified());
        p.end();
        image.save(QStringLiteral("ewidar-%1.png").arg(size));
    }
}
