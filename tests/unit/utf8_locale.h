// SPDX-License-Identifier: GPL-2.0-only
// A fixture base for tests of text in a UTF-8 locale: each test runs in
// C.UTF-8 (skipped where that locale or the wide curses is missing), and
// the C locale is back afterwards.
#pragma once

#include <clocale>
#include <gtest/gtest.h>

#include "screen/text.h"

template <class Base = ::testing::Test>
class in_utf8_locale : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
        tvl_text_locale();
        if (!tvl_text_utf8()) GTEST_SKIP() << "narrow curses build: text is single-byte";
    }
    void TearDown() override {
        setlocale(LC_ALL, "C");
        tvl_text_locale();
        Base::TearDown();
    }
};
