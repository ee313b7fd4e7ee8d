// One-line and multi-line edits: the toolkit's own, so that selection, undo and the clipboard come with them.
#include "platform/window/internal/input.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>

namespace kv {
namespace window {
namespace {

constexpr int LongestLine = 32767;

/// Whether a table can hold the text, beeping when it cannot.
bool Admit(const QString& text) {
    // Nothing is stripped here: text that FromQt cannot convert, or that holds 0x1A or 0, is
    // refused whole.
    const bool admitted = FromQt(text) && !text.contains(QChar(0x1A)) && !text.contains(QChar(0));
    if (!admitted)
        QApplication::beep();
    return admitted;
}

class LineValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The text is rewritten in place before the test, so a pasted tab becomes a space instead of
    // being refused, and a \r\n becomes two spaces. There is no Intermediate state: Invalid makes
    // the line edit drop the change.
    State validate(QString& text, int&) const override {
        for (const char control : {'\r', '\n', '\t'})
            text.replace(control, ' ');
        return Admit(text) ? Acceptable : Invalid;
    }
};

class NoteWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // With Control held a key counts as a shortcut and skips Admit, because its text may be a
    // control character: Control with Z yields 0x1A, which Admit would refuse with a beep.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            insertPlainText("\n"); // With Shift the toolkit would put in a line separator of its own.
        else if (event->modifiers().testFlag(Qt::ControlModifier) || Admit(event->text()))
            QPlainTextEdit::keyPressEvent(event);
        ensureCursorVisible();
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        // Only committed text is tested. A refused commit is emptied but still passed on, so that
        // the composition is brought up to date.
        if (!Admit(event->commitString()))
            event->setCommitString({});
        QPlainTextEdit::inputMethodEvent(event);
    }

    /// The toolkit's own misplaces the menu on a scaled screen.
    void contextMenuEvent(QContextMenuEvent* event) override {
        // The caller owns this menu, and popup returns at once, so the menu has to delete itself
        // when it closes.
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

    // Pasting comes through here, so a refused clipboard text is left out whole.
    void insertFromMimeData(const QMimeData* source) override {
        if (Admit(source->text()))
            QPlainTextEdit::insertFromMimeData(source);
    }
};

/// The node's text is the edit's text. It stays exactly as it was set until the user changes something.
class EditControl : public Control {
public:
    using Control::Control;

    std::optional<Result> handle(const Message& message) override {
        switch (message.id) {
        case WM_GETDLGCODE: return dialogCode();
        case WM_SETTEXT:
            // show makes a multi-line edit emit textChanged. While setting_ is true, changed
            // ignores that, so node.text keeps the exact string, a bare \n included, and EN_CHANGE
            // is sent once.
            setting_ = true;
            show(node.text = message.text());
            setting_ = false;
            notify(EN_CHANGE);
            return 0;
        case WM_SETFOCUS: notify(EN_SETFOCUS); return 0;
        case WM_KILLFOCUS: notify(EN_KILLFOCUS); return 0;
        case WM_KEYDOWN: PassKeyToToolkit(*node.widget, message); return 0;
        // QLineEdit and QPlainTextEdit have these slots in common but no shared base class that
        // declares them, so they are called by name.
        case WM_CUT: QMetaObject::invokeMethod(node.widget, "cut"); return 0;
        case WM_COPY: QMetaObject::invokeMethod(node.widget, "copy"); return 0;
        case WM_PASTE: QMetaObject::invokeMethod(node.widget, "paste"); return 0;
        default: return std::nullopt;
        }
    }

    void restyle() override {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, ToQt(node.background.value_or(colour::White)));
        palette.setColor(QPalette::Text, ToQt(node.textColour));
        palette.setColor(QPalette::PlaceholderText, QColor(120, 120, 120));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(216, 216, 216));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(104, 104, 104));
        node.widget->setPalette(palette);
        node.widget->setFont(ToQt(node.font));
        node.widget->setEnabled(!node.has(WS_DISABLED));
        node.widget->setAcceptDrops(false);
    }

    virtual bool hasSelection() const = 0;

protected:
    virtual unsigned dialogCode() const = 0;
    virtual void show(const std::string& text) = 0;

    // Takes what the user did into the node. Text that FromQt cannot convert leaves node.text as
    // it was and sends nothing.
    void changed(const QString& text) {
        const std::optional<std::string> typed = FromQt(text);
        if (setting_ || !typed)
            return;
        node.text = *typed;
        notifyLater(EN_CHANGE);
    }

private:
    bool setting_ = false;
};

class LineEdit : public EditControl {
public:
    LineEdit(Node& owner, QWidget* parent)
        : EditControl(owner), edit_(new QLineEdit(ToQt(node.text), parent)) {
        node.widget = edit_;
        edit_->setFrame(node.has(WS_BORDER));
        edit_->setReadOnly(node.has(ES_READONLY));
        edit_->setPlaceholderText(ToQt(node.placeholder));
        // The edit is the validator's parent and deletes it.
        edit_->setValidator(new LineValidator(edit_));
        if (node.has(ES_PASSWORD))
            edit_->setEchoMode(QLineEdit::Password);
        // textEdited, unlike textChanged, stays silent when setText changes the text.
        QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& text) { changed(text); });
    }

    void restyle() override {
        EditControl::restyle();
        // setMaxLength may cut the text and drop the selection, so it is called only when the
        // limit differs, not at each restyle.
        if (const int limit = node.textLimit > 0 ? node.textLimit : LongestLine; limit != edit_->maxLength())
            edit_->setMaxLength(limit);
    }

    bool hasSelection() const override { return edit_->hasSelectedText(); }

private:
    unsigned dialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    void show(const std::string& text) override {
        edit_->setText(ToQt(text));
        if (GetFocus() != node.self)
            edit_->setCursorPosition(0); // A long text shows its beginning.
    }

    QLineEdit* edit_;
};

class NoteEdit : public EditControl {
public:
    NoteEdit(Node& owner, QWidget* parent) : EditControl(owner), edit_(new NoteWidget(parent)) {
        node.widget = edit_;
        edit_->setReadOnly(node.has(ES_READONLY));
        QObject::connect(edit_, &QPlainTextEdit::textChanged, [this] {
            // The raw text separates paragraphs with U+2029, so two lines "a" and "b" are stored
            // as "a\r\nb". Unlike toPlainText, it keeps no-break spaces as they are.
            changed(edit_->document()->toRawText().replace(QChar::ParagraphSeparator, "\r\n"));
        });
    }

    bool hasSelection() const override { return edit_->textCursor().hasSelection(); }

private:
    unsigned dialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTRETURN; }
    void show(const std::string& text) override { edit_->setPlainText(ToQt(text)); }

    NoteWidget* edit_;
};

} // namespace

// These names must match the className in the templates below; FocusByKey also compares with
// "Edit".
void RegisterEditClasses() {
    RegisterControlClass(
        "Edit", [](Node& node, QWidget* parent) { return std::make_unique<LineEdit>(node, parent); });
    RegisterControlClass(
        "NoteEdit", [](Node& node, QWidget* parent) { return std::make_unique<NoteEdit>(node, parent); });
}

} // namespace window

using namespace window;

ControlTemplate Edit(int id, Rect rect, int textLimit) {
    return {
        .className = "Edit", .id = id, .rect = rect, .style = WS_TABSTOP | WS_BORDER, .textLimit = textLimit};
}

// Takes no length limit, as NoteEdit does not read textLimit.
ControlTemplate MultiLineEdit(int id, Rect rect) {
    return {.className = "NoteEdit", .id = id, .rect = rect, .style = WS_TABSTOP | WS_BORDER};
}

void SelectAllText(Window edit) {
    if (ControlOf<EditControl>(edit) != nullptr)
        QMetaObject::invokeMethod(Find(edit)->widget, "selectAll");
}

// Selects last, after the messages of SetFocus have run. The text is selected even where SetFocus
// refuses the focus.
void FocusAndSelect(Window edit) {
    SetFocus(edit);
    SelectAllText(edit);
}

bool HasSelectedText(Window edit) {
    const auto* control = ControlOf<EditControl>(edit);
    return control != nullptr && control->hasSelection();
}

// Does not apply Admit, so a paste may still be refused when this is true.
bool ClipboardHasText() {
    return !QApplication::clipboard()->text().isEmpty();
}

} // namespace kv
