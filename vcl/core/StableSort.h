#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vcl {

// Sorts Items in place so that each comes after those it does not go before, keeping the order
// of equals: by insertion, since a window's controls are few, and std::stable_sort's merging
// would weigh more in the web's module than all of its sorts of them.
template <typename T, typename GoesBefore>
void StableSort(std::vector<T>& Items, GoesBefore Before) {
    for (std::size_t i = 1; i < Items.size(); ++i)
        for (std::size_t j = i; j > 0 && Before(Items[j], Items[j - 1]); --j)
            std::swap(Items[j], Items[j - 1]);
}

} // namespace vcl
