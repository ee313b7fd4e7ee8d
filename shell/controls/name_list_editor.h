// Choosing from a list of names, and the dialog in which the user keeps that list.
#pragma once

#include "platform/window/window.h"
#include "resources/name_list.h"
#include "shell/data/name_list.h"

namespace kv {

/// Lets the user add and delete names, and answers what stands in the dialog's edit at the end.
std::string EditNameList(Window owner, const NameList& list, std::string_view caption,
                         std::string_view complaintCaption, NAME_LIST::Fields fields = {});

/// Lists the newEntry and then the names. Selects that name, or else the first.
void FillNameChoices(Window listBox, const NameList& list, std::string_view name);
/// Empty on the newEntry.
std::string ChosenName(Window listBox);
/// Whether a message to the list box's dialog is a double click or the space bar on the newEntry.
bool AsksForNewName(Window listBox, const Message& message);

} // namespace kv
