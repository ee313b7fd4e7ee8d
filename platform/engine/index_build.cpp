// Writing a whole index at once, from the leaves upwards.
#include "platform/engine/index_file.h"

#include "platform/engine/bytes.h"
#include "platform/engine/index_format.h"

#include <algorithm>

namespace kv::engine {

using namespace ntx;

// Returns the encoded pages and the root's offset without touching a file. Links are file offsets
// counted from base, so the pages have to be written at exactly that place.
IndexFile::Tree IndexFile::layOut(const KeyExpression& expression, bool unique,
                                  std::vector<IndexEntry> entries, Offset base) {
    std::sort(entries.begin(), entries.end());
    if (unique) {
        const auto sameKey = [](const IndexEntry& left, const IndexEntry& right) {
            return left.key == right.key;
        };
        // Of several entries with one key, the first in sort order stays.
        entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
    }

    // Each level is spread evenly over as few pages as possible; the entries between them form the next.
    const std::size_t capacity = CapacityFor(expression.size());
    Tree tree;
    Node level{std::move(entries), {}};
    do {
        // A page of n entries uses up n + 1, as one goes to the parents between two pages. With a
        // capacity of 4, 10 entries need 10 / 5 + 1 = 3 pages; the boundaries are 0, 3, 7 and 11,
        // so the pages get 2, 3 and 3 entries and the other 2 move up. No entries at all still
        // give one empty leaf.
        const std::size_t pageCount = level.entries.size() / (capacity + 1) + 1;
        const auto boundary = [&](std::size_t page) { return page * (level.entries.size() + 1) / pageCount; };
        Node parents;
        for (std::size_t page = 0; page < pageCount; ++page) {
            const std::size_t first = boundary(page);
            const std::size_t end = boundary(page + 1);
            Node node;
            std::move(level.entries.begin() + first, level.entries.begin() + end - 1,
                      std::back_inserter(node.entries));
            if (!level.isLeaf())
                node.children.assign(level.children.begin() + first, level.children.begin() + end);
            if (page + 1 < pageCount)
                parents.entries.push_back(std::move(level.entries[end - 1]));
            parents.children.push_back(base + tree.pages.size());
            tree.pages += encode(node, expression.size());
        }
        level = std::move(parents);
    } while (level.children.size() > 1);
    // The last level made a single page, and its offset is the only child left.
    tree.root = level.children[0];
    return tree;
}

std::string IndexFile::headerFor(const KeyExpression& expression, bool unique, Offset root, Offset end,
                                 const Tie& tie) {
    const std::size_t capacity = CapacityFor(expression.size());
    // What is not set below stays zero, so the list of free pages is empty and the expression ends
    // in NUL unless it fills its field.
    std::string bytes(PageSize, '\0');
    Store16(bytes.data(), Signature);
    Store16(&bytes[VersionAt], 1);
    Store32(&bytes[RootAt], root);
    Store16(&bytes[ItemSizeAt], KeyAt + expression.size());
    Store16(&bytes[KeySizeAt], expression.size());
    Store16(&bytes[DecimalsAt], expression.decimals());
    Store16(&bytes[CapacityAt], capacity);
    Store16(&bytes[HalfAt], capacity / 2);
    expression.text().copy(&bytes[ExpressionAt], UniqueAt - ExpressionAt);
    bytes[UniqueAt] = unique ? 1 : 0;
    Store32(&bytes[LeastSizeAt], end);
    Store32(&bytes[TieAt], tie.table);
    Store32(&bytes[TieVersionAt], tie.version);
    return bytes;
}

void IndexFile::build(HostFile file, const KeyExpression& expression, bool unique,
                      std::vector<IndexEntry> entries, const Tie& tie) {
    const Tree tree = layOut(expression, unique, std::move(entries), PageSize);
    file.write(0, headerFor(expression, unique, tree.root, PageSize + tree.pages.size(), tie) + tree.pages);
}

void IndexFile::renew(std::vector<IndexEntry> entries, const Tie& tie) {
    beginChange();
    // The new tree goes after the old one, which it takes the place of with the header's one write; only then
    // do the old pages become free. Whoever has the file open sees the new version.
    const Offset base = end_;
    // The end is read after beginChange, which may have reloaded the file and moved it.
    const Tree tree = layOut(expression_, unique_, std::move(entries), base);
    file_.write(base, tree.pages);
    std::string header = headerFor(expression_, unique_, tree.root, base + tree.pages.size(), tie);
    // Counts on from header_, which is replaced between the two calls, so the second header gets a
    // version of its own.
    const auto raiseVersion = [&] { Store16(&header[VersionAt], Load16(&header_[VersionAt]) + 1); };
    raiseVersion();
    file_.write(0, header);
    header_ = header;
    if (base > PageSize) {
        std::string freed;
        // Each old page becomes an empty node whose one child is the next free page, the form that
        // allocate expects. With base at four pages, the first page after the header links to the
        // second, that to the third, and the third has no child.
        for (Offset page = PageSize; page < base; page += PageSize)
            freed += encode(
                {{}, page + PageSize < base ? std::vector<Offset>{page + PageSize} : std::vector<Offset>{}},
                expression_.size());
        file_.write(PageSize, freed);
        Store32(&header[FreePageAt], PageSize);
        raiseVersion();
        file_.write(0, header);
    }
    // The cached pages and paths still describe the old tree.
    reload();
}

} // namespace kv::engine
