// Items laid one after another over bands of rows, as outlines are drawn over a picture cut into
// bands: each band on one thread, and a thread left without a band takes the lower rows of the band
// with the most work left, from the item its holder has not begun yet. Every row still sees every
// item once and in order, so the result is the one of laying all items over all rows in turn, while
// the threads the system runs late or the bands that cost more than their share hold up no one.
#pragma once

#include <functional>
#include <vector>

namespace threads {

// What a thread laying items over its rows asks before each item: whether another thread has asked
// for its lower rows, and if so, gives them and learns where its rows now end.
class RowShare {
public:
    virtual ~RowShare() = default;
    // Whether a thread has asked for part of the rows: cheap, to be asked before every item.
    virtual bool Asked() const = 0;
    // Gives the rows asked for, from item `next` on, and returns the rows' new end.
    virtual int Give(int next) = 0;
    // Tells how far the laying has come: items before `next` are laid.
    virtual void Reached(int next) = 0;
};

// Lays items [0, items) over the rows from cuts.front() to cuts.back(), cut into bands at `cuts`:
// lay(top, bottom, from, share) lays items from `from` on, in order, over rows [top, bottom), asking
// the share before each item as RowShare says. `rowCosts` holds what laying all items costs in each
// row from cuts.front() on, in any unit: a thread takes part of a band only where that part is worth
// at least `leastTaken` of it. Runs on all cores as threads::RunInSlices does, and returns once every
// row has every item.
void LayInRowShares(const std::vector<int>& cuts, const std::vector<double>& rowCosts, int items, double leastTaken,
                    const std::function<void(int top, int bottom, int from, RowShare& share)>& lay);

}  // namespace threads
