#include "platform/qt/input_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

#include "platform/qt/modal_guard.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_change.h"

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

// What the user put into the line at once (a paste by key, menu or mouse) is taken up to its
// first line break, as typed text is. `shown` is the line's text before the edit, and after.
void KeepFirstLine(QLineEdit& line, QString& shown, const QString& text) {
    TextChange change = ChangeBetween(shown, text);
    QString inserted = text.mid(qsizetype(change.start), qsizetype(change.inserted));
    qsizetype lineBreak = inserted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineBreak >= 0) {
        inserted.truncate(lineBreak);
        QString kept = shown;
        kept.replace(qsizetype(change.start), qsizetype(change.removed), inserted);
        line.setText(kept);
        line.setCursorPosition(int(change.start) + int(inserted.size()));
    }
    shown = line.text();
}

}  // namespace

bool RunInputBox(const QString& title, const QString& prompt, std::string& value,
                 const std::function<void()>& bell, QWidget* above) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* line = new QLineEdit(ToQString(value), &dialog);
    line->setMaxLength(kMaxLength);
    line->setValidator(new Cp850Validator(bell, line));
    QString shown = line->text();
    QObject::connect(line, &QLineEdit::textEdited, line,
                     [line, &shown](const QString& text) { KeepFirstLine(*line, shown, text); });
    layout->addWidget(line);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    line->setFocus();
    if (ModalGuard::Instance().Run(dialog, above) != QDialog::Accepted) return false;
    value = FromQString(line->text()).value_or(value);
    return true;
}

}  // namespace platform::qt
