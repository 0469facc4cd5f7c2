#include "store/system_reason.h"

#include <cerrno>
#include <cstring>

namespace vkt {

std::string RussianSystemReason(int systemError) {
    switch (systemError) {
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "превышена дисковая квота";
    case EFBIG:
        return "файл слишком велик";
    case EROFS:
        return "диск только для чтения";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case ENOENT:
        return "папка не существует";
    case ENOTDIR:
        return "часть пути не папка";
    case EISDIR:
        return "на этом месте папка";
    case ENAMETOOLONG:
        return "слишком длинный путь";
    case EIO:
        return "ошибка ввода-вывода";
    default:
        return std::strerror(systemError);
    }
}

} // namespace vkt
