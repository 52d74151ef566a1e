// The help and about windows beside the main window: neither blocks it, and
// ending the program takes them with it, whatever state they are in.

#include "run_program.h"
#include "support.h"

#include <QMenuBar>
#include <QSignalSpy>

using namespace info;

namespace {

enum class Which { Help, About };
enum class State { NeverCreated, Shown, Hidden };
enum class Ending { Quitter, Quiter, MainWindowClosed };

} // namespace

// Each row starts from the fresh main window that init() makes, with no help or about window yet,
// so a row decides for itself which of them exist. The tests get them through open(), or through
// aide() and aPropos() when both are needed.
class TestBoth : public InfoTest
{
    Q_OBJECT

private slots:
    void opensAsLaidOut_data();
    void opensAsLaidOut();
    void mainWindowStaysUsable_data();
    void mainWindowStaysUsable();
    void bothOpenAtOnce();
    void endingTheProgram_data();
    void endingTheProgram();

private:
    // The cast gives both branches of the conditional a common type. The result is null if the
    // window did not become active, so callers check it before use.
    QWidget *open(Which which)
    {
        return which == Which::Help ? static_cast<QWidget *>(aide()) : aPropos();
    }
};

void TestBoth::opensAsLaidOut_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("client"); // on the screen
    // The rectangles are in screen coordinates and cover the client area only, without the title
    // bar, to match clientOnScreen().
    QTest::newRow("help window") << Which::Help << "Aide" << QRect(123, 58, 588, 512);
    QTest::newRow("about window") << Which::About << "Info" << QRect(257, 142, 345, 274);
}

void TestBoth::opensAsLaidOut()
{
    QFETCH(Which, which);
    QFETCH(QString, caption);
    QFETCH(QRect, client);

    QWidget *window = open(which);
    QVERIFY(window);
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(clientOnScreen(*window), client);
    // Caption only: no system menu, no minimise, maximise or close button.
    QCOMPARE(window->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Modeless, with no owner: its own task-bar entry, and the main window
    // can come in front of it.
    QVERIFY(!window->parentWidget());
    // Checked apart from the parent widget, because a native window can be given a transient
    // parent without having one.
    QVERIFY(!window->windowHandle()->transientParent());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    // Resizable.
    QCOMPARE(window->minimumSize(), QSize(0, 0));
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TestBoth::mainWindowStaysUsable_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("help window open") << Which::Help;
    QTest::newRow("about window open") << Which::About;
}

void TestBoth::mainWindowStaysUsable()
{
    QFETCH(Which, which);
    QWidget *window = open(which);
    QVERIFY(window);
    QCOMPARE(QApplication::activeWindow(), window);
    QVERIFY(!QApplication::activeModalWidget());

    // An input square of the main window still takes the click.
    clickOn(w->findChild<QWidget *>(QStringLiteral("entr_a0w")));
    // The click has to change the bit itself as well as the picture, so both the state and the red
    // widget's visibility are checked.
    QCOMPARE(w->state().a0, Bit::One);
    QVERIFY(w->findChild<QWidget *>(QStringLiteral("entr_a0r"))->isVisible());

    // Its menu bar too: the other entry opens the other window beside it.
    QMenuBar *bar = w->menuBar();
    // The entry for the window that is not open yet: with the help window open this is "inf",
    // otherwise "hl".
    QAction *other = action(*w, which == Which::Help ? "inf" : "hl");
    // The spy must exist before the click, since it records only signals sent after it is
    // connected.
    QSignalSpy chosen(other, &QAction::triggered);
    // The menu bar itself is clicked, at the middle of the entry's rectangle; calling trigger()
    // would bypass the bar and prove nothing about it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(other).center());
    QCOMPARE(chosen.size(), 1);
    QVERIFY(window->isVisible());
}

void TestBoth::bothOpenAtOnce()
{
    hlp *h = aide();
    Informa *a = aPropos();
    QVERIFY(h && a);
    QVERIFY(h->isVisible() && a->isVisible());
    // Each hides by its own button only.
    clickOn(button(*a));
    QVERIFY(a->isHidden());
    QVERIFY(h->isVisible());
    // Choosing "Aide" again activates the main window first, then must bring back the same help
    // window. The about window, hidden just before, has to stay hidden through this.
    QCOMPARE(aide(), h);
    clickOn(button(*h));
    QVERIFY(h->isHidden());
    QVERIFY(a->isHidden());
    // Hidden windows still count as top-level widgets, so this shows that hiding and reopening
    // made no second instance.
    QCOMPARE(windowsOf<hlp>().size(), 1);
    QCOMPARE(windowsOf<Informa>().size(), 1);
}

// Every way of ending meets every window state: 3 endings times (1 row without a window + 2
// windows * 2 states) gives 15 rows.
void TestBoth::endingTheProgram_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Which>("which");
    QTest::addColumn<State>("state");
    const std::pair<const char *, Ending> endings[] = {
        {"Quitter", Ending::Quitter},
        {"Quiter", Ending::Quiter},
        {"main window closed", Ending::MainWindowClosed},
    };
    const std::pair<const char *, Which> windows[] = {
        {"help window", Which::Help}, {"about window", Which::About}};
    const std::pair<const char *, State> states[] = {
        {"shown", State::Shown}, {"hidden", State::Hidden}};
    for (const auto &[en, e] : endings) {
        // The window named here is only a filler for the column; with NeverCreated the test does
        // not open one.
        QTest::addRow("%s, no other window yet", en) << e << Which::Help << State::NeverCreated;
        for (const auto &[wn, which] : windows)
            for (const auto &[sn, s] : states)
                QTest::addRow("%s, %s %s", en, wn, sn) << e << which << s;
    }
}

// Brings the chosen window into the wanted state, ends the program in the chosen way, then looks
// at the exit status and at what is still on screen. Top-level widgets may still exist afterwards;
// they only must not be visible.
void TestBoth::endingTheProgram()
{
    QFETCH(Ending, ending);
    QFETCH(Which, which);
    QFETCH(State, state);

    if (state != State::NeverCreated) {
        QWidget *window = open(which);
        QVERIFY(window);
        // Hidden is reached through the window's own button, as a user would, so the window exists
        // but is off the screen when the program ends.
        if (state == State::Hidden) {
            clickOn(button(*window));
            QVERIFY(window->isHidden());
        }
    }

    // The ending is passed in as a callback, so that the helper can carry it out as part of the
    // run it waits on. The captures by reference stay valid because the helper returns its status
    // before this function goes on.
    const int status = runProgramUntilItEnds([&] {
        switch (ending) {
        case Ending::Quitter:
            clickOn(w->findChild<QPushButton *>(QStringLiteral("Command1")));
            break;
        case Ending::Quiter:
            action(*w, "exit")->trigger();
            break;
        case Ending::MainWindowClosed:
            w->close();
            break;
        }
    });
    // Tested before the comparison with 0, so that a program still running is reported as such and
    // not as a wrong exit status.
    QVERIFY2(status != -1, "the program did not end");
    QCOMPARE(status, 0);
    // Every window went with it.
    for (const QWidget *t : QApplication::topLevelWidgets())
        QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
}

QTEST_MAIN(TestBoth)
#include "test_both.moc"
