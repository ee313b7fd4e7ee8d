/*
 * Turns the program's fonts and one-byte texts into Qt's and measures text with them. ToQt makes
 * one QChar from each byte, so positions in a text are the same on both sides; each Font is
 * converted once and kept.
 */
#include "platform/system/charset.h"
#include "platform/window/internal/toolkit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>

namespace kv {
namespace {

constexpr double CellToEm = 1.117; // Of both faces.

// A height of 20 gives 20 / 1.117 = 17.9, so 18 pixels. The lower bound of 1 is there because Qt
// refuses a size of 0.
int PixelSize(const Font& font) {
    return std::max(1, qRound(font.height / CellToEm));
}

double NaturalWidth(const Font& font) {
    return PixelSize(font) * ((font.face == Face::Sans ? 0.44 : 0.40) + (font.bold ? 0.04 : 0));
}

QFont MakeFont(const Font& font) {
    QFont made(font.face == Face::Sans ? "Liberation Sans" : "Liberation Serif");
    made.setPixelSize(PixelSize(font));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setStrikeOut(font.strikeOut);
    // Widths that do not depend on the scale let one layout serve every screen, and paper.
    made.setHintingPreference(QFont::PreferVerticalHinting);
    made.setStyleStrategy(QFont::NoSubpixelAntialias);
    made.setKerning(false);
    // At height 20 plain Sans is 18 * 0.44 = 7.92 wide. A width of 9 gives a stretch of 114; a
    // width of 8 gives 101, which is near enough to leave; a width of 0 asks for no stretch.
    if (const int stretch = qRound(100 * font.width / NaturalWidth(font));
        font.width > 0 && std::abs(stretch - 100) > 8)
        made.setStretch(std::clamp(stretch, 75, 125));
    return made;
}

} // namespace

QString window::ToQt(std::string_view text) {
    QString converted;
    converted.reserve(static_cast<qsizetype>(text.size()));
    for (const char character : text)
        converted += QChar(static_cast<char16_t>(ToUnicode(character)));
    return converted;
}

std::optional<std::string> window::FromQt(const QString& text) {
    return FromUtf8(text.toStdString());
}

const QFont& window::ToQt(const Font& font) {
    static std::map<Font, QFont> fonts;
    const auto known = fonts.find(font);
    // The references handed out stay valid, as map entries do not move and none is removed.
    return known != fonts.end() ? known->second : fonts.emplace(font, MakeFont(font)).first->second;
}

int TextWidth(const Font& font, std::string_view text) {
    return qRound(QFontMetricsF(window::ToQt(font)).horizontalAdvance(window::ToQt(text)));
}

int TextHeight(const Font& font, std::string_view text, int width) {
    const QRectF room(0, 0, width, 0);
    return qCeil(
        QFontMetricsF(window::ToQt(font)).boundingRect(room, Qt::TextWordWrap, window::ToQt(text)).height());
}

int LineHeight(const Font& font) {
    // A height of 20 gives 21; up to 16 the addition rounds to 0.
    return font.height + qRound(font.height * 0.03);
}

} // namespace kv
