/*
 * Reads and writes profile files by loading the whole file into a ProfileFile of lines and
 * searching it for the section header and the key line. Writes edit those lines and save them all
 * back through a TSafeFileOut, without a backup and without syncing. Each call loads the file
 * afresh, so calls share no state. The system-profile wrappers pass its bare name, which
 * ResolveFile places in the configuration folder.
 */
#include "framework/core/profile.h"

#include <fstream>
#include <iterator>

#include "framework/core/config_dir.h"
#include "framework/core/safe_file_out.h"
#include "framework/core/text.h"

namespace arvel {
namespace {

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// A profile file as lines; line ends are remembered per file.
struct ProfileFile {
  std::vector<std::string> lines;
  std::string eol = "\n";
  // False only when the file's last line had no LF, so Save leaves it unterminated too; eol is CR
  // LF only when the first line ended in CR LF.
  bool finalEol = true;

  static ProfileFile Load(const std::string& path) {
    ProfileFile f;
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file loads as no lines, so reads fall back to defaults and writes
    // create the file.
    if (!in) return f;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
      size_t lf = text.find('\n', start);
      size_t end = lf == std::string::npos ? text.size() : lf;
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        if (first) f.eol = "\r\n";
      }
      first = false;
      f.lines.push_back(std::move(line));
      // For example, "a\nb" loads the lines a and b with finalEol false.
      if (lf == std::string::npos) {
        f.finalEol = false;
        break;
      }
      start = lf + 1;
    }
    return f;
  }

  bool Save(const std::string& path) const {
    if (path.rfind(ConfigDir() + "/", 0) == 0) EnsureConfigDir();
    TSafeFileOut out(path, /*durable=*/false);
    for (size_t i = 0; i < lines.size(); ++i) {
      out << lines[i];
      if (i + 1 < lines.size() || finalEol) out << eol;
    }
    // An empty backup path makes Finish replace the file without keeping a backup.
    return out.Finish(std::string());
  }

  // Section header name of a line, or false.
  static bool Header(const std::string& line, std::string* name) {
    std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    *name = std::string(Trim(t.substr(1, close - 1)));
    return true;
  }

  static bool Comment(const std::string& line) {
    std::string_view t = Trim(line);
    return t.empty() || t.front() == ';';
  }

  // Key name of a line, or false when it has no "=".
  static bool KeyOf(const std::string& line, std::string_view* key) {
    if (Comment(line)) return false;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(std::string_view(line).substr(0, eq));
    return true;
  }

  // Index of the header line of a section, or npos.
  size_t FindSection(const char* section) const {
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i)
      if (Header(lines[i], &name) && StrIEqual(name, section)) return i;
    return std::string::npos;
  }

  // One past the last line of the section that starts at header index h.
  size_t SectionEnd(size_t h) const {
    std::string name;
    size_t i = h + 1;
    while (i < lines.size() && !Header(lines[i], &name)) ++i;
    return i;
  }

  size_t FindKey(size_t h, const char* key) const {
    size_t end = SectionEnd(h);
    std::string_view k;
    for (size_t i = h + 1; i < end; ++i)
      if (KeyOf(lines[i], &k) && StrIEqual(k, key)) return i;
    return std::string::npos;
  }
};

std::string ResolveFile(const char* file) { return ConfigFilePath(file ? file : kSystemProfileName); }

std::string Cut(std::string text, size_t size) {
  // Size 4 turns "hello" into "hel"; size 0 gives an empty string rather than computing size - 1.
  if (size == 0) return std::string();
  if (text.size() > size - 1) text.resize(size - 1);
  return text;
}

}  // namespace

std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    size_t size, const char* file) {
  std::string fallback = defaultValue ? defaultValue : "";
  if (!section || !key) return Cut(fallback, size);
  ProfileFile f = ProfileFile::Load(ResolveFile(file));
  size_t h = f.FindSection(section);
  if (h == std::string::npos) return Cut(fallback, size);
  size_t k = f.FindKey(h, key);
  if (k == std::string::npos) return Cut(fallback, size);
  const std::string& line = f.lines[k];
  std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return Cut(std::string(value), size);
}

std::vector<std::string> GetPrivateProfileSection(const char* section, size_t size, const char* file) {
  std::vector<std::string> result;
  if (!section) return result;
  ProfileFile f = ProfileFile::Load(ResolveFile(file));
  size_t h = f.FindSection(section);
  if (h == std::string::npos) return result;
  size_t end = f.SectionEnd(h);
  // Starts at 1 for the byte that ends the list. With size 9, "a=1" costs 4 (used becomes 5) and
  // "b=22" would need 10, so the listing stops; later lines are not tried, even shorter ones.
  size_t used = 1;
  for (size_t i = h + 1; i < end; ++i) {
    if (ProfileFile::Comment(f.lines[i])) continue;
    std::string line(Trim(f.lines[i]));
    if (used + line.size() + 1 > size) break;
    used += line.size() + 1;
    result.push_back(std::move(line));
  }
  return result;
}

int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* file) {
  // The sentinel default tells a missing key apart from a present one, whose text, even when
  // empty, goes to AtoL.
  static const char kMissing[] = "\x01missing";
  std::string value = GetPrivateProfileString(section, key, kMissing, 4096, file);
  if (value == kMissing) return defaultValue;
  return AtoL(value);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
  if (!section) return true;  // flush: every write already reached the file
  std::string path = ResolveFile(file);
  ProfileFile f = ProfileFile::Load(path);
  size_t h = f.FindSection(section);
  if (!key) {
    if (h == std::string::npos) return true;
    // Erases the header and every line up to the next header, including the comments and blank
    // lines before it.
    f.lines.erase(f.lines.begin() + static_cast<long>(h), f.lines.begin() + static_cast<long>(f.SectionEnd(h)));
    return f.Save(path);
  }
  std::string line = std::string(key) + "=" + (value ? value : "");
  if (h == std::string::npos) {
    // Deleting a key in a missing section changes nothing, so the file is not rewritten.
    if (!value) return true;
    // A blank line separates the new section from non-blank text above it.
    if (!f.lines.empty() && !Trim(f.lines.back()).empty()) f.lines.push_back(std::string());
    f.lines.push_back("[" + std::string(section) + "]");
    f.lines.push_back(line);
    // The appended lines end with a newline even when the file's last line had none.
    f.finalEol = true;
    return f.Save(path);
  }
  size_t k = f.FindKey(h, key);
  if (k != std::string::npos) {
    if (value)
      f.lines[k] = line;
    else
      f.lines.erase(f.lines.begin() + static_cast<long>(k));
    return f.Save(path);
  }
  if (!value) return true;
  // After the section's last non-blank line, so a blank line before the next
  // section stays where it is.
  size_t at = f.SectionEnd(h);
  while (at > h + 1 && Trim(f.lines[at - 1]).empty()) --at;
  f.lines.insert(f.lines.begin() + static_cast<long>(at), line);
  // When the new line is the last one, the line before it now ends in eol as well, and finalEol
  // true terminates the inserted line.
  if (at == f.lines.size() - 1) f.finalEol = true;
  return f.Save(path);
}

std::string GetProfileString(const char* section, const char* key, const char* defaultValue, size_t size) {
  return GetPrivateProfileString(section, key, defaultValue, size, kSystemProfileName);
}

int32_t GetProfileInt(const char* section, const char* key, int32_t defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kSystemProfileName);
}

bool WriteProfileString(const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, kSystemProfileName);
}

}  // namespace arvel
