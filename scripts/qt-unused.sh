# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Sourced by qt-static.sh: the parts of Qt the quiz never uses, left out of the
# Qts they build. A cold build of each is most of a test run on a fresh machine; these parts
# were a fifth of it. What the quiz, its tests and Qt's message box, menus and styles use
# stays: buttons, labels, line and text edits, scroll areas, dialogs, accessibility.

# Qt's own switches, each checked by Qt's sources wherever the part is used.
qt_unused_features=(
    -no-feature-graphicsview -no-feature-dockwidget -no-feature-mdiarea -no-feature-statusbar
    -no-feature-toolbox -no-feature-splitter -no-feature-textbrowser
    -no-feature-syntaxhighlighter -no-feature-wizard -no-feature-colordialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-splashscreen
    -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit
    -no-feature-commandlinkbutton -no-feature-pdf -no-feature-systemtrayicon
    -no-feature-undocommand -no-feature-movie -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-sortfilterproxymodel
    -no-feature-concatenatetablesproxymodel -no-feature-transposeproxymodel
    -no-feature-identityproxymodel -no-feature-commandlineparser -no-feature-sharedmemory
    -no-feature-systemsemaphore
)

# What no switch reaches, named in the cache key: HarfBuzz's subsetter, which only font tools
# call (Qt subsets the faces it embeds in PDFs itself, and PDFs are out too).
qt_unused_sources="leave out HarfBuzz's subsetter"
leave_out_unused_sources() {
    sed -i '/src\/hb-subset[^ ]*\.cc/d' "$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
}
