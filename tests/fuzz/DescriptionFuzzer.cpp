// libFuzzer's target for the window description's reader and loader: any text in, and out
// either the program's form or an EReadError; anything else (a crash, a leak, another
// exception, undefined behaviour) is a finding.

#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "U_Quorvane.h"
#include "core/Description.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TForm1 form(nullptr);
    try {
        LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(text, "FUZZ"),
                        "FUZZ");
    } catch (const EReadError&) {
        // Refused with its reason: as it should be.
    }
    return 0;
}
