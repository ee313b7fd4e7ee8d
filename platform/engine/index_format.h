// Where things lie in the pages of an NTX file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv::engine::ntx {

constexpr std::uint32_t PageSize = 1024;

// The header page.
constexpr int Signature = 6;
constexpr int VersionAt = 2;
constexpr int RootAt = 4;
constexpr int FreePageAt = 8;
constexpr int ItemSizeAt = 12;
constexpr int KeySizeAt = 14;
constexpr int DecimalsAt = 16;
constexpr int CapacityAt = 18;
constexpr int HalfAt = 20;
constexpr int ExpressionAt = 22;
constexpr int UniqueAt = 278;
// The format leaves the rest of the header unused. Here lies the tie to the table's data file, which other
// programs leave at 0.
constexpr int TieAt = 1008;
constexpr int TieVersionAt = 1012;
// Nor do other programs' indexes give a least size.
constexpr int LeastSizeAt = 1016;

// Any other page holds a count, the offsets of its items, and the items: child page, record number, key.
// The item after the last holds only a child. In a free page that child is the next free page.
constexpr int RecordAt = 4;
constexpr int KeyAt = 8;

constexpr std::size_t CapacityFor(int keySize) {
    return ((PageSize - 2) / (KeyAt + keySize + 2) - 1) / 2 * 2;
}

} // namespace kv::engine::ntx
