// The program's version resource replaced for a test's scope.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/about/version_info.h"

namespace arvel::test {

// Puts the compiled version resource back at the end of the scope.
struct ScopedVersionResource {
  explicit ScopedVersionResource(std::optional<TVersionResource> resource) {
    ReplaceProgramVersionResource(std::move(resource));
  }
  ~ScopedVersionResource() { RestoreProgramVersionResource(); }
};

inline TVersionResource Resource(std::vector<std::pair<uint16_t, uint16_t>> translations,
                                 std::vector<TVersionResource::TStringTable> strings) {
  return TVersionResource{std::move(translations), std::move(strings)};
}

}  // namespace arvel::test
