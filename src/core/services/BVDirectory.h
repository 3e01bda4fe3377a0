#pragma once
// Folder and file helpers (class operations only).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Comparaison.h"

namespace brevanor {

class TErreur;

class TDirectory : public TClasseNonInstanciable {
  BV_CLASSE(TDirectory)

 public:
  static bool Exists(std::string_view dossier);
  // Creates the folder and its missing parents; false for an empty name. Answers whether
  // the folder then exists.
  static bool ForceCreate(std::string_view dossier);
  // The names (without path) of the files in the folder, sub-folders left out, in the order
  // in which the system lists them; empty when the folder cannot be listed.
  static std::vector<std::string> GetFiles(std::string_view dossier);
  static std::int32_t FileCount(std::string_view dossier);
  // Deletes everything in the folder: files, and sub-folders with their content. Symbolic
  // links are removed, never followed. Nil, or the first error (the listing stops there).
  // A missing folder has nothing to clear. An empty path, the root, and a path that is
  // itself a symbolic link are refused with an error.
  [[nodiscard]] static TErreur* Clear(std::string_view dossier);
  // Removes the folder, first cleared when recursive. A symbolic link named as the folder
  // is removed itself, its target untouched. Nil, or an error: the error of the clearing
  // with the folder's own error under it when both failed. An empty path and the root are
  // refused with an error.
  [[nodiscard]] static TErreur* Delete(std::string_view dossier, bool recursif);
};

class TFile : public TClasseNonInstanciable {
  BV_CLASSE(TFile)

 public:
  // A file (not a folder) of that name exists.
  static bool Exists(std::string_view nom);
  // Deletes the file (a symbolic link itself, never what it points to); true on success.
  static bool Delete(std::string_view nom);
  // The last-write date-time (local time) of the file, 0 when it does not exist or cannot
  // be read.
  static double GetDate(std::string_view nom);
  // The size in bytes; raises platform::EErreurOuvertureFichier when the file cannot be
  // opened for reading.
  static std::int64_t GetSize(std::string_view nom);
  // The name itself when it holds a folder part; otherwise the name in the current folder.
  static std::string FullName(std::string_view nom);
};

// Copies a file; an existing destination is overwritten only when asked. True on success.
bool CopierFichier(std::string_view source, std::string_view destination, bool ecraser);

}  // namespace brevanor
