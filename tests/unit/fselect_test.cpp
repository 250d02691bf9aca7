// SPDX-License-Identifier: GPL-2.0-only
// The selectors' pure pieces: splitting a path, deciding when to read the
// directory again, best matches, sorting, completion and directory reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "boxes/fselect.h"
#include "temp_files.h"

namespace {

// A list without a window, filled with the names in order.
struct named_list {
    tvl_flist list{};
    explicit named_list(std::vector<std::string> names, int choice = 0) {
        list.mouse_code = KEY_MAX;
        for (const auto &name : names) add_to_list(&list, name.c_str());
        list.choice = choice;
    }
    ~named_list() { tvl_flist_reset(&list, false); }
    named_list(const named_list &) = delete;
    named_list &operator=(const named_list &) = delete;

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 0; i < list.length; ++i) out.emplace_back(list.data[i]);
        return out;
    }
};

std::string taken(char *text) {
    std::string out = text != nullptr ? text : "<none>";
    free(text);
    return out;
}

TEST(FselectPath, LeafAndDirectory) {
    struct row {
        const char *path, *leaf, *directory;
    } rows[] = {
        {"", "", "./"},          {"notes", "notes", "./"},  {"/tmp/", "", "/tmp/"},
        {"/a/b/c", "c", "/a/b/"}, {"rel/x", "x", "rel/"},   {"/", "", "/"},
    };
    for (const auto &r : rows) {
        char directory[64];
        tvl_path_directory(r.path, directory, sizeof directory);
        EXPECT_STREQ(tvl_path_leaf(r.path), r.leaf) << r.path;
        EXPECT_STREQ(directory, r.directory) << r.path;
    }
    char small[4];
    tvl_path_directory("/usr/lib/x", small, sizeof small);
    EXPECT_STREQ(small, "/us");
}

TEST(FselectPath, WhenTheDirectoryIsReadAgain) {
    struct row {
        const char *last_read, *text;
        bool dirs_empty;
        tvl_path_change change;
    } rows[] = {
        // An empty text lists the current directory once.
        {"", "", true, TVL_PATH_DIRECTORY},
        {"", "", false, TVL_PATH_SAME},
        // Nothing read yet: only a "/" makes a directory to read.
        {"", "/tmp/", true, TVL_PATH_DIRECTORY},
        {"", "notes", true, TVL_PATH_LEAF},
        {"/tmp/", "/tmp/", false, TVL_PATH_SAME},
        {"/tmp/", "/tmp/ab", false, TVL_PATH_LEAF},
        {"/tmp/ab", "/tmp/", false, TVL_PATH_LEAF},
        {"/tmp/ab", "/tmp/ab/", false, TVL_PATH_DIRECTORY},
        // A text that loses its last "/" is listed again (as "./").
        {"/tmp/x/y", "/tmp/x", false, TVL_PATH_DIRECTORY},
        {"/usr/lib/", "/var/lib/", false, TVL_PATH_DIRECTORY},
        {"a/b", "a/c", false, TVL_PATH_LEAF},
    };
    for (const auto &r : rows)
        EXPECT_EQ(tvl_path_changed(r.last_read, r.text, r.dirs_empty), r.change)
            << "'" << r.last_read << "' -> '" << r.text << "'";
}

TEST(FselectPath, ReplacesTheLastComponentWhenItFits) {
    struct row {
        const char *text, *name;
        int room;
        bool fits;
        const char *after;
    } rows[] = {
        {"/tmp/fo", "foo", 64, true, "/tmp/foo"},
        {"fo", "foo", 64, true, "foo"},
        {"/tmp/", "x", 64, true, "/tmp/x"},
        {"/a/long", "s", 64, true, "/a/s"},
        // "/a/cd" needs 6 bytes with the terminator.
        {"/a/b", "cd", 5, false, "/a/b"},
        {"/a/b", "cd", 6, true, "/a/cd"},
    };
    for (const auto &r : rows) {
        char text[64];
        strcpy(text, r.text);
        EXPECT_EQ(tvl_path_replace_leaf(text, r.room, r.name), r.fits) << r.text;
        EXPECT_STREQ(text, r.after) << r.text;
    }
}

TEST(FselectList, GrowsAndStaysTerminated) {
    named_list names({});
    for (int i = 0; i < 100; ++i) {
        const std::string name = "n" + std::to_string(i);
        add_to_list(&names.list, name.c_str());
        ASSERT_EQ(names.list.length, i + 1);
        ASSERT_GE(names.list.capacity, names.list.length + 1);
        ASSERT_EQ(names.list.data[names.list.length], nullptr);
    }
    EXPECT_STREQ(names.list.data[0], "n0");
    EXPECT_STREQ(names.list.data[99], "n99");
}

TEST(FselectList, SortsByByteValue) {
    // "-" sorts before "." and ".."; capitals before small letters.
    named_list names({"b", "..", "-x", ".", "B", "a"});
    tvl_flist_sort(&names.list);
    EXPECT_EQ(names.names(), (std::vector<std::string>{"-x", ".", "..", "B", "a", "b"}));
}

TEST(FselectList, BestMatch) {
    struct row {
        const char *name;
        const char *chosen;
    } rows[] = {
        {"", "."},
        {"be", "beta"},       // beta and betamax share "be": the earlier wins
        {"betam", "betamax"},
        {"alphz", "alpha"},   // the longest shared prefix
        {"c", "beta"},        // nothing shared: 'b' is the nearest to 'c'
        {"z", "gamma"},
        {"a", "alpha"},
    };
    for (const auto &r : rows) {
        named_list names({".", "..", "alpha", "beta", "betamax", "gamma"}, 1);
        const bool changed = tvl_flist_find(r.name, &names.list);
        EXPECT_STREQ(tvl_flist_selected(&names.list), r.chosen) << r.name;
        EXPECT_EQ(changed, strcmp(r.chosen, "..") != 0) << r.name;
        // Without a window one row shows: the choice is the first shown.
        EXPECT_EQ(names.list.offset, names.list.choice) << r.name;
    }
    named_list empty({});
    EXPECT_FALSE(tvl_flist_find("x", &empty.list));
    EXPECT_EQ(tvl_flist_selected(&empty.list), nullptr);
}

TEST(FselectList, MovesStayInsideTheList) {
    named_list names({"a", "b", "c"}, 1);
    struct step {
        int amount, choice;
    } steps[] = {{1, 2}, {1, 2}, {-5, 0}, {-1, 0}, {2, 2}};
    for (const auto &s : steps) {
        EXPECT_TRUE(tvl_flist_move(s.amount, &names.list));
        EXPECT_EQ(names.list.choice, s.choice);
        EXPECT_EQ(names.list.offset, s.choice);
    }
    named_list empty({});
    EXPECT_FALSE(tvl_flist_move(1, &empty.list));
}

TEST(FselectList, Completion) {
    struct row {
        std::vector<std::string> dirs;
        int dir_choice;
        std::vector<std::string> files;
        const char *name;
        const char *completion;
    } rows[] = {
        {{".", "..", "docs", "downloads"}, 0, {"data.txt", "notes"}, "n", "notes"},
        // The selected directory completes with a "/" to enter it.
        {{".", "..", "docs", "downloads"}, 2, {"data.txt", "notes"}, "doc", "docs/"},
        {{".", "..", "docs", "downloads"}, 3, {"data.txt", "notes"}, "doc", "docs"},
        // Several: their common prefix, even when it is only the name.
        {{".", "..", "docs", "downloads"}, 0, {"data.txt", "notes"}, "do", "do"},
        {{".", "..", "docs", "downloads"}, 0, {"data.txt", "dots"}, "dat", "data.txt"},
        {{".", "..", "docs", "downloads"}, 0, {"data.txt", "notes"}, "x", "<none>"},
        {{".", "..", "docs", "downloads"}, 0, {"data.txt", "notes"}, "", "<none>"},
        {{".", "..", "src"}, 0, {}, "", "src"},
        // "." and ".." are skipped as the first two sorted entries; a name
        // sorting before them shifts them, so ".." becomes a candidate.
        {{".", ".."}, 1, {".profile"}, ".", ".profile"},
        {{"-", ".", "..", "dots"}, 2, {}, ".", "../"},
    };
    for (const auto &r : rows) {
        named_list dirs(r.dirs, r.dir_choice);
        named_list files(r.files);
        EXPECT_EQ(taken(tvl_flist_complete(r.name, &dirs.list, &files.list)), r.completion)
            << "'" << r.name << "' choice " << r.dir_choice;
    }
}

// A directory tree made for one test, removed after it.
class FselectRead : public testing::Test {
protected:
    void SetUp() override {
        files_.make_dir("sub");
        files_.make_dir(".hidden");
        files_.write("file.txt", "");
        files_.write("Zeta", "");
        ASSERT_EQ(symlink("sub", (root_ + "link_to_sub").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", (root_ + "broken").c_str()), 0);
    }
    temp_files files_;
    const std::string root_ = files_.dir() + "/";
};

TEST_F(FselectRead, SortsDirectoriesAndOtherEntriesApart) {
    named_list dirs({}), files({});
    ASSERT_TRUE(tvl_flist_read(root_.c_str(), static_cast<int>(root_.size()), &dirs.list, &files.list));
    // Links are followed; one that leads nowhere is left out.
    EXPECT_EQ(dirs.names(), (std::vector<std::string>{".", "..", ".hidden", "link_to_sub", "sub"}));
    EXPECT_EQ(files.names(), (std::vector<std::string>{"Zeta", "file.txt"}));
}

TEST_F(FselectRead, DropsFilesWithoutAFileList) {
    named_list dirs({});
    ASSERT_TRUE(tvl_flist_read(root_.c_str(), 0, &dirs.list, nullptr));
    EXPECT_EQ(dirs.list.length, 5);
}

TEST_F(FselectRead, LeavesOutNamesTooLongForThePath) {
    named_list dirs({}), files({});
    // "file.txt" has 8 characters: 2038 + 8 + 2 reaches the limit, "Zeta" not.
    ASSERT_TRUE(tvl_flist_read(root_.c_str(), tvl_path_max - 10, &dirs.list, &files.list));
    EXPECT_EQ(files.names(), (std::vector<std::string>{"Zeta"}));
}

TEST_F(FselectRead, MissingDirectoryGivesEmptyLists) {
    named_list dirs({}), files({});
    EXPECT_FALSE(tvl_flist_read((root_ + "absent/").c_str(), 0, &dirs.list, &files.list));
    EXPECT_EQ(dirs.list.length, 0);
    EXPECT_EQ(files.list.length, 0);
}

}  // namespace
