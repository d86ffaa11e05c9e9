// The framework's process-wide state, fresh for as long as the object lives:
// FreshProcessSettings alone for tests without windows, FrameworkSession
// (a headless session too) for tests with them.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/HeadlessSession.h"

namespace test_support {

// Every process-wide setting of every framework layer at its initial value
// (skin folder and archive, default face, language texts, live managers,
// control factories, colour adjustment, the skin builder's language flag,
// no pre-translator for the message loop until a manager attaches to a
// window), with the module instance set to this program; at the end the
// same again, closing a held archive, and the managers ask the platform for
// its version again.
class FreshProcessSettings {
 public:
  FreshProcessSettings();
  ~FreshProcessSettings();
  FreshProcessSettings(const FreshProcessSettings&) = delete;
  FreshProcessSettings& operator=(const FreshProcessSettings&) = delete;
};

// A headless session with fresh framework settings; the settings end first.
class FrameworkSession : public HeadlessSession {
 private:
  FreshProcessSettings settings_;
};

// Each test in a framework session of its own.
class FrameworkTest : public ::testing::Test, public FrameworkSession {};

}  // namespace test_support
