/*
 * Declares the window that holds an open help book, the trail of visits through it, and the page
 * and search panel that share its space.
 */
#pragma once

#include "platform/help/file/help_file.h"

#include <QWidget>

class QPushButton;
class QStackedLayout;

namespace kv::help {

class Page;
class SearchPanel;

class HelpWindow : public QWidget {
public:
    HelpWindow();

    /// Shows the file's contents, or why it cannot.
    void open(const QString& path);
    void showSearch(const QString& word);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Visit {
        /// Empty for the contents.
        QString topic;
        // Brought up to date when goTo leaves the page, for a later return.
        int scrolled = 0;
    };

    QWidget* makeButtons();
    void goTo(const QString& topic);
    void goBack();
    void showLastVisit();
    void showPage();

    // Empty while the page shows plain text or a complaint.
    std::optional<HelpBook> book_;
    // The last one is on show; there are none without a book.
    std::vector<Visit> history_;
    Page* page_;
    SearchPanel* search_;
    QStackedLayout* panels_;
    QWidget* buttons_ = nullptr;
    QPushButton* back_ = nullptr;
};

} // namespace kv::help
