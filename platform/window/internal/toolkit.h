// Korvane's values as the toolkit wants them.
#pragma once

#include "platform/window/canvas.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace kv::window {

QString ToQt(std::string_view text);
/// Nothing when the text holds a character that Windows-1252 lacks.
std::optional<std::string> FromQt(const QString& text);

const QFont& ToQt(const Font& font);
QIcon PictureIcon(std::string_view name);
void DrawPicture(QPainter& painter, const QRectF& rect, std::string_view name, PictureLook look);

inline QColor ToQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

inline QRect ToQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Rect FromQt(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// What a canvas draws on.
class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;
    /// Device pixels to a logical one; edges are rounded to them.
    virtual double scale() const = 0;
    /// Runs the drawing with a fresh painter that works in logical coordinates.
    virtual void draw(const std::function<void(QPainter&)>& drawing) = 0;
};

} // namespace kv::window
