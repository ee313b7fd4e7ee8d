#include "installer/model/program_group.h"

#include "platform/system/charset.h"
#include "platform/system/drives.h"

namespace kv::installer {
namespace {

constexpr const char* GroupName = "Korvane";

std::string ViewerCommand(std::string_view viewer, const std::string& directory, std::string_view file) {
    return JoinPath(GetWindowsDirectory(), viewer) + "  " + JoinPath(directory, file);
}

} // namespace

std::vector<GroupItem> ProgramGroupItems(const std::string& targetDirectory) {
    return {
        {"Korvane", JoinPath(targetDirectory, "kvwin.exe"), targetDirectory},
        {"Korvane Help", ViewerCommand("WINHELP.EXE", targetDirectory, "KVHELP.HLP"), targetDirectory},
        {"Read Me", ViewerCommand("NOTEPAD.EXE", targetDirectory, "README.TXT"), targetDirectory},
    };
}

std::optional<DdeConversation> ConnectToProgramManager() {
    return DdeConversation::initiate("PROGMAN", "PROGMAN");
}

bool AddProgramManagerItem(DdeConversation& server, const GroupItem& item) {
    return server.execute(Format(
        "[CreateGroup(%s)][AddItem(%s,%s,,,,,%s)]", GroupName, QuoteDdeParameter(item.commandLine).c_str(),
        QuoteDdeParameter(item.name).c_str(), QuoteDdeParameter(item.directory).c_str()));
}

} // namespace kv::installer
