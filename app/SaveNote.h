// The note that says for a few seconds how a save went: "Uloženo: Obrázky/astabilni-….png" or
// "Nelze uložit: disk je plný". The place and the reason come from the system, in any
// characters (a folder's name may be in any script); the embedded face keeps only those of the
// texts table, so the note shows the others as '?', and it shows of a place only as much as
// fits beside the plots: the folder and the file's name, or the name alone.
#pragma once

#include "app/Saving.h"

#include <string>
#include <string_view>

namespace app {

// text with every character outside TTextId::SaveNoteCharacters (and every byte that is not
// UTF-8) as '?'.
std::string NoteCharacters(std::string_view text);

// The last two parts of a path, split at '/' or '\\': "Obrázky/obvod.png" of
// "/home/jana/Obrázky/obvod.png"; a name without a folder stays as it is.
std::string FolderAndName(std::string_view where);

// The note for an outcome, at most maxWidth pixels wide in SaveNoteFont; empty when there is
// nothing to say (a cancelled save).
std::string SaveNoteText(const TSaveOutcome& outcome, int maxWidth);

} // namespace app
