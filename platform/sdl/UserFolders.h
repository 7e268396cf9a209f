// The user's folders for pictures and documents, as the desktop names them (the XDG user
// directories, which xdg-user-dir reads): the folder named in ~/.config/user-dirs.dirs (or
// under $XDG_CONFIG_HOME), else the one in the environment ($XDG_PICTURES_DIR), else the home
// folder. Read here directly, so no shell and no other program runs; read again at each save,
// so that a folder the user names meanwhile counts.
#pragma once

#include "platform/common/FolderSaver.h"

#include <string>
#include <string_view>

namespace platform {

// kind is "PICTURES" or "DOCUMENTS".
std::string UserFolder(std::string_view kind);
TSaveFolders UserSaveFolders();

// The folder that a line of user-dirs.dirs names for kind ('XDG_PICTURES_DIR="$HOME/Obrázky"'),
// with $HOME as home; empty when the line names none of it, or none that the format allows
// (a path of its own must be absolute).
std::string FolderOfLine(std::string_view line, std::string_view kind, const std::string& home);

} // namespace platform
