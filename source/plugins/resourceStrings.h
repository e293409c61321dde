#pragma once
// The module's string resources (texts in res/strings).
#include "host/hoststring.h"
#include "host/resource.h"
#include "host/types.h"

enum ResourceStringId : Int32 {
  IDS_OEYEBALL = 10000,
  IDS_OHEADBLD = 10001,
  IDS_OHEAD = 10002,
  IDS_SEL_SCLERA = 10003,
  IDS_SEL_IRIS = 10004,
  IDS_SEL_PUPIL = 10005,
  IDS_SEL_CORNEA = 10006,
  IDS_TEX_SCLERA = 10007,
  IDS_TEX_IRIS = 10008,
  IDS_TEX_PUPIL = 10009,
  IDS_TEX_CORNEA = 10010,
  IDS_RIG_HEAD = 10011,
  IDS_RIG_EYE_NEG = 10012,
  IDS_RIG_EYE_POS = 10013,
  IDS_ASK_RESET_DEFAULTS = 10014,
  IDS_EXPORT_DONE = 10015,
  IDS_PARAMS_INVALID = 10016,
  IDS_EXPORT_FAILED = 10017,
};
// Every id from the first to the last has a text in the module's table.
constexpr Int32 kFirstStringId = IDS_OEYEBALL;
constexpr Int32 kLastStringId = IDS_EXPORT_FAILED;

// The module's loaded string table.
GeResource& ModuleResource();
// The text of a string id; empty for an id without text.
String GeLoadString(Int32 id);
