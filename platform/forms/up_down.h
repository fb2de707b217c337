#pragma once
// A spinner: two arrows that step a position within Min to Max, shown as a decimal number in
// the associated edit. The position set by the program is kept within Min to Max (so are
// changes of Min and Max) and shown in the edit at once; it raises no event. A step of the
// user moves the position by Increment, up (+1) or down (-1): beyond Max it goes on at Min with
// Wrap and stays at Max without it (likewise below Min); then OnClick runs. With ArrowKeys the
// Up and Down keys in the associated edit step it. The spinner itself takes no focus.

#include <string>

#include "platform/forms/control.h"

namespace platform::forms {

class TEdit;

class TUpDown : public TControl {
public:
    static constexpr int kDefaultWidth = 16;
    static constexpr int kDefaultHeight = 24;

    TUpDown(TComponent* owner, std::string name);
    ~TUpDown() override;

    TEdit* Associate() const { return associate_; }
    void SetAssociate(TEdit* edit);

    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(bool on) { arrowKeys_ = on; }

    // One step of the user: +1 up, -1 down (only while enabled).
    void UserStep(int direction);

private:
    friend class TEdit;
    void ShowPosition();

    TEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool arrowKeys_ = true;
};

}  // namespace platform::forms
