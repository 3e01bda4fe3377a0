#pragma once
// The folder of one grade-book export, written all or nothing: each file's content goes to a
// new temporary file beside it (created exclusively, no wider than the process's default
// permissions, flushed to disk); only once every file is there does each former file become
// its ".BAK" and each temporary take its name. A run that fails before that leaves the folder
// as it was, its temporaries removed. File names are plain names joined to the folder: a name
// with a folder part, "." or ".." is refused.
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TDossierNotes {
 public:
  explicit TDossierNotes(std::string dossier);
  virtual ~TDossierNotes();
  TDossierNotes(const TDossierNotes&) = delete;
  TDossierNotes& operator=(const TDossierNotes&) = delete;

  const std::string& Dossier() const { return Chemin; }
  // Empty when the folder is a folder this process may write; else the message.
  std::string Verifier() const;
  // The content of the file of that name written to its temporary; empty, or the message
  // naming the file (the temporaries written so far stay until Valider or Abandonner).
  std::string Ajouter(const std::string& nom, std::string_view contenu);
  // Every file written takes its name, the former ones kept as ".BAK"; empty, or the message.
  // When a step fails, every step done is undone (the new files back to their temporaries, the
  // former files and their older ".BAK" back to their names) and the temporaries are removed.
  std::string Valider();
  // The temporaries removed; nothing else changes.
  void Abandonner();

 protected:
  // The file layer, one step each, a test's fake may fail one: false with the error number.
  virtual bool EcrireTemporaire(const std::string& chemin, std::string_view contenu, int& erreur);
  virtual bool Renommer(const std::string& de, const std::string& vers, int& erreur);

 private:
  struct TFichierEcrit {
    std::string Nom, Temporaire;
  };
  std::string Chemin;
  std::vector<TFichierEcrit> Ecrits;

  std::string CheminDe(const std::string& nom) const;
};

}  // namespace brevanor
