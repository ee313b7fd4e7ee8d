// A group file lists the tags of an index: a 16-bit count, then each name behind its 16-bit length.
#pragma once

#include "platform/system/host_file.h"

#include <vector>

namespace kv::engine {

std::vector<std::string> ReadGroupFile(const HostPath& path);
void WriteGroupFile(HostFile file, const std::vector<std::string>& tagNames);

} // namespace kv::engine
