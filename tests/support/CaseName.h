// Names parameterised tests after their cases: INSTANTIATE_TEST_SUITE_P(..., CaseName()) for any
// case that carries a `name`.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& c) const { return c.param.name; }
};

}  // namespace testsupport
