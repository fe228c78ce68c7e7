// Writes a theme of sparse templates (sparse_templates.h) for the start-up
// test, which is a shell script: write_sparse_templates <template folder>
// <theme> <count>.

#include "support/sparse_templates.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_sparse_templates <template folder> <theme> <count>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    if (!sparse_templates::WriteSparseTheme(folder, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]))) {
        std::fprintf(stderr, "write_sparse_templates: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
