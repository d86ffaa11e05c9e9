/*
 * Turns each helper call into INPUT records sent one at a time through SendInput. Events are only
 * queued here; the caller pumps messages before looking at their effect.
 */
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_support {

namespace {

// Dividing by extent - 1 puts the last pixel on 65535: on a 1920-wide screen 0 stays 0, 960 gives
// 32785 and 1919 gives 65535.
LONG Normalised(int value, int extent) { return static_cast<LONG>(std::lround(value * 65535.0 / (extent - 1))); }

void SendOne(INPUT input) { EXPECT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u) << "SendInput refused the event"; }

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  SendOne(input);
}

}  // namespace

LONG NormalisedX(int x) { return Normalised(x, GetSystemMetrics(SM_CXSCREEN)); }
LONG NormalisedY(int y) { return Normalised(y, GetSystemMetrics(SM_CYSCREEN)); }

void MoveMouse(int x, int y) { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, NormalisedX(x), NormalisedY(y)); }

void Button(DWORD flags) { SendMouse(flags); }

void Click(int x, int y) {
  MoveMouse(x, y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
}

// The cast keeps a negative delta's bits, so turning towards the user survives the unsigned field.
void Wheel(int delta) { SendMouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(delta)); }

void Key(WORD vk, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendOne(input);
}

void Tap(WORD vk) {
  Key(vk, true);
  Key(vk, false);
}

}  // namespace test_support
