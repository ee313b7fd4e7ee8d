#include "platform/engine/index_file.h"

#include "platform/engine/bytes.h"

#include <algorithm>

namespace kv::engine {
namespace {

constexpr std::uint32_t PageSize = 1024;
constexpr std::size_t DeepestTree = 32;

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
// The format leaves these two unused, so other programs' indexes promise nothing.
constexpr int LeastSizeAt = 1016;
constexpr int PromisesAt = 1020;

constexpr std::uint32_t KeepsRecordOrder = 1;
constexpr std::uint32_t HidesNoRecord = 2;

// Any other page holds a count, the offsets of its items, and the items: child page, record number, key.
// The item after the last holds only a child. In a free page that child is the next free page.
constexpr int RecordAt = 4;
constexpr int KeyAt = 8;

std::size_t CapacityFor(int keySize) {
    return ((PageSize - 2) / (KeyAt + keySize + 2) - 1) / 2 * 2;
}

std::string ReadHeader(const HostFile& file) {
    std::string header(PageSize, '\0');
    file.read(0, header);
    return header;
}

std::string_view ExpressionIn(std::string_view header) {
    const std::string_view text = header.substr(ExpressionAt, UniqueAt - ExpressionAt);
    return text.substr(0, text.find('\0'));
}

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

void IndexFile::reload() {
    pages_.clear();
    changed_.clear();
    header_ = ReadHeader(file_);
    // A page that a full disk cut short was never linked in, and is written over.
    storedEnd_ = end_ = static_cast<Offset>(file_.size() / PageSize * PageSize);
    const int keySize = expression_.size();
    if ((header_[0] & Signature) != Signature || Load16(&header_[KeySizeAt]) != keySize ||
        Load16(&header_[ItemSizeAt]) != KeyAt + keySize || capacity() < 2 ||
        capacity() > CapacityFor(keySize) || end_ < Load32(&header_[LeastSizeAt]))
        damaged();
}

void IndexFile::damaged() const {
    throw FileError(file_.path(), "is damaged; Reorganize rebuilds it");
}

std::size_t IndexFile::capacity() const {
    return Load16(&header_[CapacityAt]);
}

IndexFile::Offset IndexFile::root() const {
    return Load32(&header_[RootAt]);
}

void IndexFile::setHeader(int at, Offset value) {
    Store32(&header_[at], value);
    changed_.insert(0);
}

bool IndexFile::mayHideRecords() const {
    return unique_ && (Load32(&header_[PromisesAt]) & HidesNoRecord) == 0;
}

void IndexFile::noteHiddenRecord() {
    setHeader(PromisesAt, Load32(&header_[PromisesAt]) & ~HidesNoRecord);
}

// ---- Pages

IndexFile::Node& IndexFile::load(Offset page, std::size_t depth) {
    if (depth > DeepestTree)
        damaged();
    if (const auto cached = pages_.find(page); cached != pages_.end())
        return cached->second;
    if (page == 0 || page % PageSize != 0 || page >= storedEnd_)
        damaged();

    std::string bytes(PageSize, '\0');
    file_.read(page, bytes);
    const std::size_t count = Load16(bytes.data());
    if (count > capacity())
        damaged();
    Node node;
    node.entries.reserve(count);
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
        if (entry.record < 1 || (slot > 0 && entry.key < node.entries.back().key))
            damaged();
        node.entries.push_back(std::move(entry));
    }
    if (!node.isLeaf() && node.children.size() != count + 1)
        damaged();
    return pages_[page] = std::move(node);
}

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

IndexFile::Node& IndexFile::change(Offset page) {
    Node& node = load(page);
    changed_.insert(page);
    return node;
}

IndexFile::Offset IndexFile::allocate(Node node) {
    Offset page = Load32(&header_[FreePageAt]);
    if (page != 0) {
        const Node& free = load(page);
        if (!free.entries.empty() || page == root())
            damaged();
        setHeader(FreePageAt, free.isLeaf() ? 0 : free.children[0]);
    } else {
        page = end_;
        end_ += PageSize;
        setHeader(LeastSizeAt, end_);
    }
    pages_[page] = std::move(node);
    changed_.insert(page);
    return page;
}

void IndexFile::release(Offset page) {
    Node& node = change(page) = {};
    if (const Offset next = Load32(&header_[FreePageAt]))
        node.children = {next};
    setHeader(FreePageAt, page);
}

void IndexFile::writePages(bool added) {
    for (const Offset page : changed_) {
        if ((page >= storedEnd_) == added)
            file_.write(page, page == 0 ? header_ : encode(pages_.at(page), expression_.size()));
    }
}

void IndexFile::writeNewPages() {
    writePages(true);
}

void IndexFile::writeChangedPages() {
    writePages(false);
    changed_.clear();
    storedEnd_ = end_;
}

// ---- Finding

std::optional<IndexEntry> IndexFile::after(const IndexEntry& entry) {
    const IndexEntry* nearest = nullptr;
    Offset page = root();
    for (std::size_t depth = 0;; ++depth) {
        const Node& node = load(page, depth);
        const auto greater = std::upper_bound(node.entries.begin(), node.entries.end(), entry);
        if (greater != node.entries.end())
            nearest = &*greater;
        if (node.isLeaf())
            return nearest != nullptr ? std::optional(*nearest) : std::nullopt;
        page = node.children[greater - node.entries.begin()];
    }
}

std::optional<IndexEntry> IndexFile::before(const IndexEntry& entry) {
    const IndexEntry* nearest = nullptr;
    Offset page = root();
    for (std::size_t depth = 0;; ++depth) {
        const Node& node = load(page, depth);
        const auto notLess = std::lower_bound(node.entries.begin(), node.entries.end(), entry);
        if (notLess != node.entries.begin())
            nearest = &*(notLess - 1);
        if (node.isLeaf())
            return nearest != nullptr ? std::optional(*nearest) : std::nullopt;
        page = node.children[notLess - node.entries.begin()];
    }
}

bool IndexFile::keepsRecordOrder() {
    std::optional<IndexEntry> previous;
    return (Load32(&header_[PromisesAt]) & KeepsRecordOrder) != 0 || isAscending(root(), 0, previous);
}

bool IndexFile::isAscending(Offset page, std::size_t depth, std::optional<IndexEntry>& previous) {
    const Node& node = load(page, depth);
    for (std::size_t slot = 0; slot <= node.entries.size(); ++slot) {
        if (!node.isLeaf() && !isAscending(node.children[slot], depth + 1, previous))
            return false;
        if (slot == node.entries.size())
            break;
        const IndexEntry& entry = node.entries[slot];
        if (previous && (entry.key < previous->key || entry == *previous))
            damaged();
        if (previous && entry < *previous)
            return false;
        previous = entry;
    }
    return true;
}

IndexFile::Path IndexFile::descend(const IndexEntry& entry) {
    Path path;
    for (Offset page = root();;) {
        const Node& node = load(page, path.size());
        const auto place = std::lower_bound(node.entries.begin(), node.entries.end(), entry);
        path.push_back({page, static_cast<std::size_t>(place - node.entries.begin())});
        if (node.isLeaf() || (place != node.entries.end() && *place == entry))
            return path;
        page = node.children[path.back().slot];
    }
}

// ---- Changing

void IndexFile::insert(const IndexEntry& entry) {
    const Path path = descend(entry);
    const auto [page, slot] = path.back();
    if (const Node& node = load(page); slot < node.entries.size() && node.entries[slot] == entry)
        return;
    std::vector<IndexEntry>& entries = change(page).entries;
    entries.insert(entries.begin() + slot, entry);
    split(path);
}

/// Halves the overfull pages from the leaf upwards; each hands its middle entry to its parent.
void IndexFile::split(Path path) {
    while (load(path.back().page).entries.size() > capacity()) {
        const Offset leftPage = path.back().page;
        Node& left = change(leftPage);
        const std::size_t middle = left.entries.size() / 2;
        const Offset rightPage =
            allocate({TakeFrom(left.entries, middle + 1),
                      left.isLeaf() ? std::vector<Offset>() : TakeFrom(left.children, middle + 1)});
        IndexEntry separator = std::move(left.entries.back());
        left.entries.pop_back();

        path.pop_back();
        if (path.empty()) {
            setHeader(RootAt, allocate({{separator}, {leftPage, rightPage}}));
            return;
        }
        Node& parent = change(path.back().page);
        parent.entries.insert(parent.entries.begin() + path.back().slot, std::move(separator));
        parent.children.insert(parent.children.begin() + path.back().slot + 1, rightPage);
    }
}

bool IndexFile::remove(const IndexEntry& entry) {
    Path path = descend(entry);
    const auto [page, slot] = path.back();
    if (const Node& node = load(page); slot == node.entries.size() || node.entries[slot] != entry)
        return false;

    Node& holder = change(page);
    if (holder.isLeaf()) {
        holder.entries.erase(holder.entries.begin() + slot);
    } else {
        // Only a leaf can lose an entry, so the one before this takes its place.
        while (!load(path.back().page).isLeaf()) {
            const Offset child = load(path.back().page).children[path.back().slot];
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
    while (path.size() > 1 && load(path.back().page).entries.size() < capacity() / 2) {
        path.pop_back();
        Node& parent = change(path.back().page);
        if (parent.entries.empty())
            damaged();
        const std::size_t slot = path.back().slot = std::min(path.back().slot, parent.entries.size() - 1);
        const Offset leftPage = parent.children[slot];
        const Offset rightPage = parent.children[slot + 1];
        Node& left = change(leftPage);
        Node& right = change(rightPage);
        const auto isAbove = [&](const Step& step) {
            return step.page == leftPage || step.page == rightPage;
        };
        if (leftPage == rightPage || left.isLeaf() != right.isLeaf() ||
            std::any_of(path.begin(), path.end(), isAbove))
            damaged();

        left.entries.push_back(std::move(parent.entries[slot]));
        Append(left.entries, std::move(right.entries));
        Append(left.children, std::move(right.children));
        parent.entries.erase(parent.entries.begin() + slot);
        parent.children.erase(parent.children.begin() + slot + 1);
        release(rightPage);
        if (left.entries.size() > capacity()) {
            path.push_back({leftPage, 0});
            split(path);
            return;
        }
    }
    if (const Offset top = root(); load(top).entries.empty() && !load(top).isLeaf()) {
        setHeader(RootAt, load(top).children[0]);
        release(top);
    }
}

// ---- Building

void IndexFile::build(HostFile file, const KeyExpression& expression, bool unique,
                      std::vector<IndexEntry> entries) {
    std::sort(entries.begin(), entries.end());
    const std::size_t offered = entries.size();
    if (unique) {
        const auto sameKey = [](const IndexEntry& left, const IndexEntry& right) {
            return left.key == right.key;
        };
        entries.erase(std::unique(entries.begin(), entries.end(), sameKey), entries.end());
    }
    const bool hidesNoRecord = entries.size() == offered;

    // Each level is spread evenly over as few pages as possible; the entries between them form the next.
    const std::size_t capacity = CapacityFor(expression.size());
    std::string bytes(PageSize, '\0');
    Node level{std::move(entries), {}};
    do {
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
            parents.children.push_back(bytes.size());
            bytes += encode(node, expression.size());
        }
        level = std::move(parents);
    } while (level.children.size() > 1);

    Store16(bytes.data(), Signature);
    Store16(&bytes[VersionAt], 1);
    Store32(&bytes[RootAt], level.children[0]);
    Store16(&bytes[ItemSizeAt], KeyAt + expression.size());
    Store16(&bytes[KeySizeAt], expression.size());
    Store16(&bytes[DecimalsAt], expression.decimals());
    Store16(&bytes[CapacityAt], capacity);
    Store16(&bytes[HalfAt], capacity / 2);
    expression.text().copy(&bytes[ExpressionAt], UniqueAt - ExpressionAt);
    bytes[UniqueAt] = unique ? 1 : 0;
    Store32(&bytes[LeastSizeAt], bytes.size());
    Store32(&bytes[PromisesAt], KeepsRecordOrder | (hidesNoRecord ? HidesNoRecord : 0));
    file.write(0, bytes);
}

} // namespace kv::engine
