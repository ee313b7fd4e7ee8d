#pragma once

#include "platform/print/printers.h"

#include <QPageSize>

namespace kv::print {

QPageSize PageSizeOf(Paper paper);

} // namespace kv::print
