#pragma once

#include "platform/window/dialog.h"

namespace kv::installer {

// The symbols of a box.
constexpr std::string_view StopIcon = "stop";
constexpr std::string_view WarningIcon = "caution";
constexpr std::string_view InformationIcon = "information";

/// Where in its owner a box stands.
enum class BoxPlace { Middle, Foot };

void MessageBox(Window owner, std::string_view text, std::string_view caption, std::string_view icon,
                BoxPlace place = BoxPlace::Middle);

} // namespace kv::installer
