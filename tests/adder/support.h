#pragma once
// Test helpers for the main window: real clicks at panel points, and read-outs
// of what the panel shows.

#include "adder_state.h"
#include "application.h"
#include "brivane.h"
#include "panel.h"

#include <QLabel>
#include <QTest>

#include <array>
#include <memory>
#include <string>

namespace support {

struct NamedSignal
{
    const char *name;
    Signal member;
};

using S = AdderState;

// The 20 gate outputs, stage by stage: C, Ra, Rb, S, Rn.
inline constexpr std::array<NamedSignal, 20> stageSignals = {{
    {"c0", &S::c0}, {"ra0", &S::ra0}, {"rb0", &S::rb0}, {"s0", &S::s0}, {"rn0", &S::rn0},
    {"c1", &S::c1}, {"ra1", &S::ra1}, {"rb1", &S::rb1}, {"s1", &S::s1}, {"rn1", &S::rn1},
    {"c2", &S::c2}, {"ra2", &S::ra2}, {"rb2", &S::rb2}, {"s2", &S::s2}, {"rn2", &S::rn2},
    {"c3", &S::c3}, {"ra3", &S::ra3}, {"rb3", &S::rb3}, {"s3", &S::s3}, {"rn3", &S::rn3},
}};

// The eight inputs: A0..A3 then B0..B3.
inline constexpr std::array<NamedSignal, 8> inputBits = {{
    {"a0", &S::a0}, {"a1", &S::a1}, {"a2", &S::a2}, {"a3", &S::a3},
    {"b0", &S::b0}, {"b1", &S::b1}, {"b2", &S::b2}, {"b3", &S::b3},
}};

// The digit labels of the sums and carries, and of the inputs.
inline constexpr std::array<const char *, 8> resultDigits = {
    "Lab_s0", "Lab_s1", "Lab_s2", "Lab_s3", "Lab_rn0", "lab_rn1", "lab_rn2", "lab_rn3"};
inline constexpr std::array<const char *, 8> inputDigits = {
    "Lab_a0", "Lab_a1", "Lab_a2", "Lab_a3", "Lab_b0", "Lab_b1", "Lab_b2", "Lab_b3"};

inline int value(Bit b)
{
    return b == Bit::One ? 1 : 0;
}

inline DiagramPanel *panelOf(const Brivane &w)
{
    return w.findChild<DiagramPanel *>(QStringLiteral("Picture1"));
}

inline Image *image(const Brivane &w, const std::string &name)
{
    return panelOf(w)->image(name);
}

inline QLabel *label(const Brivane &w, const std::string &name)
{
    return panelOf(w)->label(name);
}

// A point of the diagram (pixels from the panel's inner corner) in the
// window's coordinates.
inline QPoint windowPoint(const Brivane &w, QPoint diagramPoint)
{
    const DiagramPanel *p = panelOf(w);
    return p->mapTo(&w, p->origin() + diagramPoint);
}

// A user's click: the event goes to the window and is routed from there to
// whatever is frontmost at that point.
inline void clickAt(Brivane &w, QPoint diagramPoint, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w.windowHandle(), button, {}, windowPoint(w, diagramPoint));
}

// Clicks the middle of an input square ("a0" ... "b3"), whichever image shows.
inline void clickSquare(Brivane &w, const std::string &bit)
{
    const Image *white = image(w, "entr_" + bit + "w");
    const DiagramPanel *p = panelOf(w);
    clickAt(w, white->geometry().center() - p->origin());
}

// A lamp showing its value: one image visible, the red one for 1. Returns -1
// when the lamp shows no single value.
inline int lampValue(const Brivane &w, const std::string &signal)
{
    const bool white = image(w, signal + "w")->isVisible();
    const bool red = image(w, signal + "r")->isVisible();
    if (white == red)
        return -1;
    return red ? 1 : 0;
}

// Sets A and B by clicking exactly the squares whose bit must change.
inline void enter(Brivane &w, int a, int b)
{
    for (int i = 0; i < 8; ++i) {
        const int want = ((i < 4 ? a : b) >> (i % 4)) & 1;
        if (value(w.state().*inputBits[std::size_t(i)].member) != want)
            clickSquare(w, inputBits[std::size_t(i)].name);
    }
}

inline std::unique_ptr<Brivane> openMainWindow()
{
    auto w = std::make_unique<Brivane>();
    showWindow(w.get());
    if (!QTest::qWaitForWindowExposed(w.get()) || !QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// A fresh main window, shown and active, for every test function.
class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Brivane> w;

private slots:
    void initTestCase() { prepareApplication(); }
    void init()
    {
        w = openMainWindow();
        QVERIFY(w);
    }
    void cleanup() { w.reset(); }
};

} // namespace support
