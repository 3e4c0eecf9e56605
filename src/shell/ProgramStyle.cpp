#include "ProgramStyle.h"

#include <QIconEngine>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <optional>

namespace {

// The raster engine hands the lines it is given at once (the spans of a fill, or of a
// stroked outline) to other threads in parts when they are 96 or more. A band of 32 lines
// keeps a fill (32 spans) and a rectangle's outline (its two sides and two ends, 66 spans)
// on the painting thread.
constexpr int BandLines = 32;

// A standard icon of the style, read from it the first time it is drawn or asked about.
class ReadWhenDrawn : public QIconEngine {
public:
    // Asked with an option, the icon is read with its direction (the way the arrow points).
    ReadWhenDrawn(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : style_(style), which_(which) {
        if (option)
            direction_ = option->direction;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Read().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Read().availableSizes(mode, state);
    }
    bool isNull() override { return Read().isNull(); }
    QIconEngine* clone() const override { return new ReadWhenDrawn(*this); }
    QString key() const override { return QStringLiteral("ReadWhenDrawn"); }

private:
    const QIcon& Read() {
        if (!read_) {
            read_ = true;
            if (style_) {
                QStyleOption option;
                option.direction = direction_.value_or(Qt::LeftToRight);
                icon_ = style_->standardIcon(which_, direction_ ? &option : nullptr);
            }
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<Qt::LayoutDirection> direction_;
    bool read_ = false;
    QIcon icon_;
};

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new ReadWhenDrawn(baseStyle(), icon, option));
}

template <typename Draw>
void ProgramStyle::InBands(const QStyleOption* option, QPainter* painter, Draw draw) const {
    // A band is a copy of the lines of the picture being painted, drawn on as the painter
    // would draw there and put back through the painter's clip: the pixels are those the
    // painter would have drawn. Whatever the base style does with its clips, nothing it
    // draws in a band reaches beyond it. A painter that scales, or paints on anything but
    // a picture in memory, draws as the base style does.
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform toDevice = painter ? painter->deviceTransform() : QTransform();
    const QPoint offset(int(toDevice.dx()), int(toDevice.dy()));
    if (inBand_ || option == nullptr || device == nullptr || device->devType() != QInternal::Image ||
        option->rect.height() < 3 * BandLines || toDevice.type() > QTransform::TxTranslate ||
        QPointF(offset) != QPointF(toDevice.dx(), toDevice.dy())) {
        draw(painter);
        return;
    }
    const QImage& picture = *static_cast<const QImage*>(device);
    // Only the lines the painter paints at all: a widget painted again in part is painted
    // within the part.
    QRect onPicture = option->rect.translated(offset) & picture.rect();
    if (const QRegion painted = engine->systemClip(); !painted.isEmpty())
        onPicture &= painted.boundingRect();
    inBand_ = true;
    for (int top = onPicture.top(); top <= onPicture.bottom(); top += BandLines) {
        const QRect lines(onPicture.left(), top, onPicture.width(),
                          std::min(BandLines, onPicture.bottom() + 1 - top));
        QImage band = picture.copy(lines);
        {
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.setFont(painter->font());
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.setBrushOrigin(painter->brushOrigin());
            bandPainter.setOpacity(painter->opacity());
            bandPainter.setLayoutDirection(painter->layoutDirection());
            bandPainter.setTransform(toDevice * QTransform::fromTranslate(-lines.left(), -lines.top()));
            draw(&bandPainter);
        }
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->setOpacity(1);
        painter->drawImage(lines.topLeft() - offset, band); // where the painter puts those lines
        painter->restore();
    }
    inBand_ = false;
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](QPainter* on) { QProxyStyle::drawComplexControl(control, option, on, widget); };
    if (control == CC_ScrollBar)
        InBands(option, painter, draw);
    else
        draw(painter);
}
