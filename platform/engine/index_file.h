// One NTX index: a B-tree of 1024-byte pages, updated in place.
//
// Entries are ordered by key and then by record number, so each has one place. That lets a walk go on from
// an entry's value alone, whatever has happened to the pages, or to the entry, since the last step.
#pragma once

#include "platform/engine/key_expression.h"

#include <compare>
#include <unordered_map>

namespace kv::engine {

struct IndexEntry {
    std::string key;
    RecordNumber record = 0;

    std::strong_ordering operator<=>(const IndexEntry&) const = default;
};

class IndexFile {
public:
    IndexFile(HostFile file, const Layout& layout);
    /// Writes a whole index of the entries, which may come in any order.
    static void build(HostFile file, const KeyExpression& expression, bool unique,
                      std::vector<IndexEntry> entries);

    const HostFile& file() const { return file_; }
    const KeyExpression& expression() const { return expression_; }
    bool isUnique() const { return unique_; }

    /// A key shorter than the index's, with record 0, stands before all keys that begin with it.
    std::optional<IndexEntry> after(const IndexEntry& entry);
    std::optional<IndexEntry> before(const IndexEntry& entry);

    /// False for an index of another program that keeps equal keys in some other order.
    bool keepsRecordOrder();
    /// Whether a unique index may have left out a live record because its key was taken.
    bool mayHideRecords() const;

    // Changes stay in memory until they are written in two steps: the pages that make the file grow, which
    // may fail on a full disk and change nothing, then the pages that link them in.
    void insert(const IndexEntry& entry);
    /// False when there was no such entry.
    bool remove(const IndexEntry& entry);
    void noteHiddenRecord();
    void writeNewPages();
    void writeChangedPages();

    /// Forgets the cached pages and any changes.
    void reload();
    [[noreturn]] void damaged() const;

private:
    using Offset = std::uint32_t;

    struct Node {
        std::vector<IndexEntry> entries;
        std::vector<Offset> children; ///< None in a leaf, else one more than entries.

        bool isLeaf() const { return children.empty(); }
    };
    struct Step {
        Offset page;
        std::size_t slot;
    };
    using Path = std::vector<Step>;

    std::size_t capacity() const;
    Offset root() const;
    void setHeader(int at, Offset value);

    Node& load(Offset page, std::size_t depth = 0);
    Node& change(Offset page);
    Offset allocate(Node node);
    void release(Offset page);
    void writePages(bool added);

    Offset startFor(const IndexEntry& entry);
    /// Down to the entry, or to the place in a leaf where it would stand.
    Path descend(const IndexEntry& entry);
    void split(Path path);
    void refill(Path path);
    bool isAscending(Offset page, std::size_t depth, std::optional<IndexEntry>& previous);

    static std::string encode(const Node& node, int keySize);

    HostFile file_;
    std::string header_;
    KeyExpression expression_;
    bool unique_;
    std::unordered_map<Offset, Node> pages_;
    std::set<Offset> changed_; ///< Page 0 is the header.
    Offset storedEnd_ = 0;
    Offset end_ = 0;
    Offset lastLeaf_ = 0;
};

} // namespace kv::engine
