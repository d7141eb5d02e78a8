# Reads config/build-settings.json at configure time and generates BuildSettings.h, so that keys,
# identifiers and addresses live in one settings file instead of source code.
# TESSELLUNE_SETTINGS_FILE can point at another file (for example a private release file).
set(TESSELLUNE_SETTINGS_FILE "${CMAKE_SOURCE_DIR}/config/build-settings.json"
    CACHE FILEPATH "Build settings (keys, identifiers, addresses)")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TESSELLUNE_SETTINGS_FILE}")
file(READ "${TESSELLUNE_SETTINGS_FILE}" _settings_json)

string(JSON _count LENGTH "${_settings_json}")
math(EXPR _last "${_count} - 1")
set(TESSELLUNE_SETTINGS_ENTRIES "")
foreach(_i RANGE ${_last})
    string(JSON _key MEMBER "${_settings_json}" ${_i})
    string(JSON _value GET "${_settings_json}" "${_key}")
    string(REPLACE "\\" "\\\\" _value "${_value}")
    string(REPLACE "\"" "\\\"" _value "${_value}")
    string(APPEND TESSELLUNE_SETTINGS_ENTRIES "    inline constexpr const char* ${_key} = \"${_value}\";\n")
endforeach()
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in" "${CMAKE_BINARY_DIR}/generated/BuildSettings.h" @ONLY)
