/*
 * Lets a test play the user of a program that lives on a Fiber in the same thread. run() starts
 * it, and whenever the program would sleep, the sleep replacement yields back to the test. Input
 * steps hand Qt events to the top-level widget, then settle() resumes the program until it sleeps
 * again. Controls are looked up by id under top(), so an id can mean another control once a dialog
 * opens. Steps belong on the test's stack: an action given to call() runs on the program's, where
 * settling would resume the fiber from within itself.
 */
#include "tests/support/desk/driver.h"

#include "platform/system/charset.h"
#include "platform/window/internal/node.h"
#include "platform/window/loop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sstream>

namespace kv::test {
namespace {

// Must run before the program creates its QApplication, because Qt reads the platform variable
// then. "1280x720" splits into 1280 and 720; a value without an "x" has one part, which serves as
// both width and height.
void ChooseScreen(const HostPath& directory) {
    const QList<QByteArray> size =
        qEnvironmentVariable("KORVANE_TEST_SCREEN", "800x600").toLatin1().split('x');
    const HostPath file = directory / "screen.json";
    HostFile(file, HostFile::Mode::Create)
        .write(
            0,
            Format(R"({"windowFrameMargins": false, "screens": [{"name": "test", "x": 0, "y": 0, "width": %d,
                             "height": %d, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
                   size.front().toInt(), size.back().toInt()));
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.string()).c_str());
    qputenv("XDG_RUNTIME_DIR", directory.c_str());
    // That screen cannot raise or grab, and says so each time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

// The window must exist, since the result of Find() is used without a check.
QWidget* FrameOf(Window window) {
    return window::Find(GetTopWindow(window))->widget;
}

// Goes by way of the screen, because Qt wants the place within the top-level widget. With that
// widget at (100, 50) and the window's client area at (130, 90), the point (5, 5) becomes (35,
// 45).
QPoint InFrame(Window window, Point at) {
    const Rect onScreen = ClientToScreen(window, {at.x, at.y, 0, 0});
    return QPoint(onScreen.x, onScreen.y) - FrameOf(window)->geometry().topLeft();
}

// Gathers matches at any depth, hidden ones too; operator[] puts them in order and chooses.
void FindControls(Window parent, int id, std::vector<Window>& found) {
    for (const Window child : GetChildren(parent)) {
        if (GetControlId(child) == id)
            found.push_back(child);
    }
    for (const Window child : GetChildren(parent))
        FindControls(child, id, found);
}

// The event goes to the top-level window, and Qt passes it on to the widget with the focus. The
// text travels apart from the key because a key code does not tell "a" from "A".
void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // A program that has no main window yet may still show a box.
    if (const Window target = GetActiveWindow())
        QTest::sendKeyEvent(QTest::Click, FrameOf(target)->windowHandle(), key, text, modifiers);
    else
        ADD_FAILURE() << "there is no window to type into";
}

} // namespace

// An earlier program has to end first: replacing its fiber frees the stack without running the
// destructors of what still lives there. The new program does not begin until settle() resumes it,
// when the sleep replacement is already in place.
void Driver::run(std::function<int()> program) {
    endSession();
    ChooseScreen(machine_.root());
    fiber_ = std::make_unique<Fiber>([program = std::move(program)] { program(); });
    SetSleepReplacement([this] { fiber_->yield(); });
    settle();
}

// May be called again, or with no program at all; then it just clears the sleep replacement. That
// must go in any case, because it holds a pointer to this driver.
void Driver::endSession() {
    if (isRunning()) {
        QEvent quit(QEvent::Quit);
        QApplication::sendEvent(qApp, &quit);
        settle();
        EXPECT_FALSE(isRunning()) << "the program did not end with the session";
    }
    SetSleepReplacement(nullptr);
}

void Driver::settle() {
    // The toolkit finishes some things, such as activating a window, one round of events later.
    for (int round = 0; round < 2 && fiber_; ++round)
        fiber_->resume();
}

// The action has to run on the program's stack, so that a modal loop inside it can yield to the
// test. A child dialog made for this one message carries it there through the program's own
// message loop.
void Driver::call(std::function<void()> action) {
    const auto proc = [action = std::move(action)](Window errand, const Message& message) {
        if (message.id == WM_USER) {
            // Goes before the action, which may stay in a modal dialog for many steps; the errand
            // would otherwise remain among the children of its parent.
            DestroyWindow(errand);
            action();
        }
        return false;
    };
    PostMessage(CreateDialog({.kind = DialogKind::Child}, top(), proc), {WM_USER});
    settle();
}

// Prefers the visible match with the highest handle. Of 12, 31 and 40 with 40 hidden, it gives 31;
// with all three hidden it gives 40, so that text() and isEnabled() can also read a control that
// is not on show.
Window Driver::operator[](int id) const {
    std::vector<Window> found;
    FindControls(top(), id, found);
    // The tool lies above the tool bar and the clock, and the last of its dialogs above the others.
    std::stable_sort(found.begin(), found.end(), std::greater());
    const auto visible = std::find_if(found.begin(), found.end(), IsWindowVisible);
    if (found.empty())
        ADD_FAILURE() << "there is no control " << id << " in \"" << caption() << '"';
    return visible != found.end() ? *visible : found.empty() ? Window() : found.front();
}

std::vector<std::string> Driver::rows(int listId) const {
    const Window list = (*this)[listId];
    std::vector<std::string> texts(ListCount(list));
    for (std::size_t row = 0; row < texts.size(); ++row)
        texts[row] = ListText(list, static_cast<int>(row));
    // Only the end is trimmed: "a", "", "b", "" becomes "a", "", "b", and row numbers stay right.
    while (!texts.empty() && texts.back().empty())
        texts.pop_back();
    return texts;
}

// An unknown name fails the test and drops the keys after it, but the caller goes on.
void Driver::press(std::string_view keys) {
    std::istringstream names{std::string(keys)};
    for (std::string name; names >> name;) {
        const QKeyCombination key = QKeySequence::fromString(QString::fromStdString(name))[0];
        ASSERT_NE(key.key(), Qt::Key_unknown) << name;
        // Qt's key codes up to the tilde equal the characters, while Tab, Return or F3 lie far
        // above and carry no text. "Alt+D" sends "d" along with its modifier, "Ctrl+A" sends none.
        const bool types =
            key.key() <= Qt::Key_AsciiTilde && !key.keyboardModifiers().testFlag(Qt::ControlModifier);
        // The text is lower case even with Shift, so capitals have to go through type().
        SendKey(key.key(), types ? QString(QChar(key.key())).toLower() : QString(), key.keyboardModifiers());
        settle();
    }
}

void Driver::type(std::string_view text) {
    for (const QChar character : QString::fromUtf8(text)) {
        // Qt names letter keys by their capitals: "a" goes out as Key_A with the text "a".
        SendKey(character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode()),
                character, {});
        // Settling after every character lets the program move the focus or open a dialog before
        // the next one, which then goes to whatever window is active.
        settle();
    }
}

// The click gives the edit the focus that Ctrl+A needs. An empty text leaves the edit empty.
void Driver::fill(int id, std::string_view text) {
    click(id);
    press("Ctrl+A Del");
    type(text);
}

void Driver::click(Window window, Point at) {
    ASSERT_TRUE(IsWindowVisible(window)) << "a click on a window that is not on show";
    // Frame and place are worked out before the press, so that the release does not depend on what
    // the press did to the clicked window.
    const Window frame = GetTopWindow(window);
    const QPoint place = InFrame(window, at);
    QTest::mousePress(FrameOf(frame)->windowHandle(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(FrameOf(frame)->windowHandle(), Qt::LeftButton, {}, place);
    settle();
}

void Driver::doubleClick(Window window, Point at) {
    ASSERT_TRUE(IsWindowVisible(window)) << "a click on a window that is not on show";
    QTest::mouseDClick(FrameOf(window)->windowHandle(), Qt::LeftButton, {}, InFrame(window, at));
    settle();
}

// With top row 5 and ten rows to a page, rows 5 to 14 stay where they are and row 15 is scrolled
// to. The rectangle is asked for after that, since scrolling moves it.
Point Driver::revealRow(Window list, int row) {
    if (row < ListTopRow(list) || row >= ListTopRow(list) + ListPageRows(list))
        ListSetTopRow(list, row);
    return ListRowRect(list, row).centre();
}

void Driver::clickRow(int listId, int row) {
    click((*this)[listId], revealRow((*this)[listId], row));
}

void Driver::doubleClickRow(int listId, int row) {
    doubleClick((*this)[listId], revealRow((*this)[listId], row));
}

void Driver::turnWheel(Window window, int steps) {
    const QPoint place = InFrame(window, GetClientRect(window).centre());
    // Positive steps turn the wheel towards the user, which Qt counts as negative: three steps
    // make one event of -360.
    QWheelEvent event(place, FrameOf(window)->mapToGlobal(place), {},
                      {0, -steps * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(FrameOf(window)->windowHandle(), &event);
    settle();
}

void Driver::minimize(Window window) {
    FrameOf(window)->showMinimized();
    settle();
}

void Driver::closeFrame(Window window) {
    FrameOf(window)->close();
    settle();
}

bool Driver::isMinimized(Window window) const {
    return FrameOf(window)->isMinimized();
}

void Driver::moveFrame(Window window, Point to) {
    FrameOf(window)->move(to.x, to.y);
    settle();
}

Rect Driver::frameRect(Window window) const {
    return window::FromQt(FrameOf(window)->frameGeometry());
}

// A window with a custom caption and close box and equal minimum and maximum sizes gives "caption,
// close box".
std::string Driver::frameOffer(Window window) const {
    const QWidget* frame = FrameOf(window);
    Qt::WindowFlags flags = frame->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint)) // The toolkit then offers everything.
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
    std::string offer;
    const auto add = [&](bool offered, std::string_view what) {
        if (offered)
            offer += (offer.empty() ? "" : ", ") + std::string(what);
    };
    add(flags.testFlag(Qt::WindowTitleHint), "caption");
    add(flags.testFlag(Qt::WindowSystemMenuHint), "system menu");
    add(flags.testFlag(Qt::WindowMinimizeButtonHint), "minimize box");
    add(flags.testFlag(Qt::WindowMaximizeButtonHint), "maximize box");
    add(flags.testFlag(Qt::WindowCloseButtonHint), "close box");
    add(frame->minimumSize() != frame->maximumSize(), "sizing border");
    return offer;
}

std::string Driver::activeTitle() const {
    const QWidget* active = QApplication::activeWindow();
    // Without an active window the title is empty; "?" stands for one that the program's character
    // set cannot hold.
    return active != nullptr ? window::FromQt(active->windowTitle()).value_or("?") : "";
}

void Driver::advance(Milliseconds duration) {
    machine_.clock.advance(duration);
    settle();
}

void Driver::waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    // The condition is tested before the program's state, so waiting for the program to end can
    // succeed.
    for (settle(); !done(); settle()) {
        ASSERT_TRUE(isRunning() && !deadline.hasExpired()) << "what the test waited for did not happen";
        // Wakes the wait below after 5 ms. Without it processEvents() could block until some event
        // came, and the deadline would not be looked at.
        QTimer lookAgain;
        lookAgain.start(5);
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

Colour Driver::pixel(Window window, Point at) const {
    const QRgb colour = FrameOf(window)->grab({InFrame(window, at), QSize(1, 1)}).toImage().pixel(0, 0);
    return {static_cast<std::uint8_t>(qRed(colour)), static_cast<std::uint8_t>(qGreen(colour)),
            static_cast<std::uint8_t>(qBlue(colour))};
}

// Searches column by column, so the first hit is the leftmost. Image columns count as window
// columns, which holds at the pixel ratio of 1 that ChooseScreen() sets. With rect.x = 40, ink in
// image column 3 gives 43.
int Driver::inkFrom(Window window, const Rect& rect, Colour ground) const {
    const QImage image =
        FrameOf(window)->grab({InFrame(window, rect.origin()), QSize(rect.width, rect.height)}).toImage();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(ground.red, ground.green, ground.blue))
                return rect.x + x;
        }
    }
    return rect.right();
}

int Driver::rowInkFrom(int listId, int row, int from, Colour ground) const {
    const Window list = (*this)[listId];
    const Rect rect = ListRowRect(list, row);
    // Column 0 is the row's frame and its top line a rule; both would count as ink. From 0 the
    // search covers columns 1 to 10.
    const int left = std::max(from, 1);
    return inkFrom(list, {rect.x + left, rect.y + 1, 10, rect.height - 1}, ground) - rect.x;
}

std::string Driver::inkMap(Window window, const Rect& rect, Colour ground) const {
    const window::Node* node = window::Find(window);
    if (node == nullptr || node->surface == nullptr)
        return "";
    // Grabs the window's own surface instead of the whole frame. At a pixel ratio of 2, a
    // rectangle of 4x3 gives six lines of eight characters.
    const QImage image = node->surface->grab(window::ToQt(rect)).toImage();
    std::string map;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            map += image.pixel(x, y) == qRgb(ground.red, ground.green, ground.blue) ? '.' : '#';
        map += '\n';
    }
    return map;
}

void Driver::screenshot(std::string_view name) const {
    const QString directory = qEnvironmentVariable("KORVANE_SCREENSHOTS");
    if (directory.isEmpty())
        return;
    QPixmap screen(QApplication::primaryScreen()->size() * qApp->devicePixelRatio());
    screen.setDevicePixelRatio(qApp->devicePixelRatio());
    screen.fill(Qt::black);
    QPainter painter(&screen);
    // Frames are painted in the order of the node table, so a later one covers an earlier one
    // where they meet.
    for (const auto& [handle, node] : window::desktop.nodes) {
        if (node->frame != nullptr && node->widget->isVisible())
            painter.drawPixmap(node->widget->geometry().topLeft(), node->widget->grab());
    }
    screen.save(directory + "/" + window::ToQt(name) + ".png");
}

} // namespace kv::test
