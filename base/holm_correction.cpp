#include "holm_correction.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace karvo {

std::vector<double> holmCorrected(const std::vector<double>& p)
{
    std::vector<std::size_t> order(p.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> corrected(p.size());
    double running = 0.0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const double scaled = static_cast<double>(order.size() - rank) * p[order[rank]];
        running = std::max(running, std::min(1.0, scaled));
        corrected[order[rank]] = running;
    }
    return corrected;
}

} // namespace karvo
