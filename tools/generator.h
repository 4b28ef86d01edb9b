// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// What the generators under tools/ share: no display, one argument naming the output folder.
#pragma once

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

// Runs \a write on the folder named on the command line; it returns false on failure, having
// said what failed.
inline int runGenerator(int argc, char *argv[], const char *name,
                        const std::function<bool(const QDir &)> &write)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", name);
        return 2;
    }
    return write(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
