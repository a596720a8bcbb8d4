#pragma once
// Marks an enumeration field as a set of flags for content tools; no effect at run time.

struct EnumFlagsAttribute {};
