/*
 * Matches a path's file name against a template's filter: each ';'-separated pattern is tried in
 * turn with a case-blind wildcard matcher, and the first match wins.
 */
#include "framework/core/doc_template.h"

#include "framework/core/text.h"

namespace {

// Windows wildcard match without regard to letter case: '*' any run, '?' one byte.
bool WildMatch(std::string_view pattern, std::string_view name) {
  // `star` is the last '*' seen and `mark` the name position its run ends at. On a mismatch, the
  // star takes one more byte and matching resumes after it.
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || arvel::AsciiLower(pattern[p]) == arvel::AsciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // Example: for "*.are" against "x.ARE", '.' fails on 'x', the star takes 'x', and ".ARE"
      // then matches.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing '*' match an empty rest of the name.
  return p == pattern.size();
}

}  // namespace

bool TDocTemplate::MatchesFilter(const std::string& path) const {
  size_t slash = path.rfind('/');
  // Only the part after the last '/' is matched, so folder names never count.
  std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  std::string_view filters = FileFilter;
  size_t start = 0;
  // The `<=` gives an empty pattern for an empty filter or a trailing ';'. An empty pattern
  // matches only an empty name.
  while (start <= filters.size()) {
    size_t semi = filters.find(';', start);
    if (semi == std::string_view::npos) semi = filters.size();
    if (WildMatch(filters.substr(start, semi - start), name)) return true;
    start = semi + 1;
  }
  return false;
}
