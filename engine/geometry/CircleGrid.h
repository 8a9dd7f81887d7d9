// Where the mesh's circles lie: a grid over the dots that files each triangle under the cells its
// circle's box covers, so that an insertion meets only the triangles whose circles may hold it.
#pragma once

#include "engine/geometry/Circumcircle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace geometry {

// Triangles are named by slots (0 to slots - 1); a slot is taken again after Remove. Every triangle
// whose circle holds a point is among those ForEachNear gives for it; the caller runs the test.
class CircleGrid {
public:
    // An empty grid of about `cells` cells over the box x0..x1, y0..y1; a point outside the box
    // counts in the border cell nearest to it.
    void Reset(double x0, double y0, double x1, double y1, int32_t cells, int32_t slots);
    // Files the triangle of `slot` by its circle; a circle that holds no point is not filed.
    void Add(int32_t slot, const Circle& c);
    void Remove(int32_t slot) { ++mSlot[size_t(slot)].generation; }

    // Calls hit(slot) for each filed triangle whose circle holds (x, y). `hit` must not add or
    // remove triangles.
    template <typename Hit> void ForEachHolding(double x, double y, Hit&& hit) {
        Visit(mCells[size_t(CellY(y) * mColumns + CellX(x))], x, y, hit);
        Visit(mWide, x, y, hit);
    }

private:
    struct Entry {
        int32_t slot;
        uint32_t generation;
    };

    int32_t CellX(double x) const;
    int32_t CellY(double y) const;
    void Push(std::vector<Entry>& list, const Entry& e) {
        // A cell no point reaches keeps the entries of removed triangles: drop them before it grows.
        if (list.size() == list.capacity() && !list.empty()) {
            std::erase_if(list, [this](const Entry& old) { return !Live(old); });
            if (list.size() * 2 > list.capacity()) list.reserve(list.capacity() * 2);
        }
        list.push_back(e);
    }
    bool Live(Entry e) const { return mSlot[size_t(e.slot)].generation == e.generation; }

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
    std::vector<Entry> mWide;  // circles too big (or too odd) for the cells: tested at every point
    // The circle of the triangle in each slot (only valid circles are filed), and how often the slot
    // was emptied: an entry of an earlier triangle in the slot has an older generation.
    struct Slot {
        double xc = 0, yc = 0, r2 = 0;
        uint32_t generation = 0;
    };
    std::vector<Slot> mSlot;
};

}  // namespace geometry
