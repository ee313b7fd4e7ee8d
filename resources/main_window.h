// The main window's commands, menu and keys, and the dialogs of the start-up.
#pragma once

#include "platform/window/menu.h"
#include "resources/shared.h"

namespace kv {

enum MainCommand {
    CMD_FOCUS_TOOLBAR = 201,
    CMD_ADDRESS_BOOK = 1000,
    CMD_TIME_PLANNER = 1002,
    CMD_TO_DO_LISTS = 1004,
    CMD_PHONE_LIST = 1006,
    CMD_FOLLOW_UP = 1008,
    CMD_LETTER_WRITER = 1010,
    CMD_WORLD_TIME = 1012,
    CMD_UNIT_CONVERTER = 1014,
    CMD_SETUP = 1016,
    CMD_REORGANIZE = 1018,
    CMD_EXIT = 1020,
    CMD_DAY_VIEW = 1025,
    CMD_WEEK_VIEW = 1026,
    CMD_HELP_CONTENTS = 1028,
    CMD_HELP_SEARCH = 1029,
    CMD_HELP_ON_HELP = 1030,
    CMD_ABOUT = 1033,
    CMD_CLOSE_MODULE = 1037,
};

/// What the AcceleratorWindow gets as commands. Besides these, the letters C, D, E, P, S and T arrive as
/// their upper-case codes, and the digits and _ % / * - + = . as their own.
enum KeyCommand {
    KEY_BACKSPACE = 8,
    KEY_ALT_A = 9,
    KEY_ALT_PLUS = 10,
    KEY_ALT_MINUS = 11,
    KEY_ALT_M = 12,
    KEY_ENTER = 13,
    KEY_F2 = 113,
    KEY_F3 = 114,
};
const std::vector<Accelerator>& CalcAccelerators();

struct ToolEntry {
    MainCommand command;
    std::string_view caption;
    std::string_view picture;
};
/// The ten entries that the Options menu and the tool bar share.
std::span<const ToolEntry> ToolEntries();
std::vector<MenuItem> MainMenu();

namespace ABOUTBOX {
enum Control { Product = 310 };
DialogTemplate Dialog();
} // namespace ABOUTBOX

namespace LOGON {
enum Control { Title = 162, Password = 164, PasswordLabel, Prompt };
constexpr int PasswordLength = 6;
DialogTemplate Dialog();
} // namespace LOGON

namespace KVUSRDIR {
enum Control { Title = 163, UserName = 170 };
DialogTemplate Dialog();
} // namespace KVUSRDIR

namespace RE_ORGN {
enum Control { Bar = 100, Subject };
constexpr std::string_view BarClass = "indextick#kv";
DialogTemplate Dialog();
} // namespace RE_ORGN

} // namespace kv
