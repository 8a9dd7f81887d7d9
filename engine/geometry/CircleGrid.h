// Where the mesh's circles lie: a grid over the dots that files each triangle under the cells its
// circle's box covers, so that an insertion meets only the triangles whose circles may hold it.
#pragma once

#include "engine/geometry/Circumcircle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace geometry {

// Triangles are named by slots (0 to slots - 1); a slot is taken again after Remove. For a point,
// ForEachHolding gives every filed triangle whose circle holds it by the circle test (Holds), each
// once: the cells only spare it the triangles whose circles lie far away.
class CircleGrid {
public:
    // An empty grid of about `cells` cells over the box x0..x1, y0..y1; a point outside the box
    // counts in the border cell nearest to it.
    void Reset(double x0, double y0, double x1, double y1, int32_t cells, int32_t slots);
    // Files the triangle of `slot` by its circle; a circle that holds no point is not filed.
    void Add(int32_t slot, const Circle& c);
    void Remove(int32_t slot) {
        Slot& s = mSlot[size_t(slot)];
        ++s.generation;
        if (s.wide) ++mWideRemoved;
    }

    // Calls hit(slot) for each filed triangle whose circle holds (x, y). `hit` must not add or
    // remove triangles.
    template <typename Hit> void ForEachHolding(double x, double y, Hit&& hit) {
        Visit(mCells[size_t(CellY(y) * mColumns + CellX(x))], x, y, hit);
        // The wide list is read at every point: removed ones are dropped once they are half of it.
        if (mWideRemoved * 2 > mWide.size()) {
            std::erase_if(mWide, [this](const WideEntry& old) { return !Live(old); });
            mWideRemoved = 0;
        }
        for (const WideEntry& w : mWide)
            if (WithinCircle(w.xc, w.yc, w.r2, x, y) && Live(w.entry)) hit(w.entry.slot);
    }

private:
    struct Entry {
        int32_t slot;
        uint32_t generation;
    };
    // An entry of the wide list carries its circle, so that the list reads straight through.
    struct WideEntry {
        Entry entry;
        double xc, yc, r2;
    };

    int32_t CellX(double x) const;
    int32_t CellY(double y) const;
    void Push(std::vector<Entry>& list, Entry e) {
        // A cell no point reaches keeps the entries of removed triangles: drop them before it grows.
        if (list.size() == list.capacity() && !list.empty()) {
            std::erase_if(list, [this](Entry old) { return !Live(old); });
            if (list.size() * 2 > list.capacity()) list.reserve(list.capacity() * 2);
        }
        list.push_back(e);
    }
    bool Live(Entry e) const { return mSlot[size_t(e.slot)].generation == e.generation; }
    bool Live(const WideEntry& w) const { return Live(w.entry); }

    // Calls hit for the live entries of the list whose circles hold the point; drops removed ones.
    template <typename Hit> void Visit(std::vector<Entry>& list, double x, double y, Hit& hit) {
        Entry* kept = list.data();
        for (const Entry& e : list) {
            if (!Live(e)) continue;
            if (&e != kept) *kept = e;
            const Slot& c = mSlot[size_t(e.slot)];
            if (WithinCircle(c.xc, c.yc, c.r2, x, y)) hit(e.slot);
            ++kept;
        }
        list.resize(size_t(kept - list.data()));
    }

    double mX0 = 0, mY0 = 0, mPerCell = 1;
    int32_t mColumns = 1, mRows = 1;
    std::vector<std::vector<Entry>> mCells;
    std::vector<WideEntry> mWide;  // circles too big (or too odd) for the cells: tested at every point
    size_t mWideRemoved = 0;       // entries of removed triangles in it
    // The circle of the triangle in each slot (only valid circles are filed), and how often the slot
    // was emptied: an entry of an earlier triangle in the slot has an older generation.
    struct Slot {
        double xc = 0, yc = 0, r2 = 0;
        uint32_t generation = 0;
        bool wide = false;  // filed in the wide list
    };
    std::vector<Slot> mSlot;
};

}  // namespace geometry
