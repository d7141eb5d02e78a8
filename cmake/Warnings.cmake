# Common warning and sanitizer flags, applied to every target of the project.
add_library(tessellune_options INTERFACE)
target_compile_options(tessellune_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                    -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(TESSELLUNE_WERROR)
    target_compile_options(tessellune_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12's optimiser reports overlapping copies inside std::string's own operator+ ("text" + a
    # string) that cannot happen; it fires at -O3 only, so an optimised build would stop on code that is
    # fine. The warning is kept as a warning there, not an error.
    target_compile_options(tessellune_options INTERFACE -Wno-error=restrict)
endif()
if(TESSELLUNE_SANITIZE)
    target_compile_options(tessellune_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                        -fno-sanitize-recover=undefined)
    target_link_options(tessellune_options INTERFACE -fsanitize=address,undefined)
endif()
if(TESSELLUNE_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link libFuzzer's main.
    target_compile_options(tessellune_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tessellune_options INTERFACE -fsanitize=address,undefined)
endif()
