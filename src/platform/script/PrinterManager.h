#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/IStage.h"
#include "platform/script/TextPrinter.h"

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace script {

/// The text printers by name, made by the stage when first used, and the revealing of lines.
class PrinterManager : public base::LifetimeBound {
public:
    PrinterManager(IStage& stage, double charactersPerSecond);

    /// Throws std::runtime_error when the story's content has no printer of that name.
    TextPrinter& Get(std::string_view name);
    TextPrinter* Find(std::string_view name);
    bool AnyRevealing() const;
    /// A tap during a reveal shows the whole line at once.
    void RevealAll();

    /// Shows the line on the printer and reveals it over the frames; ends when it is all revealed.
    base::Task<> Print(TextPrinter& printer, PrintedText text, base::CancellationToken token);

    base::Signal<TextPrinter&> PrintStarted;
    base::Signal<TextPrinter&> PrintFinished;

    nlohmann::json Save() const;
    void Load(const nlohmann::json& saved);
    void Reset();

private:
    IStage& _stage;
    double _charactersPerSecond;
    std::map<std::string, std::unique_ptr<TextPrinter>, std::less<>> _printers;
};

} // namespace script
