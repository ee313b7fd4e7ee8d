/*
 * Shows a help book as linked pages, with a search panel stacked in the same place. The Contents
 * button, clicked links and the search panel all lead to goTo, which records a visit and has
 * showLastVisit draw it. Without a book the page holds plain text or a complaint, and the buttons
 * are hidden. A file has to be opened before showSearch has any effect.
 */
#include "platform/help/help_window.h"

#include "platform/help/page.h"
#include "platform/help/search_panel.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kv::help {
namespace {

constexpr QSize PreferredSize(640, 680);
constexpr double LargestShareOfScreen = 0.88;
constexpr int Gap = 4;

QString ContentsOf(const HelpBook& book) {
    QString contents = "# " + book.title + "\n";
    QString chapter;
    for (const Topic& topic : book.topics) {
        // The exchange stores the new chapter and yields the one before, so a heading appears only
        // where the chapter changes.
        if (std::exchange(chapter, topic.chapter) != topic.chapter)
            contents += "\n## " + chapter + "\n\n";
        contents += QString("- [%1](%2)\n").arg(topic.title, topic.name);
    }
    return contents;
}

// The path stands between backticks so that underscores or asterisks in it are not taken for
// Markdown. Passing both values to one arg call keeps a "%2" within them from being replaced.
QString Complaint(const QString& problem, const QString& path) {
    return QString("# Cannot open the help file\n\nThis file %1:\n\n``%2``\n\nInstalling Korvane puts it in "
                   "place.")
        .arg(problem, path);
}

} // namespace

HelpWindow::HelpWindow()
    : page_(new Page), search_(new SearchPanel([this](const QString& topic) { goTo(topic); })),
      panels_(new QStackedLayout) {
    // Qt deletes the window once it is closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { goTo(link.toString()); });
    panels_->addWidget(page_);
    panels_->addWidget(search_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Gap, Gap, Gap, Gap);
    layout->setSpacing(Gap);
    layout->addWidget(makeButtons());
    layout->addLayout(panels_);
    // On a screen with 1024 by 600 available, the limit is 901 by 528, and the window becomes 640
    // by 528.
    QRect place({}, PreferredSize.boundedTo(screen()->availableSize() * LargestShareOfScreen));
    place.moveCenter(screen()->availableGeometry().center());
    setGeometry(place);
}

QWidget* HelpWindow::makeButtons() {
    buttons_ = new QWidget;
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Gap);
    const auto add = [&](const char* caption, auto action) {
        auto* button = new QPushButton(caption);
        // Clicking a button must not take the keyboard from the page or the search field.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, action);
        // A button's own shortcut clicks after a delay, in which the next keys would go astray.
        connect(new QShortcut(button->shortcut(), button), &QShortcut::activated, this, action);
        // Cleared only after the QShortcut has copied it. If both kept the key, Qt would find it
        // ambiguous and run neither.
        button->setShortcut({});
        row->addWidget(button);
        return button;
    };
    add("&Contents", [this] { goTo(""); });
    add("&Search", [this] { showSearch(""); });
    back_ = add("&Back", [this] { goBack(); });
    row->addStretch();
    return buttons_;
}

void HelpWindow::open(const QString& path) {
    QFile file(path);
    const bool isReadable = file.open(QFile::ReadOnly);
    const QByteArray bytes = isReadable ? file.readAll() : QByteArray();
    // An unreadable file arrives here as empty bytes and fails like a damaged one; isReadable
    // later tells the two apart.
    book_ = ReadHelpFile(bytes);
    // Must come before goTo, which would otherwise put the new book's contents on top of the old
    // book's visits.
    history_.clear();
    buttons_->setVisible(book_.has_value());
    if (book_) {
        setWindowTitle(book_->title);
        search_->fill(*book_);
        goTo("");
        return;
    }
    setWindowTitle(path.section('/', -1));
    if (isReadable && path.endsWith(".TXT", Qt::CaseInsensitive))
        page_->showPlainText(QString::fromUtf8(bytes));
    else
        page_->showMarkdown(Complaint(isReadable ? "is damaged" : "is missing, or may not be read", path));
    showPage();
}

void HelpWindow::showSearch(const QString& word) {
    if (!book_)
        return;
    panels_->setCurrentWidget(search_);
    search_->start(word);
    // The search is no visit of its own, so Back has to work here even when the history holds just
    // the contents.
    back_->setEnabled(true);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
    else if (panels_->currentWidget() == search_)
        showPage();
    else
        close();
}

// Notes how far the current page is scrolled before leaving it. Going to the topic already on top
// adds no visit, so Back does not seem to do nothing. An empty topic stands for the contents.
void HelpWindow::goTo(const QString& topic) {
    if (!history_.empty())
        history_.back().scrolled = page_->verticalScrollBar()->value();
    if (history_.empty() || history_.back().topic != topic)
        history_.push_back({topic});
    showLastVisit();
}

// From the search, Back only uncovers the page beneath and drops no visit. The first visit is
// never removed, so showLastVisit finds one to show.
void HelpWindow::goBack() {
    if (panels_->currentWidget() == search_) {
        showPage();
    } else if (history_.size() > 1) {
        history_.pop_back();
        showLastVisit();
    }
}

void HelpWindow::showLastVisit() {
    if (!book_)
        return;
    const Topic* topic = book_->find(history_.back().topic);
    // Both the empty name and a name that is not in the book lead to the contents.
    page_->showMarkdown(topic != nullptr ? topic->text : ContentsOf(*book_));
    showPage();
    // Has to follow showMarkdown, which moves the page to its start.
    page_->verticalScrollBar()->setValue(history_.back().scrolled);
}

void HelpWindow::showPage() {
    panels_->setCurrentWidget(page_);
    page_->setFocus();
    back_->setEnabled(history_.size() > 1);
}

} // namespace kv::help
