// The help window as the user meets it: opened by "Aide", its text, its
// focus and keys, "Retour", and the one instance that keeps the user's edits.

#include "support.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

using namespace info;

namespace {

QPlainTextEdit *textBox(const hlp &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
}

// The help text as the box shows it, one entry per line, each followed by a
// line break: a 22nd, empty entry stands for the break after line 21.
QStringList linesOf(const hlp &window)
{
    return textBox(window)->toPlainText().split(u'\n');
}

struct Line
{
    const char *text;
    int length;
};

// Line by line, with the length each must have.
const Line expectedLines[] = {
    {"          SIMULATION D'UN BRIVANE - 4008B - ", 44},
    {" ", 1},
    {" Pour entrer un bit 0 ou 1, cliquer sur le petit carré devant A0 à B3.", 70},
    {" Blanc: la valeur du bit est 0 - Rouge: la valeur du bit est 1.", 63},
    {" ", 1},
    {" Vous pouvez suivre toutes les entrées et sorties des circuits logiques", 71},
    {" (XOR, OU, ET) par les voyants rouges ou blancs", 47},
    {"", 0},
    {" Affichez un premier mot de 4 bits sur A0 à A3", 46},
    {" Puis un deuxième    mot de 4 bits sur B0 à B3", 46},
    {" Le résultat s'affiche à droite et se lit: Rn S3 S2 S1 S0.", 58},
    {"", 0},
    {" EXEMPLE:", 9},
    {" A3 = 1, A2 = 0, A1 = 1, A0 = 1    (1011 en binaire, 11 en décimal)", 67},
    {" B3 = 1, B2 = 0, B1 = 0, B0 = 1    (1001 en binaire,   9 en décimal)", 68},
    {" Résultat:", 10},
    {" Rn = 1, S3 = 0, S2 = 1, S1 = 0, S0 = 0    (10100 en binaire, 20 en décimal)", 76},
    {"", 0},
    {" Voir les tables de vérités sur les sites:", 42},
    {" https://fr.wikipedia.org/wiki/Additionneur  et  https://fr.wikipedia.org/wiki/Fonction_logique",
     7 + 42 + 46},
    {" Sur les pages d'électronique et logique.", 41},
};

QString fullText()
{
    QString text;
    for (const Line &line : expectedLines)
        text += QString::fromUtf8(line.text) + u'\n';
    return text;
}

enum class Press { Click, Space, Return, Enter };

} // namespace

class TestHelp : public InfoTest
{
    Q_OBJECT

private slots:
    void aideOpensTheWindow();
    void textBoxIsAsLaidOut();
    void helpText_data();
    void helpText();
    void textEndsWithALineBreak();
    void opensAtTheTopOfTheText();
    void tabOrderAndKeys();
    void retour_data();
    void retour();
    void editsSurviveRetour_data();
    void editsSurviveRetour();
    void secondAideShowsTheSameWindow();
    void resizingMovesNothing();
};

void TestHelp::aideOpensTheWindow()
{
    hlp *h = aide();
    QVERIFY(h);
    QVERIFY(h->isVisible());

    QPushButton *retour = button(*h);
    QCOMPARE(retour->text(), QStringLiteral("Retour"));
    QCOMPARE(retour->geometry(), QRect(188, 2, 141, 21));
    QCOMPARE(retour->font(), QApplication::font());
    QCOMPARE(QApplication::focusWidget(), retour);

    // The two controls, nothing else, and they do not overlap.
    QCOMPARE(h->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    QVERIFY(!retour->geometry().intersects(textBox(*h)->geometry()));
}

void TestHelp::textBoxIsAsLaidOut()
{
    hlp *h = aide();
    QVERIFY(h);
    const QPlainTextEdit *t = textBox(*h);
    QVERIFY(t);
    QCOMPARE(t->geometry(), QRect(14, 26, 561, 467));
    QCOMPARE(t->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(t->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xC0));

    const QFont f = t->font();
    QCOMPARE(f.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(f.pointSizeF(), 12.0);
    QCOMPARE(f.weight(), QFont::Normal);
    QVERIFY(!f.italic() && !f.underline() && !f.strikeOut());

    QVERIFY(!t->isReadOnly());
    QCOMPARE(t->maximumBlockCount(), 0);
    QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(t->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(t->wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(t->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);

    // The line of the two addresses is wider than the box: with no scroll bar
    // it wraps, only where a line may break, never inside a word.
    const QTextBlock longest = t->document()->findBlockByNumber(19);
    const QTextLayout *layout = longest.layout();
    QVERIFY(layout->lineCount() > 1);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, longest.text());
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QVERIFY(line.naturalTextWidth() <= t->viewport()->width());
        breaks.setPosition(line.textStart());
        QVERIFY2(breaks.isAtBoundary(), qPrintable(longest.text().mid(line.textStart())));
    }
}

void TestHelp::helpText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    int number = 1;
    for (const Line &line : expectedLines) {
        QTest::addRow("line %d", number) << number << QString::fromUtf8(line.text) << line.length;
        ++number;
    }
}

void TestHelp::helpText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(text.size(), length);

    hlp *h = aide();
    QVERIFY(h);
    const QStringList lines = linesOf(*h);
    QVERIFY(lines.size() > number - 1);
    QCOMPARE(lines[number - 1], text);
}

void TestHelp::textEndsWithALineBreak()
{
    hlp *h = aide();
    QVERIFY(h);
    QPlainTextEdit *t = textBox(*h);
    QCOMPARE(t->toPlainText(), fullText());
    QCOMPARE(t->blockCount(), 22);

    // The caret at the very end sits on an empty line after line 21.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t);
    press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(t->textCursor().blockNumber(), 21);
    QCOMPARE(t->textCursor().block().text(), QString());
    QCOMPARE(t->textCursor().block().previous().text(),
             QStringLiteral(" Sur les pages d'électronique et logique."));
}

void TestHelp::opensAtTheTopOfTheText()
{
    hlp *h = aide();
    QVERIFY(h);
    const QPlainTextEdit *t = textBox(*h);
    QCOMPARE(t->verticalScrollBar()->value(), 0);
    QCOMPARE(t->cursorForPosition(QPoint(1, 1)).blockNumber(), 0);
    QCOMPARE(t->textCursor().position(), 0);
}

void TestHelp::tabOrderAndKeys()
{
    hlp *h = aide();
    QVERIFY(h);
    QPushButton *retour = button(*h);
    QPlainTextEdit *t = textBox(*h);
    QCOMPARE(QApplication::focusWidget(), retour);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), retour);
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), t);

    // "Retour" is neither the default nor the cancel button: in the text box
    // Enter breaks the line and Esc does nothing.
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    QVERIFY(h->isVisible());
    QCOMPARE(t->toPlainText(), u'\n' + fullText());
}

void TestHelp::retour_data()
{
    QTest::addColumn<Press>("how");
    QTest::newRow("clicked") << Press::Click;
    QTest::newRow("Space") << Press::Space;
    QTest::newRow("Return") << Press::Return;
    QTest::newRow("Enter") << Press::Enter;
}

void TestHelp::retour()
{
    QFETCH(Press, how);
    // Another window of the desktop covers the main window.
    QWidget cover;
    cover.setGeometry(40, 30, 800, 600);
    showWindow(&cover);
    QVERIFY(QTest::qWaitForWindowActive(&cover));

    hlp *h = aide();
    QVERIFY(h);
    switch (how) {
    case Press::Click: clickOn(button(*h)); break;
    case Press::Space: press(Qt::Key_Space); break;
    case Press::Return: press(Qt::Key_Return); break;
    case Press::Enter: press(Qt::Key_Enter); break;
    }
    // Hidden, not destroyed; the main window is active.
    QVERIFY(h->isHidden());
    QCOMPARE(windowsOf<hlp>(), QList<hlp *>{h});
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(QApplication::activeWindow(), w.get());
    QVERIFY(w->isVisible());
    QVERIFY(cover.isVisible());
}

void TestHelp::editsSurviveRetour_data()
{
    QTest::addColumn<bool>("deleteAll");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text typed at the end") << false << fullText() + QStringLiteral("Déjà vu");
    QTest::newRow("everything deleted") << true << QString();
}

void TestHelp::editsSurviveRetour()
{
    QFETCH(bool, deleteAll);
    QFETCH(QString, expected);

    hlp *h = aide();
    QVERIFY(h);
    QPlainTextEdit *t = textBox(*h);
    clickOn(t);
    QCOMPARE(QApplication::focusWidget(), t);
    if (deleteAll) {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
    } else {
        press(Qt::Key_End, Qt::ControlModifier);
        type(t, QStringLiteral("Déjà vu"));
    }
    QCOMPARE(t->toPlainText(), expected);

    clickOn(button(*h));
    QVERIFY(h->isHidden());
    // The same window again, as it was left: the text is not filled again.
    QCOMPARE(aide(), h);
    QVERIFY(h->isVisible());
    QCOMPARE(textBox(*h), t);
    QCOMPARE(t->toPlainText(), expected);
    QCOMPARE(clientOnScreen(*h), QRect(123, 58, 588, 512));
    // The focus is where the user left it: on "Retour", which was clicked.
    QCOMPARE(QApplication::focusWidget(), button(*h));
}

void TestHelp::secondAideShowsTheSameWindow()
{
    hlp *h = aide();
    QVERIFY(h);
    // Chosen again while the help window is open, in front or behind the
    // main window.
    action(*w, "hl")->trigger();
    QCOMPARE(aide(), h);
    QCOMPARE(windowsOf<hlp>().size(), 1);
    QCOMPARE(QApplication::activeWindow(), h);
    QVERIFY(h->isVisible());
    QCOMPARE(textBox(*h)->toPlainText(), fullText());
    QCOMPARE(textBox(*h)->blockCount(), 22);
}

void TestHelp::resizingMovesNothing()
{
    hlp *h = aide();
    QVERIFY(h);
    const QRect retour = button(*h)->geometry();
    const QRect text = textBox(*h)->geometry();
    for (QSize size : {QSize(200, 120), QSize(900, 700)}) {
        h->resize(size);
        QTRY_COMPARE(h->size(), size);
        QCOMPARE(button(*h)->geometry(), retour);
        QCOMPARE(textBox(*h)->geometry(), text);
    }
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
