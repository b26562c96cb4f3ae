// dxflib's bare read of a drawing, as a process of its own: parses every group and builds nothing.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    DL_CreationAdapter adapter;
    DL_Dxf dxf;
    return dxf.in(argv[1], &adapter) ? 0 : 1;
}
