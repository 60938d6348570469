// One typed character in an input list box of 100,000 lines, until the output box shows every result,
// against the two floors of that work measured in the same run: the bare computations of the 100,000
// results, and setting the output box's widget to the same final text in one call.

#include "platform/vcl/TApplication.h"
#include "platform/vcl/Win1250.h"
#include "ui/Base.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int InputLines = 100'000;
constexpr double Goal = 1.5;

QPlainTextEdit* WidgetOf(TMemo* memo) { return static_cast<QPlainTextEdit*>(memo->Widget()); }

// 100,000 twelve-digit codes from a fixed seed, the last line without a line break.
QString InputText() {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<long long> code(0, 999'999'999'999LL);
    QString text;
    for (int i = 0; i < InputLines; ++i) {
        text += QString::number(code(random)).rightJustified(12, u'0');
        if (i + 1 < InputLines) {
            text += u'\n';
        }
    }
    return text;
}

// The window as the program shows it, with the input list filled and the caret at its end.
void PrepareWindow() {
    if (FormBase != nullptr) {
        return;
    }
    Application->SetTitle("Qenz Kalvix");
    Application->CreateForm(FormBase);
    FormBase->Show();
    if (!QTest::qWaitForWindowActive(FormBase->Widget())) {
        std::fprintf(stderr, "the window did not become active\n");
        std::abort();
    }
    QPlainTextEdit* input = WidgetOf(FormBase->MemoVstup);
    input->setPlainText(InputText());
    input->moveCursor(QTextCursor::End);
    input->setFocus();
    QCoreApplication::processEvents();
}

void TypeOneCharacter() {
    QTest::keyClick(WidgetOf(FormBase->MemoVstup), Qt::Key_5);
    QCoreApplication::processEvents();
}

void UndoTheCharacter() {
    QTest::keyClick(WidgetOf(FormBase->MemoVstup), Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

void BM_TypeOneCharacter(benchmark::State& state) {
    PrepareWindow();
    for (auto _ : state) {
        TypeOneCharacter();
        state.PauseTiming();
        if (FormBase->MemoVystup->Lines()->Count() != InputLines) {
            state.SkipWithError("the output box does not hold every result");
        }
        UndoTheCharacter();
        state.ResumeTiming();
    }
}

void BM_ComputeFloor(benchmark::State& state) {
    PrepareWindow();
    TypeOneCharacter();
    std::vector<AnsiString> lines;
    for (int i = 0; i < FormBase->MemoVstup->Lines()->Count(); ++i) {
        lines.push_back(FormBase->MemoVstup->Lines()->Strings(i));
    }
    UndoTheCharacter();
    for (auto _ : state) {
        for (const AnsiString& line : lines) {
            benchmark::DoNotOptimize(ComputeCheckCode(line, syEAN13));
        }
    }
}

void BM_SetTextFloor(benchmark::State& state) {
    PrepareWindow();
    TypeOneCharacter();
    const QString shown = WidgetOf(FormBase->MemoVystup)->toPlainText();
    UndoTheCharacter();
    QPlainTextEdit* output = WidgetOf(FormBase->MemoVystup);
    for (auto _ : state) {
        output->setPlainText(shown);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_TypeOneCharacter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SetTextFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Prints the usual table, then the typed character against the sum of its two floors (medians).
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so a saved report stays plain text.
    GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double typed = medians_["BM_TypeOneCharacter"];
        const double compute = medians_["BM_ComputeFloor"];
        const double setText = medians_["BM_SetTextFloor"];
        if (typed <= 0 || compute <= 0 || setText <= 0) {
            return;
        }
        const double ratio = typed / (compute + setText);
        std::printf("one typed character, 100,000 lines: %.1f ms against %.1f + %.1f ms of its floors: %.3g x, "
                    "goal at most %.3g x: %s\n",
                    typed, compute, setText, ratio, Goal, ratio <= Goal ? "met" : "MISSED");
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The repetitions of the three run in random turns, so a change of the machine's load
    // while they run falls on all of them alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    TApplication application(count, arguments.data());
    Application = &application;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    application.DestroyForms();
    Application = nullptr;
}
