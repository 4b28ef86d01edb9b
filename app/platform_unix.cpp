// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
#include "platform.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <dirent.h>
#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// Where no session bus runs, libdbus would start one of its own ("autolaunch") for Qt's
// accessibility bridge, and that bus outlives the quiz. Pointing the address at the place a
// user's bus would have (the D-Bus default, $XDG_RUNTIME_DIR/bus) makes the connection fail
// quietly instead; screen readers could not be reached without the desktop's bus anyway.
void startNoSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray userBus = (runtime.isEmpty() ? QByteArray("/nonexistent") : runtime) + "/bus";
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(userBus)).exists())
        return; // libdbus finds it there by itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + userBus);
}

// The system's and the user's rules for how text is rendered (antialiasing, hinting, subpixel
// order), without the rules that choose among installed fonts.
QStringList renderingRules(FcConfig *config)
{
    FcChar8 *systemFile = FcConfigGetFilename(config, nullptr);
    if (!systemFile)
        return {};
    const QDir rules(QFileInfo(QString::fromLocal8Bit(reinterpret_cast<char *>(systemFile)))
                             .dir()
                             .filePath(QStringLiteral("conf.d")));
    FcStrFree(systemFile);
    // The names alone, matched by hand: name filters would bring in the regular-expression
    // engine, and QDir would look at every file of the folder.
    QStringList files;
    if (DIR *folder = opendir(QFile::encodeName(rules.path()).constData())) {
        while (const dirent *entry = readdir(folder)) {
            const QString name = QFile::decodeName(entry->d_name);
            // Debian's rules for scaling bitmap faces cannot touch the quiz's outline faces,
            // yet fontconfig would weigh them at every font the screens ask for.
            const bool rendering = (name.startsWith(u"10-") || name.startsWith(u"11-"))
                    && name.endsWith(u".conf") && name != u"10-scale-bitmap-fonts.conf";
            if (rendering || name == u"50-user.conf" || name == u"51-local.conf")
                files << rules.filePath(name);
        }
        closedir(folder);
    }
    files.sort(); // in the order fontconfig itself reads them
    return files;
}

// The quiz draws with its own faces only. Made current before Qt starts, this configuration
// spares reading the system's dozens of configuration files and listing every installed font.
// A configuration the user chose with FONTCONFIG_FILE or FONTCONFIG_PATH is left as it is.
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
    bool ok = FcConfigParseAndLoadFromMemory(config, cache, FcFalse);
    for (const QString &file : renderingRules(config))
        ok = ok
                && FcConfigParseAndLoad(
                        config,
                        reinterpret_cast<const FcChar8 *>(QFile::encodeName(file).constData()),
                        FcFalse);
    if (ok)
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

void prepare()
{
    startNoSessionBus();
    useOwnFontConfiguration();
}

void useSystemFonts()
{
    if (FcConfig *system = FcInitLoadConfigAndFonts()) {
        FcConfigSetCurrent(system);
        FcConfigDestroy(system);
    }
    QFontDatabase::removeAllApplicationFonts(); // Qt lists the fonts afresh
}

} // namespace platform
