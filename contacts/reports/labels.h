// Mailing labels, two across.
#pragma once

#include "contacts/model/card_files.h"
#include "platform/window/message.h"

#include <optional>
#include <string>
#include <vector>

namespace kv::contacts {

/// Lengths are hundredths of an inch.
struct LabelForm {
    std::string name;
    /// From one row to the next.
    int height = 0;
    int secondColumn = 0;
};

struct LabelOptions {
    LabelForm form;
    /// Stands in place of every name and designation.
    std::optional<std::string> LabelHeading;
};

std::vector<LabelForm> ListLabelForms();
void PrintMailingLabels(Window owner, const CardSource& source, const LabelOptions& options);

} // namespace kv::contacts
