#include "ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace {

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
