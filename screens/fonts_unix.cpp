// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// fontconfig: the program's own configuration, and the way back to the system's.
#include "fontconfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <fontconfig/fontconfig.h>

namespace screens {

namespace {

// The system's configuration file. fontconfig 2.13.93 renamed the call that finds it; the
// portable program is built with Debian 11's 2.13.1, and the old name stays in newer ones.
FcChar8 *systemConfigurationFile([[maybe_unused]] FcConfig *config)
{
#if FC_MAJOR * 10000 + FC_MINOR * 100 + FC_REVISION >= 21393
    return FcConfigGetFilename(config, nullptr);
#else
    return FcConfigFilename(nullptr);
#endif
}

// The system's and the user's rules for how text is rendered (antialiasing, hinting, subpixel
// order), without the rules that choose among installed fonts.
QStringList renderingRules(FcConfig *config)
{
    FcChar8 *systemFile = systemConfigurationFile(config);
    if (!systemFile)
        return {};
    const QDir rules(QFileInfo(QString::fromLocal8Bit(reinterpret_cast<char *>(systemFile)))
                             .dir()
                             .filePath(QStringLiteral("conf.d")));
    FcStrFree(systemFile);
    // The names alone, matched by hand: name filters would bring in the regular-expression
    // engine.
    QStringList files;
    for (QDirIterator entries(rules.path(), QDir::Files | QDir::NoDotAndDotDot);
         entries.hasNext();) {
        const QString name = entries.nextFileInfo().fileName();
        // Debian's rules for scaling bitmap faces cannot touch the quiz's outline faces,
        // yet fontconfig would weigh them at every font the screens ask for.
        const bool rendering = (name.startsWith(u"10-") || name.startsWith(u"11-"))
                && name.endsWith(u".conf") && name != u"10-scale-bitmap-fonts.conf";
        if (rendering || name == u"50-user.conf" || name == u"51-local.conf")
            files << rules.filePath(name);
    }
    files.sort(); // in the order fontconfig itself reads them
    return files;
}

} // namespace

// Made current before Qt starts, this configuration spares reading the system's dozens of
// configuration files and listing every installed font. A configuration the user chose with
// FONTCONFIG_FILE or FONTCONFIG_PATH is left as it is.
void useOwnFontConfiguration()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")
        || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return;
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    const auto cache = reinterpret_cast<const FcChar8 *>(
            "<fontconfig><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>");
    // Half a configuration could render text otherwise than the user chose: all or nothing.
    QString failed;
    if (!FcConfigParseAndLoadFromMemory(config, cache, FcFalse))
        failed = QStringLiteral("<cachedir>");
    for (const QString &file : renderingRules(config))
        if (failed.isEmpty()
            && !FcConfigParseAndLoad(
                    config, reinterpret_cast<const FcChar8 *>(QFile::encodeName(file).constData()),
                    FcFalse))
            failed = file;
    if (failed.isEmpty())
        FcConfigSetCurrent(config);
    else
        qWarning("geometry-quiz: не удалось прочитать настройку шрифтов %s; действуют системные "
                 "настройки шрифтов.",
                 qUtf8Printable(failed));
    FcConfigDestroy(config);
}

void useSystemFontConfiguration()
{
    if (FcConfig *system = FcInitLoadConfigAndFonts()) {
        FcConfigSetCurrent(system);
        FcConfigDestroy(system);
    }
}

} // namespace screens
