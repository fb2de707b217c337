#include "platform/qt/input_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

// Refuses an edit that would put a character outside code page 850 into the line.
class Cp850Validator : public QValidator {
public:
    Cp850Validator(std::function<void()> bell, QObject* parent)
        : QValidator(parent), bell_(std::move(bell)) {}

    State validate(QString& input, int&) const override {
        if (FromQString(input)) return Acceptable;
        if (bell_) bell_();
        return Invalid;
    }

private:
    std::function<void()> bell_;
};

constexpr int kMaxLength = 255;

}  // namespace

bool RunInputBox(const QString& title, const QString& prompt, std::string& value,
                 const std::function<void()>& bell) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* line = new QLineEdit(ToQString(value), &dialog);
    line->setMaxLength(kMaxLength);
    line->setValidator(new Cp850Validator(bell, line));
    layout->addWidget(line);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    value = FromQString(line->text()).value_or(value);
    return true;
}

}  // namespace platform::qt
