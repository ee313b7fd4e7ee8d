/*
 * Draws SVG pictures by name. Registered sources are rendered on demand for the exact size in
 * device pixels, and the results are kept in maps that live as long as the program. Registering a
 * name again replaces its source, but not the images and sizes already kept.
 */
#include "platform/window/internal/toolkit.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace kv {
namespace {

// Only views are held, and SourceOf wraps them without a copy, so the registered texts must
// outlive all drawing.
std::map<std::string_view, std::string_view> sources;

QByteArray SourceOf(std::string_view name) {
    const auto source = sources.find(name);
    if (source == sources.end())
        qFatal("There is no picture \"%s\"", std::string(name).c_str());
    return QByteArray::fromRawData(source->second.data(), static_cast<qsizetype>(source->second.size()));
}

QImage Render(std::string_view name, QSize size, PictureLook look) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(SourceOf(name)).render(&painter);
    painter.end();
    for (int y = 0; look == PictureLook::Faded && y < size.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), size.width())) {
            // The format is premultiplied, so colour and alpha shrink by the same 2/5: opaque
            // white becomes 102 in both, and no colour rises above its alpha.
            const int grey = qGray(pixel) * 2 / 5;
            pixel = qRgba(grey, grey, grey, qAlpha(pixel) * 2 / 5);
        }
    }
    return image;
}

} // namespace

void RegisterPictures(std::span<const PictureSource> pictures) {
    for (const PictureSource& picture : pictures)
        sources[picture.name] = picture.svg;
}

Size PictureSize(std::string_view name) {
    static std::map<std::string, QSize> known;
    QSize& size = known[std::string(name)];
    if (!size.isValid())
        size = QSvgRenderer(SourceOf(name)).defaultSize();
    return {size.width(), size.height()};
}

void window::DrawPicture(QPainter& painter, const QRectF& rect, std::string_view name, PictureLook look) {
    constexpr int LargestKept = 200 * 200;
    static std::map<std::tuple<std::string, int, int, PictureLook>, QImage> kept;

    const QSize size = painter.deviceTransform().mapRect(rect).size().toSize();
    if (size.isEmpty())
        return;
    // An image of exactly 200 by 200 is still kept. A faded picture goes through Render at any
    // size, because only there is the fading done.
    if (size.width() * size.height() > LargestKept && look == PictureLook::Normal) {
        QSvgRenderer(SourceOf(name)).render(&painter, rect);
        return;
    }
    QImage& image = kept[{std::string(name), size.width(), size.height(), look}];
    if (image.isNull())
        image = Render(name, size, look);
    painter.drawImage(rect, image);
}

QIcon window::PictureIcon(std::string_view name) {
    QIcon icon;
    for (const int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(Render(name, {side, side}, PictureLook::Normal)));
    return icon;
}

} // namespace kv
