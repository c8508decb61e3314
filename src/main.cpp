/*
 * Passes the process arguments to mykuveroMain and returns its result as exit code.
 */
#include "app/AppMain.h"

int main(int argc, char *argv[])
{
    return mykuveroMain(argc, argv);
}
