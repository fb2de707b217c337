#pragma once
// Basic value types of the component model: colours, fonts, rectangles, alignments, pointers,
// mouse buttons and the shapes of the events that components raise.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::forms {

class TObject {
public:
    virtual ~TObject() = default;
};

// A colour: 0x00RRGGBB for a fixed colour, or a system colour (bit 31 set) that the back end
// maps to the desktop's palette.
using TColor = uint32_t;
constexpr TColor clSystemFlag = 0x80000000u;
constexpr TColor clBtnShadow = clSystemFlag | 1;
constexpr TColor cl3DLight = clSystemFlag | 2;
constexpr TColor clGrayText = clSystemFlag | 3;
constexpr TColor clDlgWindow = clSystemFlag | 4;
constexpr TColor clWindow = clSystemFlag | 5;       // the entry-field colour
constexpr TColor clWindowText = clSystemFlag | 6;
constexpr TColor clBtnFace = clSystemFlag | 7;
constexpr TColor clLtGray = 0xCCCCCC;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clDefault = clSystemFlag | 0x7FFFFFFF;  // the class's own colour

inline bool IsSystemColor(TColor c) { return (c & clSystemFlag) != 0; }

struct TFont {
    std::string name;  // "Helv", "System VIO", "System Monospaced", "WarpSans Bold"
    int size = 10;     // points
    bool operator==(const TFont&) const = default;
};

// A rectangle in the coordinates of the parent: origin at the parent's lower-left corner.
struct TRect {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Top() const { return bottom + height; }
    bool operator==(const TRect&) const = default;
};

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

// Alignment values of the layouts.
enum class TAlign : int {
    None = 0,
    Top = 1,        // a tool bar docked to the top edge
    Bottom = 2,     // docked to the bottom edge
    Right = 3,      // docked to the right edge
    Left = 4,
    Client = 5,     // fills its parent
    Grow = 6,       // left and bottom kept; right and top keep their distance to the parent's
                    // edges, so the control grows and shrinks with its parent
    Scale = 7,      // edges stay at fixed fractions of the parent's size
    Center = 8,     // centred in the parent (a window: on the screen)
    CenterX = 9,    // centred horizontally, bottom position kept
    CenterY = 10,   // centred vertically, left position kept
};

// Mouse pointers (the system's values).
constexpr int crNone = -1;
constexpr int crArrow = 0;
constexpr int crHourGlass = -11;
constexpr int crHSplit = -14;

// Mouse buttons: 1 is mouse button 1 (left), 0 is mouse button 2 (right, drag and pop-up).
enum class TMouseButton : int { Right = 0, Left = 1, Middle = 2 };

// Keyboard and button state of a mouse event.
enum TShiftFlags : unsigned {
    ssShift = 1,
    ssCtrl = 2,
    ssAlt = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using TShiftState = unsigned;

enum class TDragState : int { Enter = 0, Leave = 1, Move = 2 };

enum class TCloseAction : int { None = 0, Hide = 1, Free = 2, Minimize = 3 };

enum class TWindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

// Shapes of the events. The sender is the component that raises the event.
using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyEvent = std::function<void(TObject* sender, uint32_t& keyCode)>;
using TItemEvent = std::function<void(TObject* sender, int index)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TDragOverEvent = std::function<void(TObject* sender, TObject* source, int x, int y,
                                          TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TTabChangeEvent = std::function<void(TObject* sender, int newTab, bool& allowChange)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TSizeEvent = std::function<void(TObject* sender, int& displacement)>;

}  // namespace platform::forms
