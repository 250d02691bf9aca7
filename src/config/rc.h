// The run-time configuration file: colours, appearance switches and key
// bindings read at session start.
#pragma once

// Reads the first configuration file found; false when it could not be read.
bool tvl_parse_rc();
