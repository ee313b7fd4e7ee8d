#include "platform/progman/progman.h"

#include "platform/progman/desktop_menu.h"
#include "platform/system/charset.h"

#include <vector>

namespace kv {
namespace {

struct Command {
    std::string name;
    std::vector<std::string> parameters;
};

enum AddItemParameter { CommandLine = 0, ItemName = 1, DefaultDirectory = 6, AddItemParameterCount };

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

std::string TakeUntil(std::string_view& text, std::string_view stops) {
    std::string taken(text.substr(0, text.find_first_of(stops)));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeParameter(std::string_view& text) {
    if (!Take(text, "\""))
        return TakeUntil(text, ",)");
    std::string parameter = TakeUntil(text, "\"");
    while (Take(text, "\"\""))
        parameter += '"' + TakeUntil(text, "\"");
    Take(text, "\"");
    return parameter;
}

std::optional<Command> TakeCommand(std::string_view& text) {
    if (!Take(text, "["))
        return std::nullopt;
    Command command{.name = TakeUntil(text, "(")};
    if (!Take(text, "("))
        return std::nullopt;
    do {
        command.parameters.push_back(TakeParameter(text));
    } while (Take(text, ","));
    return Take(text, ")]") ? std::optional(command) : std::nullopt;
}

bool Run(Command command, std::string& activeGroup) {
    std::vector<std::string>& parameters = command.parameters;
    if (EqualsNoCase(command.name, "CreateGroup")) {
        activeGroup = parameters[0];
        return !activeGroup.empty() && progman::WriteMenuFolder(activeGroup);
    }
    parameters.resize(AddItemParameterCount);
    return EqualsNoCase(command.name, "AddItem") && !activeGroup.empty() &&
           progman::WriteMenuItem({.group = activeGroup,
                                   .name = parameters[ItemName],
                                   .commandLine = parameters[CommandLine],
                                   .directory = parameters[DefaultDirectory]});
}

} // namespace

std::optional<DdeConversation> DdeConversation::initiate(std::string_view application,
                                                         std::string_view topic) {
    if (EqualsNoCase(application, "PROGMAN") && EqualsNoCase(topic, "PROGMAN") && progman::PrepareMenu())
        return DdeConversation();
    return std::nullopt;
}

bool DdeConversation::execute(std::string_view commands) {
    while (!commands.empty()) {
        const std::optional<Command> command = TakeCommand(commands);
        if (!command || !Run(*command, activeGroup_))
            return false;
    }
    return true;
}

std::string QuoteDdeParameter(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text)
        quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

} // namespace kv
