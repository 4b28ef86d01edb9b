# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The zip a teacher copies, with the program, a word in Russian and the licences of everything
# inside, and the program's corresponding source beside it in dist/.

find_file(QUIZ_LGPL3_TEXT NAMES LGPL-3 PATH_SUFFIXES share/common-licenses PATHS ${QT_HOST_PATH}
          NO_CMAKE_FIND_ROOT_PATH DOC "The text of the GNU LGPL version 3" REQUIRED)
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
# Which Qt source, with which options (written by scripts/qt-notes.sh beside the Qt).
set(qt_notes ${QT6_INSTALL_PREFIX}/share/geometry-quiz)
file(STRINGS ${qt_notes}/qt-build.txt qt_build)
list(GET qt_build 0 QUIZ_QT_SOURCE)
list(GET qt_build 1 QUIZ_QT_OPTIONS)
file(STRINGS ${qt_notes}/debian-patches.txt QUIZ_QT_PATCHES)
list(JOIN QUIZ_QT_PATCHES "\n  " QUIZ_QT_PATCHES)

if(WIN32)
    set(platform windows)
    set(zip_name geometry-quiz-${PROJECT_VERSION}-windows-x86_64)
    # Every Notepad shows a README in UTF-8 with a byte-order mark and CRLF line ends.
    set(newlines CRLF)
    set(place_program COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:geometry-quiz> <zip>/)
    set(program_name geometry-quiz.exe)
elseif(QUIZ_PORTABLE)
    set(platform linux)
    set(zip_name geometry-quiz-${PROJECT_VERSION}-linux-x86_64)
    set(newlines LF)
    # The program, and what the README says to copy for a menu entry.
    set(place_program COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:geometry-quiz>
        ${PROJECT_SOURCE_DIR}/resources/${QUIZ_APP_ID}.desktop <zip>/
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/icons/256.png
        <zip>/${QUIZ_APP_ID}.png)
    set(program_name geometry-quiz)
else()
    set(platform web)
    set(zip_name geometry-quiz-${PROJECT_VERSION}-web)
    set(newlines CRLF) # the zip is opened on Windows as often as anywhere
    execute_process(COMMAND chromium --version OUTPUT_VARIABLE chromium_version
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "[0-9]+" QUIZ_CHROMIUM_VERSION "${chromium_version}")
    # The folder for a web server, and the one file that opens from disk.
    # Its README gets their sizes then.
    set(place_program COMMAND ${SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/web_page.py
        ${CMAKE_BINARY_DIR} <zip>/site <zip>/geometry-quiz.html <zip>/README.txt)
    set(program_name geometry-quiz.wasm) # in site/, and inside geometry-quiz.html
endif()
set(zip_dir ${CMAKE_BINARY_DIR}/zip/${zip_name})
list(TRANSFORM place_program REPLACE "<zip>" ${zip_dir})
if(QUIZ_PORTABLE)
    set(zip_file ${PROJECT_SOURCE_DIR}/dist/${zip_name}.tar.gz)
else()
    set(zip_file ${PROJECT_SOURCE_DIR}/dist/${zip_name}.zip)
endif()
set(source_file ${PROJECT_SOURCE_DIR}/dist/geometry-quiz-${PROJECT_VERSION}-source.tar.gz)
# configure_file() sets the newlines of the template's own lines, not of what it writes in.
if(newlines STREQUAL CRLF)
    foreach(part ${QUIZ_TEACHER_PARTS})
        string(REPLACE "\n" "\r\n" QUIZ_TEACHER_${part} "${QUIZ_TEACHER_${part}}")
    endforeach()
endif()
configure_file(resources/${platform}/README.txt.in ${CMAKE_BINARY_DIR}/zip-texts/README.txt
               @ONLY NEWLINE_STYLE ${newlines})
configure_file(resources/${platform}/QT-NOTICE.txt.in ${CMAKE_BINARY_DIR}/zip-texts/QT-NOTICE.txt
               @ONLY)

add_custom_target(${platform}-zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir} ${PROJECT_SOURCE_DIR}/dist
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/zip-texts/README.txt ${zip_dir}/README.txt
    ${place_program}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${zip_dir}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_BINARY_DIR}/zip-texts/QT-NOTICE.txt
            ${QUIZ_LGPL3_TEXT} > ${zip_dir}/LICENSE.Qt.txt
    COMMAND ${SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/third_party_notices.py
            ${CMAKE_BINARY_DIR}/geometry-quiz.map ${qt_notes} ${program_name} > ${zip_dir}/LICENSE.third-party.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/fonts/LICENSE.fonts-liberation
            ${zip_dir}/LICENSE.fonts-liberation.txt
    # The same archive from every build of a commit: names in order, times, owners and modes
    # fixed.
    COMMAND ${SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/pack.py ${zip_dir} ${zip_file}
    COMMAND ${SYSTEM_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/source_archive.py ${PROJECT_SOURCE_DIR}
            ${source_file} geometry-quiz-${PROJECT_VERSION}
    DEPENDS geometry-quiz
    COMMENT "Packing ${zip_file} and ${source_file}")
