// Texts from files and from the user are shown as they are on every path to the screen: a
// text that looks like markup is not rendered as markup, and a picture it names is never
// opened (a FIFO there would stop the program for good).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "platform/qt/modal_guard.h"
#include "platform/forms/check_box.h"
#include "platform/forms/explorer_button.h"
#include "platform/forms/label.h"
#include "platform/forms/tabbed_notebook.h"
#include "qt_form_fixture.h"

namespace platform::qt {
namespace {

namespace fs = std::filesystem;

// A FIFO that notices whether anybody opens it for reading: a writer end is tried every half
// millisecond, which succeeds only while a reader has it open (and lets that reader go on).
class WatchedFifo {
public:
    WatchedFifo() {
        path_ = fs::temp_directory_path() / ("quillox_fifo_" + std::to_string(getpid()));
        fs::remove(path_);
        mkfifo(path_.c_str(), 0600);
        watcher_ = std::thread([this] {
            while (!stop_) {
                int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    close(fd);
                }
                usleep(500);
            }
        });
    }
    ~WatchedFifo() {
        stop_ = true;
        watcher_.join();
        fs::remove(path_);
    }
    std::string Path() const { return path_.string(); }
    bool Opened() const { return opened_; }

private:
    fs::path path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

class QtPlainTextTest : public QtFormTest {
protected:
    // A caption that, taken as markup, shows a picture read from the FIFO and a bold word.
    std::string Markup() const { return "<img src=" + fifo.Path() + "> <b>fett</b>"; }
    QString Literal() const { return QString::fromStdString(Markup()); }
    // A label shows the text literally when it is as wide as the literal text.
    void ExpectLiteral(QLabel* label) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), Literal());
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(Literal()));
    }

    WatchedFifo fifo;
};

TEST_F(QtPlainTextTest, LabelShowsItsCaptionLiterally) {
    TLabel* label = Add<TLabel>("Label1");
    label->SetBounds(10, 10, 380, 20);
    Load();
    label->SetCaption(Markup());
    backend.WidgetOf(form)->grab();
    ExpectLiteral(WidgetOf<QLabel>(label));
    EXPECT_FALSE(fifo.Opened());
}

// The delete question names the entry: a name typed with F9 reaches the box as it is.
TEST_F(QtPlainTextTest, MessageBoxAndInputBoxShowTheirTextsLiterally) {
    QLabel* text = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* box = ModalGuard::Instance().Top();
        box->grab();
        for (QLabel* l : box->findChildren<QLabel*>()) {
            if (l->text() == Literal()) text = l;
        }
        ExpectLiteral(text);
        box->close();
    });
    app.MessageBox(Markup(), "Warnung", TMsgButtons::YesNo, TMsgIcon::Warning);
    EXPECT_NE(text, nullptr);

    QLabel* prompt = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ModalGuard::Instance().Top();
        dialog->grab();
        for (QLabel* l : dialog->findChildren<QLabel*>()) {
            if (l->text() == Literal()) prompt = l;
        }
        ExpectLiteral(prompt);
        dialog->close();
    });
    std::string value;
    backend.InputQuery("Titel", Markup(), value);
    EXPECT_NE(prompt, nullptr);
    EXPECT_FALSE(fifo.Opened());
}

// Tool tips of controls and of a notebook's tabs read as the hint's text.
TEST_F(QtPlainTextTest, ToolTipsShowTheHintLiterally) {
    TCheckBox* box = Add<TCheckBox>("CheckBox1");
    box->SetHint(Markup());
    box->SetShowHint(true);
    auto* notebook = Add<TTabbedNotebook>("TabbedNotebook1");
    notebook->SetBounds(0, 0, 400, 200);
    notebook->AddPage("Seite", Markup());
    Load();
    QWidget* check = backend.WidgetOf(*box);
    QTabBar* tabs = backend.WidgetOf(*notebook)->findChild<QTabBar*>();
    for (const QString& tip : {check->toolTip(), tabs->tabToolTip(0)}) {
        EXPECT_EQ(QTextDocumentFragment::fromHtml(tip).toPlainText(), Literal());
        QToolTip::showText(check->mapToGlobal(QPoint(2, 2)), tip, check);
        QApplication::processEvents();
        QToolTip::hideText();
    }
    EXPECT_FALSE(fifo.Opened());
}

// "&" marks no mnemonic in a caption, "[*]" is no placeholder in a window's title.
TEST_F(QtPlainTextTest, CaptionsAndTitlesShowTheirSignsLiterally) {
    TCheckBox* box = Add<TCheckBox>("CheckBox1");
    box->SetCaption("Lager & Versand");
    auto* button = Add<TExplorerButton>("ExplorerButton1");
    button->SetCaption("&Neu");
    auto* notebook = Add<TTabbedNotebook>("TabbedNotebook1");
    notebook->SetBounds(0, 0, 400, 200);
    notebook->AddPage("K&unden", "");
    form.SetCaption("Arbeitsplatz [*]");
    Load();
    QTabBar* tabs = backend.WidgetOf(*notebook)->findChild<QTabBar*>();
    for (const QString& caption : {WidgetOf<QAbstractButton>(box)->text(),
                                   WidgetOf<QAbstractButton>(button)->text(), tabs->tabText(0)}) {
        EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();
    }
    EXPECT_EQ(backend.WidgetOf(form)->windowHandle()->title(), "Arbeitsplatz [*]");
}

}  // namespace
}  // namespace platform::qt
