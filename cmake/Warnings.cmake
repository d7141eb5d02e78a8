# Common warning and sanitizer flags, applied to every target of the project.
add_library(tessellune_options INTERFACE)
target_compile_options(tessellune_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                    -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(TESSELLUNE_WERROR)
    target_compile_options(tessellune_options INTERFACE -Werror)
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
