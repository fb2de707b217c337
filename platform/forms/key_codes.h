#pragma once
// Key codes as the key handlers receive them: 0x100 plus the virtual-key number for function
// and control keys, plus 0x200 with Ctrl, 0x400 with Shift and 0x800 with Alt held.
// A typed character arrives as its code page 850 byte (below 0x100) without modifiers; a
// letter pressed with Ctrl alone as 0x200 plus its upper-case letter (Ctrl+C is 0x243).
// A handler consumes a key by setting the code to 0.

#include <cstdint>

namespace platform::forms {

using TKeyCode = uint32_t;

constexpr TKeyCode kbVirtual = 0x100;
constexpr TKeyCode kbCtrl = 0x200;
constexpr TKeyCode kbShift = 0x400;
constexpr TKeyCode kbAlt = 0x800;
constexpr TKeyCode kbCtrlAlt = kbCtrl | kbAlt;

constexpr TKeyCode kbBackspace = 0x105;
constexpr TKeyCode kbTab = 0x106;
constexpr TKeyCode kbBackTab = 0x107;
constexpr TKeyCode kbReturn = 0x108;  // also called Newline
constexpr TKeyCode kbEsc = 0x10F;
constexpr TKeyCode kbSpace = 0x110;
constexpr TKeyCode kbPageUp = 0x111;
constexpr TKeyCode kbPageDown = 0x112;
constexpr TKeyCode kbEnd = 0x113;
constexpr TKeyCode kbHome = 0x114;
constexpr TKeyCode kbLeft = 0x115;
constexpr TKeyCode kbUp = 0x116;
constexpr TKeyCode kbRight = 0x117;
constexpr TKeyCode kbDown = 0x118;
constexpr TKeyCode kbInsert = 0x11A;
constexpr TKeyCode kbDelete = 0x11B;
constexpr TKeyCode kbEnter = 0x11E;  // the keypad's Enter
constexpr TKeyCode kbF1 = 0x120;
constexpr TKeyCode kbF2 = 0x121;
constexpr TKeyCode kbF3 = 0x122;
constexpr TKeyCode kbF4 = 0x123;
constexpr TKeyCode kbF5 = 0x124;
constexpr TKeyCode kbF6 = 0x125;
constexpr TKeyCode kbF7 = 0x126;
constexpr TKeyCode kbF8 = 0x127;
constexpr TKeyCode kbF9 = 0x128;
constexpr TKeyCode kbF10 = 0x129;
constexpr TKeyCode kbF11 = 0x12A;
constexpr TKeyCode kbF12 = 0x12B;

// A letter from A to Z pressed with Ctrl alone.
constexpr TKeyCode CtrlLetter(char upperCase) { return kbCtrl | TKeyCode(upperCase); }
constexpr TKeyCode kbCtrlA = CtrlLetter('A');
constexpr TKeyCode kbCtrlC = CtrlLetter('C');
constexpr TKeyCode kbCtrlV = CtrlLetter('V');
constexpr TKeyCode kbCtrlX = CtrlLetter('X');

// The code page 850 character of a typed-character code; 0 for a virtual key.
constexpr uint8_t CharOf(TKeyCode code) { return code < kbVirtual ? uint8_t(code) : 0; }

}  // namespace platform::forms
