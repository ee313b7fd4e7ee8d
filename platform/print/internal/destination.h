// Where a document goes. Every document is PDF, for the host's printers too. Failures are thrown.
#pragma once

#include "platform/print/printers.h"

#include <memory>

namespace kv::print {

/// One that goes without having been finished leaves no trace.
class Destination {
public:
    virtual ~Destination() = default;
    /// Takes the whole document so far.
    virtual void keep(std::string_view document) = 0;
    virtual void finish(std::string_view document) = 0;
};

std::unique_ptr<Destination> OpenDestination(std::string_view documentName, const Printer& printer,
                                             const PrinterSettings& settings);

} // namespace kv::print
