#pragma once

#include <filesystem>

namespace orelin {

// The user's documents folder: $XDG_DOCUMENTS_DIR, else the DOCUMENTS entry of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else ~/Documents.
std::filesystem::path DocumentsFolder();

// The folder of the program's own configuration: $XDG_CONFIG_HOME/Orelin, else ~/.config/Orelin.
std::filesystem::path ConfigFolder();

}  // namespace orelin
