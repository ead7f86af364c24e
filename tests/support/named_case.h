#pragma once
// Rows of a parameter table that carry a `name`: the name is the case's name in
// the test list and what a failure prints for the row.
#include <concepts>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

struct NamedCase {
    const char* name;

    // A template, so that it is preferred to GoogleTest's own byte dump of the row.
    template <class Row>
        requires std::derived_from<Row, NamedCase>
    friend void PrintTo(const Row& row, std::ostream* os)
    {
        *os << row.name;
    }
};

// INSTANTIATE_TEST_SUITE_P(..., CaseName()): each case takes its row's name.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
