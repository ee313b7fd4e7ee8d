/*
 * Builds the installer's templates: the choice of a directory, its network variant and the
 * progress window. The first two share the icon, the explanation and the target field, under the
 * ids of DIRECTORY, so that code written for those ids fits either dialog.
 */
#include "resources/installer.h"

namespace kv {
namespace {

constexpr int TargetLength = 80;
// KVUSRDIR::Dialog has the same limit as a bare 6, and the text of LAN_DIR names it too; all three
// have to change together.
constexpr int UserNameLength = 6;

// The callers break the lines by hand and size the rectangle to match: 84 pixels for five lines,
// 100 for six. A further line needs about 17 more, and the controls below have to move down.
Controls ExplanationWithIcon(Rect rect, std::string text) {
    return {Picture(-1, {22, 20, 48, 48}, "todol"),
            Static(DIRECTORY::Explanation, rect, std::move(text)).with(SS_WRAP).inFont(BoldDialogFont)};
}

} // namespace

DialogTemplate DIRECTORY::Dialog() {
    constexpr Size Client{380, 226};
    return {.caption = "Program Directory",
            .size = Client,
            .controls = ExplanationWithIcon({84, 16, 284, 84}, "  Setup will install the  Korvane\n"
                                                               "  in the directory below. This directory\n"
                                                               "  will be created if it is not  present.\n"
                                                               "  To install it in another directory give\n"
                                                               "  below the new drive and directory.") +
                        Controls{GroupFrame({12, 110, 356, 58}, "&Install in :"),
                                 Edit(Target, {22, 134, 336, FieldHeight}, TargetLength)} +
                        OkAndCancel(Client, "&OK", "&Cancel")};
}

DialogTemplate LAN_DIR::Dialog() {
    constexpr Size Client{420, 312};
    // One place serves two fields: the directory for the server module and the user name for the
    // user module lie on top of each other, each with its own frame. Only one pair can be on view
    // at a time, which is why the frames have ids of their own.
    constexpr Rect FieldFrame{12, 196, 280, 58};
    constexpr Rect Field{22, 220, 260, FieldHeight};
    return {.caption = "Program Directory",
            .size = Client,
            .controls =
                ExplanationWithIcon({84, 16, 324, 100}, "  Setup is now ready to install Korvane.\n"
                                                        "  For the network version, you should first\n"
                                                        "  install the Server Module. The installation\n"
                                                        "  directory will be created if it is not present.\n"
                                                        "  User Module should be installed separately\n"
                                                        "  for each user with unique 6 character name.") +
                Controls{
                    GroupFrame({12, 126, 280, 60}),
                    RadioButton(ServerModule, {22, 134, 260, ChoiceHeight}, "Install &Server Module"),
                    RadioButton(UserModule, {22, 158, 260, ChoiceHeight}, "Install &User Module"),
                    GroupFrame(FieldFrame, "&Install In:", TargetFrame),
                    Edit(DIRECTORY::Target, Field, TargetLength).with(ES_READONLY),
                    GroupFrame(FieldFrame, "User &Name:", UserNameFrame),
                    Edit(UserName, Field, UserNameLength),
                    GroupFrame({302, 126, 106, 128}, "&Drives"),
                    ListBox(Drives, {312, 150, 86, 94}),
                } +
                OkAndCancel(Client, "&OK", "&Cancel")};
}

DialogTemplate INSTSCRN::Dialog() {
    // There are no buttons, so the user has nothing to press while files are installed. The status
    // line starts empty, and the bar's window class has to be registered before this window is
    // created.
    return {.caption = "Welcome to Korvane Setup",
            .size = {380, 146},
            .controls = {Picture(-1, {16, 14, 48, 48}, "todol"),
                         Static(Welcome, {80, 14, 288, 48}, "Please wait while Korvane is being installed.")
                             .inFont(BoldDialogFont),
                         Static(Status, {12, 76, 356, 20}),
                         Custom(std::string(BarClass), Bar, {12, 100, 356, 30}).with(WS_BORDER)}};
}

} // namespace kv
