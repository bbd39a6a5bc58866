#include "streuwerk/Streuwerkhpt2.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return streuwerk::StartStreuwerk();
}
