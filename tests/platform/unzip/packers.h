// Simple packers for the old methods. They aim at using every feature of a format, not at small output.
#pragma once

#include "platform/unzip/decoders.h"

namespace kv::test {

class BitWriter {
public:
    void write(std::size_t value, int count);

    std::string bytes;

private:
    std::size_t written_ = 0;
};

std::string Shrink(std::string_view text);
std::string Reduce(std::string_view text, int factor);
std::string Implode(std::string_view text, unzip::ImplodeVariant variant);

} // namespace kv::test
