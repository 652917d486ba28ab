// The program's settings in the system profile: one section, and the keys
// the application, the File Format dialog and the mobile editor read and
// write there.
#pragma once

namespace arvel::settings {

inline constexpr const char* kSection = "ARVEL";
inline constexpr const char* kMode = "Mode";            // the format mode
inline constexpr const char* kMOBprograms = "MOBprogs";  // the MOBprograms switch
inline constexpr const char* kFontWidth = "xFont";      // the fixed font's size
inline constexpr const char* kFontHeight = "yFont";
// The custom special functions' names, "specfun0" to "specfun63".
inline constexpr const char* kCustomSpecial = "specfun%d";

}  // namespace arvel::settings
