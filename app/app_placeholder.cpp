// The application library's first source; the shell's files join it.
namespace arvel::app_build {
int Linked() { return 1; }
}  // namespace arvel::app_build
