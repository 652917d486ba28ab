// Profile files with the Windows private-profile semantics.
//
// A profile is a text file of sections ("[name]") holding "key=value" lines.
// Section and key names compare without regard to ASCII letter case. Both LF
// and CR LF line ends are read; a written file keeps the line ends it had
// (LF for a new file). Every write replaces the file atomically.
//
// Choices where Windows leaves room:
// - Blanks around a key and around a value are not part of them.
// - GetPrivateProfileString strips one pair of matching quotes ('' or "") that
//   enclose a whole value; GetPrivateProfileSection gives lines as stored.
// - A line without "=" inside a section is kept in the file and listed by
//   GetPrivateProfileSection, but is never a key. Blank lines and comment
//   lines (first non-blank character ';') are kept in the file and not listed.
// - Text before the first section header belongs to no section and is kept.
// - When a result does not fit the caller's size, a value is cut to size-1
//   characters, and a section listing holds only the lines that fit whole
//   (each line costs its length plus one, and one byte ends the list).
//
// Bare file names ("arvel.ini") live in the configuration folder (config_dir.h);
// the system profile is the file "profile.ini" there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arvel {

inline constexpr const char* kSystemProfileName = "profile.ini";

// The value of `key` in `section`, or `defaultValue` when either is missing,
// cut to size-1 characters.
std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    size_t size, const char* file);
// The lines of `section` in file order; empty when the section is missing or has no lines.
std::vector<std::string> GetPrivateProfileSection(const char* section, size_t size, const char* file);
// The value as a decimal number (atol rules), or the default when the key is missing.
int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* file);
// Replaces the key's line in place, or appends it at the end of its section,
// creating the section at the end of the file when missing. A null value
// removes the key, a null key the whole section; all three null only flush
// (writes are immediate, so nothing is left to do). False when the file could
// not be written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

// The system profile.
std::string GetProfileString(const char* section, const char* key, const char* defaultValue, size_t size = 4096);
int32_t GetProfileInt(const char* section, const char* key, int32_t defaultValue);
bool WriteProfileString(const char* section, const char* key, const char* value);

}  // namespace arvel
