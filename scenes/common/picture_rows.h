// Checks on a scene's picture table, made when the table compiles.
#pragma once

#include <array>
#include <cstddef>

namespace surgery {

// Whether every row sits at the index of its role, so that a scene can keep
// its nodes by role.
template <class Row, std::size_t N>
constexpr bool rowsFollowTheirRoles(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].role) != i) return false;
    return true;
}

}  // namespace surgery
