// The program's entry: argument preparation, whole-run options, the box
// table and the chain of boxes.
#pragma once

int tavlet_main(int argc, char **argv);
