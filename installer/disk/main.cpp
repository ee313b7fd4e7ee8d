// A build tool: marks the parameter table in the root of drive C: as that of a network installation.
#include "shell/data/directory.h"
#include "shell/data/parameters.h"

#include <cstdio>

int main() {
    kv::SetDataDirectory("C:\\");
    kv::CodeBaseSettings.reportError = [](const std::string& problem) { std::puts(problem.c_str()); };
    return kv::WriteParameters({{kv::KVPARAM::InstallationType, "N"}}) ? 0 : 1;
}
