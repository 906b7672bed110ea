// Linked into every test program: once the last test has run, the singletons a test left behind are
// destroyed in order, before main returns and the statics they use go away.
#include <gtest/gtest.h>

#include "core/Singleton.h"

namespace {

class SingletonTeardown : public ::testing::Environment {
public:
    void TearDown() override { Singletons::ResetAll(); }
};

[[maybe_unused]] auto* const kTeardown = ::testing::AddGlobalTestEnvironment(new SingletonTeardown);

}  // namespace
