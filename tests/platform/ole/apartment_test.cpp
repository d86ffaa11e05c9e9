#include <gtest/gtest.h>

#include "win32/kernel.h"
#include "win32/ole.h"

namespace {

DWORD WINAPI InitializeOnOwnThread(LPVOID parameter) {
  auto* result = static_cast<HRESULT*>(parameter);
  *result = OleInitialize(nullptr);
  OleUninitialize();
  return 0;
}

TEST(OleApartment, CountsPerThread) {
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);

  // Another thread has an apartment of its own.
  HRESULT other = E_FAIL;
  HANDLE thread = CreateThread(nullptr, 0, &InitializeOnOwnThread, &other, 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(other, S_OK);

  OleUninitialize();
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);  // still one outstanding
  OleUninitialize();
  OleUninitialize();
  OleUninitialize();  // unbalanced: ignored
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  OleUninitialize();
}

TEST(OleApartment, ReservedMustBeNull) {
  int reserved = 0;
  EXPECT_EQ(OleInitialize(&reserved), E_INVALIDARG);
  EXPECT_EQ(OleInitialize(nullptr), S_OK);  // the failed call did not count
  OleUninitialize();
}

}  // namespace
