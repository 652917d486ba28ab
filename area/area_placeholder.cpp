// The area library's first source; the record files join it.
namespace arvel::area_build {
int Linked() { return 1; }
}  // namespace arvel::area_build
