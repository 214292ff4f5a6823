#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orelin {

// The first of `count` rows, starting at row `from` and going round past the last, whose text
// holds `query` in any case of its Latin letters; nothing for an empty query or no match.
std::optional<std::size_t> FindNextRow(std::size_t count, std::size_t from,
                                       const std::function<std::string(std::size_t)>& textOf,
                                       std::string_view query);

}  // namespace orelin
