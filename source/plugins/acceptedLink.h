#pragma once
// Object links that honour the ACCEPT attribute of their LINK parameter in the node type's
// description: a link parameter names the one type it takes (ACCEPT followed by a type id or by
// the description name of a registered object plug-in), and a link to anything else reads as
// unset, as it would if the host had refused to store it.
#include "host/host.h"

// The type that parameter id of a node type accepts; 0 when it accepts any (no ACCEPT attribute,
// no such parameter, no registered description, or a name no registered plug-in carries).
Int32 AcceptedLinkType(Int32 nodeType, Int32 id);

// The object that node's parameter id links to, read with node's document; null when the link is
// unset, its target was freed, or the target is no object of the accepted type.
BaseObject* GetAcceptedObjectLink(BaseList2D* node, Int32 id);
