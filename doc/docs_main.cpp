// SPDX-License-Identifier: GPL-2.0-only
// Build-time generator of the manual page and the bash completion:
//   tavlet-docs man TEMPLATE OUTPUT DATE
//   tavlet-docs completion OUTPUT
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tables_doc.h"

int main(int argc, char **argv) {
    if (argc == 5 && strcmp(argv[1], "man") == 0) {
        std::ifstream page_template(argv[2]);
        std::ofstream out(argv[3]);
        if (!page_template || !out) {
            fprintf(stderr, "tavlet-docs: cannot open %s or %s\n", argv[2], argv[3]);
            return 1;
        }
        if (!write_man_page(page_template, out, argv[4])) return 1;
        return out.flush() ? 0 : 1;
    }
    if (argc == 3 && strcmp(argv[1], "completion") == 0) {
        std::ofstream out(argv[2]);
        if (!out) {
            fprintf(stderr, "tavlet-docs: cannot open %s\n", argv[2]);
            return 1;
        }
        write_completion(out);
        return out.flush() ? 0 : 1;
    }
    fprintf(stderr, "usage: tavlet-docs man TEMPLATE OUTPUT DATE | completion OUTPUT\n");
    return 2;
}
