#include "brivane.h"

#include "hlp.h"
#include "informa.h"
#include "panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

namespace {

// How the stages are wired, and which lamps and digits show their signals.
struct Stage
{
    Signal a, b, carryIn;
    Signal c, ra, rb, s, rn;
    const char *cLamp, *raLamp, *rbLamp, *sLamp, *sDigit, *rnLamp, *rnDigit;
};

using S = AdderState;
constexpr std::array<Stage, 4> stages = {{
    {&S::a0, &S::b0, &S::rn0_1, &S::c0, &S::ra0, &S::rb0, &S::s0, &S::rn0,
     "c0", "ra0", "rb0", "s0", "Lab_s0", "rn0", "Lab_rn0"},
    {&S::a1, &S::b1, &S::rn0, &S::c1, &S::ra1, &S::rb1, &S::s1, &S::rn1,
     "c1", "ra1", "rb1", "s1", "Lab_s1", "rn1", "lab_rn1"},
    {&S::a2, &S::b2, &S::rn1, &S::c2, &S::ra2, &S::rb2, &S::s2, &S::rn2,
     "c2", "ra2", "rb2", "s2", "Lab_s2", "rn2", "lab_rn2"},
    {&S::a3, &S::b3, &S::rn2, &S::c3, &S::ra3, &S::rb3, &S::s3, &S::rn3,
     "c3", "ra3", "rb3", "s3", "Lab_s3", "rn3", "lab_rn3"},
}};

// The eight input squares: white image (0), red image (1), bit, digit label.
struct InputSquare
{
    const char *white, *red;
    Signal bit;
    const char *digit;
};

constexpr std::array<InputSquare, 8> inputSquares = {{
    {"entr_a0w", "entr_a0r", &S::a0, "Lab_a0"},
    {"entr_a1w", "entr_a1r", &S::a1, "Lab_a1"},
    {"entr_a2w", "entr_a2r", &S::a2, "Lab_a2"},
    {"entr_a3w", "entr_a3r", &S::a3, "Lab_a3"},
    {"entr_b0w", "entr_b0r", &S::b0, "Lab_b0"},
    {"entr_b1w", "entr_b1r", &S::b1, "Lab_b1"},
    {"entr_b2w", "entr_b2r", &S::b2, "Lab_b2"},
    {"entr_b3w", "entr_b3r", &S::b3, "Lab_b3"},
}};

// A gate block's truth table: operands x, y and the two outputs p, q.
struct Row
{
    Bit x, y, p, q;
};
using TruthTable = std::array<Row, 4>;

constexpr Bit O = Bit::Zero;
constexpr Bit I = Bit::One;

// A, B -> C (XOR), Ra (AND)
constexpr TruthTable firstHalfAdder = {{{O, O, O, O}, {O, I, I, O}, {I, O, I, O}, {I, I, O, I}}};
// C, carry in -> Rb (AND), S (XOR)
constexpr TruthTable secondHalfAdder = {{{O, O, O, O}, {O, I, O, I}, {I, O, O, I}, {I, I, I, O}}};
// Rb, Ra -> Rn (OR)
constexpr TruthTable carryOr = {{{O, O, O, O}, {O, I, I, O}, {I, O, I, O}, {I, I, I, O}}};

} // namespace

Brivane::Brivane(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Brivane"));
    setWindowTitle(QStringLiteral("Brivane."));

    QMenu *fr = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fr->setObjectName(QStringLiteral("fr"));
    QAction *exit = fr->addAction(QStringLiteral("Quiter"));
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QAction::triggered, this, &Brivane::endProgram);
    QAction *hl = menuBar()->addAction(QStringLiteral("Aide"));
    hl->setObjectName(QStringLiteral("hl"));
    connect(hl, &QAction::triggered, this, &Brivane::hl_Click);
    QAction *inf = menuBar()->addAction(QStringLiteral("à propos"));
    inf->setObjectName(QStringLiteral("inf"));
    connect(inf, &QAction::triggered, this, &Brivane::inf_Click);

    // Fixed places, no layout: resizing the window moves and scales nothing.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    Command1 = new QPushButton(QStringLiteral("Quitter"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(3150), px(120), px(3015), px(375));
    // Enter presses it when it has the focus; it is not the window's default.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Brivane::endProgram);

    Picture1 = new DiagramPanel(client);
    Picture1->setGeometry(px(870), px(600), px(8895), px(6825));

    setTabOrder(Picture1, Command1);
    Picture1->setFocus();

    for (std::size_t n = 0; n < stages.size(); ++n) {
        const Stage &g = stages[n];
        stageDisplay[n] = {lamp(g.cLamp), lamp(g.raLamp), lamp(g.rbLamp), lamp(g.sLamp),
                           Picture1->label(g.sDigit), lamp(g.rnLamp), Picture1->label(g.rnDigit)};
    }
    for (std::size_t i = 0; i < inputSquares.size(); ++i) {
        const InputSquare &q = inputSquares[i];
        squareDisplay[i] = {Picture1->image(q.white), Picture1->image(q.red),
                            Picture1->label(q.digit)};
        connect(squareDisplay[i].w, &Image::Click, this, [this, i] { inputClick(i, Bit::One); });
        connect(squareDisplay[i].r, &Image::Click, this, [this, i] { inputClick(i, Bit::Zero); });
    }

    // The client area, below the menu bar, opens at 67, 49 on the screen,
    // 695 x 528, wherever the desktop would have put it.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(px(1005), px(735) - menuHeight, px(10425), px(7920) + menuHeight);

    Load();
}

Brivane::~Brivane() = default;

Lamp Brivane::lamp(const char *signal) const
{
    const std::string base(signal);
    return {Picture1->image(base + 'w'), Picture1->image(base + 'r')};
}

void Brivane::Load()
{
    st.c0 = Bit::Zero;
    st.ra0 = Bit::Zero;
    st.rb0 = Bit::Zero;
    st.rn0 = Bit::Zero;
    st.rn0_1 = Bit::Zero;
}

void Brivane::calcul()
{
    for (std::size_t n = 0; n < stages.size(); ++n) {
        const Stage &g = stages[n];
        const StageDisplay &d = stageDisplay[n];
        // Every row is tested; exactly one matches, since a row's writes never
        // change its own block's operands.
        for (const Row &row : firstHalfAdder) {
            if (row.x == st.*g.a && row.y == st.*g.b) {
                st.*g.c = row.p;
                st.*g.ra = row.q;
                d.c.show(st.*g.c);
                d.ra.show(st.*g.ra);
            }
        }
        for (const Row &row : secondHalfAdder) {
            if (row.x == st.*g.c && row.y == st.*g.carryIn) {
                st.*g.rb = row.p;
                d.rb.show(st.*g.rb);
                st.*g.s = row.q;
                d.s.show(st.*g.s);
                d.sDigit->setText(bitText(st.*g.s));
            }
        }
        for (const Row &row : carryOr) {
            if (row.x == st.*g.rb && row.y == st.*g.ra) {
                st.*g.rn = row.p;
                d.rn.show(st.*g.rn);
                d.rnDigit->setText(bitText(st.*g.rn));
            }
        }
    }
}

void Brivane::inputClick(std::size_t square, Bit value)
{
    const SquareDisplay &d = squareDisplay[square];
    Image *clicked = value == Bit::One ? d.w : d.r;
    Image *partner = value == Bit::One ? d.r : d.w;
    clicked->setVisible(false);
    partner->setVisible(true);
    const Signal bit = inputSquares[square].bit;
    st.*bit = value;
    d.digit->setText(bitText(st.*bit));
    calcul();
}

void Brivane::endProgram()
{
    QCoreApplication::quit();
}

void Brivane::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, even while another window of
    // the program is open.
    event->accept();
    endProgram();
}

void Brivane::hl_Click()
{
    if (!help)
        help = std::make_unique<hlp>(this);
    help->Show();
}

void Brivane::inf_Click()
{
    if (!about)
        about = std::make_unique<Informa>();
    about->Show();
}
