#pragma once
// The check a module file passes before the system loader maps it: a complete 64-bit shared object
// for this machine. The system loader maps the file's segments without looking at its size, so a
// truncated file would fault (a bus error) on the first read past its end instead of failing.
#include <string>

#include "host/types.h"

// True when path names a regular file holding an ELF header of a 64-bit shared object for this
// machine's byte order and processor, a program header table inside the file, every loadable
// segment's file range inside the file, and a dynamic section the system loader can follow
// (CheckDynamicSection). Anything but a regular file (a folder, a named pipe, a device) is refused
// before it is opened, and the file is opened without blocking. False with a one-line reason that
// starts with the path: not readable, not a regular file, not a shared object for this machine, or
// damaged/truncated with the offsets that show it. Reads only the headers and the tables they name.
HOST_API Bool CheckModuleFile(const std::string& path, std::string* error);

// The path the loader opens for a module path: a bare file name ("Quorventa.xdl64") means the file
// in the current folder, as on any command line, while the system loader would search its library
// path for it; it becomes "./Quorventa.xdl64". Paths with a folder are kept as they are.
HOST_API std::string ModuleOpenPath(const std::string& path);
