/*
 * Starts the program's form and message loop, and shows an escaped standard exception before
 * exiting with 1.
 */
#include "ui/U_Quorvane.h"

int main() {
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& E) {
        Application->ShowException(E);
        Application->Finalize();
        return 1;
    }
    return 0;
}
