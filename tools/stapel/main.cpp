// STAPEL: the batch program (no window; messages on standard error).
#include "stapel.h"
#include "sys/error_text.h"

int main() { return sys::run_tool("STAPEL", stapel::run); }
