// A build tool: kv_help_compiler HELP-FILE TITLE TOPIC...
#include "platform/help/file/help_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <span>

// Compiles the topic files given from the third argument on into one help file, and writes it only
// if compiling found no problem. Problems go to stderr and make the exit code 1; too few arguments
// give 2.
int main(int count, char** arguments) {
    if (count < 4) {
        std::fputs("usage: kv_help_compiler HELP-FILE TITLE TOPIC...\n", stderr);
        return 2;
    }
    QMap<QString, QString> sources;
    for (const char* path : std::span(arguments, count).subspan(3)) {
        QFile source(path);
        // A source that cannot be opened goes in as empty text, which ParseTopic rejects, so it
        // ends up among the problems.
        sources[QFileInfo(source).fileName()] =
            source.open(QFile::ReadOnly | QFile::Text) ? source.readAll() : "";
    }

    QStringList problems;
    const QByteArray bytes =
        kv::help::WriteHelpFile(kv::help::CompileHelpBook(arguments[2], sources, problems));
    QSaveFile file(arguments[1]);
    // With problems at hand the file is not even opened. QSaveFile replaces the old file only on
    // commit, so a failed write leaves that one whole.
    if (problems.empty() && !(file.open(QFile::WriteOnly) && file.write(bytes) >= 0 && file.commit()))
        problems += file.fileName() + ": " + file.errorString();
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.empty() ? 0 : 1;
}
