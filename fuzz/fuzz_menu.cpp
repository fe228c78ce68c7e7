// Any bytes give a menu, and writing that menu and reading it again gives
// the same menu.
#include "menus/menu_storage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const TBtnMenu menu = MenuFromIniBytes(bytes);
    if (MenuFromIniBytes(MenuToIniBytes(menu)) != menu)
        std::abort();
    return 0;
}
