/*
 * Keeps one text printer per name and drives the reveal of a line over the frames. Get looks in
 * the shared map first and asks the stage for a view only on a miss, and Print runs as a coroutine
 * that sets the line and uncovers it by the clock. Save and Load carry the printers' lines and
 * visibility through JSON.
 */
#include "platform/script/PrinterManager.h"

#include "base/Awaitables.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace script {

PrinterManager::PrinterManager(IStage& stage, double charactersPerSecond)
    : _stage(stage), _charactersPerSecond(charactersPerSecond) {}

TextPrinter* PrinterManager::Find(std::string_view name) {
    if (auto found = _printers.find(name); found != _printers.end()) {
        return found->second.get();
    }
    return nullptr;
}

TextPrinter& PrinterManager::Get(std::string_view name) {
    if (TextPrinter* printer = Find(name)) {
        return *printer;
    }
    auto view = _stage.CreatePrinter(name);
    if (!view) {
        throw std::runtime_error(fmt::format("the story has no printer \"{}\"", name));
    }
    auto printer = std::make_unique<TextPrinter>(std::string(name), std::move(view));
    // Printers are never taken out of the map, not even by Reset, so the reference handed out
    // stays good as long as the manager lives.
    return *_printers.emplace(std::string(name), std::move(printer)).first->second;
}

bool PrinterManager::AnyRevealing() const {
    for (const auto& [name, printer] : _printers) {
        if (printer->IsRevealing()) {
            return true;
        }
    }
    return false;
}

void PrinterManager::RevealAll() {
    for (auto& [name, printer] : _printers) {
        printer->RevealAll();
    }
}

base::Task<> PrinterManager::Print(TextPrinter& printer, PrintedText text, base::CancellationToken token) {
    printer.SetVisible(true);
    printer.SetLine(std::move(text));
    PrintStarted.Emit(printer);
    auto& clock = base::FrameClock::Main();
    auto start = clock.Now();
    while (printer.IsRevealing()) {
        co_await base::NextFrame(token);
        // The count comes from the time since the start, not from a sum over frames, so slow
        // frames lose nothing: at 30 characters a second, 0.5 s gives 15.
        double seconds = std::chrono::duration<double>(clock.Now() - start).count();
        auto characters = static_cast<std::size_t>(std::floor(seconds * _charactersPerSecond));
        // RevealAll may have run ahead of the clock between frames; the larger count keeps text
        // that is already shown from being hidden again.
        printer.Reveal(std::max(characters, printer.Revealed()));
    }
    PrintFinished.Emit(printer);
}

nlohmann::json PrinterManager::Save() const {
    auto saved = nlohmann::json::object();
    for (const auto& [name, printer] : _printers) {
        const PrintedText& text = printer->Text();
        saved[name] = {{"visible", printer->IsVisible()},
                       {"authorId", text.authorId},
                       {"author", text.author},
                       {"text", text.text}};
    }
    return saved;
}

void PrinterManager::Load(const nlohmann::json& saved) {
    // Printers that the save does not name must end up cleared and hidden, so all are reset before
    // any record is read.
    Reset();
    if (!saved.is_object()) {
        return;
    }
    for (const auto& [name, record] : saved.items()) {
        if (!record.is_object()) {
            continue;
        }
        TextPrinter* printer = Find(name);
        if (!printer) {
            try {
                printer = &Get(name);
            } catch (const std::runtime_error&) {
                continue; // content without that printer any more: nothing to show
            }
        }
        printer->SetLine({record.value("authorId", ""), record.value("author", ""), record.value("text", "")});
        printer->RevealAll();
        printer->SetVisible(record.value("visible", false));
    }
}

void PrinterManager::Reset() {
    for (auto& [name, printer] : _printers) {
        printer->Clear();
        printer->SetVisible(false);
    }
}

} // namespace script
