# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The web build's own tests, run in the Debian 13 root in headless Chromium: the pages of the zip,
# driven as a student would, over HTTP and from disk, in a Russian and an English browser.
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

add_test(NAME e2e_web_student_runs
    COMMAND ${SYSTEM_PYTHON3} -m tests.web.test_web_runs
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_web_student_runs PROPERTIES LABELS e2e TIMEOUT 600)

# A screen reader's, a tablet's and a phone's run, the warning and the page's own words.
add_test(NAME e2e_web_devices
    COMMAND ${SYSTEM_PYTHON3} -m tests.web.test_web_devices
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_web_devices PROPERTIES LABELS e2e TIMEOUT 900
    ENVIRONMENT AXE_CORE=${PROJECT_SOURCE_DIR}/build-web-audit/node_modules/axe-core/axe.min.js)

# Lighthouse's accessibility score of the page (the checkers: scripts/web-audit-tools.sh).
add_test(NAME e2e_web_lighthouse
    COMMAND ${SYSTEM_PYTHON3} -m tests.web.test_web_lighthouse
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_web_lighthouse PROPERTIES LABELS e2e TIMEOUT 600
    ENVIRONMENT LIGHTHOUSE=${PROJECT_SOURCE_DIR}/build-web-audit/node_modules/lighthouse/cli/index.js)

# A blind student's whole runs, judged by what Orca says, in Chromium and Firefox ESR, in its
# browse and focus modes: windowed, each on a desktop and in a D-Bus session of its own, one
# after another (an Orca that starts ends any other of the same user).
add_test(NAME e2e_web_orca
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/private-session.sh ${SYSTEM_PYTHON3}
            -m tests.web.test_web_orca
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# The longest of them, started first, so that the others run beside it.
set_tests_properties(e2e_web_orca PROPERTIES LABELS e2e TIMEOUT 1200 COST 1000)

# The same whole run in Firefox and in WebKitGTK, windowed on a virtual X display.
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME e2e_web_engines
    COMMAND ${XVFB_RUN} --auto-servernum --server-args=-screen\ 0\ 1600x1200x24
            ${SYSTEM_PYTHON3} -m tests.web.test_web_engines
            ${PROJECT_BINARY_DIR}/zip/geometry-quiz-${PROJECT_VERSION}-web
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_web_engines PROPERTIES LABELS e2e TIMEOUT 900)
