#pragma once

#include "platform/help/file/help_file.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QTreeWidget;

namespace kv::help {

/// A book's keywords, and a field whose word the list follows as it is typed.
class SearchPanel : public QWidget {
public:
    explicit SearchPanel(std::function<void(const QString& topic)> onChosen);

    void fill(const HelpBook& book);
    void start(const QString& word);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow(const QString& word);
    void choose();

    std::function<void(const QString&)> onChosen_;
    QLineEdit* word_;
    QTreeWidget* list_;
};

} // namespace kv::help
