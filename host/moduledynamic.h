#pragma once
// The dynamic section of a module file, checked as the system loader will read it. The loader trusts
// every address and size there: one that points outside the mapped segments, or an entry it needs
// that is missing, makes it fault inside dlopen instead of failing.
#include <elf.h>

#include <string>
#include <vector>

#include "host/types.h"

// True when each dynamic segment lies in a loadable segment and in the file, ends with its end entry
// inside the segment, names a string table, a symbol table and a hash table, and every address it
// gives (tables, hash tables, relocations, initialiser and finaliser lists, version records) lies with
// its size inside the loaded segments; the entry sizes are this machine's and the names it looks up lie
// in the string table. False with the reason ("its ... ") otherwise. fd reads the file of fileSize
// bytes whose program headers are segments.
Bool CheckDynamicSection(int fd, UInt64 fileSize, const std::vector<Elf64_Phdr>& segments, std::string* why);
