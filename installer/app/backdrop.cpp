#include "installer/app/backdrop.h"

#include "installer/model/installation.h"

namespace kv::installer {
namespace {

constexpr Size TileSize{104, 53};
constexpr int StackTop = 20;
constexpr int RightGap = 2;
constexpr int NoticeMargin = 12;

/// Draws a module's tile with its right edge a little inside the area and its top on the area's top, and
/// gives its height.
int DrawBitmapAtRightEdge(Canvas canvas, const Rect& area, const Module& module) {
    constexpr int PictureSide = 32;
    const Rect tile{area.right() - RightGap - TileSize.width, area.y, TileSize.width, TileSize.height};
    canvas.box(tile.shrunk(0, 1), colour::Navy, colour::White);
    canvas.picture({tile.centre().x - PictureSide / 2, tile.y + 3, PictureSide, PictureSide}, module.picture);
    canvas.setFont(DialogFont);
    canvas.textIn(Rect::fromEdges(tile.x, tile.y + PictureSide + 2, tile.right(), tile.bottom() - 2),
                  module.label, colour::Navy, DT_CENTER);
    return tile.height;
}

void PaintFinalPicture(const Canvas& canvas, const Rect& client) {
    canvas.picture(client.centred(PictureSize("last-signon")), "last-signon");
}

/// The pictures of the modules that have arrived, stacked down the right edge.
void RedrawModuleBitmaps(const Canvas& canvas, const Rect& client, std::size_t modules) {
    int top = StackTop;
    for (std::size_t index = 0; index < modules; ++index)
        top += DrawBitmapAtRightEdge(canvas, Rect::fromEdges(client.x, top, client.right(), client.bottom()),
                                     Modules[index]);
}

} // namespace

void PaintBackdrop(Canvas canvas, const Rect& client, const Backdrop& backdrop) {
    if (backdrop.finished)
        PaintFinalPicture(canvas, client);
    RedrawModuleBitmaps(canvas, client, backdrop.modules);
    canvas.textIn(client.shrunk(NoticeMargin, NoticeMargin), backdrop.notice, colour::White,
                  DT_TOP | DT_WORDBREAK);
}

} // namespace kv::installer
