/*
 * Makes the three icons of a full installation and hands them to Program Manager over DDE. The
 * items are plain data; the conversation from ConnectToProgramManager is then passed to
 * AddProgramManagerItem with one item at a time.
 */
#include "installer/model/program_group.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"

namespace kv::installer {
namespace {

constexpr const char* GroupName = "Korvane";

std::string BuildHelpItemCommand(const std::string& targetDirectory) {
    return JoinPath(GetWindowsDirectory(), "WINHELP.EXE") + "  " + JoinPath(targetDirectory, "KVHELP.HLP");
}

std::string BuildReadMeItemCommand(const std::string& targetDirectory) {
    return JoinPath(GetWindowsDirectory(), "NOTEPAD.EXE") + "  " + JoinPath(targetDirectory, "README.TXT");
}

} // namespace

std::vector<GroupItem> ProgramGroupItems(const std::string& targetDirectory) {
    return {
        {"Korvane", JoinPath(targetDirectory, "kvwin.exe"), targetDirectory},
        {"Korvane Help", BuildHelpItemCommand(targetDirectory), targetDirectory},
        {"Read Me", BuildReadMeItemCommand(targetDirectory), targetDirectory},
    };
}

std::optional<DdeConversation> ConnectToProgramManager() {
    return DdeConversation::initiate("PROGMAN", "PROGMAN");
}

// CreateGroup precedes AddItem in the same string because AddItem goes into the active group, and
// Program Manager activates a group that exists already. The four empty parameters leave icon and
// position to it and put the directory in seventh place.
bool AddProgramManagerItem(DdeConversation& server, const GroupItem& item) {
    return server.execute(Format(
        "[CreateGroup(%s)][AddItem(%s,%s,,,,,%s)]", GroupName, QuoteDdeParameter(item.commandLine).c_str(),
        QuoteDdeParameter(item.name).c_str(), QuoteDdeParameter(item.directory).c_str()));
}

} // namespace kv::installer
