// String resources by number: the hint texts of commands and other texts the
// program loads by number.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace arvel {

void RegisterString(unsigned id, std::string text);
void RegisterStrings(const std::vector<std::pair<unsigned, std::string>>& table);
// The string, or empty when there is none; with a size, cut to size-1 characters.
std::string LoadResourceString(unsigned id, size_t size = 0);

}  // namespace arvel
