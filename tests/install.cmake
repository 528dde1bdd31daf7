# What an install lays out, and programs of others built against it.
trellis_script_test(install SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_test.sh
                    ARGS ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/install_client TIMEOUT 300)
