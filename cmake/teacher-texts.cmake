# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The passages every teacher's README shares (resources/teacher/NAME.txt), with the version
# written in, for configure_file as @QUIZ_TEACHER_NAME@.
set(QUIZ_TEACHER_PARTS ABOUT CHOOSING CHECKING KEYS ANSWERS)
foreach(name ${QUIZ_TEACHER_PARTS})
    string(TOLOWER ${name} part)
    set(file ${PROJECT_SOURCE_DIR}/resources/teacher/${part}.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    string(CONFIGURE "${text}" text @ONLY)
    string(STRIP "${text}" text)
    set(QUIZ_TEACHER_${name} "${text}")
endforeach()
