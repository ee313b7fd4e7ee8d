/*
 * Builds a Windows-style message loop on top of Qt's event processing. Qt events are pulled in
 * with processEvents and pass the InputQueue, an event filter on the application, while posted
 * messages, invalid windows and timers wait in the shared desktop state. TakeWork and NextMessage
 * pick the next piece of work; GetMessage hands it to the outer loop, and the Dispatch functions
 * run nested loops over the same state. The Application constructor sets the input pointer, so it
 * must have run before a loop takes input. A termination signal ends up as sessionEnding, which
 * the loops that can sleep test.
 */
#include "platform/window/loop.h"

#include "platform/system/profile.h"
#include "platform/window/internal/input.h"
#include "platform/window/internal/screen.h"

#include <QApplication>
#include <QFileSystemWatcher>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace kv {

using namespace window;

namespace {

// Hold leaves keys, clicks, commands and requests to close waiting in their queues; painting,
// timers and other posted messages still go through.
enum class Input { Take, Hold };

InputQueue* input = nullptr;
std::function<void(bool)> idleHandler;
std::function<void()> sleepReplacement;
KeyboardHook keyboardHook = nullptr;
GetMessageHook getMessageHook = nullptr;
int terminationEvent = -1;

/// What the toolkit reads from the environment at its start. The programs we launch must not inherit it.
class ToolkitEnvironment {
public:
    ToolkitEnvironment() {
        // A platform other than xcb that the user has chosen gives height 0, and then neither
        // platform nor scale is suggested.
        const int height = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qgetenv("QT_QPA_PLATFORM") != "xcb"
                               ? 0
                               : PrimaryMonitorHeight();
        if (height > 0) {
            suggest("QT_QPA_PLATFORM", "xcb"); // Dialogs place themselves, which Wayland does not allow.
            suggest("QT_ENABLE_HIGHDPI_SCALING", "0");
            suggest("QT_SCALE_FACTOR", QByteArray::number(ScaleForScreen(height)));
        }
        suggest("QT_XCB_GL_INTEGRATION", "none");
    }

    void withdraw() {
        for (const char* name : std::exchange(names_, {}))
            qunsetenv(name);
    }

private:
    void suggest(const char* name, const QByteArray& value) {
        if (!qEnvironmentVariableIsSet(name) && qputenv(name, value))
            names_.push_back(name);
    }

    std::vector<const char*> names_;
};

class OwnStyle : public QProxyStyle {
public:
    OwnStyle() : QProxyStyle("Windows") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* more) const override {
        return hint == SH_LineEdit_PasswordCharacter ? '*'
                                                     : QProxyStyle::styleHint(hint, option, widget, more);
    }
};

void UseOwnLook() {
    QApplication::setStyle(new OwnStyle);
    QPalette palette(QColor(214, 214, 214), QColor(214, 214, 214));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, ToQt(colour::Navy));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
    QApplication::setFont(ToQt(DialogFont));
}

void OnTerminationSignal(int) {
    // A signal handler may do very little; a write to the eventfd is allowed and wakes the event
    // loop, where the notifier does the rest.
    eventfd_write(terminationEvent, 1);
}

// Takes the oldest message the policy admits. Under Hold, WM_COMMAND and WM_CLOSE are stepped over
// and keep their place, so a later message can overtake them.
std::optional<Message> TakePosted(Input policy) {
    const auto next = std::find_if(desktop.posted.begin(), desktop.posted.end(), [&](const Message& message) {
        return policy == Input::Take || (message.id != WM_COMMAND && message.id != WM_CLOSE);
    });
    if (next == desktop.posted.end())
        return std::nullopt;
    const Message message = std::move(*next);
    desktop.posted.erase(next);
    return message;
}

auto NextTimer() {
    return std::min_element(
        desktop.timers.begin(), desktop.timers.end(),
        [](const auto& left, const auto& right) { return left.second.due < right.second.due; });
}

std::optional<Message> TakeDueTimer() {
    const auto next = NextTimer();
    const Milliseconds now = GetTickCount();
    if (next == desktop.timers.end() || next->second.due > now)
        return std::nullopt;
    // Ticks that were missed are not made up for, but the beat is kept.
    Timer& timer = next->second;
    // With a period of 90, a due time of 100 and the clock at 300, (200 / 90 + 1) * 90 = 270 is
    // added: the next tick is at 370, and those of 190 and 280 are dropped.
    timer.due += ((now - timer.due) / timer.period + 1) * timer.period;
    return Message{.id = WM_TIMER, .wParam = next->first.second, .window = next->first.first};
}

Message TakeInput() {
    const Message message = input->takeNext().value_or(Message());
    const bool isKey = message.id == WM_KEYDOWN || message.id == WM_SYSKEYDOWN;
    // A key that the hook swallows becomes a message without a window, which tells the loops that
    // work was done and that it is too early to sleep.
    return isKey && keyboardHook != nullptr && keyboardHook(message.key) ? Message() : message;
}

/// Does one piece of work. What it answers has no window when that needed no message.
std::optional<Message> TakeWork(Input policy) {
    if (std::optional<Message> posted = TakePosted(policy))
        return posted;
    if (PaintNext())
        return Message();
    if (policy == Input::Hold)
        return std::nullopt;
    // The focus is put right before input is taken, so that a key does not go to a window that is
    // gone or disabled. When it moved, input waits a round and lets messages posted by the change
    // come first.
    const Window focus = desktop.focus;
    RepairFocus();
    if (desktop.focus != focus)
        return Message();
    return input->isEmpty() ? std::nullopt : std::optional(TakeInput());
}

std::optional<Message> NextMessage(Input policy) {
    if (std::optional<Message> work = TakeWork(policy))
        return work;
    // processEvents leaves deferred deletions alone, and no QApplication::exec runs here to carry
    // them out.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    if (policy == Input::Take && getMessageHook != nullptr)
        getMessageHook();
    // Qt's events may have queued input or posted messages, so the work is looked at again. Timers
    // come last and are answered only when nothing else waits.
    if (std::optional<Message> work = TakeWork(policy))
        return work;
    return TakeDueTimer();
}

void SleepUntilEvent(std::optional<Milliseconds> deadline) {
    if (sleepReplacement) {
        sleepReplacement();
        return;
    }
    if (const auto timer = NextTimer(); timer != desktop.timers.end())
        deadline = std::min(deadline.value_or(Milliseconds::max()), timer->second.due);
    // The alarm has no handler: its timeout is just an event that ends the wait. With a deadline
    // of 500 and the clock at 480 it runs for 20 ms; a deadline already past gives 0 and no real
    // wait.
    QTimer alarm;
    alarm.setTimerType(Qt::PreciseTimer);
    if (deadline)
        alarm.start(std::max(*deadline - GetTickCount(), Milliseconds(0)));
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// The idle handler may show a box or post a message, so the queue is looked at again after it.
std::optional<Message> NextMessageOrIdle(bool outermost) {
    std::optional<Message> message = NextMessage(Input::Take);
    if (message || !idleHandler)
        return message;
    idleHandler(outermost);
    return TakeWork(Input::Take);
}

/// A nested loop knows nothing of the program's own rules, and gives a key to the dialog that holds the
/// focus.
void DispatchNested(const Message& message) {
    Window dialog;
    for (Window holder = message.window; holder; holder = GetParent(holder)) {
        if (Find(holder)->isDialog)
            dialog = holder;
    }
    if (!IsDialogMessage(dialog, message))
        DispatchMessage(message);
}

} // namespace

// The order of the members matters: arguments points into name, the environment has to be set
// before QApplication starts, and what follows application is destroyed before it. QApplication
// keeps a reference to argumentCount, so that lives here too.
struct Application::Toolkit {
    explicit Toolkit(std::string_view programName) : name(programName) {}

    std::string name;
    int argumentCount = 1;
    std::array<char*, 2> arguments{name.data(), nullptr};
    ToolkitEnvironment environment;
    QApplication application{argumentCount, arguments.data()};
    InputQueue inputQueue;
    QFileSystemWatcher profileWatcher;
    QSocketNotifier termination{QSocketNotifier::Read};
};

Application::Application(std::string_view name) {
    // Has to come before the QApplication is constructed to have an effect.
    QApplication::setDesktopSettingsAware(false);
    toolkit_ = std::make_unique<Toolkit>(name);
    toolkit_->environment.withdraw();
    QApplication::setQuitOnLastWindowClosed(false);
    UseOwnLook();
    RegisterSimpleClasses();
    RegisterEditClasses();
    RegisterListClasses();
    input = &toolkit_->inputQueue;
    qApp->installEventFilter(input);

    QObject::connect(qApp, &QApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        PostMessage(desktop.mainWindow, {WM_ACTIVATEAPP, state == Qt::ApplicationActive ? 1 : 0});
        if (state != Qt::ApplicationActive)
            PostMessage(desktop.capture, {WM_CLOSE});
    });

    // Editors replace a file rather than change it, which only its directory notices.
    PrepareWindowsDirectory();
    QFileSystemWatcher& watcher = toolkit_->profileWatcher;
    const QString profile = QString::fromStdString(ProfileHostPath());
    watcher.addPaths({profile, QString::fromStdString(ProfileHostPath().parent_path())});
    const auto profileChanged = [&watcher, profile] {
        // Qt stops watching a file that is removed or replaced, so the path is added again each
        // time.
        watcher.addPath(profile);
        PostMessage(desktop.mainWindow, {WM_WININICHANGE});
    };
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, profileChanged);
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, profileChanged);

    terminationEvent = eventfd(0, EFD_CLOEXEC);
    QSocketNotifier& termination = toolkit_->termination;
    termination.setSocket(terminationEvent);
    termination.setEnabled(true);
    // The counter is never read back, so the descriptor stays readable; if the notifier were not
    // disabled, it would fire on every pass of the event loop.
    QObject::connect(&termination, &QSocketNotifier::activated, [&termination] {
        termination.setEnabled(false);
        desktop.sessionEnding = true;
    });
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, OnTerminationSignal);
}

Application::~Application() {
    // Destroying a window may take others along, so each round starts from what is left in the
    // map.
    while (!desktop.nodes.empty())
        DestroyWindow(desktop.nodes.begin()->first);
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, SIG_DFL);
    // The notifier has to go before its descriptor is closed, and the windows and signal handlers
    // before both.
    toolkit_.reset();
    close(terminationEvent);
    input = nullptr;
    idleHandler = nullptr;
    desktop = {};
}

std::optional<Message> GetMessage() {
    while (!desktop.quitting) {
        if (desktop.sessionEnding) {
            SendMessage(desktop.mainWindow, {WM_ENDSESSION, 1});
            break;
        }
        const std::optional<Message> message = NextMessageOrIdle(true);
        // A message without a window means that work was done, so the loop tries again at once;
        // only a round with no work at all sleeps.
        if (message && message->window)
            return message;
        if (!message && !desktop.sessionEnding)
            SleepUntilEvent({});
    }
    return std::nullopt;
}

void DispatchMessage(const Message& message) {
    SendMessage(message.window, message);
}

void PostQuitMessage() {
    // Ends GetMessage at its next test. DispatchUntil does not look at the flag itself, so a
    // nested loop first runs to its own end.
    desktop.quitting = true;
}

bool DispatchUntil(const std::function<bool()>& done, std::optional<Milliseconds> timeout) {
    std::optional<Milliseconds> deadline = timeout;
    if (deadline)
        *deadline += GetTickCount();
    const auto isOver = [&] { return desktop.sessionEnding || (deadline && GetTickCount() >= *deadline); };
    for (bool idle = false; !done();) {
        if (isOver())
            return false;
        // After a round without work, done() and the deadline are tested once more before
        // sleeping, because the idle handler or a Qt event may have changed the answer.
        if (std::exchange(idle, false))
            SleepUntilEvent(deadline);
        else if (const std::optional<Message> message = NextMessageOrIdle(false))
            DispatchNested(*message);
        else
            idle = true;
    }
    return true;
}

void DispatchPending() {
    while (const std::optional<Message> message = NextMessage(Input::Take))
        DispatchNested(*message);
}

bool DispatchWithoutInput(Milliseconds duration) {
    const Milliseconds deadline = GetTickCount() + duration;
    while (!desktop.sessionEnding && GetTickCount() < deadline) {
        if (const std::optional<Message> message = NextMessage(Input::Hold))
            DispatchMessage(*message);
        else
            SleepUntilEvent(deadline);
    }
    return !desktop.sessionEnding;
}

void DiscardInput() {
    // Events that Qt has not delivered yet are brought into the queue first, or they would turn up
    // after the drop.
    QApplication::processEvents();
    input->dropKeysAndClicks();
}

bool IsSessionEnding() {
    return desktop.sessionEnding;
}

void SetIdleHandler(std::function<void(bool)> handler) {
    idleHandler = std::move(handler);
}

KeyboardHook SetKeyboardHook(KeyboardHook hook) {
    return std::exchange(keyboardHook, hook);
}

GetMessageHook SetGetMessageHook(GetMessageHook hook) {
    return std::exchange(getMessageHook, hook);
}

void SetSleepReplacement(std::function<void()> replacement) {
    sleepReplacement = std::move(replacement);
}

void SetTimer(Window window, int id, Milliseconds period) {
    // The stored period is at least 1 because TakeDueTimer divides by it. Setting a timer that
    // exists replaces it and starts its wait anew.
    if (window)
        desktop.timers[{window, id}] = {std::max(period, Milliseconds(1)), GetTickCount() + period};
}

void KillTimer(Window window, int id) {
    desktop.timers.erase({window, id});
}

} // namespace kv
