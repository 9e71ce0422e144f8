#!/bin/sh
# The compiler of a library of src/, run by the build: once it has compiled,
# the list it wrote of every file it read (-MF) is kept as <object>.reads,
# after a first line naming the folder it ran in, since the build tool takes
# the list away. The layer check reads it before the library is made
# (cmake/NorvantaReads.cmake); an object compiled without it is refused.
object=
list=
previous=
for argument in "$@"; do
  case $previous in
    -o) object=$argument ;;
    -MF) list=$argument ;;
  esac
  previous=$argument
done
[ -n "$object" ] && rm -f "$object.reads"
"$@" || exit
if [ -n "$object" ] && [ -f "$list" ]; then
  { pwd && cat "$list"; } >"$object.reads"
fi
