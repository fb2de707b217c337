#pragma once
// A window. It owns every component of its layout, remembers the control that had the focus
// last, and is shown modelessly (Show) or modally (ShowModal: a nested message loop that ends
// when the window closes). Positions follow the desktop's convention: Left and Bottom of the
// frame from the lower-left corner of the screen.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class TMainMenu;

enum class TBorderStyle : int { None = 0, Single = 1, Sizeable = 2, Dialog = 3 };

class TForm : public TControl {
public:
    // Frame metrics: the client area is the frame less the border, the title bar and the menu.
    static constexpr int kBorder = 4;
    static constexpr int kTitleHeight = 20;
    static constexpr int kMenuHeight = 19;

    TForm(TApplication& app, std::string name, std::string className);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
    bool HasSystemMenu() const { return systemMenu_; }
    void SetSystemMenu(bool on) { systemMenu_ = on; }
    bool HasMinimizeButton() const { return minimizeButton_; }
    void SetMinimizeButton(bool on) { minimizeButton_ = on; }
    bool HasMaximizeButton() const { return maximizeButton_; }
    void SetMaximizeButton(bool on) { maximizeButton_ = on; }
    int MinTrackWidth() const { return minTrackWidth_; }
    int MinTrackHeight() const { return minTrackHeight_; }
    void SetMinTrackSize(int width, int height);

    // The picture of the window in the title bar and the task list.
    const TPicture& Icon() const { return icon_; }
    void SetIcon(const TPicture& icon) { icon_ = icon; }

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    int ClientWidth() const override;
    int ClientHeight() const override;
    bool Showing() const override;

    // --- showing and closing ---
    // Shows the window without waiting. The first showing raises OnSetupShow before the
    // window becomes visible, then OnShow; the window is centred on the screen when its
    // alignment says so.
    void Show();
    // Shows the window as Show does, but without taking the keyboard from the active window:
    // a notice the program shows while it works, such as a wait display. The active window
    // and its focused control stay as they are, and hiding the notice activates nothing.
    void ShowInactive();
    bool ShownInactive() const { return shownInactive_; }
    void Hide();
    // Shows the window modally and returns when it has closed.
    void ShowModal();
    bool Modal() const { return modal_; }
    // Asks OnClose, then hides the window (ending a modal showing). Closing a window that is
    // not shown has no effect.
    void Close();
    // The user resized the frame (kept at or above the minimum tracking size).
    void UserResize(int width, int height);

    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);

    // The control of this window that had the focus last.
    TControl* ActiveControl() const { return activeControl_; }

    // The next control in tab order from `from` (forwards or backwards), among the
    // controls that can take the focus; nullptr when there is none.
    TControl* FindNextControl(TControl* from, bool forward) const;

    // Lays out the whole window (after a size change or at the first showing).
    void RealignAll();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnRestore;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;

    // Called by the form reader when every component of the layout exists.
    void Loaded();
    bool IsLoaded() const { return loaded_; }

protected:
    void Resized() override;

private:
    friend class TApplication;
    void SetupShow();
    void Center();
    // Makes the window visible, laid out and centred, through the back end.
    void Appear(bool inactive);

    std::string caption_;
    TBorderStyle borderStyle_ = TBorderStyle::Sizeable;
    bool systemMenu_ = true;
    bool minimizeButton_ = true;
    bool maximizeButton_ = true;
    int minTrackWidth_ = 0;
    int minTrackHeight_ = 0;
    TMainMenu* menu_ = nullptr;
    TPicture icon_;
    TWindowState windowState_ = TWindowState::Normal;
    TControl* activeControl_ = nullptr;
    bool loaded_ = false;
    bool setupDone_ = false;
    bool shown_ = false;
    bool shownInactive_ = false;
    bool modal_ = false;
};

}  // namespace platform::forms
