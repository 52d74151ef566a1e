// Times one evaluation of the adder and one whole click through the window.
// Run headless: QT_QPA_PLATFORM=offscreen.

#include "application.h"
#include "brivane.h"
#include "panel.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

Brivane *window()
{
    static Brivane *w = [] {
        auto *b = new Brivane;
        showWindow(b);
        QTest::qWaitForWindowExposed(b);
        return b;
    }();
    return w;
}

QPoint squareCentre(Brivane *w, const char *name)
{
    const QWidget *square = w->findChild<QWidget *>(QLatin1String(name));
    return square->mapTo(w, square->rect().center());
}

// calcul with its 40 image writes and 8 caption writes, for a sum with
// carries in every stage.
void BM_calcul(benchmark::State &state)
{
    Brivane *w = window();
    for (const char *s : {"entr_a0w", "entr_a1w", "entr_a2w", "entr_a3w", "entr_b0w"})
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, squareCentre(w, s));
    for (auto _ : state)
        w->calcul();
}
BENCHMARK(BM_calcul);

// Press and release on a square, its handler and calcul, and the repaint of
// what changed on the panel, as the event loop does it after a click.
void BM_click(benchmark::State &state)
{
    Brivane *w = window();
    const QPoint at = squareCentre(w, "entr_b3w");
    for (auto _ : state) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_click);

// The whole panel painted again, as when the window is uncovered.
void BM_panelRepaint(benchmark::State &state)
{
    QWidget *panel = window()->findChild<QWidget *>(QStringLiteral("Picture1"));
    for (auto _ : state)
        panel->repaint();
}
BENCHMARK(BM_panelRepaint);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete window();
    return 0;
}
