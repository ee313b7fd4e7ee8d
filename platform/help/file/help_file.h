// A help file holds topics, each written in Markdown under a head like this:
//
//     ---
//     chapter: Time Planner
//     order: 210
//     keywords: appointments, time slots
//     ---
//     # The Diary
//
// A topic links to another by the name of its source: [the calendar](month-calendar.md).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

namespace kv::help {

struct Topic {
    /// What links call it.
    QString name;
    QString title;
    QString chapter;
    int order = 0;
    QStringList keywords;
    /// Markdown, from the title on.
    QString text;
};

struct HelpBook {
    QString title;
    /// In the order of the contents.
    std::vector<Topic> topics;

    const Topic* find(const QString& name) const;
};

/// Makes a book of sources by their file names, and adds a line to `problems` for each fault in them.
HelpBook CompileHelpBook(const QString& title, const QMap<QString, QString>& sources, QStringList& problems);

QByteArray WriteHelpFile(const HelpBook& book);
/// Nothing for a file that is damaged or is no help file.
std::optional<HelpBook> ReadHelpFile(const QByteArray& bytes);

} // namespace kv::help
