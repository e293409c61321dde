#pragma once
// Scene evaluation: the passes the host runs over a document before it draws.
//
// ExecutePasses runs, in this order:
//   1. the execution pass: objects that take part in execution run their expressions
//      (AddToExecution / Execute; not evaluated by the stand-in yet, see generate.cpp);
//   2. the generate pass over every object of the document, parents before children.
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
// The generate pass over every object of doc.
HOST_API void RunGeneratePass(BaseDocument* doc);
// All passes in order; false only for a null document.
HOST_API Bool ExecutePasses(BaseDocument* doc);
