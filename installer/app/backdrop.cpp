#include "installer/app/backdrop.h"

#include "installer/model/installation.h"

namespace kv::installer {
namespace {

constexpr Size TileSize{104, 53};
constexpr int StackTop = 20;
constexpr int RightGap = 2;
constexpr int NoticeMargin = 12;

void DrawModuleTile(Canvas canvas, const Rect& tile, const Module& module) {
    constexpr int PictureSide = 32;
    canvas.box(tile.shrunk(0, 1), colour::Navy, colour::White);
    canvas.picture({tile.centre().x - PictureSide / 2, tile.y + 3, PictureSide, PictureSide}, module.picture);
    canvas.setFont(DialogFont);
    canvas.textIn(Rect::fromEdges(tile.x, tile.y + PictureSide + 2, tile.right(), tile.bottom() - 2),
                  module.label, colour::Navy, DT_CENTER);
}

} // namespace

void PaintBackdrop(Canvas canvas, const Rect& client, const Backdrop& backdrop) {
    if (backdrop.finished)
        canvas.picture(client.centred(PictureSize("last-signon")), "last-signon");
    Rect tile{client.right() - RightGap - TileSize.width, StackTop, TileSize.width, TileSize.height};
    for (std::size_t index = 0; index < backdrop.modules; ++index, tile.y += tile.height)
        DrawModuleTile(canvas, tile, Modules[index]);
    canvas.textIn(client.shrunk(NoticeMargin, NoticeMargin), backdrop.notice, colour::White,
                  DT_TOP | DT_WORDBREAK);
}

} // namespace kv::installer
