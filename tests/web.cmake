# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The web build's own tests, run on the Linux host in headless Chromium: the pages of the zip,
# driven as a student would, over HTTP and from disk, in a Russian and an English browser.
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

add_test(NAME e2e_web_student_runs
    COMMAND ${SYSTEM_PYTHON3} -m tests.web.test_web_runs
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_web_student_runs PROPERTIES LABELS e2e TIMEOUT 600)
