// The follow-up notepad and its dialogs.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace FOLLOWUP_TOOL {
enum Control {
    Page = 110,
    Insert = 500,
    Delete,
    Select,
    Search,
    Note = 506,
    Print,
    Unselect = 520,
    Unsearch
};
constexpr std::string_view PageClass = "followup#kv";
DialogTemplate Dialog();
} // namespace FOLLOWUP_TOOL

namespace FOLLOWUP_EDIT {
enum Control { Title = 102, Notes, Date };
DialogTemplate Dialog(int titleLength);
} // namespace FOLLOWUP_EDIT

/// FOLLOWUP_EDIT without the title, which is its caption.
namespace FU_NOTE {
DialogTemplate Dialog(std::string title);
}

namespace FOLLOWSRC {
enum Control { Text = 102 };
DialogTemplate Dialog();
} // namespace FOLLOWSRC

} // namespace kv
