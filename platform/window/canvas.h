// Drawing, on a window or on paper. Straight lines and edges fall on whole device pixels at every scale.
#pragma once

#include "platform/window/geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace kv {

class Window;
namespace window {
class CanvasTarget;
}

/// Sans stands for Arial, MS Sans Serif and Small Fonts; Serif for Times New Roman.
enum class Face { Sans, Serif };

struct Font {
    /// Of the character cell, from the top of the accents to the foot of the descenders.
    int height = 15;
    /// The average character width, or 0 for the face's own. Letters are never distorted by more than a
    /// quarter.
    int width = 0;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    Face face = Face::Sans;

    auto operator<=>(const Font&) const = default;
};

/// What a canvas starts with, and owner-drawn rows.
constexpr Font SystemFont{.height = 16, .bold = true};
/// What controls start with.
constexpr Font DialogFont{.height = 15};
constexpr Font BoldDialogFont{.height = 15, .bold = true};

int TextWidth(const Font& font, std::string_view text);
/// Of a text that is wrapped to the width.
int TextHeight(const Font& font, std::string_view text, int width);
/// The font's height and the gap between two lines.
int LineHeight(const Font& font);

enum TextFormat : unsigned {
    DT_LEFT = 0,
    DT_CENTER = 1,
    DT_RIGHT = 2,
    DT_TOP = 4,       ///< Otherwise it stands halfway down.
    DT_WORDBREAK = 8, ///< Otherwise it is one line, cut off at the rectangle.
    DT_MNEMONIC = 16, ///< "&" underlines the next character.
};

struct PictureSource {
    std::string_view name;
    std::string_view svg;
};
/// The texts must live as long as the program.
void RegisterPictures(std::span<const PictureSource> pictures);
Size PictureSize(std::string_view name);

enum class PictureLook { Normal, Faded };

/// A cheap handle with a font and a clip of its own. What it draws on a window stays until that is repainted.
class Canvas {
public:
    explicit Canvas(Window window);
    explicit Canvas(std::shared_ptr<window::CanvasTarget> target) : target_(std::move(target)) {}

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    /// A copy that draws only inside the rectangle.
    Canvas clippedTo(const Rect& rect) const;

    void fill(const Rect& rect, Colour colour) const;
    /// Just inside the rectangle.
    void frame(const Rect& rect, Colour colour, int thickness = 1) const;
    void box(const Rect& rect, Colour outline, Colour inside) const;
    /// An edge that is one colour at the left and top and another at the right and bottom.
    void bevel(const Rect& rect, Colour leftTop, Colour rightBottom, int thickness = 1) const;
    /// The dotted frame that marks the keyboard focus.
    void focusFrame(const Rect& rect, Colour colour) const;
    /// The end point is left out.
    void line(Point from, Point to, Colour colour, int thickness = 1) const;
    /// Inverts what lies beneath it, so that drawing it again takes it away.
    void invertLine(Point from, Point to) const;
    void ellipse(const Rect& rect, std::optional<Colour> outline, std::optional<Colour> inside) const;
    void roundBox(const Rect& rect, Size corner, std::optional<Colour> outline,
                  std::optional<Colour> inside) const;
    void polygon(std::span<const Point> corners, std::optional<Colour> outline,
                 std::optional<Colour> inside) const;
    /// Stretched over the rectangle.
    void picture(const Rect& rect, std::string_view name, PictureLook look = PictureLook::Normal) const;

    /// With the top left corner of its cell at the point.
    void text(Point at, std::string_view text, Colour colour = colour::Black) const;
    void textIn(const Rect& rect, std::string_view text, Colour colour, unsigned format = DT_LEFT) const;
    int textWidth(std::string_view text) const { return TextWidth(font_, text); }

private:
    template <typename Drawing>
    void draw(const Drawing& drawing) const;

    std::shared_ptr<window::CanvasTarget> target_;
    Font font_ = SystemFont;
    std::optional<Rect> clip_;
};

/// Whether a point lies inside a polygon: the hit test for what polygon() drew.
bool PolygonContains(std::span<const Point> corners, Point point);

} // namespace kv
