#pragma once

#include "adder_state.h"
#include "lamp.h"

#include <QMainWindow>

#include <array>
#include <cstddef>
#include <memory>

class DiagramPanel;
class Informa;
class hlp;
class QLabel;
class QPushButton;

// The main window: the circuit diagram with its lamps and input squares, the
// "Quitter" button and the menus. It owns the adder's state.
class Brivane : public QMainWindow
{
    Q_OBJECT

public:
    explicit Brivane(QWidget *parent = nullptr);
    ~Brivane() override;

    const AdderState &state() const { return st; }

    // Recomputes the four full-adder stages from the input bits and rewrites
    // every lamp and every sum and carry digit.
    void calcul();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct StageDisplay
    {
        Lamp c, ra, rb, s;
        QLabel *sDigit;
        Lamp rn;
        QLabel *rnDigit;
    };
    struct SquareDisplay
    {
        Image *w, *r;
        QLabel *digit;
    };

    void Load();
    void inputClick(std::size_t square, Bit value);
    void endProgram();
    void hl_Click();
    void inf_Click();
    Lamp lamp(const char *signal) const;

    AdderState st;
    QPushButton *Command1 = nullptr;
    DiagramPanel *Picture1 = nullptr;
    std::array<StageDisplay, 4> stageDisplay{};
    std::array<SquareDisplay, 8> squareDisplay{};

    // The help and about windows, each made on its first use and kept, hidden
    // or shown, until the program ends.
    std::unique_ptr<hlp> help;
    std::unique_ptr<Informa> about;
};
