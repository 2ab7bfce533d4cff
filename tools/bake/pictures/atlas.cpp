/*
 * Packs pieces into page pictures and tells each piece's patch where it landed. add() only gathers
 * entries by group and owner. bake() then places them one after another, which fills in the
 * patches, and draws the pages in parallel from those patches. Page files are named by a hash of
 * their layout, so an unchanged page is neither drawn nor written again, and files that no page
 * uses are removed at the end.
 */
#include "bake/pictures/atlas.hpp"

#include <algorithm>
#include <cstring>

#include "bake/common/files.hpp"
#include "bake/common/parallel.hpp"
#include "bake/pictures/render.hpp"

namespace vyx::bake {
namespace {

namespace fs = std::filesystem;

constexpr int page_side = 1024;
// A border on every side that repeats the piece's edge pixels, so that filtered drawing does not
// pick up a neighbour.
constexpr int padding = 1;

// A page while it is laid out. `entries` has one entry for each piece to draw, not one for each
// use of it.
struct Page {
    std::string group;
    PageInfo info;
    std::vector<const Atlas::Entry*> entries;
};

/// Lays out one group in rows, on one page at a time. A piece goes into the first row of the open page
/// that is tall enough and has the width, or into a new row below.
class ShelfPacker {
public:
    ShelfPacker(const std::string& group, std::vector<Page>& pages) : group_(group), pages_(pages) {}

    void place(const Atlas::Entry& entry) {
        const Piece& piece = *entry.piece;
        // Pieces with the same key share one spot. The flag is part of the lookup, so a picture
        // used both on demand and not is placed twice.
        const auto [known, is_new] = placed_.try_emplace({piece.key, entry.on_demand});
        Patch& patch = known->second;
        if (is_new) {
            const int width = piece.width + 2 * padding;
            const int height = piece.height + 2 * padding;
            // With its border a piece 1022 wide just fits a page, at 1024. One of 1023 gets a page
            // of its own, 1025 wide.
            const bool alone = entry.on_demand || std::max(width, height) > page_side;
            const Shelf spot =
                alone ? Shelf{add_page({"", width, height, entry.on_demand})} : take_room(width, height);
            // The patch leaves out the border: on a page of its own, a piece starts at 1, 1.
            patch = {spot.page, spot.x + padding, spot.y + padding, piece.width, piece.height};
            pages_[spot.page].entries.push_back(&entry);
        }
        *entry.patch = patch;
        // The area comes from this entry's own piece, not from the one that was placed first.
        entry.patch->area = piece.area;
    }

private:
    struct Shelf {
        int page = 0;
        int x = 0;
        int y = 0;
        int height = 0;
    };

    // Sizes include the border and must not exceed page_side, which place() sees to. After a piece
    // of 102 by 52 opens a row at x 0, one of 62 by 42 goes into the same row at x 102.
    Shelf take_room(int width, int height) {
        auto shelf = std::ranges::find_if(
            shelves_, [&](const Shelf& row) { return row.x + width <= page_side && row.height >= height; });
        if (shelf == shelves_.end()) {
            if (shelves_.empty() || free_top_ + height > page_side) {
                open_page_ = add_page({"", page_side, page_side});
                free_top_ = 0;
                // Forgetting the rows closes the page: later pieces never go back to fill its
                // gaps.
                shelves_.clear();
            }
            shelf = shelves_.insert(shelves_.end(), {open_page_, 0, free_top_, height});
            free_top_ += height;
        }
        // Copied before the row moves on, as the caller needs the old x.
        const Shelf spot = *shelf;
        shelf->x += width;
        return spot;
    }

    // Returns an index, since push_back() may move the pages. It counts the pages of all groups
    // together.
    int add_page(const PageInfo& info) {
        pages_.push_back({group_, info});
        return static_cast<int>(pages_.size()) - 1;
    }

    const std::string& group_;
    std::vector<Page>& pages_;
    std::map<std::pair<std::string, bool>, Patch> placed_;
    std::vector<Shelf> shelves_;
    // Not always the last page, as pieces with a page to themselves may have added theirs since.
    int open_page_ = 0;
    int free_top_ = 0;
};

Image draw_page(const Page& page) {
    Image image = Image::blank(page.info.width, page.info.height);
    for (const Atlas::Entry* entry : page.entries) {
        const Image source = entry->piece->load();
        // Runs one pixel past each side. Clamping makes x -1 read column 0, which draws the
        // border.
        for (int y = -padding; y < source.height + padding; ++y) {
            for (int x = -padding; x < source.width + padding; ++x) {
                std::memcpy(
                    image.pixel(entry->patch->x + x, entry->patch->y + y),
                    source.pixel(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1)), 4);
            }
        }
    }
    return image;
}

void write_page(Page& page, const fs::path& folder, const Cache& cache) {
    std::string layout = fmt::format("page {} {}", page.info.width, page.info.height);
    for (const Atlas::Entry* entry : page.entries) {
        layout += fmt::format(" {} {} {}", entry->piece->key, entry->patch->x, entry->patch->y);
    }
    // The layout holds the page size and each piece's key and position, so a change in one of them
    // gives the page another name.
    const std::string key = cache_key(layout);
    page.info.file = fmt::format("pages/{}-{}.png", page.group, key.substr(0, 12));
    // The name is set before this return, as the index and the removal of old pages need it.
    // Pieces are loaded only when the cache has no picture either.
    if (fs::exists(folder / page.info.file)) return;
    write_file(folder / page.info.file,
               read_file(cache.file(key, [&] { return encode_png(draw_page(page)); })));
}

}  // namespace

void Atlas::add(const std::string& group, const std::string& owner, bool on_demand, const Piece& piece,
                Patch& patch) {
    // The patch of an empty piece stays as it was.
    if (piece.empty()) return;
    auto& owners = groups_[group];
    // The size before the new list is added is the index that this list will have.
    const auto [known, is_new] = owners_.try_emplace({group, owner}, owners.size());
    if (is_new) owners.emplace_back();
    owners[known->second].push_back({&piece, &patch, on_demand});
}

std::vector<PageInfo> Atlas::bake(const fs::path& folder, const Cache& cache) {
    std::vector<Page> pages;
    for (auto& [group, owners] : groups_) {
        // A packer for each group keeps groups off each other's pages, while the next owner goes
        // on filling the open page of the last.
        ShelfPacker packer(group, pages);
        for (std::vector<Entry>& entries : owners) {
            // The tallest first, so that the shorter fill the rows that those open.
            std::ranges::stable_sort(entries, std::greater{},
                                     [](const Entry& entry) { return entry.piece->height; });
            for (const Entry& entry : entries) packer.place(entry);
        }
    }
    // Must wait until all is placed. Each job changes its own page alone and just reads the
    // patches.
    parallel_for(pages.size(), [&](std::size_t i) { write_page(pages[i], folder, cache); });

    std::vector<PageInfo> infos;
    infos.reserve(pages.size());
    for (const Page& page : pages) infos.push_back(page.info);
    // Comes after the pages are written, because write_page() sets the names that this compares
    // with.
    for (const fs::path& file : files_under(folder / "pages", ".png")) {
        const std::string name = "pages/" + file.filename().string();
        if (std::ranges::count(infos, name, &PageInfo::file) == 0) fs::remove(file);
    }
    return infos;
}

}  // namespace vyx::bake
