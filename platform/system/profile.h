// WIN.INI. Section and key names are case-blind. The file is read afresh at every call.
#pragma once

#include "platform/system/host_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Makes drive C:, the Windows directory and a WIN.INI that suits the host's locale, where they are missing.
void PrepareWindowsDirectory();
HostPath ProfileHostPath();

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = "");
int GetProfileInt(std::string_view section, std::string_view key, int fallback);
std::vector<std::string> GetProfileKeys(std::string_view section);
/// Keeps every other line as it is.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

} // namespace kv
