// One NTX index: a B-tree of 1024-byte pages, updated in place.
//
// Entries are ordered by key. Equal keys may stand in any order of their records, since other programs
// keep them so, but a walk takes them by record number: that gives each entry one place in the walk, so a
// walk can go on from an entry's value alone, whatever has happened to the pages, or to the entry, since
// the last step.
#pragma once

#include "platform/engine/data_file.h"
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
    // A copy's paths would lead into the pages of the original.
    IndexFile(const IndexFile&) = delete;
    IndexFile& operator=(const IndexFile&) = delete;
    IndexFile(IndexFile&&) = default;
    IndexFile& operator=(IndexFile&&) = default;
    /// Writes a whole index of the entries, which may come in any order.
    static void build(HostFile file, const KeyExpression& expression, bool unique,
                      std::vector<IndexEntry> entries, const Tie& tie = {});
    /// Builds the index anew in its own file, under its lock, so that every program that has it open goes
    /// on with the new tree. A kill leaves the old tree whole.
    void renew(std::vector<IndexEntry> entries, const Tie& tie);

    const HostFile& file() const { return file_; }
    HostFile& file() { return file_; }
    const KeyExpression& expression() const { return expression_; }
    bool isUnique() const { return unique_; }
    Tie tie() const;
    void setTie(const Tie& tie);

    /// A key shorter than the index's, with record 0, stands before all keys that begin with it. These put
    /// the entry found into `next`, which may be `entry` itself, and answer false when there is none.
    bool after(const IndexEntry& entry, IndexEntry& next);
    bool before(const IndexEntry& entry, IndexEntry& next);
    bool contains(const IndexEntry& entry);
    /// The entry with this key that has the lowest record number.
    std::optional<IndexEntry> first(const std::string& key);

    // Changes stay in memory until they are written in two steps: the pages that make the file grow, which
    // may fail on a full disk and change nothing, then the pages that link them in.
    void insert(const IndexEntry& entry);
    /// False when there was no such entry.
    bool remove(const IndexEntry& entry);
    void writeNewPages();
    void writeChangedPages();

    /// Forgets the cached pages and any changes.
    void reload();
    /// Tells each reading of the pages apart, of this index or any other, so that what was learnt from them
    /// can tell when to be learnt again.
    std::uint64_t reloadCount() const { return reloads_; }
    /// Whether the cached pages are those on the disk, as told by the header's version, root and free list,
    /// which every program of the format keeps.
    bool isFresh() const;
    /// Takes the index's lock for changing it, and makes sure that the cache is the disk's, until
    /// endChange(). Finding takes the lock shared for as long as it reads pages from the disk.
    void beginChange();
    void endChange() noexcept;
    [[noreturn]] void damaged() const;

private:
    using Offset = std::uint32_t;

    /// Thrown while finding, when the pages cached turn out not to be those on the disk.
    struct Restart {};
    /// Runs a search of the pages; reading one from the disk holds the lock until the search is done.
    template <typename Find>
    auto reading(const Find& find) -> decltype(find());
    void lockForReading();

    struct Node {
        std::vector<IndexEntry> entries;
        std::vector<Offset> children; ///< None in a leaf, else one more than entries.

        bool isLeaf() const { return children.empty(); }
    };
    struct Step {
        Offset page;
        std::size_t slot;
        const Node* node = nullptr; ///< Set by the walking routines, which would otherwise look it up often.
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

    // A path leads from the root to an entry: each step above the last names the child taken, the last
    // the entry. A path that has run out of entries is empty.
    const IndexEntry& entryAt(const Path& path);
    /// Down to the place in a leaf before the first entry whose key is not less than this.
    Path descend(std::string_view key);
    /// Moves up from a place after the last entry of a page to the entry that follows.
    void settle(Path& path);
    bool stepForward(Path& path);
    bool stepBackward(Path& path);
    /// Whether every entry before the leaf that the path ends in has a key below this one.
    bool allBelowLeaf(const Path& path, std::string_view key);
    /// The first entry whose key is not less than this one; most steps of a walk stay within one leaf.
    void firstFrom(std::string_view key, Path& path);
    /// The lowest record among the entries with the key of the path's entry, which is left after them.
    const IndexEntry& lowestOfKey(Path& path);
    void remember(const Path& path);
    /// The records of a long run of equal keys, in order, while no page has changed since it was read.
    const std::vector<RecordNumber>* knownRun(const std::string& key) const;
    void noteRun(const std::string& key, const std::vector<RecordNumber>& records);
    Path find(const IndexEntry& entry);
    bool findAfter(const IndexEntry& entry, IndexEntry& next);
    bool findBefore(const IndexEntry& entry, IndexEntry& next);
    const Node& nodeAt(const Step& step) { return step.node != nullptr ? *step.node : load(step.page); }
    void split(Path path);
    void refill(Path path);

    static std::string encode(const Node& node, int keySize);
    struct Tree {
        std::string pages;
        Offset root = 0;
    };
    /// The pages of a tree of the entries, the first of them at the base.
    static Tree layOut(const KeyExpression& expression, bool unique, std::vector<IndexEntry> entries,
                       Offset base);
    static std::string headerFor(const KeyExpression& expression, bool unique, Offset root, Offset end,
                                 const Tie& tie);

    HostFile file_;
    std::string header_;
    KeyExpression expression_;
    bool unique_;
    std::unordered_map<Offset, Node> pages_;
    std::set<Offset> changed_; ///< Page 0 is the header.
    bool changing_ = false;
    bool reading_ = false;
    std::uint64_t reloads_ = 0;
    Offset storedEnd_ = 0;
    Offset end_ = 0;
    Path lastPath_; ///< Of the last walk's step; cleared by any change.
    Path walkPath_; ///< Kept only so that a step of a walk need not allocate one.
    /// A walk through many equal keys, such as deleted records leave, would otherwise look through all of
    /// them at each step. Cleared by any change.
    std::string runKey_;
    std::vector<RecordNumber> runRecords_;
    std::vector<RecordNumber> seenRecords_; ///< Kept only so that a step need not allocate.
};

} // namespace kv::engine
