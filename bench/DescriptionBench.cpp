/*
 * Times the way from the description's text to a filled form. The file is read once, outside the
 * timed loop, so disk access does not count; each pass parses the text again.
 */
#include "ControlClasses.h"
#include "DescriptionLoader.h"
#include "U_Quorvane.h"
#include "core/Description.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

std::string ProgramDescription() {
    std::ifstream file(QUORVANE_DESCRIPTION_FILE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What start-up does with the window description before any widget exists.
void BM_ReadProgramDescription(benchmark::State& state) {
    const std::string text = ProgramDescription();
    for (auto _ : state) {
        // A new form for each pass, so that no controls are left from the one before; making and
        // freeing it count in the time.
        TForm1 form(nullptr);
        LoadDescription(form, form.Published(), ControlClasses(), ParseDescription(text, "TFORM1"),
                        "TFORM1");
        benchmark::DoNotOptimize(form.Memo2);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadProgramDescription);

} // namespace
