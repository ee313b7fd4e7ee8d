// Program Manager, as far as an installer talks to it. Its groups are folders of the desktop's menu.
//
// It knows two commands, any number of which may follow each other in one text:
//     [CreateGroup(name)]
//     [AddItem(command line,name,icon path,icon index,x,y,default directory)]
// Creating a group or an item that exists renews it. The desktop picks icons' places itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// Ends when the object goes.
class DdeConversation {
public:
    /// Nothing when nobody answers: only "PROGMAN" does, and only where the menu can be written to.
    static std::optional<DdeConversation> initiate(std::string_view application, std::string_view topic);

    /// The server's acknowledgement: true when it has carried out every command.
    [[nodiscard]] bool execute(std::string_view commands);

private:
    DdeConversation() = default;

    std::string activeGroup_;
};

/// A text as one parameter of a command, whatever commas, brackets and quotes it holds.
std::string QuoteDdeParameter(std::string_view text);

} // namespace kv
