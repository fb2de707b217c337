/*
 * Turns one Qt key press into the system's key code, or into nullopt where there is none. MapKey
 * tries its cases in a fixed order and the first that fits decides: special combinations, then the
 * keys of the table and the function keys, then Ctrl with a letter, and last the typed text.
 * Nothing is kept between calls.
 */
#include "platform/qt/key_map.h"

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

struct VirtualKey {
    int qtKey;
    TKeyCode code;
};

constexpr VirtualKey kVirtualKeys[] = {
    {Qt::Key_Backspace, fk::kbBackspace}, {Qt::Key_Tab, fk::kbTab},
    {Qt::Key_Return, fk::kbReturn},       {Qt::Key_Escape, fk::kbEsc},
    {Qt::Key_PageUp, fk::kbPageUp},
    {Qt::Key_PageDown, fk::kbPageDown},   {Qt::Key_End, fk::kbEnd},
    {Qt::Key_Home, fk::kbHome},           {Qt::Key_Left, fk::kbLeft},
    {Qt::Key_Up, fk::kbUp},               {Qt::Key_Right, fk::kbRight},
    {Qt::Key_Down, fk::kbDown},           {Qt::Key_Insert, fk::kbInsert},
    {Qt::Key_Delete, fk::kbDelete},       {Qt::Key_Enter, fk::kbEnter},
};

TKeyCode ModifierBits(Qt::KeyboardModifiers modifiers) {
    TKeyCode bits = 0;
    if (modifiers & Qt::ControlModifier) bits |= fk::kbCtrl;
    if (modifiers & Qt::ShiftModifier) bits |= fk::kbShift;
    if (modifiers & Qt::AltModifier) bits |= fk::kbAlt;
    return bits;
}

bool IsFunctionKey(int qtKey) { return qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12; }

std::optional<TKeyCode> VirtualCode(int qtKey) {
    // Counts on F1 to F12 being numbered without gaps on both sides: F5 is kbF1 + 4.
    if (IsFunctionKey(qtKey)) return fk::kbF1 + TKeyCode(qtKey - Qt::Key_F1);
    for (const VirtualKey& k : kVirtualKeys) {
        if (k.qtKey == qtKey) return k.code;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TKeyCode> MapKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (qtKey == Qt::Key_Backtab) return fk::kbTab | fk::kbShift | ModifierBits(modifiers);
    Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Has to come before the general lookup below, which would give the same key with its Ctrl and
    // Shift bits.
    if (IsFunctionKey(qtKey) && held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return *VirtualCode(qtKey) | fk::kbCtrlAlt;
    }
    bool ctrlOrAlt = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    if (qtKey == Qt::Key_Space) return ctrlOrAlt ? fk::kbSpace | ModifierBits(modifiers) : ' ';
    if (std::optional<TKeyCode> code = VirtualCode(qtKey)) return *code | ModifierBits(modifiers);
    // Compares with exactly Ctrl, so Ctrl+Shift+A does not match here and ends as nullopt below.
    if (held == Qt::ControlModifier && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return fk::CtrlLetter(char('A' + (qtKey - Qt::Key_A)));
    }
    if (ctrlOrAlt) return std::nullopt;
    // Texts below 0x20 are control characters, not typed ones.
    if (text.isEmpty() || text.front().unicode() < 0x20) return std::nullopt;
    std::optional<std::string> byte = FromQString(text);
    if (!byte || byte->size() != 1) return std::nullopt;
    // Without the cast a byte from 0x80 up could become a negative code where char is signed.
    return static_cast<uint8_t>((*byte)[0]);
}

}  // namespace platform::qt
