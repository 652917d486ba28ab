// Texts crossing to Qt: record texts are 8-bit Windows-1252 byte strings.
// Every byte maps to one character and back (bytes 0x80-0x9F show as that
// code page's characters; its five unused bytes stay the Latin-1 control
// characters), so a text that comes back from Qt unchanged keeps its bytes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace arvel {

// Bytes to the characters Qt shows.
QString ToQt(std::string_view bytes);
// Characters back to bytes; a character the code page lacks becomes '?'.
std::string FromQt(const QString& text);
// Whether the code page has this character (typed characters it lacks are refused).
bool IsCp1252(QChar c);
// The number of characters in `text` the code page lacks.
int CountNonCp1252(const QString& text);
// The text without the characters the code page lacks.
QString WithoutNonCp1252(const QString& text);

// Multi-line edits show line breaks as LF and give them back as CR LF.
std::string CrLfToLf(std::string_view bytes);
std::string LfToCrLf(std::string_view bytes);

}  // namespace arvel
