#pragma once
// A plug-in's parameters as text: values given as ID=VALUE, parsed by the type the plug-in's
// description gives the id, and values shown as text.
#include <string>
#include <vector>

#include "host/host.h"

// The description entry of an id given as its number or its symbol; null when there is none.
const DescriptionEntry* FindParameter(const Description& description, const std::string& id);

// Sets "ID=VALUE" in bc: LONG and CYCLE take an Int32, REAL a Float, BOOL 0 or 1, VECTOR x,y,z,
// STRING any text; a number with a blank before or after it is refused. Links, buttons and layout
// items cannot be set. Refuses, as the host's attribute
// editor does, a number that is not finite or lies outside the description's MIN..MAX (each
// component of a vector) and a choice that is not one of its items. False with a one-line reason.
bool ApplyAssignment(const Description& description, BaseContainer& bc, const std::string& assignment,
                     std::string* error);
// ApplyAssignment for each in order; stops at the first refused one.
bool ApplyAssignments(const Description& description, BaseContainer& bc, const std::vector<std::string>& assignments,
                      std::string* error);

// A container value as text: numbers in the shortest form that reads back exactly, vectors as x,y,z, links by the
// linked node's name ("-" when unset).
std::string FormatParameter(const BaseContainer& bc, Int32 id);

// Why the entry's value in bc is one the description does not allow (as ApplyAssignment refuses
// it: not finite, outside MIN..MAX, not an item), as "SYMBOL (id) = v: problem; allowed ..."; ""
// when it is allowed.
std::string OutsideLimitsText(const DescriptionEntry& e, const BaseContainer& bc);
