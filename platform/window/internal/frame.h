// The toolkit window around a top window's client area.
#pragma once

#include "platform/window/internal/node.h"

#include <set>

class QMenuBar;

namespace kv::window {

/// The desktop frames the main window. A pop-up draws its own edge and caption bar, because only then can
/// it be placed to the pixel and have items of its own in its system menu.
class Frame : public QWidget {
public:
    enum class Kind { Main, Captioned, Plain, Floating };

    Frame(Node& node, Kind kind, QWidget* owner, bool topMost);

    Kind kind() const { return kind_; }
    QMargins margins() const;
    void layOutClient();
    /// Puts the main window back where it belongs when the desktop has moved it, or asks for that place again
    /// after a change of its state.
    void keepInPlace(bool evenWhereItIs = false);

    QMenuBar* menuBar = nullptr;
    std::set<int> disabledCommands;
    std::vector<MenuItem> systemMenuItems;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRect captionBar() const;
    QRect menuBox() const;
    QRect closeBox() const;

    Node& node_;
    Kind kind_;
};

/// Posted by a frame to its window.
constexpr MessageId WM_OPEN_SYSTEM_MENU = WM_USER - 1;

void AttachFrame(Node& node, Frame::Kind kind, Window owner, bool topMost = false);
void PlaceFrame(const Node& node, const Rect& rect);
void ActivateFrame(Window top);

// menus.cpp
void OpenSystemMenu(Window dialog);
/// Opens the menu of that mnemonic, or the first for F10.
void OpenMenuBar(Window mainWindow, const Key& key);
bool IsToolkitMenuActive();

} // namespace kv::window
