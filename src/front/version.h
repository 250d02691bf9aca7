#pragma once

// The version string shown by --version, --print-version, the help banner
// and the trace header.
inline const char *tvl_version() { return "0.1.0"; }
