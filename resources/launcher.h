// The program launcher.
#pragma once

#include "resources/shared.h"

#include <array>

namespace kv::IDD_FILEOPEN {

enum Control {
    FileName = 101,
    Directory,
    Files,
    Places,
    PopUpList = 106,
    Description,
    FileType,
    Delete = 518,
    Insert = 519,
    Exit = 525,
};
// The size is fixed by hand: a fifth pattern without a larger number does not compile, and a
// missing one leaves an empty entry.
constexpr std::array<std::string_view, 4> FileTypes = {"*.EXE", "*.COM", "*.PIF", "*.BAT"};
DialogTemplate Dialog();

} // namespace kv::IDD_FILEOPEN
