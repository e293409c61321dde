# Our own targets build with warnings as errors; third-party headers come in as system includes.
function(qv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Woverloaded-virtual -Wimplicit-fallthrough -Werror
    # GCC 12 reports -Wrestrict inside std::string at -O3 where nothing overlaps.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
