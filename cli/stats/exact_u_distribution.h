#pragma once

#include <cstddef>

// P(U <= k) for the Mann–Whitney U of two samples of m and n values without
// ties, under the hypothesis that both come from one distribution: every
// ordering of the m + n values equally likely. Symmetric in m and n. Its
// time grows as m·n·k, so it is meant for one small side: 8 runs against
// 1000 take some milliseconds.
double exactUCdf(std::size_t m, std::size_t n, std::size_t k);
