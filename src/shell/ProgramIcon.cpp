#include "ProgramIcon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <png.h>

namespace {

// One size of the icon, decoded by libpng itself. Qt's image reader would first look
// through every image format plugin installed (and load some of them with their libraries)
// to learn which one reads the file: the icon is set as the main window is made, so that
// search would come before the program's first paint.
QImage IconImage(int size) {
    QFile file(QStringLiteral(":/icons/ewidar-%1.png").arg(size));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), std::size_t(data.size())))
        return {};
    image.format = PNG_FORMAT_RGBA;
    QImage pixels(int(image.width), int(image.height), QImage::Format_RGBA8888);
    if (pixels.isNull() ||
        !png_image_finish_read(&image, nullptr, pixels.bits(), png_int_32(pixels.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return pixels;
}

} // namespace

QList<QImage> ProgramIconImages(int largest) {
    QList<QImage> images;
    for (const int size : {16, 24, 32, 48, 256}) {
        if (size > largest)
            break;
        if (QImage image = IconImage(size); !image.isNull())
            images.append(std::move(image));
    }
    return images;
}

QIcon ProgramIconOf(const QList<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon ProgramIcon(int largest) {
    return ProgramIconOf(ProgramIconImages(largest));
}
