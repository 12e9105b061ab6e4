/*
 * Picks the player's language and answers terms in it. The constructor tries the remembered
 * choice, then the device's language, then the fallback, and takes the first that is enabled.
 * SetLanguage switches later on, stores the choice in the background and tells listeners. Text
 * goes through Translate, from the current language to the fallback, and shows the term itself
 * when neither has it. The current language is a pointer obtained from the catalog, so the
 * catalog's languages must stay in place while the manager lives.
 */
#include "platform/localization/LocalizationManager.h"

#include "base/DurableFile.h"
#include "base/Log.h"
#include "base/Task.h"
#include "platform/localization/TextFormat.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <cstdint>
#include <filesystem>

namespace localization {

namespace {

constexpr const char* kChoiceFile = "language.txt";
/// A language code takes a few letters; the file holds nothing else.
constexpr std::uintmax_t kChoiceFileLimit = 256;

bool IsLanguageCode(const QString& code) {
    // "en" and "pt-BR" fit; "e", "en_" and anything with a slash or a space do not.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{2,8}([-_][A-Za-z0-9]{1,8})*$"));
    return shape.match(code).hasMatch();
}

// Takes its arguments by value because Remember does not wait for it, and the temporaries passed
// in are gone before the write ends.
base::Task<> RememberChoice(std::filesystem::path file, std::string code) {
    const auto written = co_await base::DurableFile::Write(file, code);
    if (!written) {
        base::log::Error("cannot remember the language \"{}\": {}", code, written.error);
    }
}

} // namespace

std::unique_ptr<LocalizationManager> LocalizationManager::Load(const QString& contentDir, const QString& dataDir) {
    return std::make_unique<LocalizationManager>(TermCatalog::Load(QDir(contentDir).filePath(QStringLiteral("terms"))),
                                                 dataDir, QLocale::system().name());
}

LocalizationManager::LocalizationManager(TermCatalog catalog, QString dataDir, const QString& deviceCode)
    : _catalog(std::move(catalog)), _dataDir(std::move(dataDir)) {
    // Looks in the member, since the parameter has already been moved from; an unknown and a
    // disabled language both give null.
    const auto usable = [this](const QString& code) {
        const Language* language = _catalog.FindLanguage(code);
        return language != nullptr && language->enabled ? language : nullptr;
    };
    const auto remembered = Remembered();
    _current = remembered ? usable(*remembered) : nullptr;
    if (remembered && _current == nullptr) {
        base::log::Warning("the remembered language \"{}\" is not among the enabled languages; another is taken",
                           remembered->toStdString());
    }
    if (_current == nullptr) {
        // Only the language part counts: "es_MX" and "es-MX" both become "es".
        _current = usable(deviceCode.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0));
    }
    if (_current == nullptr) {
        _current = usable(QLatin1String(TermCatalog::kFallbackCode));
    }
    // A language taken from the device or the fallback is not stored, so without a remembered
    // choice each start looks at the device again.
    FollowWithNumbers();
}

void LocalizationManager::FollowWithNumbers() const {
    // Numbers written for the player (prices) take the language's own marks, "2,99" in Spanish.
    if (_current != nullptr) {
        QLocale::setDefault(QLocale(_current->code));
    }
}

std::vector<Language> LocalizationManager::EnabledLanguages() const {
    std::vector<Language> enabled;
    for (const auto& language : Languages()) {
        if (language.enabled) {
            enabled.push_back(language);
        }
    }
    return enabled;
}

std::optional<QString> LocalizationManager::CodeOf(const QString& name) const {
    for (const auto& language : Languages()) {
        // Names must match exactly, case included; if two languages share a name, the first one
        // listed wins.
        if (language.name == name) {
            return language.code;
        }
    }
    return std::nullopt;
}

bool LocalizationManager::SetLanguage(const QString& code) {
    const Language* language = _catalog.FindLanguage(code);
    // A refused code changes nothing: no file is written and no signal sent.
    if (language == nullptr || !language->enabled) {
        base::log::Warning("no enabled language has the code \"{}\"; the language stays \"{}\"", code.toStdString(),
                           _current->code.toStdString());
        return false;
    }
    _current = language;
    // The language and the number format are switched before the signal, so listeners that fetch
    // their texts in response already get the new ones. Choosing the current language again also
    // stores it and emits.
    FollowWithNumbers();
    Remember(code);
    Q_EMIT LanguageChanged(code);
    return true;
}

std::optional<QString> LocalizationManager::Translate(const QString& term) const {
    if (auto text = _catalog.Text(_current->code, term)) {
        return text;
    }
    return _catalog.Text(QLatin1String(TermCatalog::kFallbackCode), term);
}

QString LocalizationManager::Text(const QString& term, const QStringList& arguments) const {
    const auto text = Translate(term);
    if (!text) {
        // Each missing term is logged once per manager, even if the language changes later, as
        // screens may ask for it repeatedly. An empty term comes back without a warning.
        if (!term.isEmpty() && !_reportedMissing.contains(term)) {
            _reportedMissing.insert(term);
            base::log::Warning("the term \"{}\" has no text in \"{}\" nor in English", term.toStdString(),
                               _current->code.toStdString());
        }
        return term;
    }
    // Without arguments the text skips FormatText and is returned exactly as the catalog holds it.
    return arguments.isEmpty() ? *text : FormatText(*text, arguments);
}

void LocalizationManager::Remember(const QString& code) const {
    // An empty data folder turns remembering off, here for writing and in Remembered for reading.
    if (_dataDir.isEmpty()) {
        return;
    }
    QDir().mkpath(_dataDir);
    base::Forget(RememberChoice(QDir(_dataDir).filePath(QLatin1String(kChoiceFile)).toStdString(), code.toStdString()));
}

std::optional<QString> LocalizationManager::Remembered() const {
    if (_dataDir.isEmpty()) {
        return std::nullopt;
    }
    const std::filesystem::path file = QDir(_dataDir).filePath(QLatin1String(kChoiceFile)).toStdString();
    const auto read = base::DurableFile::Read(file, kChoiceFileLimit);
    // No file means that no choice was stored yet, which is not worth a log.
    if (!read.exists) {
        return std::nullopt;
    }
    // Trimming lets a file that ends in a line break still count.
    const QString code = QString::fromStdString(read.content).trimmed();
    if (!read.ok || !IsLanguageCode(code)) {
        // Kept aside, so that the next choice does not write over it.
        base::log::Error("the remembered language in {} is damaged ({}); {}", file.string(),
                         read.ok ? "it is no language code" : read.error, base::DurableFile::KeepAsideForLog(file));
        return std::nullopt;
    }
    return code;
}

} // namespace localization
