#pragma once
// Scene evaluation: the passes the host runs over a document before it draws.
//
// ExecutePasses runs, in this order:
//   1. the execution pass: every object with plug-in data is asked to add itself to a
//      PriorityList (ObjectData::AddToExecution); the list is sorted by priority and each entry
//      is executed (ObjectData::Execute) in that order;
//   2. the generate pass over every object of the document, parents before children.
//
// Both passes walk a snapshot of the scene taken when the pass starts: objects that an execution
// or a generate call creates and inserts (a rig building its members) are not visited in that
// pass but in the next, and an object freed while the pass runs is skipped.
//
// The generate pass asks each generator (an object plug-in registered with OBJECT_GENERATOR) for
// its object with ObjectData::GetVirtualObjects and keeps the answer as the generator's cache
// (BaseObject::StoreCache): a replaced cache is freed, an answer equal to the current cache keeps
// it, and a null answer leaves no cache, so the generator shows nothing. The cache belongs to the
// generator from then on. Objects that are not generators are left alone.
#include "host/baseobject.h"
#include "host/document.h"
#include "host/types.h"

// True for an object whose plug-in has info flag OBJECT_GENERATOR and a data object.
HOST_API Bool IsGenerator(const BaseObject* op);
// Runs one generator and stores its answer as the cache; answers the cache (null when the
// generator answered null or op is no generator).
HOST_API BaseObject* GenerateObject(BaseObject* op);
// The execution pass over every object of doc.
HOST_API void RunExecutionPass(BaseDocument* doc);
// The generate pass over every object of doc.
HOST_API void RunGeneratePass(BaseDocument* doc);
// All passes in order; false only for a null document.
HOST_API Bool ExecutePasses(BaseDocument* doc);
