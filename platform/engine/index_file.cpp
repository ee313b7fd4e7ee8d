/*
 * Keeps a B-tree of fixed-size pages and finds the entries at, after and before a given one.
 * Searches use cached pages; the first page that must come from the disk takes the read lock, and
 * if the cache proves old, the search starts again. Changes are made in the cache under the writer
 * lock and only mark the pages they touch. Writing them takes two calls, the added pages before
 * the changed ones. Paths, with a page and a slot for each level from the root down, are what the
 * code steps, splits and joins by.
 */
#include "platform/engine/index_file.h"

#include "platform/engine/bytes.h"
#include "platform/engine/index_format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kv::engine {

using namespace ntx;

namespace {

// Links that run in a circle would otherwise be followed for ever; load gives up when the path
// grows longer than this.
constexpr std::size_t DeepestTree = 32;

std::string ReadHeader(const HostFile& file) {
    std::string header(PageSize, '\0');
    file.read(0, header);
    return header;
}

// A text that fills the whole field has no NUL, and then all of the field is taken.
std::string_view ExpressionIn(std::string_view header) {
    const std::string_view text = header.substr(ExpressionAt, UniqueAt - ExpressionAt);
    return text.substr(0, text.find('\0'));
}

// Moves the items from first onwards into a new list: of 5 items with first at 3, the last 2 are
// returned and 3 stay.
template <typename Item>
std::vector<Item> TakeFrom(std::vector<Item>& items, std::size_t first) {
    std::vector<Item> taken(std::make_move_iterator(items.begin() + first),
                            std::make_move_iterator(items.end()));
    items.resize(first);
    return taken;
}

template <typename Item>
void Append(std::vector<Item>& items, std::vector<Item> more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// ---- The file

IndexFile::IndexFile(HostFile file, const Layout& layout)
    : file_(std::move(file)), header_(ReadHeader(file_)),
      expression_(ExpressionIn(header_), layout, file_.path()), unique_(header_[UniqueAt] != 0) {
    reload();
}

// Forgets all that was cached and reads the header anew. Nodes and paths taken before this call
// must not be used after it.
void IndexFile::reload() {
    // Counted for all indexes together, so that no two readings of any index share a number.
    static std::uint64_t readings = 0;
    reloads_ = ++readings;
    pages_.clear();
    changed_.clear();
    lastPath_.clear();
    runKey_.clear();
    header_ = ReadHeader(file_);
    // A page that a full disk cut short was never linked in, and is written over.
    storedEnd_ = end_ = static_cast<Offset>(file_.size() / PageSize * PageSize);
    // The page layout depends on the key size, so the file has to agree with the expression on it.
    // A capacity below 2 is refused because halving an overfull page of 2 entries would leave one
    // half empty; with 3 entries, each half keeps one.
    const int keySize = expression_.size();
    if ((header_[0] & Signature) != Signature || Load16(&header_[KeySizeAt]) != keySize ||
        Load16(&header_[ItemSizeAt]) != KeyAt + keySize || capacity() < 2 ||
        capacity() > CapacityFor(keySize) || end_ < Load32(&header_[LeastSizeAt]))
        damaged();
}

bool IndexFile::isFresh() const {
    // Up to the low byte of the key size, which is never NUL.
    std::array<char, KeySizeAt + 1 - VersionAt> bytes{};
    file_.readOften(VersionAt, bytes);
    return std::equal(bytes.begin(), bytes.end(), header_.begin() + VersionAt);
}

// May be called again while a change is under way. The lock comes before the look at the version,
// since another writer could raise it in between. The lock stays until endChange, which writes
// nothing itself.
void IndexFile::beginChange() {
    if (changing_)
        return;
    file_.waitForLock(HostFile::Lock::Exclusive, common_lock::Index, 1);
    changing_ = true;
    if (!isFresh())
        reload();
}

void IndexFile::endChange() noexcept {
    if (std::exchange(changing_, false))
        file_.unlock(common_lock::Index, 1);
}

void IndexFile::lockForReading() {
    file_.waitForLock(HostFile::Lock::Shared, common_lock::Index, 1);
    reading_ = true;
    // The search that led here may hold nodes which reload has just dropped, so it cannot go on
    // and is thrown back to reading.
    if (!isFresh()) {
        reload();
        throw Restart();
    }
}

// Runs a search, again from the start if need be. One restart is the most there can be: the lock
// is kept through it, and with reading_ set, load does not ask for it again. A search that meets
// only cached pages takes no lock.
template <typename Find>
auto IndexFile::reading(const Find& find) -> decltype(find()) {
    struct Done {
        IndexFile& index;
        ~Done() {
            if (std::exchange(index.reading_, false))
                index.file_.unlock(common_lock::Index, 1);
        }
    } done{*this};
    for (;;) {
        try {
            return find();
        } catch (const Restart&) {
            // The pages are read again from the disk, under the lock that is now held.
        }
    }
}

void IndexFile::damaged() const {
    throw FileDamage(file_.path(), "is damaged; Reorganize rebuilds it");
}

std::size_t IndexFile::capacity() const {
    return Load16(&header_[CapacityAt]);
}

IndexFile::Offset IndexFile::root() const {
    return Load32(&header_[RootAt]);
}

// Changes only the header in memory; marking page 0 is what gets it written with the changed
// pages.
void IndexFile::setHeader(int at, Offset value) {
    Store32(&header_[at], value);
    changed_.insert(0);
}

Tie IndexFile::tie() const {
    return {Load32(&header_[TieAt]), Load32(&header_[TieVersionAt])};
}

void IndexFile::setTie(const Tie& tie) {
    setHeader(TieAt, tie.table);
    setHeader(TieVersionAt, tie.version);
}

// ---- Pages

IndexFile::Node& IndexFile::load(Offset page, std::size_t depth) {
    if (depth > DeepestTree)
        damaged();
    // The cache is asked before the offset is tested, because pages added by this change lie
    // beyond storedEnd_ and exist only here.
    if (const auto cached = pages_.find(page); cached != pages_.end())
        return cached->second;
    if (page == 0 || page % PageSize != 0 || page >= storedEnd_)
        damaged();
    if (!changing_ && !reading_)
        lockForReading();

    std::string bytes(PageSize, '\0');
    file_.read(page, bytes);
    const std::size_t count = Load16(bytes.data());
    if (count > capacity())
        damaged();
    Node node;
    node.entries.reserve(count);
    // A page of 3 entries has 4 items: the first 3 carry a child and an entry, the last only the
    // child to the right of them.
    for (std::size_t slot = 0; slot <= count; ++slot) {
        const std::size_t item = Load16(&bytes[2 + 2 * slot]);
        if (item < 2 + 2 * count || item + KeyAt + expression_.size() > PageSize)
            damaged();
        if (const Offset child = Load32(&bytes[item]))
            node.children.push_back(child);
        if (slot == count)
            break;
        IndexEntry entry{bytes.substr(item + KeyAt, expression_.size()),
                         static_cast<int>(Load32(&bytes[item + RecordAt]))};
        // Equal neighbouring keys are allowed, falling ones are not, as every search halves its
        // way through the page.
        if (entry.record < 1 || (slot > 0 && entry.key < node.entries.back().key))
            damaged();
        node.entries.push_back(std::move(entry));
    }
    // A leaf has no children at all and an inner page one more than its entries; anything between
    // is damage.
    if (!node.isLeaf() && node.children.size() != count + 1)
        damaged();
    return pages_[page] = std::move(node);
}

// Every slot gets its offset, used or not. With room for 4 entries there are 5 slots, their table
// takes bytes 2 to 11, and the first item starts at 2 + 2 * 5 = 12. Children that are not set stay
// 0, which load reads as a leaf.
std::string IndexFile::encode(const Node& node, int keySize) {
    std::string bytes(PageSize, '\0');
    Store16(bytes.data(), node.entries.size());
    const std::size_t slots = CapacityFor(keySize) + 1;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const std::size_t item = 2 + 2 * slots + slot * (KeyAt + keySize);
        Store16(&bytes[2 + 2 * slot], item);
        if (slot < node.children.size())
            Store32(&bytes[item], node.children[slot]);
        if (slot < node.entries.size()) {
            Store32(&bytes[item + RecordAt], node.entries[slot].record);
            node.entries[slot].key.copy(&bytes[item + KeyAt], keySize);
        }
    }
    return bytes;
}

// Has to be used instead of load for any page that is to be altered. It marks the page for writing
// and drops the remembered path and run, which the alteration may make wrong.
IndexFile::Node& IndexFile::change(Offset page) {
    Node& node = load(page);
    changed_.insert(page);
    lastPath_.clear();
    runKey_.clear();
    return node;
}

IndexFile::Offset IndexFile::allocate(Node node) {
    Offset page = Load32(&header_[FreePageAt]);
    if (page != 0) {
        const Node& free = load(page);
        if (!free.entries.empty() || page == root())
            damaged();
        // The link to the next free page must be read before the node is overwritten below, as
        // free refers to that same node.
        setHeader(FreePageAt, free.isLeaf() ? 0 : free.children[0]);
    } else {
        page = end_;
        end_ += PageSize;
        // With the new end on record, reload notices a file that has lost its last pages.
        setHeader(LeastSizeAt, end_);
    }
    pages_[page] = std::move(node);
    changed_.insert(page);
    return page;
}

// Empties the page and puts it at the head of the free list. If page A was the head, the released
// page gets A as its only child, and allocate hands the released page out first.
void IndexFile::release(Offset page) {
    Node& node = change(page) = {};
    if (const Offset next = Load32(&header_[FreePageAt]))
        node.children = {next};
    setHeader(FreePageAt, page);
}

// Writes either the pages beyond the stored end or those before it, the header among the latter.
void IndexFile::writePages(bool added) {
    for (const Offset page : changed_) {
        if ((page >= storedEnd_) == added)
            file_.write(page, page == 0 ? header_ : encode(pages_.at(page), expression_.size()));
    }
}

// Must come before writeChangedPages. Nothing in the stored tree links to these pages yet, so a
// failure here leaves that tree as it was.
void IndexFile::writeNewPages() {
    writePages(true);
}

void IndexFile::writeChangedPages() {
    // The version tells every reader, of any program, that its cached pages are old.
    if (!changed_.empty()) {
        Store16(&header_[VersionAt], Load16(&header_[VersionAt]) + 1);
        // A change may have touched no header field, and the new version would then stay in
        // memory.
        changed_.insert(0);
    }
    writePages(false);
    changed_.clear();
    // From here on the added pages count as stored. They are no longer marked either, so a later
    // writeNewPages would not write them.
    storedEnd_ = end_;
}

// ---- Finding

namespace {

// Leaves the record number out, because entries with the same key need not lie in the order of
// their records.
bool KeyBelow(const IndexEntry& entry, std::string_view key) {
    return entry.key < key;
}

} // namespace

const IndexEntry& IndexFile::entryAt(const Path& path) {
    return nodeAt(path.back()).entries[path.back().slot];
}

// Goes down to a leaf even when an inner page has the key, since equal keys may lie further left.
// With M in the root and C, F in the leaf before it, looking for M ends at slot 2 of that leaf,
// one past its end; settle then moves to M.
IndexFile::Path IndexFile::descend(std::string_view key) {
    Path path;
    for (Offset page = root();;) {
        const Node& node = load(page, path.size());
        const auto place = std::lower_bound(node.entries.begin(), node.entries.end(), key, KeyBelow);
        path.push_back({page, static_cast<std::size_t>(place - node.entries.begin()), &node});
        if (node.isLeaf())
            return path;
        page = node.children[path.back().slot];
    }
}

// A slot past the last entry means that the next entry is the one at the parent's slot. The path
// becomes empty at the end of the index.
void IndexFile::settle(Path& path) {
    while (!path.empty() && path.back().slot >= nodeAt(path.back()).entries.size())
        path.pop_back();
}

bool IndexFile::stepForward(Path& path) {
    Step& last = path.back();
    const Node& node = nodeAt(last);
    // In an inner page this slot now names the child to the right of the entry. It also stands for
    // the entry after that child, where settle arrives once the child is used up.
    ++last.slot;
    if (!node.isLeaf()) {
        for (Offset page = node.children[last.slot];;) {
            const Node& child = load(page, path.size());
            path.push_back({page, 0, &child});
            if (child.isLeaf())
                break;
            page = child.children[0];
        }
    }
    settle(path);
    return !path.empty();
}

// Also takes a path fresh from descend, whose slot may be one past the leaf's end. From an inner
// entry, it goes to the end of the child on its left. From a leaf's first entry, it climbs to the
// nearest level with a slot above 0 and takes the entry before that slot.
bool IndexFile::stepBackward(Path& path) {
    if (const Node& node = nodeAt(path.back()); !node.isLeaf()) {
        for (Offset page = node.children[path.back().slot];;) {
            const Node& child = load(page, path.size());
            path.push_back({page, child.entries.size(), &child});
            if (child.isLeaf())
                break;
            page = child.children.back();
        }
    }
    while (!path.empty() && path.back().slot == 0)
        path.pop_back();
    if (path.empty())
        return false;
    --path.back().slot;
    return true;
}

bool IndexFile::allBelowLeaf(const Path& path, std::string_view key) {
    // The entry before a leaf is the one before the child taken in the lowest node where that was not the
    // first child.
    for (std::size_t step = path.size() - 1; step-- > 0;) {
        if (path[step].slot > 0)
            return nodeAt(path[step]).entries[path[step].slot - 1].key < key;
    }
    // The path took the first child on every level, so no entry comes before this leaf.
    return true;
}

void IndexFile::firstFrom(std::string_view key, Path& path) {
    path.clear();
    if (!lastPath_.empty()) {
        // When every entry before this leaf has a key below this one, the leaf holds the answer.
        const std::vector<IndexEntry>& near = nodeAt(lastPath_.back()).entries;
        // The leaf alone cannot tell whether its first key began earlier. For the key F and a leaf
        // of F, F, H, another F may stand just before the leaf, and then the search has to start
        // from the root.
        if (!near.empty() && key <= near.back().key &&
            (near.front().key < key || allBelowLeaf(lastPath_, key))) {
            path = lastPath_;
            path.back().slot = std::lower_bound(near.begin(), near.end(), key, KeyBelow) - near.begin();
        }
    }
    if (path.empty())
        path = descend(key);
    settle(path);
}

// The path must stand on the key's first entry and is left behind its last one.
const IndexEntry& IndexFile::lowestOfKey(Path& path) {
    const IndexEntry* lowest = &entryAt(path);
    while (stepForward(path) && entryAt(path).key == lowest->key) {
        if (entryAt(path).record < lowest->record)
            lowest = &entryAt(path);
    }
    return *lowest;
}

void IndexFile::remember(const Path& path) {
    // Only one path leads to a leaf, and the slot in it is looked for anew.
    const bool sameLeaf = !lastPath_.empty() && lastPath_.back().page == path.back().page;
    if (!sameLeaf && nodeAt(path.back()).isLeaf())
        lastPath_ = path;
}

const std::vector<RecordNumber>* IndexFile::knownRun(const std::string& key) const {
    return !runKey_.empty() && runKey_ == key ? &runRecords_ : nullptr;
}

// The list must hold every record of the key. A run of 16 is kept and one of 15 is not. An empty
// key is never kept, because an empty runKey_ means that there is no run.
void IndexFile::noteRun(const std::string& key, const std::vector<RecordNumber>& records) {
    constexpr std::size_t LongRun = 16;
    if (records.size() < LongRun || key.empty())
        return;
    runRecords_ = records;
    std::sort(runRecords_.begin(), runRecords_.end());
    runKey_ = key;
}

bool IndexFile::after(const IndexEntry& entry, IndexEntry& next) {
    return reading([&] { return findAfter(entry, next); });
}

// Gives the order by key and then by record number, which the tree does not promise for equal
// keys, so the whole run is looked through. With A stored as 7, 3, 9, record 3 is followed by 7.
// After 9 comes the lowest record of the next key. The given entry need not be in the index.
bool IndexFile::findAfter(const IndexEntry& entry, IndexEntry& next) {
    if (const std::vector<RecordNumber>* run = knownRun(entry.key)) {
        if (const auto later = std::upper_bound(run->begin(), run->end(), entry.record);
            later != run->end()) {
            next.key = entry.key;
            next.record = *later;
            return true;
        }
    }
    Path& path = walkPath_;
    firstFrom(entry.key, path);
    const IndexEntry* nearest = nullptr;
    seenRecords_.clear();
    for (; !path.empty() && entryAt(path).key == entry.key; stepForward(path)) {
        const IndexEntry& same = entryAt(path);
        seenRecords_.push_back(same.record);
        if (same.record > entry.record && (nearest == nullptr || same.record < nearest->record)) {
            nearest = &same;
            remember(path);
        }
    }
    noteRun(entry.key, seenRecords_);
    // The walk ended on the first entry of the next key.
    if (nearest == nullptr && !path.empty()) {
        remember(path);
        nearest = &lowestOfKey(path);
    }
    if (nearest == nullptr)
        return false;
    next = *nearest;
    return true;
}

bool IndexFile::before(const IndexEntry& entry, IndexEntry& next) {
    return reading([&] { return findBefore(entry, next); });
}

// Mirrors findAfter. With A stored as 4, 9, 6 and B as 2, the entry before B's record 2 is A's
// record 9.
bool IndexFile::findBefore(const IndexEntry& entry, IndexEntry& next) {
    if (const std::vector<RecordNumber>* run = knownRun(entry.key)) {
        if (const auto notBelow = std::lower_bound(run->begin(), run->end(), entry.record);
            notBelow != run->begin()) {
            next.key = entry.key;
            next.record = *std::prev(notBelow);
            return true;
        }
    }
    const Path start = descend(entry.key);
    Path path = start;
    settle(path);
    const IndexEntry* nearest = nullptr;
    seenRecords_.clear();
    for (; !path.empty() && entryAt(path).key == entry.key; stepForward(path)) {
        const IndexEntry& same = entryAt(path);
        seenRecords_.push_back(same.record);
        if (same.record < entry.record && (nearest == nullptr || same.record > nearest->record))
            nearest = &same;
    }
    noteRun(entry.key, seenRecords_);
    if (nearest == nullptr) {
        // The walk has moved the path past the run, so going back begins at the run's start again.
        path = start;
        if (!stepBackward(path))
            return false;
        nearest = &entryAt(path);
        while (stepBackward(path) && entryAt(path).key == nearest->key) {
            if (entryAt(path).record > nearest->record)
                nearest = &entryAt(path);
        }
    }
    next = *nearest;
    return true;
}

// Equal keys are tried one by one until the record fits. The path is empty when the entry is not
// there.
IndexFile::Path IndexFile::find(const IndexEntry& entry) {
    Path path = descend(entry.key);
    settle(path);
    while (!path.empty() && entryAt(path).key == entry.key && entryAt(path).record != entry.record)
        stepForward(path);
    if (!path.empty() && entryAt(path) != entry)
        path.clear();
    return path;
}

bool IndexFile::contains(const IndexEntry& entry) {
    return reading([&] { return !find(entry).empty(); });
}

std::optional<IndexEntry> IndexFile::first(const std::string& key) {
    return reading([&]() -> std::optional<IndexEntry> {
        Path path = descend(key);
        settle(path);
        if (path.empty() || entryAt(path).key != key)
            return std::nullopt;
        return lowestOfKey(path);
    });
}

// ---- Changing

void IndexFile::insert(const IndexEntry& entry) {
    if (contains(entry))
        return;
    // Among equal keys, the new entry goes by its record number where it can.
    Path path;
    for (Offset page = root();;) {
        const Node& node = load(page, path.size());
        auto place = std::lower_bound(node.entries.begin(), node.entries.end(), entry.key, KeyBelow);
        // Passes the equal keys with lower records: into A3, A7, A9, a new A5 goes at slot 1.
        while (place != node.entries.end() && place->key == entry.key && place->record < entry.record)
            ++place;
        path.push_back({page, static_cast<std::size_t>(place - node.entries.begin())});
        if (node.isLeaf())
            break;
        page = node.children[path.back().slot];
    }
    std::vector<IndexEntry>& entries = change(path.back().page).entries;
    entries.insert(entries.begin() + path.back().slot, entry);
    split(path);
}

/// Halves the overfull pages from the leaf upwards; each hands its middle entry to its parent.
void IndexFile::split(Path path) {
    while (load(path.back().page).entries.size() > capacity()) {
        const Offset leftPage = path.back().page;
        Node& left = change(leftPage);
        // With a capacity of 4, a page of 5 entries has its middle at 2. Entries 3 and 4 go to the
        // new right page, 0 and 1 stay, and entry 2 moves up. In an inner page, each half keeps 3
        // of the 6 children.
        const std::size_t middle = left.entries.size() / 2;
        const Offset rightPage =
            allocate({TakeFrom(left.entries, middle + 1),
                      left.isLeaf() ? std::vector<Offset>() : TakeFrom(left.children, middle + 1)});
        IndexEntry separator = std::move(left.entries.back());
        left.entries.pop_back();

        path.pop_back();
        if (path.empty()) {
            // The root itself was halved, so the tree grows by one level.
            setHeader(RootAt, allocate({{separator}, {leftPage, rightPage}}));
            return;
        }
        Node& parent = change(path.back().page);
        // The parent's slot is that of the child just halved, so the separator belongs there and
        // the new page right behind that child.
        parent.entries.insert(parent.entries.begin() + path.back().slot, std::move(separator));
        parent.children.insert(parent.children.begin() + path.back().slot + 1, rightPage);
    }
}

bool IndexFile::remove(const IndexEntry& entry) {
    Path path = find(entry);
    if (path.empty())
        return false;
    const Offset page = path.back().page;
    const std::size_t slot = path.back().slot;

    Node& holder = change(page);
    if (holder.isLeaf()) {
        holder.entries.erase(holder.entries.begin() + slot);
    } else {
        // Only a leaf can lose an entry, so the one before this takes its place.
        while (!load(path.back().page).isLeaf()) {
            const Offset child = load(path.back().page).children[path.back().slot];
            // The slot behind the last entry names the last child, so the loop keeps to the right
            // and ends at the greatest entry below the removed one.
            path.push_back({child, load(child, path.size()).entries.size()});
        }
        Node& leaf = change(path.back().page);
        if (leaf.entries.empty())
            damaged();
        holder.entries[slot] = std::move(leaf.entries.back());
        leaf.entries.pop_back();
    }
    refill(path);
    return true;
}

/// Joins each page that is less than half full with a neighbour, from the leaf upwards, and halves the
/// pair again when it is too much for one page.
void IndexFile::refill(Path path) {
    // The root has no neighbour and may hold fewer entries.
    while (path.size() > 1 && load(path.back().page).entries.size() < capacity() / 2) {
        path.pop_back();
        Node& parent = change(path.back().page);
        if (parent.entries.empty())
            damaged();
        // The page is paired with its right neighbour, and a last child with its left one: under a
        // parent of 2 entries, slot 2 becomes 1. The slot is stored in the path because split puts
        // its separator there.
        const std::size_t slot = path.back().slot = std::min(path.back().slot, parent.entries.size() - 1);
        const Offset leftPage = parent.children[slot];
        const Offset rightPage = parent.children[slot + 1];
        Node& left = change(leftPage);
        Node& right = change(rightPage);
        const auto isAbove = [&](const Step& step) {
            return step.page == leftPage || step.page == rightPage;
        };
        // Broken links could name one page twice or lead back up the path; joining would then free
        // a page that is still in use.
        if (leftPage == rightPage || left.isLeaf() != right.isLeaf() ||
            std::any_of(path.begin(), path.end(), isAbove))
            damaged();

        // The parent's entry goes between the two halves to keep the order. With a capacity of 4,
        // pages of 1 and 2 entries make 4 and fit, while 1 and 4 make 6 and are halved again into
        // 3 and 2.
        left.entries.push_back(std::move(parent.entries[slot]));
        Append(left.entries, std::move(right.entries));
        Append(left.children, std::move(right.children));
        parent.entries.erase(parent.entries.begin() + slot);
        parent.children.erase(parent.children.begin() + slot + 1);
        release(rightPage);
        if (left.entries.size() > capacity()) {
            path.push_back({leftPage, 0});
            // This takes back the page just released, and the parent regains an entry, so the
            // levels above need no joining.
            split(path);
            return;
        }
    }
    // A root that lost its last entry to a join has one child left, which becomes the root. An
    // empty leaf stays as the root of an empty index. The child is read before release clears the
    // page.
    if (const Offset top = root(); load(top).entries.empty() && !load(top).isLeaf()) {
        setHeader(RootAt, load(top).children[0]);
        release(top);
    }
}

} // namespace kv::engine
