# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The passages every teacher's README shares (resources/teacher/NAME.txt), with the version
# written in, for configure_file as @QUIZ_TEACHER_NAME@.
foreach(part about choosing checking keys answers)
    set(file ${PROJECT_SOURCE_DIR}/resources/teacher/${part}.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    string(CONFIGURE "${text}" text @ONLY)
    string(STRIP "${text}" text)
    string(TOUPPER ${part} name)
    set(QUIZ_TEACHER_${name} "${text}")
endforeach()
