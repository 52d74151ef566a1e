// The main window's frame: place and size, menus, focus, keys, and the ways
// of ending the program.

#include "run_program.h"
#include "support.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace support;

namespace {

// Searches the window's whole object tree by object name, so the button is found wherever it is
// nested. A missing button gives a null pointer, which the callers dereference unchecked.
QPushButton *quitButton(const Brivane &w)
{
    return w.findChild<QPushButton *>(QStringLiteral("Command1"));
}

// The name is an object name such as "exit", not the caption the user sees. An unknown name gives
// a null pointer.
QAction *action(const Brivane &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}

QMenu *fileMenu(const Brivane &w)
{
    return w.findChild<QMenu *>(QStringLiteral("fr"));
}

// Quitter is the push button and Quiter the entry in the Fichier menu; the two spellings follow
// the captions on screen.
enum class Ending { QuitterClicked, QuitterBySpace, QuitterByEnter, QuiterByKeyboard,
                    QuiterClicked, WindowClosed };
// With None the second window exists but is never shown, while Hidden means shown first and then
// hidden. By default Qt quits when the last visible window closes, so Shown is the case where that
// rule alone would not end the program.
enum class Other { None, Shown, Hidden };

} // namespace

// The window w comes from MainWindowTest. Qt Test runs the private slots in the order declared,
// and endingTheProgram_data only supplies the rows for endingTheProgram.
class TestMainWindow : public MainWindowTest
{
    Q_OBJECT

private slots:
    void opensAtItsPlace();
    void resizingMovesNothing();
    void menusAreAsLaidOut();
    void altFOpensFichier();
    void aideAndAProposActAtOnce();
    void focusStartsOnThePanel();
    void noKeySetsABit();
    void endingTheProgram_data();
    void endingTheProgram();
};

void TestMainWindow::opensAtItsPlace()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Brivane."));
    QCOMPARE(w->windowState(), Qt::WindowNoState);
    // The client area, below the menu bar.
    const QWidget *client = w->centralWidget();
    // Mapping the client's own corner to the screen leaves the title bar, window border and menu
    // bar out of the position.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(67, 49));
    QCOMPARE(client->size(), QSize(695, 528));
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
    // below the menu bar.
    QCOMPARE(w->menuBar()->geometry().bottom() + 1, client->geometry().top());

    const QPushButton *quit = quitButton(*w);
    QCOMPARE(quit->text(), QStringLiteral("Quitter"));
    QCOMPARE(quit->geometry(), QRect(210, 8, 201, 25));
    QVERIFY(!quit->isDefault());

    const DiagramPanel *p = panelOf(*w);
    QCOMPARE(p->parentWidget(), client);
    QCOMPARE(p->geometry(), QRect(58, 40, 593, 455));
    QCOMPARE(p->frameWidth(), 2);
    QCOMPARE(p->frameShadow(), QFrame::Sunken);
    // The frame takes 2 pixels on every side: 593 - 4 = 589 and 455 - 4 = 451.
    QCOMPARE(p->contentsRect(), QRect(2, 2, 589, 451));
}

void TestMainWindow::resizingMovesNothing()
{
    // Collects the geometry of every widget below the central one, at any depth, each relative to
    // its own parent. A widget that moves or changes size therefore alters the list.
    auto places = [this] {
        QList<QRect> r;
        for (const QWidget *c : w->centralWidget()->findChildren<QWidget *>())
            r << c->geometry();
        return r;
    };
    const QList<QRect> before = places();
    // One size is smaller than the 695 x 528 client area and one is larger, so both clipping and
    // spare room are tried.
    for (QSize size : {QSize(300, 200), QSize(1200, 900)}) {
        w->resize(size);
        // The window system may apply a resize late, so this polls until the size is reached;
        // comparing earlier could pass before anything had a chance to move.
        QTRY_COMPARE(w->size(), size);
        QCOMPARE(places(), before);
    }
    w->showMaximized();
    QCOMPARE(places(), before);
}

void TestMainWindow::menusAreAsLaidOut()
{
    // In the window, above the client area, even where the desktop has a global menu.
    QVERIFY(!w->menuBar()->isNativeMenuBar());
    const QList<QAction *> bar = w->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->menu(), fileMenu(*w));
    QCOMPARE(bar[0]->text(), QStringLiteral("&Fichier"));
    QCOMPARE(bar[1], action(*w, "hl"));
    QCOMPARE(bar[1]->text(), QStringLiteral("Aide"));
    QCOMPARE(bar[2], action(*w, "inf"));
    QCOMPARE(bar[2]->text(), QStringLiteral("à propos"));
    // Comparing whole lists also proves that the menu has no further entry or separator.
    QCOMPARE(fileMenu(*w)->actions(), QList<QAction *>{action(*w, "exit")});
    QCOMPARE(action(*w, "exit")->text(), QStringLiteral("Quiter"));

    for (QAction *a : {bar[0], bar[1], bar[2], action(*w, "exit")}) {
        // The Alt+F of "&Fichier" is a mnemonic taken from the text and does not count as a
        // shortcut here.
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(!a->isCheckable());
        QVERIFY(a->isEnabled() && a->isVisible());
    }
    // Without a menu of their own these two titles are plain actions, triggered by the click
    // itself.
    QVERIFY(!bar[1]->menu());
    QVERIFY(!bar[2]->menu());
}

void TestMainWindow::altFOpensFichier()
{
    // The key goes to the native window handle rather than to a widget, so Qt routes it through
    // its shortcut and focus handling as it does a real key press.
    QTest::keyClick(w->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QMenu *fr = fileMenu(*w);
    QTRY_VERIFY(fr->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), fr);
    QTest::keyClick(fr, Qt::Key_Escape);
    QTRY_VERIFY(!fr->isVisible());
}

void TestMainWindow::aideAndAProposActAtOnce()
{
    for (const char *name : {"hl", "inf"}) {
        QAction *a = action(*w, name);
        QSignalSpy triggered(a, &QAction::triggered);
        // actionGeometry() is in the menu bar's coordinates, which is why the click is sent to the
        // bar and not to the window.
        QTest::mouseClick(w->menuBar(), Qt::LeftButton, {},
                          w->menuBar()->actionGeometry(a).center());
        QCOMPARE(triggered.size(), 1);
        // No drop-down menu stays open.
        QVERIFY(!QApplication::activePopupWidget());
        showWindow(w.get());
    }
}

void TestMainWindow::focusStartsOnThePanel()
{
    QCOMPARE(QApplication::focusWidget(), panelOf(*w));
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), quitButton(*w));
    // The labels and images take no focus: the next Tab is back on the panel.
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panelOf(*w));
    // The cycle has just two stops, so going backwards from the panel also arrives at the button.
    QTest::keyClick(w->windowHandle(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), quitButton(*w));
}

void TestMainWindow::noKeySetsABit()
{
    // 0b0101 sets a0 and a2 and leaves a1, a3 and all of b at 0; the loop at the end expects
    // exactly this pattern.
    enter(*w, 0b0101, 0b0000);
    // Space or Return would press the button if it had the focus, so the spy shows that none of
    // the keys reached it as a click.
    QSignalSpy pressed(quitButton(*w), &QPushButton::clicked);
    const QList<Qt::Key> keys = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_0,
                                 Qt::Key_1, Qt::Key_A, Qt::Key_B, Qt::Key_Left, Qt::Key_Down,
                                 Qt::Key_Escape};
    for (Qt::Key k : keys)
        QTest::keyClick(w->windowHandle(), k);
    // Arrow keys can move the focus between widgets, so it is checked after the whole series.
    QCOMPARE(QApplication::focusWidget(), panelOf(*w));
    QCOMPARE(pressed.size(), 0);
    for (const NamedSignal &s : inputBits)
        QCOMPARE(value(w->state().*s.member), (s.member == &AdderState::a0 || s.member == &AdderState::a2) ? 1 : 0);
    QVERIFY(!image(*w, "entr_a1w")->isHidden());
}

void TestMainWindow::endingTheProgram_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Other>("other");
    const std::pair<const char *, Ending> endings[] = {
        {"Quitter clicked", Ending::QuitterClicked},
        {"Tab, Space", Ending::QuitterBySpace},
        {"Tab, Enter", Ending::QuitterByEnter},
        {"Alt+F, Quiter by keyboard", Ending::QuiterByKeyboard},
        {"Quiter clicked in the menu", Ending::QuiterClicked},
        {"main window closed", Ending::WindowClosed},
    };
    const std::pair<const char *, Other> others[] = {
        {"alone", Other::None}, {"another window shown", Other::Shown},
        {"another window hidden", Other::Hidden}};
    // Six endings times three states of the other window give 18 rows, with names such as "Tab,
    // Space, alone".
    for (const auto &[en, e] : endings)
        for (const auto &[on, o] : others)
            QTest::addRow("%s, %s", en, on) << e << o;
}

void TestMainWindow::endingTheProgram()
{
    QFETCH(Ending, ending);
    QFETCH(Other, other);

    // Another top-level window of the program, as the help window will be.
    QWidget second;
    second.setGeometry(120, 60, 300, 200);
    // The second window is shown and exposed before it is hidden, so Hidden differs from None by
    // having really been on screen. The main window comes last and must be active again, or the
    // keys sent below could miss it.
    if (other != Other::None) {
        showWindow(&second);
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        if (other == Other::Hidden)
            second.hide();
        showWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    QWindow *win = w->windowHandle();
    // The lambda performs the user's action while the program runs. The result is the exit status,
    // with -1 kept for a program that did not end.
    const int status = runProgramUntilItEnds([&] {
        switch (ending) {
        case Ending::QuitterClicked:
            // The click is sent to the window, so the button's centre is first converted to window
            // coordinates.
            QTest::mouseClick(win, Qt::LeftButton, {},
                              quitButton(*w)->mapTo(w.get(), quitButton(*w)->rect().center()));
            break;
        case Ending::QuitterBySpace:
            // Focus starts on the panel, so a single Tab reaches the button.
            QTest::keyClick(win, Qt::Key_Tab);
            QTest::keyClick(win, Qt::Key_Space);
            break;
        case Ending::QuitterByEnter:
            QTest::keyClick(win, Qt::Key_Tab);
            QTest::keyClick(win, Qt::Key_Return);
            break;
        case Ending::QuiterByKeyboard: {
            QTest::keyClick(win, Qt::Key_F, Qt::AltModifier);
            QMenu *fr = fileMenu(*w);
            // The entry may or may not be highlighted when the menu opens. Down is sent only if it
            // is not, because Return acts on the highlighted entry.
            if (fr->activeAction() != action(*w, "exit"))
                QTest::keyClick(fr, Qt::Key_Down);
            QTest::keyClick(fr, Qt::Key_Return);
            break;
        }
        case Ending::QuiterClicked: {
            QMenuBar *bar = w->menuBar();
            // The first click opens the menu; the entry's position is then asked of the open menu,
            // in that menu's own coordinates.
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(fileMenu(*w)->menuAction()).center());
            QMenu *fr = fileMenu(*w);
            QTest::mouseClick(fr, Qt::LeftButton, {},
                              fr->actionGeometry(action(*w, "exit")).center());
            break;
        }
        case Ending::WindowClosed:
            w->close();
            break;
        }
    });
    QVERIFY2(status != -1, "the program did not end");
    QCOMPARE(status, 0);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
