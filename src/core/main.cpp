#include "core/tolvan.h"
int main() { return 0; }
