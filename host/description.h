#pragma once
// Descriptions: the parameters a plug-in type shows, loaded from the module's description files.
//
// File format (res/description/<name>.res, UTF-8, one item per line, '#' starts a comment, blanks
// before an item are ignored):
//   DESCRIPTION <name>
//   <TYPE> <id> <SYMBOL> [<KEY> <value>]...
//   GROUP <name>
//   END
// TYPE is one of LONG REAL BOOL VECTOR STRING LINK SPLINE BUTTON CYCLE SEPARATOR.
// Values without blanks; a value may be quoted ("...") to hold blanks. The keys MIN MAX STEP
// become the Float settings DESC_MIN DESC_MAX DESC_STEP; every key stays readable as text. A
// VECTOR's MIN and MAX may give each part its own limit as x,y,z: the setting is then a Vector.
// Keys the host program reads: NAME (the label), UNIT (LENGTH in scene units, RATIO, DEGREE for
// an angle kept in radians, whose MIN and MAX are radians, COUNT), ITEMS, ACCEPT.
// GROUP opens a group (a non-empty name) inside the groups open at its line and END closes the
// innermost one; groups are no entries, they are the entries' `group`. An END without an open
// group, or a group still open at the end of the file, makes the file malformed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/basecontainer.h"
#include "host/descid.h"
#include "host/filename.h"
#include "host/types.h"

constexpr Int32 DESC_NAME = 1;
constexpr Int32 DESC_MIN = 3;
constexpr Int32 DESC_MAX = 4;
constexpr Int32 DESC_STEP = 5;

struct DescriptionEntry {
  String type;
  Int32 id = 0;
  String symbol;
  BaseContainer settings;
  std::map<std::string, std::string> attributes;
  std::vector<std::string> group;  // names of the groups that hold the entry, outermost first
};

// The limit (DESC_MIN or DESC_MAX) that settings give part 0..2 of a VECTOR, or the number itself:
// one number holds for every part.
HOST_API Float DescriptionLimit(const BaseContainer& settings, Int32 key, Int32 part);
// True when settings give a VECTOR's parts limits of their own.
HOST_API Bool HasPartLimits(const BaseContainer& settings);

struct DescriptionTemplate {
  String name;
  std::vector<DescriptionEntry> entries;
};

// Parses a description file; false (with a reason) when it cannot be read or a line is malformed.
HOST_API Bool ParseDescriptionFile(const Filename& file, DescriptionTemplate& out, std::string* error);

class HOST_API Description {
 public:
  // Fills this description from the registered template of a plug-in type.
  Bool LoadDescription(Int32 type);
  // The settings of one parameter, or null when the description has no such id.
  BaseContainer* GetParameterI(const DescID& id, void* unused = nullptr);
  const DescriptionEntry* Find(Int32 id) const;
  const std::vector<DescriptionEntry>& Entries() const;

 private:
  std::shared_ptr<const DescriptionTemplate> shared_;  // the template's entries, read until one is edited
  std::vector<DescriptionEntry> own_;                  // this description's copy once GetParameterI hands one out
  Bool owned_ = false;
};

namespace hostdesc {
// Registers the template of a plug-in type (replacing an earlier one).
HOST_API void Register(Int32 type, DescriptionTemplate t);
HOST_API const DescriptionTemplate* Find(Int32 type);
HOST_API void Clear();
}  // namespace hostdesc
