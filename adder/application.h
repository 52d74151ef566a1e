#pragma once

// Sets what every window of the running program shares: its name and
// version, the default control font and the program icon. Call it once,
// after the QApplication exists and before any window is made.
void prepareApplication();
