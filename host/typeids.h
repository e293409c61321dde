#pragma once
// Type ids of the host's built-in node types.
#include "host/types.h"

constexpr Int32 Opolygon = 5100;
constexpr Int32 Ocamera = 5103;
constexpr Int32 Onull = 5140;
// Helper object types the host makes without a class of its own, like Onull; the head rig builds
// its root and its holder from them. The holder shows what is generated under it mirrored
// (holdermirror.h); the root's parameters mean nothing to the stand-in.
constexpr Int32 Origroot = 1007455;
constexpr Int32 Origholder = 5142;
constexpr Int32 Tphong = 5612;
constexpr Int32 Ttexture = 5616;
constexpr Int32 Tpoint = 5600;
constexpr Int32 Tpolygon = 5604;
constexpr Int32 Tpolygonselection = 5673;
constexpr Int32 Tpointselection = 5674;
// The tag the head rig puts on its holder; a plain tag here.
constexpr Int32 Trigholder = 5613;
constexpr Int32 Mmaterial = 5703;
constexpr Int32 Tbasedocument = 110059;

// Parameters of the phong tag.
constexpr Int32 PHONGTAG_PHONG_ANGLELIMIT = 1000;
constexpr Int32 PHONGTAG_PHONG_ANGLE = 1001;
// Parameter of the texture tag: name of the selection tag the material is restricted to.
constexpr Int32 TEXTURETAG_RESTRICTION = 1006;
// Parameter of the texture tag: its material link.
constexpr Int32 TEXTURETAG_MATERIAL = 1010;

// Object modes (editor, render).
constexpr Int32 MODE_ON = 0;
constexpr Int32 MODE_OFF = 1;
constexpr Int32 MODE_UNDEF = 2;
