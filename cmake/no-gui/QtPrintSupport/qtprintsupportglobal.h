// Every QtPrintSupport header includes this one first. The physics and number libraries
// put this folder ahead of Qt's on their include path, so a QtPrintSupport include
// there stops the build here.
#error "physics and number code must not use QtPrintSupport: move this code to the windows"
