// Any bytes given to the project reader must give a project or an error,
// and a project read must write, read and write again to the same bytes.
#include "project/project_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Result<TProject> project = ReadProject(bytes);
    if (!project)
        return 0;
    const QByteArray written = WriteProject(*project);
    Result<TProject> again = ReadProject(written);
    if (!again)
        std::abort();
    if (WriteProject(*again) != written)
        std::abort();
    return 0;
}
