/*
 * Holds the keyboard table of the calculator, the list of tools, the main menu and the templates
 * of the main program's own dialogs. The menu takes its tool entries from ToolEntries, so a tool
 * added there appears in the menu too. The two tables are static and can be handed out by
 * reference or span; the menu and the templates are built anew on each call.
 */
#include "resources/main_window.h"

#include <array>

namespace kv {

const std::vector<Accelerator>& CalcAccelerators() {
    static const std::vector<Accelerator> table = [] {
        // Alt with '+' and Alt with '=' give the same code, because the two share a key on many
        // keyboards and Shift should not matter.
        std::vector<Accelerator> keys = {
            {VK_BACK, KEY_BACKSPACE},  {VK_RETURN, KEY_ENTER},    {VK_F2, KEY_F2},
            {VK_F3, KEY_F3},           {'A', KEY_ALT_A, true},    {'M', KEY_ALT_M, true},
            {'+', KEY_ALT_PLUS, true}, {'=', KEY_ALT_PLUS, true}, {'-', KEY_ALT_MINUS, true},
        };
        // These characters are their own codes: typing 7 gives '7', which is also the id of the
        // calculator's 7 key, so both arrive as the same command.
        for (const char key : std::string_view("CDEPST0123456789_%/*-+=."))
            keys.push_back({key, key});
        return keys;
    }();
    return table;
}

std::span<const ToolEntry> ToolEntries() {
    // It has to be static: the span only points at the array and would dangle if the array ended
    // with the call.
    static constexpr std::array<ToolEntry, 10> Entries = {{
        {CMD_ADDRESS_BOOK, "&Address Book", "address-book"},
        {CMD_TIME_PLANNER, "&Time Planner", "time-planner"},
        {CMD_TO_DO_LISTS, "To-&Do Lists", "to-do-lists"},
        {CMD_PHONE_LIST, "&Phone List", "phone-list"},
        {CMD_FOLLOW_UP, "&Follow up", "follow-up"},
        {CMD_LETTER_WRITER, "&Letter Writer", "letter-writer"},
        {CMD_WORLD_TIME, "&World Time", "world-time"},
        {CMD_UNIT_CONVERTER, "&Unit Converter", "unit-converter"},
        {CMD_SETUP, "&Setup", "setup"},
        {CMD_REORGANIZE, "&Reorganize", "reorganize"},
    }};
    return Entries;
}

std::vector<MenuItem> MainMenu() {
    std::vector<MenuItem> options;
    for (const ToolEntry& tool : ToolEntries())
        options.push_back({std::string(tool.caption), tool.command});
    // Exit is added after the loop because it is no tool; it stays last however many tools there
    // are.
    options.push_back({"E&xit", CMD_EXIT});
    const std::vector<MenuItem> help = {
        {"&Contents", CMD_HELP_CONTENTS},
        {"&Search for Help on...", CMD_HELP_SEARCH},
        {},
        {"&How to Use Help", CMD_HELP_ON_HELP},
        {},
        {"&About...", CMD_ABOUT},
    };
    return {
        {.text = "&Options", .items = options}, {"Day&View", CMD_DAY_VIEW}, {.text = "&Help", .items = help}};
}

DialogTemplate ABOUTBOX::Dialog() {
    return {.caption = "About Korvane",
            .size = {280, 190},
            .controls = {
                GroupFrame({12, 12, 256, 122}),
                Static(Product, {20, 22, 240, 24})
                    .with(SS_CENTER)
                    .coloured(colour::Navy)
                    .inFont({.height = 20, .bold = true}),
                Picture(0, {108, 56, 64, 64}, "todol"),
                OkButton({92, 146}),
            }};
}

DialogTemplate LOGON::Dialog() {
    // The black label runs behind the password field, and the spaces at the start of its text push
    // the wording towards the field at x = 172. The field comes after the label and has to stay
    // there. There is no button to confirm or cancel.
    return {.size = {320, 124},
            .background = colour::Red,
            .controls = {
                TitleLine(Title, {0, 0, 320, 26}, "Log On"),
                Static(PasswordLabel, {12, 40, 296, 40}, "                   Password : ")
                    .coloured(colour::White, colour::Black)
                    .inFont(BoldDialogFont),
                Edit(Password, {172, 48, 72, FieldHeight}, PasswordLength).with(ES_PASSWORD),
                Static(Prompt, {12, 90, 296, 22}, "Enter your password to gain entry")
                    .with(SS_CENTER)
                    .coloured(colour::White)
                    .inFont(BoldDialogFont),
            }};
}

DialogTemplate KVUSRDIR::Dialog() {
    constexpr Size Client{280, 152};
    return {.size = Client,
            .controls =
                Controls{
                    TitleLine(Title, {0, 0, 280, 26}, "Korvane"),
                    GroupFrame({12, 38, 256, 58}, "&User Name :"),
                    Edit(UserName, {22, 62, 236, FieldHeight}, 6),
                } +
                OkAndCancel(Client)};
}

// The subject starts empty and there is no button, so the code that opens this dialog has to fill
// it in and close it.
DialogTemplate RE_ORGN::Dialog() {
    return {.caption = "Reorganizing",
            .size = {360, 100},
            .controls = {
                GroupFrame({12, 12, 336, 76}),
                Static(Subject, {24, 22, 312, 22}).with(SS_CENTER).inFont(BoldDialogFont),
                Custom(std::string(BarClass), Bar, {24, 52, 312, 22}).with(WS_BORDER),
            }};
}

} // namespace kv
