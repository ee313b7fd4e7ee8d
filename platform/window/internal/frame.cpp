#include "platform/window/internal/frame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>
#include <xcb/xcb.h>

namespace kv {
namespace window {
namespace {

constexpr int EdgeWidth = 3;
constexpr int CaptionHeight = 22;

Qt::WindowFlags FlagsFor(Frame::Kind kind, bool topMost) {
    if (kind == Frame::Kind::Main)
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (kind == Frame::Kind::Floating)
        return Qt::ToolTip;
    return Qt::FramelessWindowHint | (topMost ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Dialog);
}

xcb_connection_t* X11Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr; // None off the screen, as in the tests.
}

std::optional<xcb_atom_t> Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr);
    if (reply == nullptr)
        return std::nullopt;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

/// The toolkit always offers the desktop a sizing border and moving, so the main window states its wishes
/// itself: a caption with the system menu, a minimize box and a close box, and nothing that moves or sizes
/// it. The toolkit writes its own again only when the window's flags change.
void AskForFixedFrame(const Frame& frame) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    enum : std::uint32_t { Functions = 1, Decorations = 2 };
    enum : std::uint32_t { MinimizeFunction = 8, CloseFunction = 32 };
    enum : std::uint32_t { Border = 2, Title = 8, SystemMenu = 16, MinimizeBox = 32 };
    const std::array<std::uint32_t, 5> hints{Functions | Decorations, MinimizeFunction | CloseFunction,
                                             Border | Title | SystemMenu | MinimizeBox, 0, 0};
    if (const std::optional<xcb_atom_t> atom = Atom(connection, "_MOTIF_WM_HINTS"))
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(frame.winId()),
                            *atom, *atom, 32, hints.size(), hints.data());
}

/// The names of the desktop's properties that the main window watches, asked for once.
struct StateAtoms {
    xcb_atom_t frameExtents;
    xcb_atom_t state;
    xcb_atom_t fullScreen;
};

/// All asked at once, so that the start waits for one answer of the desktop's server.
std::optional<StateAtoms> AtomsOfState(xcb_connection_t* connection) {
    constexpr std::array<std::string_view, 3> names = {"_NET_FRAME_EXTENTS", "_NET_WM_STATE",
                                                       "_NET_WM_STATE_FULLSCREEN"};
    std::array<xcb_intern_atom_cookie_t, names.size()> asked{};
    for (std::size_t name = 0; name < names.size(); ++name)
        asked[name] = xcb_intern_atom(connection, 0, names[name].size(), names[name].data());
    std::array<xcb_atom_t, names.size()> atoms{};
    bool known = true;
    for (std::size_t name = 0; name < names.size(); ++name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, asked[name], nullptr);
        known &= reply != nullptr;
        if (reply != nullptr) {
            atoms[name] = reply->atom;
            std::free(reply);
        }
    }
    if (!known)
        return std::nullopt;
    return StateAtoms{atoms[0], atoms[1], atoms[2]};
}

/// As the desktop shows the window. When the state changes quickly, the toolkit may take the last change for
/// one that it has seen already.
bool IsShownFullScreen(xcb_connection_t* connection, const Frame& frame, const StateAtoms& atoms) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(frame.winId()),
                                                atoms.state, XCB_ATOM_ATOM, 0, 32),
                               nullptr);
    if (reply == nullptr)
        return false;
    const std::span shown(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply)),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply)) /
                              sizeof(xcb_atom_t));
    const bool fullScreen = std::ranges::find(shown, atoms.fullScreen) != shown.end();
    std::free(reply);
    return fullScreen;
}

/// Asks the desktop itself, since the toolkit asks nothing for a state that it thinks it has left already.
void LeaveFullScreen(xcb_connection_t* connection, const Frame& frame, const StateAtoms& atoms) {
    enum : std::uint32_t { Remove = 0, FromApplication = 1 };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(frame.winId());
    message.type = atoms.state;
    message.data.data32[0] = Remove;
    message.data.data32[1] = atoms.fullScreen;
    message.data.data32[3] = FromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

/// The desktop may draw its frame anew around a client that stays where it is, as when it leaves fullscreen:
/// the client sees no move, and the caption may be left off the screen. So the main window listens for the
/// changes of its frame and its state itself, and looks at its place once the toolkit has taken note.
class DesktopWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DesktopWatch(Frame& frame, StateAtoms atoms)
        : QObject(&frame), frame_(frame), window_(static_cast<xcb_window_t>(frame.winId())), atoms_(atoms) {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        if (const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            change->window == window_ &&
            (change->atom == atoms_.frameExtents || change->atom == atoms_.state))
            QMetaObject::invokeMethod(
                &frame_, [this, state = change->atom == atoms_.state] { lookAtPlace(state); },
                Qt::QueuedConnection);
        return false;
    }

private:
    /// Only a change of the state can have made it fullscreen.
    void lookAtPlace(bool stateChanged) {
        if (xcb_connection_t* connection = X11Connection();
            stateChanged && IsShownFullScreen(connection, frame_, atoms_))
            LeaveFullScreen(connection, frame_, atoms_);
        else
            frame_.keepInPlace(true);
    }

    Frame& frame_;
    xcb_window_t window_;
    StateAtoms atoms_;
};

void WatchDesktop(Frame& frame) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    if (const std::optional<StateAtoms> atoms = AtomsOfState(connection))
        new DesktopWatch(frame, *atoms);
}

/// Where the desktop's frame goes, whatever the widget last heard of it. The toolkit's window places itself
/// by its client until it has read the frame's extents again, which asking for them does.
void MoveFrameTo(Frame& frame, QPoint place) {
    QWindow* window = frame.windowHandle();
    static_cast<void>(window->frameMargins());
    window->setFramePosition(place);
}

/// The desktop's caption and edge lie inside the work area too.
void FitToWorkArea(Frame& frame) {
    const QRect area = frame.screen()->availableGeometry();
    frame.setFixedSize(area.size() - (frame.frameGeometry().size() - frame.size()));
    MoveFrameTo(frame, area.topLeft());
}

} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent) {}

void Surface::setBackground(std::optional<Colour> background) {
    background_ = background;
    update();
}

QImage& Surface::backing() {
    const double scale = devicePixelRatio();
    const QSize wanted(qCeil(width() * scale), qCeil(height() * scale));
    if (backing_.size() != wanted) {
        backing_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        backing_.setDevicePixelRatio(scale);
        clear();
    }
    return backing_;
}

void Surface::clear() {
    if (!backing_.isNull())
        backing_.fill(background_ ? ToQt(*background_) : QColor(Qt::transparent));
    update();
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (background_)
        painter.fillRect(event->rect(), ToQt(*background_));
    painter.drawImage(QPoint(), backing_);
}

Frame::Frame(Node& node, Kind kind, QWidget* owner, bool topMost)
    : QWidget(owner, FlagsFor(kind, topMost)), node_(node), kind_(kind) {}

QMargins Frame::margins() const {
    switch (kind_) {
    case Kind::Main: return {0, menuBar != nullptr ? menuBar->sizeHint().height() : 0, 0, 0};
    case Kind::Captioned: return {EdgeWidth, EdgeWidth + CaptionHeight, EdgeWidth, EdgeWidth};
    case Kind::Plain: return {EdgeWidth, EdgeWidth, EdgeWidth, EdgeWidth};
    default: return {};
    }
}

void Frame::layOutClient() {
    if (menuBar != nullptr)
        menuBar->setGeometry(0, 0, width(), margins().top());
    node_.surface->setGeometry(rect().marginsRemoved(margins()));
}

QRect Frame::captionBar() const {
    return kind_ == Kind::Captioned ? QRect(EdgeWidth, EdgeWidth, width() - 2 * EdgeWidth, CaptionHeight)
                                    : QRect();
}

QRect Frame::menuBox() const {
    return {captionBar().topLeft(), QSize(captionBar().height(), captionBar().height())};
}

QRect Frame::closeBox() const {
    return menuBox().translated(captionBar().width() - CaptionHeight, 0);
}

void Frame::paintEvent(QPaintEvent*) {
    if (kind_ != Kind::Captioned && kind_ != Kind::Plain)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQt(colour::Navy));
    if (kind_ == Kind::Plain)
        return;

    painter.setPen(Qt::white);
    painter.setFont(ToQt(BoldDialogFont));
    const QRect title = captionBar().adjusted(CaptionHeight, 0, -CaptionHeight, -2);
    painter.drawText(title, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(ToQt(node_.text), Qt::ElideRight, title.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF menu = menuBox().adjusted(6, 6, -6, -8);
    for (const double y : {menu.top(), menu.center().y(), menu.bottom()})
        painter.drawLine(QPointF(menu.left(), y), QPointF(menu.right(), y));
    const QRectF cross = closeBox().adjusted(7, 6, -7, -8);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void Frame::resizeEvent(QResizeEvent*) {
    keepInPlace();
    const QSize before = node_.surface->size();
    layOutClient();
    if (node_.surface->size() != before) {
        PostMessage(node_.self, {WM_SIZE});
        InvalidateWindow(node_.self);
    }
}

void Frame::keepInPlace(bool evenWhereItIs) {
    // The main window leaves fullscreen at once, and stays in the work area with its caption at the top.
    // Being placed there again also has the desktop fit its size to the window's wishes again. The widget's
    // own idea of its frame is renewed only by a move or a resize, so the toolkit's window is asked afresh.
    if (kind_ != Kind::Main || !isVisible() || isMinimized())
        return;
    if (isFullScreen()) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        return;
    }
    QWindow* window = windowHandle();
    if (window->frameMargins().isNull() && X11Connection() != nullptr)
        return; // Until the desktop frames it again, and says so.
    if (const QPoint home = screen()->availableGeometry().topLeft();
        evenWhereItIs || window->framePosition() != home)
        MoveFrameTo(*this, home);
}

void Frame::moveEvent(QMoveEvent*) {
    keepInPlace();
}

void Frame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepInPlace(true);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    if (menuBox().contains(event->pos()))
        PostMessage(node_.self, {WM_OPEN_SYSTEM_MENU});
    else if (closeBox().contains(event->pos()))
        PostMessage(node_.self, {WM_CLOSE});
    else if (captionBar().contains(event->pos()))
        windowHandle()->startSystemMove();
}

void Frame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (AcceptsInput(node_.self))
        PostMessage(node_.self, {WM_CLOSE});
    else
        ActivateFrame(GetActiveWindow());
}

void AttachFrame(Node& node, Frame::Kind kind, Window owner, bool topMost) {
    node.owner = GetTopWindow(owner);
    QWidget* ownerWidget = node.owner ? Find(node.owner)->widget : nullptr;
    // The desktop hides the dependants of a minimized window along with it.
    const bool standsAlone =
        kind != Frame::Kind::Floating && (topMost || (ownerWidget != nullptr && ownerWidget->isMinimized()));
    node.widget = node.frame = new Frame(node, kind, standsAlone ? nullptr : ownerWidget, standsAlone);
    if (!standsAlone && ownerWidget != nullptr &&
        ownerWidget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        node.frame->setWindowFlag(Qt::WindowStaysOnTopHint);
    node.frame->setWindowTitle(ToQt(node.text));
    node.surface = new Surface(node.frame);
    node.surface->setBackground(node.background);
}

void PlaceFrame(const Node& node, const Rect& rect) {
    const Rect screen = GetScreenRect();
    const int x = std::max(std::min(rect.x, screen.right() - rect.width), screen.x);
    const int y = std::max(std::min(rect.y, screen.bottom() - rect.height), screen.y);
    node.frame->setFixedSize(rect.width, rect.height);
    node.frame->setGeometry(x, y, rect.width, rect.height);
    node.frame->layOutClient();
}

void ActivateFrame(Window top) {
    if (const Node* node = Find(top);
        node != nullptr && node->widget->isVisible() && !node->widget->isMinimized()) {
        node->widget->raise();
        node->widget->activateWindow();
    }
}

} // namespace window

using namespace window;

Rect GetScreenRect() {
    const Node* main = Find(desktop.mainWindow);
    return FromQt(
        (main != nullptr ? main->widget->screen() : QApplication::primaryScreen())->availableGeometry());
}

void SetActiveWindow(Window window) {
    if (!window)
        return;
    // Asking again for the window that is active already would bring it back from a minimize just begun.
    const Window top = IsBehindModal(window) ? GetActiveWindow() : GetTopWindow(window);
    if (QApplication::activeWindow() != Find(top)->widget)
        ActivateFrame(top);
}

void ShowMaximized(Window mainWindow) {
    Node* node = Find(mainWindow);
    if (node == nullptr)
        return;
    Frame& frame = *node->frame;
    node->style &= ~WS_HIDDEN;
    frame.setGeometry(frame.screen()->availableGeometry());
    AskForFixedFrame(frame);
    frame.show();

    // The window manager answers in its own time, and has done so once the window is exposed.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(2000);
    while (patience.isActive() && !frame.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::sync();
    FitToWorkArea(frame);
    QObject::connect(frame.screen(), &QScreen::availableGeometryChanged, &frame,
                     [&frame] { FitToWorkArea(frame); });
    WatchDesktop(frame);
    QApplication::sync();
    frame.layOutClient();
    ActivateFrame(mainWindow);
    InvalidateWindow(mainWindow);
}

void RestoreMaximized(Window mainWindow) {
    // The desktop brings the window back itself when the user turns to it. A minimized window that is still
    // the active one has only just been minimized, from its window menu for instance, and stays so.
    if (Node* node = Find(mainWindow);
        node != nullptr && node->frame->isMinimized() && QApplication::activeWindow() != node->frame)
        node->frame->showNormal();
}

} // namespace kv
