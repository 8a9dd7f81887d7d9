// The face mixer's weight rules, one kind (feature or shape) at a time: a weight as a slider
// position, a typed weight, a slider moved with the change shared among the unlocked others, Average
// and Random. Each kind keeps summing to what it summed to; locked weights never move.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace FaceMix {

// The slider position of a weight: w x 100 in double precision, truncated toward zero.
int32_t Position(float weight);

// A typed weight: the number at the start of the text (0 without one), truncated, held to 0..100.
int32_t TypedPosition(const QString& text);

// Row `moved` set to position v: the others that are not locked share the change equally, none
// below 0 nor above what the locked rows leave; the moved row takes the rest. With no other open
// row, the moved row takes exactly what the locked rows leave.
void SliderChange(std::vector<float>& weights, const std::vector<bool>& locked, int32_t moved, int32_t v);

// The open rows share their sum equally; nothing changes with no open row.
void Average(std::vector<float>& weights, const std::vector<bool>& locked);

// The open rows get random shares of their sum (each below twice the mean), the last open row the
// remainder; nothing changes with fewer than two open rows. `uniform` gives numbers in [0, 1).
void Random(std::vector<float>& weights, const std::vector<bool>& locked, const std::function<double()>& uniform);

}  // namespace FaceMix
