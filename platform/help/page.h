#pragma once

#include <QTextBrowser>

namespace kv::help {

/// Sets a text for reading. It reports a clicked link and does not follow it.
class Page : public QTextBrowser {
public:
    Page();

    void showMarkdown(const QString& text);
    void showPlainText(const QString& text);

private:
    void startOver(const QFont& font);
};

} // namespace kv::help
