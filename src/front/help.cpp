// SPDX-License-Identifier: GPL-2.0-only
#include "front/help.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/exit.h"
#include "base/settings.h"
#include "base/version.h"
#include "front/box_table.h"
#include "front/options.h"
#include "screen/session.h"

namespace {

constexpr int help_width = 75;

std::vector<const tvl_option *> listed_options(int kind) {
    std::vector<const tvl_option *> rows;
    for (int i = 0; i < tvl_option_count; ++i) {
        const tvl_option &row = tvl_options[i];
        if ((row.kinds & kind) != 0 && tvl_option_usage(row) != nullptr) rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(), [](const tvl_option *a, const tvl_option *b) { return strcmp(a->name, b->name) < 0; });
    return rows;
}

const char *base_name(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

void tvl_help(const char *program_path) {
    tvl_install_new_handler("Help");
    tvl_end_if_started();
    tavlet_state.output = stdout;
    FILE *out = stdout;

    fprintf(out, "tavlet (version %s)\n", tvl_version());
    fprintf(out, "Boxes for shell scripts on a text terminal.\n");
    fprintf(out, "This is free software: you may change and share it.\n");
    fprintf(out, "There is NO WARRANTY, to the extent permitted by law.\n");
    fprintf(out, "\n* Display tavlet boxes from shell scripts *\n\n");
    fprintf(out, "Usage: %s <options> { --and-widget <options> }\n", base_name(program_path ? program_path : "tavlet"));
    fprintf(out, "where options are \"common\" options, followed by \"box\" options\n\n");
    fprintf(out, "Special options:\n  [--create-rc \"file\"]\n");

    fprintf(out, "Common options:\n ");
    int width = 0;
    for (const tvl_option *row : listed_options(TVL_KIND_COMMON)) {
        int length = static_cast<int>(strlen(row->name) + strlen(row->arg_text)) + 6;
        width += length;
        if (width > help_width) {
            fprintf(out, "\n ");
            width = length;
        }
        fprintf(out, " [--%s%s%s]", row->name, *row->arg_text ? " " : "", row->arg_text);
    }

    fprintf(out, "\nBox options:\n");
    for (const tvl_option *row : listed_options(TVL_KIND_BOX))
        if (tvl_find_box(row->code) != nullptr) fprintf(out, "  --%-12s %s\n", row->name, tvl_option_usage(*row));

    fprintf(out, "\nAuto-size with height and width = 0. Maximize with height and width = -1.\n");
    fprintf(out, "Global-auto-size if also menu_height/list_height = 0.\n");
    tvl_exit(TVL_OK);
}
