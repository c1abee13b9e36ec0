// Writes the page with the first frame of the program's window, at build time.

#include "ui/U_Quorvane.h"

#include <FirstFrameWriter.h>

int main() {
    return vcl::web::WriteFirstFrame<TForm1>();
}
