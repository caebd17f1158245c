#pragma once
// The bounds of the child process that reads an Access file (OpenAccessFile
// in SourceReader.h): the memory it may take beyond what it started with,
// its processor time (the parent waits twice that), and the most it may
// hand back. Past one of them the file is refused with the reason.
#include "platform/os/BoundedChild.h"

namespace DataImport {

using AccessLimits = Os::ChildBounds;

// Sets the bounds of the reads that follow; the ones they replace.
AccessLimits SetAccessLimits(AccessLimits bound);

}  // namespace DataImport
