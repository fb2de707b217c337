/*
 * Builds a QMessageBox with buttons of its own wording, has ModalGuard run it and turns the
 * clicked button into the platform's result. The call returns only once the box has closed; events
 * go on being processed meanwhile.
 */
#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/modal_guard.h"

namespace platform::qt {

namespace fk = platform::forms;

namespace {

QMessageBox::Icon ToQtIcon(fk::TMsgIcon icon) {
    switch (icon) {
    case fk::TMsgIcon::Error:
        return QMessageBox::Critical;
    case fk::TMsgIcon::Warning:
        return QMessageBox::Warning;
    case fk::TMsgIcon::Information:
        return QMessageBox::Information;
    case fk::TMsgIcon::Question:
        return QMessageBox::Question;
    case fk::TMsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

fk::TMsgResult RunMessageBox(const QString& text, const QString& title, fk::TMsgButtons buttons,
                             fk::TMsgIcon icon, QWidget* above) {
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::NoButton);
    // Left to itself QMessageBox guesses the format, so a text such as "<b>x</b>" would lose its
    // tags and show a bold x.
    box.setTextFormat(Qt::PlainText);
    if (buttons == fk::TMsgButtons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        ModalGuard::Instance().Run(box, above);
        return fk::TMsgResult::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    ModalGuard::Instance().Run(box, above);
    // Compared with yes alone, so a box that closes without a clicked button (clickedButton() is
    // nullptr) answers No too.
    return box.clickedButton() == yes ? fk::TMsgResult::Yes : fk::TMsgResult::No;
}

}  // namespace platform::qt
