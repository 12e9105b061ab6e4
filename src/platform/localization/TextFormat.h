#pragma once

#include <QString>
#include <QStringList>

namespace localization {

/// Fills "{0}", "{1}", ... of a text with the arguments; "{{" and "}}" stand for braces. A placeholder that names
/// no argument, or any other brace that does not make one, stays in the text as written: a faulty text in the
/// terms data shows as it is, never fails.
QString FormatText(const QString& format, const QStringList& arguments);

} // namespace localization
