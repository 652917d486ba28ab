// The program's version resource: U.S. English, code page 1252.
#include "app/about/version_resource.h"

const TVersionResource& ProgramVersionResource() {
  // One translation, 0x0409 with 0x04E4, matches the single string table "040904E4". The table is
  // built on first call and lives for the whole program.
  static const TVersionResource resource{
      {{0x0409, 0x04E4}},
      {{"040904E4",
        {{"CompanyName", ""},
         {"FileDescription", "Arvel for Windows, QX Edition"},
         {"FileVersion", "1.03"},
         {"InternalName", "arvel"},
         {"LegalCopyright", "Copyright \xA9 the Arvel authors.\nAll rights reserved."},
         {"ProductName", "Arvel"},
         {"ProductVersion", "1.03"}}}},
  };
  return resource;
}
