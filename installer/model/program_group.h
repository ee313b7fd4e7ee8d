// The group "Korvane" of a full installation.
#pragma once

#include "platform/progman/progman.h"

#include <string>
#include <vector>

namespace kv::installer {

struct GroupItem {
    std::string name;
    std::string commandLine;
    std::string directory;
};

/// The program, its help and its read-me.
std::vector<GroupItem> ProgramGroupItems(const std::string& targetDirectory);

std::optional<DdeConversation> ConnectToProgramManager();
[[nodiscard]] bool AddProgramManagerItem(DdeConversation& server, const GroupItem& item);

} // namespace kv::installer
