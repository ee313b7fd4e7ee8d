/*
 * Lists a book's keywords beside their topics and moves the selection to the best match for the
 * typed word. Typing and start both end in follow, which sets the current row, and choose hands
 * that row's topic name to the callback. The panel opens no topic itself.
 */
#include "platform/help/search_panel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace kv::help {
namespace {

enum Column { KeywordColumn, TitleColumn };

} // namespace

SearchPanel::SearchPanel(std::function<void(const QString& topic)> onChosen)
    : onChosen_(std::move(onChosen)), word_(new QLineEdit), list_(new QTreeWidget) {
    auto* label = new QLabel("Type a &word:");
    label->setBuddy(word_);
    auto* show = new QPushButton("Show &Topic");
    list_->setHeaderLabels({"Keyword", "Topic"});
    list_->header()->setSectionResizeMode(QHeaderView::Stretch);
    list_->header()->setSectionsMovable(false);
    list_->setRootIsDecorated(false);
    // The keyboard stays with the field, which passes on the keys that move through the list.
    list_->setFocusPolicy(Qt::NoFocus);
    show->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(word_, 0, 1);
    layout->addWidget(show, 0, 2);
    layout->addWidget(list_, 1, 0, 1, 3);

    connect(word_, &QLineEdit::textChanged, this, &SearchPanel::follow);
    connect(word_, &QLineEdit::returnPressed, this, &SearchPanel::choose);
    connect(show, &QPushButton::clicked, this, &SearchPanel::choose);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &SearchPanel::choose);
}

void SearchPanel::fill(const HelpBook& book) {
    // The lower-case key sorts without regard to case, while the row shows the keyword as written.
    // A multimap keeps a keyword that several topics share, one row for each, in the book's order.
    std::multimap<QString, QTreeWidgetItem*> sorted;
    for (const Topic& topic : book.topics) {
        for (const QString& keyword : topic.keywords) {
            auto* item = new QTreeWidgetItem({keyword, topic.title});
            item->setData(TitleColumn, Qt::UserRole, topic.name);
            sorted.emplace(keyword.toLower(), item);
        }
    }
    // Deletes the rows of the previous book; the list owns the new ones once they are added.
    list_->clear();
    for (const auto& [key, item] : sorted)
        list_->addTopLevelItem(item);
}

void SearchPanel::start(const QString& word) {
    word_->setText(word);
    word_->setFocus();
    // The field reports a change only if its text differs, so starting again with the same word
    // needs this call.
    follow(word);
}

// Receives the keys that the field leaves unhandled.
void SearchPanel::keyPressEvent(QKeyEvent* event) {
    const bool moves =
        QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(event->key());
    if (moves)
        static_cast<QObject*>(list_)->event(event);
    // Other keys, such as Escape, stay unaccepted and so travel on to the help window.
    event->setAccepted(moves);
}

void SearchPanel::follow(const QString& word) {
    const QString wanted = word.trimmed();
    QList<QTreeWidgetItem*> found = list_->findItems(wanted, Qt::MatchStartsWith, KeywordColumn);
    // With the keywords "appointments" and "time slots", "app" is found at the start of a keyword,
    // and "slots" only by this second search.
    if (found.empty())
        found = list_->findItems(wanted, Qt::MatchContains, KeywordColumn);
    // Without a match this is null, which clears the current row, so choose does nothing.
    list_->setCurrentItem(found.value(0));
    if (!found.empty())
        list_->scrollToItem(found.front(), QAbstractItemView::PositionAtTop);
}

void SearchPanel::choose() {
    if (const QTreeWidgetItem* item = list_->currentItem())
        onChosen_(item->data(TitleColumn, Qt::UserRole).toString());
}

} // namespace kv::help
