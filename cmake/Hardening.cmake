# The hardening a distribution gives its release builds: a guarded stack,
# control-flow protection where the processor has it, fortified library
# calls, and a position-independent program whose relocations are made
# read-only once it is loaded.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
check_cxx_compiler_flag(-fstack-clash-protection CIRQUET_HAS_STACK_CLASH_PROTECTION)
if(CIRQUET_HAS_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  add_compile_options(-fcf-protection)
endif()

# The fortified calls need the optimiser, and the sanitizers replace the
# same calls with checks of their own. A compiler or flags that fortify
# already keep their level: defining it again would only warn.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles([[
#include <cstdio>
#ifndef _FORTIFY_SOURCE
#error not fortified
#endif
int main() { return 0; }
]] CIRQUET_FORTIFIED_ALREADY)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT CIRQUET_FORTIFIED_ALREADY AND NOT CIRQUET_SANITIZE)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
