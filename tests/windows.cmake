# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The Windows build's own tests, run on the Linux host: the real geometry-quiz.exe under Wine,
# driven as a student would, and the resources the executable carries.
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

add_test(NAME e2e_wine_student_run
    COMMAND ${SYSTEM_PYTHON3} -m tests.e2e.test_wine_run
            $<TARGET_FILE:geometry-quiz>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_wine_student_run PROPERTIES LABELS e2e TIMEOUT 600 RUN_SERIAL ON)

# What a Windows screen reader is to the quiz: a UI Automation client, for the test below.
add_executable(uia-client ${CMAKE_CURRENT_LIST_DIR}/wine/uia_client.cpp)
set_target_properties(uia-client PROPERTIES AUTOMOC OFF)
target_compile_options(uia-client PRIVATE -municode)
target_link_options(uia-client PRIVATE -municode -static)
target_link_libraries(uia-client PRIVATE quiz_flags ole32 oleaut32 uuid)

add_test(NAME e2e_wine_screen_reader
    COMMAND ${SYSTEM_PYTHON3} -m tests.e2e.test_wine_uia
            $<TARGET_FILE:geometry-quiz> $<TARGET_FILE:uia-client>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(e2e_wine_screen_reader PROPERTIES LABELS e2e TIMEOUT 600 RUN_SERIAL ON)

add_test(NAME windows_executable_resources
    COMMAND ${SYSTEM_PYTHON3} -m tests.packaging.test_windows_resources
            ${PROJECT_BINARY_DIR}/resources $<TARGET_FILE:geometry-quiz>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(windows_executable_resources PROPERTIES LABELS packaging TIMEOUT 300)

add_test(NAME windows_zip
    COMMAND ${SYSTEM_PYTHON3} -m tests.packaging.test_windows_zip
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/dist ${PROJECT_VERSION}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# It builds the Linux program from the source archive, with the host's Qt.
set_tests_properties(windows_zip PROPERTIES LABELS packaging TIMEOUT 900)
