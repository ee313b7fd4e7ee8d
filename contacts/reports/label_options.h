// "Mailing Label Options": the label form, and whether a heading replaces the names.
#pragma once

#include "contacts/reports/labels.h"

namespace kv::contacts {

/// Nothing for Cancel.
std::optional<LabelOptions> OpenLabelOptions(Window owner);

} // namespace kv::contacts
