/*
 * Checks and normalises the export prefix: trimmed, given a leading "m" when it starts with a
 * digit, then refused for any character outside ASCII letters, digits and "_" or for holding
 * "tbtn", with the reason as the failure text.
 */
#include "web/export_prefix.h"

namespace {

bool isIdentifierChar(QChar c)
{
    // Explicit ASCII ranges, so accented or other Unicode letters are refused.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

Result<QString> ExportPrefix(bool addPrefix, const QString& typed)
{
    if (!addPrefix)
        return QString();
    QString prefix = typed.trimmed();
    // " 3rd " becomes "m3rd"; the added "m" is itself valid, so the character check below still
    // passes.
    if (!prefix.isEmpty() && prefix.front() >= u'0' && prefix.front() <= u'9')
        prefix.prepend(u'm');
    for (const QChar c : prefix) {
        if (!isIdentifierChar(c))
            return failure(QStringLiteral("The prefix \"%1\" may hold only letters (A to Z, a to z), digits and \"_\".")
                               .arg(typed.trimmed()));
    }
    if (prefix.contains(QLatin1String("tbtn")))
        return failure(QStringLiteral("The prefix \"%1\" may not contain \"tbtn\": the buttons' own names are built on it.")
                           .arg(prefix));
    return prefix;
}
