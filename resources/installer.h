// The installer's dialogs.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace DIRECTORY {
enum Control { Explanation = 100, Target };
DialogTemplate Dialog();
} // namespace DIRECTORY

/// Has the controls of DIRECTORY too.
namespace LAN_DIR {
enum Control { ServerModule = 110, UserModule, TargetFrame, Drives = 115, UserName, UserNameFrame };
DialogTemplate Dialog();
} // namespace LAN_DIR

namespace INSTSCRN {
enum Control { Bar = 102, Status, Welcome = 107 };
constexpr std::string_view BarClass = "TickBlock#KV";
DialogTemplate Dialog();
} // namespace INSTSCRN

} // namespace kv
