#!/bin/sh
# Fills a fresh folder with the fuzzers' seeds: every area file under the
# given folders, each of its sections cut out as an area of its own (the
# file's #AREA section, the section, "#$").
#   prepare_corpus.sh [-control] <folder> <seed folders...>
# With -control, each seed is written twice ending in the round-trip
# target's control byte: Merc 2.x with MOBprograms on, and Gloamreach with
# them off, every question answered Yes.
set -e
control=no
if [ "$1" = "-control" ]; then
  control=yes
  shift
fi
work=$1
shift
rm -rf "$work"
mkdir -p "$work"
find "$@" -type f -name '*.are' | while read -r file; do
  base=$(basename "$file")
  cp "$file" "$work/$base"
  chmod u+w "$work/$base"
  awk -v out="$work" -v base="${base%.are}" '
    function flush() {
      if (name != "" && name != "AREA") {
        n++
        file = out "/" base "-" n "-" name ".are"
        printf "%s%s#$\n", area, body > file
        close(file)
      }
    }
    /^#\$/ { flush(); name = ""; next }
    /^#[A-Za-z]/ { flush(); name = toupper(substr($1, 2)); body = "" }
    { if (name == "AREA") area = area $0 "\n"; else if (name != "") body = body $0 "\n" }
  ' "$file"
done
if [ "$control" = yes ]; then
  for file in "$work"/*; do
    cp "$file" "$file.qx"
    printf '\374' >> "$file"
    printf '\377' >> "$file.qx"
  done
fi
