/*
 * Draws fills, lines, shapes, pictures and text with QPainter on any target that supplies a scale
 * and a painter. The public calls pass a lambda to Canvas::draw, directly or through one another;
 * it builds a Grid from the target's scale, sets the clip and runs the lambda with painter and
 * grid. The grid rounds logical coordinates so that edges fall on device pixels. A window's target
 * paints into the backing of its surface and then asks for an update, so the drawing outlasts the
 * call. Copies of a canvas share the target but not the font or clip.
 */
#include "platform/window/internal/node.h"

#include <QPainter>

#include <cmath>

namespace kv {

using namespace window;

namespace {

constexpr double Ascent = 0.81; // Of the character cell.

/// Rounds logical places and thicknesses to whole device pixels.
struct Grid {
    double scale;

    // Rounds in device pixels and converts back to logical units. At scale 1.5, place 3 is 4.5,
    // becomes pixel 5 and returns as 3.33.
    double at(int place) const { return std::round(place * scale) / scale; }
    // Never thinner than one device pixel. The 0.25 rounds up only from three quarters: a
    // thickness of 1 is one pixel at scale 1.5 and two at 1.75.
    double thick(int thickness) const { return std::max(1.0, std::floor(thickness * scale + 0.25)) / scale; }
    // Rounds the edges, not the size, so neighbours meet without a gap or an overlap. Their widths
    // may then differ: at scale 1.5, logical 0 to 1 takes two pixels and 1 to 2 takes one.
    QRectF rect(const Rect& rect) const {
        return {QPointF(at(rect.x), at(rect.y)), QPointF(at(rect.right()), at(rect.bottom()))};
    }

    /// The far lines begin where a line at that place would, so frames that overlap by a pixel share them.
    QRectF framed(const Rect& rect, int thickness) const {
        // This can end short of rect(): at scale 1.5, a width of 3 from 0 has its far line at
        // pixel 3 and ends at 4, where rect() ends at 5.
        return {QPointF(at(rect.x), at(rect.y)), QPointF(at(rect.right() - thickness) + thick(thickness),
                                                         at(rect.bottom() - thickness) + thick(thickness))};
    }

    /// Where a pen one pixel wide runs along the frame.
    QRectF stroked(const Rect& rect) const {
        // A pen is centred on its path, so half its width inwards keeps the stroke within the
        // pixels of framed().
        const double half = thick(1) / 2;
        return framed(rect, 1).adjusted(half, half, -half, -half);
    }

    QPointF middleOf(Point pixel) const { return {at(pixel.x) + thick(1) / 2, at(pixel.y) + thick(1) / 2}; }
};

// Keeps the handle and looks the node up on each call, so a canvas may outlive its window: it then
// draws nothing and reports a scale of 1.
class WindowTarget : public CanvasTarget {
public:
    explicit WindowTarget(Window window) : window_(window) {}

    double scale() const override {
        const Node* node = Find(window_);
        return node != nullptr ? node->widget->devicePixelRatio() : 1;
    }

    void draw(const std::function<void(QPainter&)>& drawing) override {
        const Node* node = Find(window_);
        if (node == nullptr || node->surface == nullptr || node->surface->size().isEmpty())
            return;
        QPainter painter(&node->surface->backing());
        drawing(painter);
        // The drawing is only in the backing so far; this has Qt bring it to the screen.
        node->surface->update();
    }

private:
    Window window_;
};

// An absent outline means no pen and an absent inside an empty brush, which leaves what lies
// beneath. Smoothing is for curves and slanted edges; straight fills do without it.
void PrepareShape(QPainter& painter, const Grid& grid, std::optional<Colour> outline,
                  std::optional<Colour> inside) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline ? QPen(ToQt(*outline), grid.thick(1)) : QPen(Qt::NoPen));
    painter.setBrush(inside ? QBrush(ToQt(*inside)) : QBrush());
}

} // namespace

Canvas::Canvas(Window window) : target_(std::make_shared<WindowTarget>(window)) {}

Canvas Canvas::clippedTo(const Rect& rect) const {
    Canvas clipped = *this;
    // A clip can only shrink: the new rectangle is cut with the one already there.
    clipped.clip_ = clip_ ? FromQt(ToQt(*clip_) & ToQt(rect)) : rect;
    return clipped;
}

template <typename Drawing>
void Canvas::draw(const Drawing& drawing) const {
    const Grid grid{target_->scale()};
    target_->draw([&](QPainter& painter) {
        // Rounded on the same grid as the fills, so a fill and a clip of one rectangle end on the
        // same pixel.
        if (clip_)
            painter.setClipRect(grid.rect(*clip_));
        drawing(painter, grid);
    });
}

void Canvas::fill(const Rect& rect, Colour colour) const {
    if (rect.width > 0 && rect.height > 0)
        draw([&](QPainter& painter, const Grid& grid) { painter.fillRect(grid.rect(rect), ToQt(colour)); });
}

void Canvas::frame(const Rect& rect, Colour colour, int thickness) const {
    bevel(rect, colour, colour, thickness);
}

void Canvas::box(const Rect& rect, Colour outline, Colour inside) const {
    // Filled to framed() and not to rect(), which at some scales reaches a pixel further and would
    // show beyond the outline.
    draw([&](QPainter& painter, const Grid& grid) { painter.fillRect(grid.framed(rect, 1), ToQt(inside)); });
    frame(rect, outline);
}

void Canvas::bevel(const Rect& rect, Colour leftTop, Colour rightBottom, int thickness) const {
    draw([&](QPainter& painter, const Grid& grid) {
        const QRectF edge = grid.framed(rect, thickness);
        const double thick = grid.thick(thickness);
        painter.fillRect(QRectF(edge.x(), edge.y(), edge.width(), thick), ToQt(leftTop));
        painter.fillRect(QRectF(edge.x(), edge.y(), thick, edge.height()), ToQt(leftTop));
        // Drawn after the left and top strips, so the top right and bottom left corners, where
        // they overlap, take this colour.
        painter.fillRect(QRectF(edge.x(), edge.bottom() - thick, edge.width(), thick), ToQt(rightBottom));
        painter.fillRect(QRectF(edge.right() - thick, edge.y(), thick, edge.height()), ToQt(rightBottom));
    });
}

void Canvas::focusFrame(const Rect& rect, Colour colour) const {
    draw([&](QPainter& painter, const Grid& grid) {
        QPen dots(ToQt(colour), grid.thick(1), Qt::SolidLine, Qt::FlatCap);
        // Dashes are measured in pen widths, so this is one pixel on and one off. Square caps
        // would fill the gaps, hence the flat ones above.
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.drawRect(grid.stroked(rect));
    });
}

void Canvas::line(Point from, Point to, Colour colour, int thickness) const {
    draw([&](QPainter& painter, const Grid& grid) {
        const double thick = grid.thick(thickness);
        // Normalized because a line may run leftwards or upwards, which gives a negative width or
        // height.
        const QRectF span = QRectF(grid.rect(Rect::fromEdges(from.x, from.y, to.x, to.y))).normalized();
        if (from.y == to.y) {
            // The integer half centres the line: a thickness of 1 starts at its own y, and 3 at y
            // 10 starts at 9.
            painter.fillRect(QRectF(span.x(), grid.at(from.y - thickness / 2), span.width(), thick),
                             ToQt(colour));
        } else if (from.x == to.x) {
            painter.fillRect(QRectF(grid.at(from.x - thickness / 2), span.y(), thick, span.height()),
                             ToQt(colour));
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            // A slanted line cannot follow the pixel grid, so its thickness stays unrounded and
            // smoothing hides the steps.
            painter.setPen(QPen(ToQt(colour), thickness, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(grid.middleOf(from), grid.middleOf(to));
        }
    });
}

void Canvas::invertLine(Point from, Point to) const {
    draw([&](QPainter& painter, const Grid& grid) {
        // White has every colour bit set, so XOR flips them all and a second pass restores them.
        // Smoothing stays off, since partly covered pixels would not come back exactly.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, grid.thick(1)));
        painter.drawLine(grid.middleOf(from), grid.middleOf(to));
    });
}

void Canvas::ellipse(const Rect& rect, std::optional<Colour> outline, std::optional<Colour> inside) const {
    // Corners as large as the rectangle leave no straight sides, which makes the shape an ellipse.
    roundBox(rect, rect.size(), outline, inside);
}

void Canvas::roundBox(const Rect& rect, Size corner, std::optional<Colour> outline,
                      std::optional<Colour> inside) const {
    draw([&](QPainter& painter, const Grid& grid) {
        PrepareShape(painter, grid, outline, inside);
        // The corner size is that of the whole corner ellipse, so its halves are the radii. With
        // an outline the path moves inwards to keep the pen inside the rectangle.
        painter.drawRoundedRect(outline ? grid.stroked(rect) : grid.rect(rect), corner.width / 2.0,
                                corner.height / 2.0);
    });
}

void Canvas::polygon(std::span<const Point> corners, std::optional<Colour> outline,
                     std::optional<Colour> inside) const {
    draw([&](QPainter& painter, const Grid& grid) {
        QPolygonF shape;
        // With an outline the corners move to pixel middles, where the pen runs. Without one they
        // stay at their logical places, unrounded.
        for (const Point corner : corners)
            shape << (outline ? grid.middleOf(corner) : QPointF(corner.x, corner.y));
        PrepareShape(painter, grid, outline, inside);
        painter.drawPolygon(shape);
    });
}

void Canvas::picture(const Rect& rect, std::string_view name, PictureLook look) const {
    draw([&](QPainter& painter, const Grid& grid) { DrawPicture(painter, grid.rect(rect), name, look); });
}

void Canvas::text(Point at, std::string_view text, Colour colour) const {
    draw([&](QPainter& painter, const Grid& grid) {
        painter.setFont(ToQt(font_));
        painter.setPen(ToQt(colour));
        // Qt places text by its baseline, so the ascent is added to the top of the cell: a height
        // of 16 puts it 13 lower.
        painter.drawText(QPointF(grid.at(at.x), grid.at(at.y + qRound(font_.height * Ascent))), ToQt(text));
    });
}

void Canvas::textIn(const Rect& rect, std::string_view text, Colour colour, unsigned format) const {
    const auto when = [&](TextFormat wanted, int flag, int otherwise) {
        return (format & wanted) != 0 ? flag : otherwise;
    };
    // DT_CENTER wins over DT_RIGHT when both are given. DT_LEFT is 0 and cannot be tested for, so
    // it is what remains without either.
    const int flags = when(DT_CENTER, Qt::AlignHCenter, when(DT_RIGHT, Qt::AlignRight, Qt::AlignLeft)) |
                      when(DT_TOP, Qt::AlignTop, Qt::AlignVCenter) |
                      when(DT_WORDBREAK, Qt::TextWordWrap, Qt::TextSingleLine) |
                      when(DT_MNEMONIC, Qt::TextShowMnemonic, 0);
    draw([&](QPainter& painter, const Grid& grid) {
        painter.setFont(ToQt(font_));
        painter.setPen(ToQt(colour));
        painter.drawText(grid.rect(rect), flags, ToQt(text));
    });
}

bool PolygonContains(std::span<const Point> corners, Point point) {
    QPolygon shape;
    for (const Point corner : corners)
        shape << QPoint(corner.x, corner.y);
    // The same fill rule as drawPolygon's default, so a hole left by crossing edges is not hit.
    // The corners are taken in logical pixels, without the grid.
    return shape.containsPoint({point.x, point.y}, Qt::OddEvenFill);
}

} // namespace kv
