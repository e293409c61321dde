#pragma once
// A plug-in's parameters as text: values given as ID=VALUE, parsed by the type the plug-in's
// description gives the id, and values shown as text.
#include <string>
#include <vector>

#include "host/host.h"

// The description entry of an id given as its number or its symbol; null when there is none.
const DescriptionEntry* FindParameter(const Description& description, const std::string& id);

// Sets "ID=VALUE" in bc: LONG and CYCLE take an Int32, REAL a Float, BOOL 0 or 1, VECTOR x,y,z,
// STRING any text, SPLINE its knots (curveKnots.h). Numbers are taken in the unit the parameter is
// shown in (degrees for angles) and stored in the object's (radians); a number with a blank before or
// after it is refused. Links, buttons and layout items cannot be set. Refuses, as the host's attribute
// editor does, a number that is not finite or lies outside the description's MIN..MAX (each component
// of a vector), a choice that is not one of its items, and knots that are not finite, do not rise in x
// or are not as many as the curve's. False with a one-line reason, for a value "parameter SYMBOL (id)
// cannot take 'VALUE': problem; allowed ..." with the value escaped (EscapedText). An id the
// description lacks is refused with a pointer to `quorventa-host params OBJECT`, object being the
// name the user gives the object (null: no pointer).
bool ApplyAssignment(const Description& description, const char* object, BaseContainer& bc,
                     const std::string& assignment, std::string* error);
// ApplyAssignment for each in order; stops at the first refused one.
bool ApplyAssignments(const Description& description, const char* object, BaseContainer& bc,
                      const std::vector<std::string>& assignments, std::string* error);

// A container value as text: numbers in the shortest form that reads back exactly, vectors as x,y,z, links by the
// linked node's name ("-" when unset).
std::string FormatParameter(const BaseContainer& bc, Int32 id);

// The entry's value in bc as the user reads it: numbers in the unit shown (degrees for angles, in
// the shortest text that reads back as the stored value), a curve as its knots, else FormatParameter.
std::string ShownParameter(const DescriptionEntry& e, const BaseContainer& bc);

// Why the entry's value in bc is one the description does not allow (as ApplyAssignment refuses
// it: not finite, outside MIN..MAX, not an item), as "SYMBOL (id) = v: problem; allowed ..."; ""
// when it is allowed.
std::string OutsideLimitsText(const DescriptionEntry& e, const BaseContainer& bc);
