#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace Aerovant::Networking {

template <class T>
struct TimePoint {
    float Timestamp = 0;  ///< on the local `Rpc::Now` clock
    T Data{};
};

/// Keeps relayed events or snapshots in order of time until the clock reaches them. Points with one time stamp keep
/// their order of arrival.
template <class T>
class Timeline {
public:
    using Point = TimePoint<T>;

    /// Drops a stamp that is not finite, and, where `T` can be compared, a point that is already there.
    void Add(float timestamp, T data) {
        if (!std::isfinite(timestamp)) return;
        const auto first = std::ranges::lower_bound(_points, timestamp, {}, &Point::Timestamp);
        const auto end = std::ranges::upper_bound(_points, timestamp, {}, &Point::Timestamp);
        if constexpr (std::equality_comparable<T>) {
            if (std::ranges::count(first, end, data, &Point::Data) > 0) return;
        }
        _points.insert(end, {timestamp, std::move(data)});
    }

    /// Removes and returns the points up to and including that time, the oldest first.
    std::vector<Point> GetPointsBefore(float timestamp) {
        const auto end = std::ranges::upper_bound(_points, timestamp, {}, &Point::Timestamp);
        std::vector<Point> due(std::move_iterator(_points.begin()), std::move_iterator(end));
        _points.erase(_points.begin(), end);
        return due;
    }

    /// The last point before that time and the first one from it on; when all are older, the last two. Whatever is
    /// older than the pair is removed.
    std::array<std::optional<Point>, 2> GetPointsAround(float timestamp) {
        if (_points.empty()) return {};
        const auto at =
            std::min(std::ranges::lower_bound(_points, timestamp, {}, &Point::Timestamp), _points.end() - 1);
        if (at == _points.begin()) return {std::nullopt, *at};
        _points.erase(_points.begin(), at - 1);
        return {_points[0], _points[1]};
    }

private:
    std::vector<Point> _points;
};

}  // namespace Aerovant::Networking
