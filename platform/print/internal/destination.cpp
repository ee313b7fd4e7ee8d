#include "platform/print/internal/destination.h"

#include "platform/system/charset.h"
#include "platform/system/clock.h"
#include "platform/window/internal/toolkit.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace kv::print {
namespace {

using window::ToQt;

/// Writes to a hidden draft, which gets a name that is still free once it is complete.
class FileDestination : public Destination {
public:
    FileDestination(std::string_view name, const HostPath& folder)
        : name_(ToUtf8(name)),
          draft_(folder / Format(".%s.%d.part", name_.c_str(), getpid()), HostFile::Mode::Create) {}

    ~FileDestination() override { QFile::remove(draft_.path()); }

    void keep(std::string_view document) override {
        draft_.write(written_, document.substr(written_));
        written_ = document.size();
    }

    void finish(std::string_view document) override {
        keep(document);
        draft_.sync();
        const LocalTime now = GetLocalTime();
        for (int number = 1;; ++number) {
            const HostPath file =
                draft_.path().parent_path() /
                Format("%s-%04d-%02d-%02d-%03d.pdf", name_.c_str(), now.year, now.month, now.day, number);
            // This renaming never replaces a file.
            if (QFile::rename(draft_.path(), file))
                return;
            if (!HostFileExists(file))
                throw FileError(file, "cannot be written");
        }
    }

private:
    std::string name_;
    HostFile draft_;
    std::size_t written_ = 0;
};

/// Hands the finished document to the host's spooler. The toolkit's own way to it would print a cancelled job
/// all the same, and would not tell of a refusal.
class QueueDestination : public Destination {
public:
    QueueDestination(std::string_view name, const Printer& printer, Paper paper)
        : arguments_{"-s",
                     "-d",
                     ToQt(printer.device),
                     "-t",
                     ToQt(name),
                     "-o",
                     ToQt("media=" + PaperName(paper)),
                     "-o",
                     "print-scaling=none"} {}

    void keep(std::string_view /*document*/) override {}

    void finish(std::string_view document) override {
        QProcess spooler;
        spooler.start("lp", arguments_);
        if (spooler.waitForStarted()) {
            spooler.write(document.data(), static_cast<qint64>(document.size()));
            spooler.closeWriteChannel();
        }
        if (!spooler.waitForFinished() || spooler.exitStatus() != QProcess::NormalExit ||
            spooler.exitCode() != 0)
            throw std::runtime_error("The spooler refused the document.");
    }

private:
    QStringList arguments_;
};

} // namespace

std::unique_ptr<Destination> OpenDestination(std::string_view documentName, const Printer& printer,
                                             const PrinterSettings& settings) {
    if (!printer.writesFiles())
        return std::make_unique<QueueDestination>(documentName, printer, settings.paper);
    const HostPath folder = FindPrintFolder(settings.folder);
    if (folder.empty())
        throw FileError(ToUtf8(settings.folder), "is no folder");
    return std::make_unique<FileDestination>(documentName, folder);
}

} // namespace kv::print
