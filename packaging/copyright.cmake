# Writes the machine-readable copyright file from its template: the stanza
# of the carried fonts takes its Copyright and License fields from the
# fonts' own copyright file. A machine-readable one gives the fields of its
# stanza for all its files ("Files: *"); any other text, such as the fonts'
# plain licence file on other systems, becomes the licence's text.
# Usage: cmake -DTEMPLATE=copyright.in -DFONT_COPYRIGHT=FILE -DOUTPUT=FILE -P copyright.cmake
foreach(input TEMPLATE FONT_COPYRIGHT OUTPUT)
  if(NOT ${input})
    message(FATAL_ERROR "copyright.cmake: -D${input}= is missing")
  endif()
endforeach()

file(READ "${FONT_COPYRIGHT}" text)
string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
if(text MATCHES "^Format: " AND text MATCHES "\nFiles: \\*\n(([^\n]+\n)+)")
  set(FONT_STANZA "${CMAKE_MATCH_1}")
else()
  # Each line indented by one space, an empty one written as " .".
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  while(text MATCHES "\n \n")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
  endwhile()
  set(FONT_STANZA "Copyright: Bitstream, Inc. (Bitstream Vera); the DejaVu changes are in the public domain
License: bitstream-vera
${text}
")
endif()
string(REGEX REPLACE "\n$" "" FONT_STANZA "${FONT_STANZA}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
