#include "platform/qt/key_map.h"

#include <gtest/gtest.h>

namespace platform::qt {
namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* utf8;
    std::optional<TKeyCode> code;
};

const KeyCase kKeyCases[] = {
    // control and function keys: 0x100 + the virtual key
    {Qt::Key_Return, kNone, "\r", 0x108},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", 0x11E},
    {Qt::Key_Escape, kNone, "\x1b", 0x10F},
    {Qt::Key_Backspace, kNone, "\b", 0x105},
    {Qt::Key_Tab, kNone, "\t", 0x106},
    {Qt::Key_Space, kNone, " ", 0x20},
    {Qt::Key_Space, Qt::ShiftModifier, " ", 0x20},
    {Qt::Key_Space, Qt::ControlModifier, " ", 0x310},
    {Qt::Key_PageUp, kNone, "", 0x111},
    {Qt::Key_PageDown, kNone, "", 0x112},
    {Qt::Key_End, kNone, "", 0x113},
    {Qt::Key_Home, kNone, "", 0x114},
    {Qt::Key_Left, kNone, "", 0x115},
    {Qt::Key_Up, kNone, "", 0x116},
    {Qt::Key_Right, kNone, "", 0x117},
    {Qt::Key_Down, Qt::KeypadModifier, "", 0x118},
    {Qt::Key_Insert, kNone, "", 0x11A},
    {Qt::Key_Delete, kNone, "\x7f", 0x11B},
    {Qt::Key_F1, kNone, "", 0x120},
    {Qt::Key_F2, kNone, "", 0x121},
    {Qt::Key_F12, kNone, "", 0x12B},
    // modifiers: Ctrl 0x200, Shift 0x400, Alt 0x800
    {Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, "", 0xB24},
    // Ctrl+Shift with a function key is Ctrl+Alt with it (the X server takes Ctrl+Alt+F1 to F12)
    {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, "", 0xB24},
    {Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, "", 0xB21},
    {Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, "", 0xB29},
    {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, "", 0xF24},
    {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, "", 0x71A},
    {Qt::Key_F9, Qt::ShiftModifier, "", 0x528},
    {Qt::Key_F9, Qt::ControlModifier, "", 0x328},
    {Qt::Key_Insert, Qt::ControlModifier, "", 0x31A},
    {Qt::Key_Insert, Qt::ShiftModifier, "", 0x51A},
    {Qt::Key_Delete, Qt::ShiftModifier, "", 0x51B},
    {Qt::Key_Backtab, Qt::ShiftModifier, "", 0x506},
    {Qt::Key_Return, Qt::ShiftModifier | Qt::KeypadModifier, "\r", 0x508},
    // typed characters: their code page 850 byte, Shift already in the character
    {Qt::Key_A, kNone, "a", 'a'},
    {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
    {Qt::Key_7, Qt::KeypadModifier, "7", '7'},
    {Qt::Key_Adiaeresis, kNone, "ä", 0x84},
    {Qt::Key_ssharp, kNone, "ß", 0xE1},
    {Qt::Key_Exclam, Qt::ShiftModifier, "!", '!'},
    // a letter with Ctrl alone: 0x200 + the upper-case letter
    {Qt::Key_C, Qt::ControlModifier, "\x03", 0x243},
    {Qt::Key_A, Qt::ControlModifier, "\x01", 0x241},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a", 0x25A},
    // no code: outside code page 850, with Ctrl or Alt, a modifier alone, unknown keys
    {0x20AC, kNone, "€", std::nullopt},
    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03", std::nullopt},
    {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "", std::nullopt},
    {Qt::Key_1, Qt::ControlModifier, "1", std::nullopt},
    {Qt::Key_X, Qt::AltModifier, "x", std::nullopt},
    {Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
    {Qt::Key_Print, kNone, "", std::nullopt},
};

TEST(QtKeyMap, TranslatesKeysIntoTheSystemsCodes) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(testing::Message() << "Qt key 0x" << std::hex << c.qtKey << " modifiers 0x"
                                        << c.modifiers.toInt());
        EXPECT_EQ(MapKey(c.qtKey, c.modifiers, QString::fromUtf8(c.utf8)), c.code);
    }
}

}  // namespace
}  // namespace platform::qt
