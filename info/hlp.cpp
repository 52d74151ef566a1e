#include "hlp.h"

#include "forms.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <string_view>

namespace {

// The help text, line by line. Every blank counts: the runs of blanks line up
// the worked example, and lines 2 and 5 hold a single blank.
constexpr std::array<std::u16string_view, 21> helpLines = {
    u"          SIMULATION D'UN BRIVANE - 4008B - ",
    u" ",
    u" Pour entrer un bit 0 ou 1, cliquer sur le petit carré devant A0 à B3.",
    u" Blanc: la valeur du bit est 0 - Rouge: la valeur du bit est 1.",
    u" ",
    u" Vous pouvez suivre toutes les entrées et sorties des circuits logiques",
    u" (XOR, OU, ET) par les voyants rouges ou blancs",
    u"",
    u" Affichez un premier mot de 4 bits sur A0 à A3",
    u" Puis un deuxième    mot de 4 bits sur B0 à B3",
    u" Le résultat s'affiche à droite et se lit: Rn S3 S2 S1 S0.",
    u"",
    u" EXEMPLE:",
    u" A3 = 1, A2 = 0, A1 = 1, A0 = 1    (1011 en binaire, 11 en décimal)",
    u" B3 = 1, B2 = 0, B1 = 0, B0 = 1    (1001 en binaire,   9 en décimal)",
    u" Résultat:",
    u" Rn = 1, S3 = 0, S2 = 1, S1 = 0, S0 = 0    (10100 en binaire, 20 en décimal)",
    u"",
    u" Voir les tables de vérités sur les sites:",
    u" https://fr.wikipedia.org/wiki/Additionneur  et  https://fr.wikipedia.org/wiki/Fonction_logique",
    u" Sur les pages d'électronique et logique.",
};

} // namespace

hlp::hlp(QWidget *mainWindow)
    : QWidget(nullptr), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("hlp"));
    // A title with the caption alone: no system menu, no title-bar buttons.
    // It must be set before the first show to reach the window manager.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Aide"));

    // Fixed places, no layout: resizing the window moves and scales nothing.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(210), px(390), px(8415), px(7005));
    Text1->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 12));
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0xC0));
    Text1->setPalette(palette);
    // No scroll bars: long lines wrap at a word boundary.
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WordWrap);
    // Tab walks the tab order, as in every other box of the program, instead
    // of typing a tab character.
    Text1->setTabChangesFocus(true);

    Command1 = new QPushButton(QStringLiteral("Retour"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(2820), px(30), px(2115), px(315));
    // Enter presses it when it has the focus; it is not the window's default.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &hlp::Command1_Click);

    // "Retour" comes first, so it has the focus when the window first opens.
    setTabOrder(Command1, Text1);
    Command1->setFocus();

    // The client area opens at 123, 58 on the screen, 588 x 512.
    setGeometry(px(1845), px(870), px(8820), px(7680));

    Load();
}

void hlp::Show()
{
    showWindow(this);
}

void hlp::Load()
{
    // Replaces whatever the box holds. Every line ends with a line break, so
    // the caret at the very end sits on an empty line after the last one.
    QString text;
    for (std::u16string_view line : helpLines) {
        text += QStringView(line.data(), qsizetype(line.size()));
        text += u'\n';
    }
    Text1->setPlainText(text);
}

void hlp::Command1_Click()
{
    hide();
    showWindow(m_mainWindow);
}
