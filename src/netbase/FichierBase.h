#pragma once
// Base files: one file of a base per extension, holding shared data, read, written (whole,
// crash-safely), verified and copied through the formats; a file of settings ("PARAM").
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ObjetEvent.h"
#include "core/services/Resultat.h"
#include "netbase/FichierReseau.h"
#include "netbase/FormatBase.h"

namespace brevanor {

class TNetBase;
class TCustomNetDonnee;
class TCommandeModification;

// Told the name of each datum read from a file.
struct IProgressionLecture {
  virtual ~IProgressionLecture() = default;
  virtual void DonneeLue(const std::string& nom) = 0;
};

// Takes a base file: its path, or its open stream.
struct IRecepteurFichier {
  virtual ~IRecepteurFichier() = default;
  virtual void RecevoirChemin(const std::string& chemin) = 0;
  virtual void RecevoirFlux(platform::TFlux* flux) = 0;
};

// What a file gathers while it reads: the errors that stopped nothing (unknown data,
// failed journal commands) are its warnings.
class TNetFichier : public TObjetEvent {
  BV_CLASSE(TNetFichier)

 public:
  TNetFichier() = default;
  TNetFichier(TNetBase* base, std::string extension);
  ~TNetFichier() override;

  const std::string& GetExtension() const { return Extension; }
  void SetExtension(const std::string& extension);
  const std::string& GetChemin() const { return Chemin; }
  // Nothing for an empty name; with prendreExtension the name's extension becomes the file's.
  void AffecterChemin(const std::string& nom, bool prendreExtension);
  TNetBase* GetBase() const { return Base; }

  std::int32_t AjouterDonnee(TCustomNetDonnee* donnee);
  void RetirerDonnee(TCustomNetDonnee* donnee);
  std::int32_t NombreDonnees() const { return static_cast<std::int32_t>(Donnees.size()); }
  TCustomNetDonnee* Donnee(std::int32_t i) const;

  bool Existe() const;
  bool Supprimer();
  TFichierReseau* GetFichierOuvert() const { return FichierOuvert.get(); }
  // Frees the open file and creates the file anew in the mode.
  [[nodiscard]] TErreur* Creer(std::uint8_t mode);
  // Nothing when a file is open. Modes 1 read shared, 2 read-write others reading,
  // 3 exclusive, other values read with others reading.
  [[nodiscard]] TErreur* Ouvrir(std::uint8_t mode, bool reessayer);
  void Fermer();
  // Takes over the open file of another (which is left without one).
  void PrendreFichierOuvert(TNetFichier* autre);
  std::int64_t Taille() const;
  // The file on disk (surDisque) or the open stream into the destination.
  [[nodiscard]] TErreur* Copier(const std::string& destination, bool surDisque, bool changerExtension);

  // Reads the whole file (or the reader's bytes when one is given) into its data; the
  // warnings of the load are the answer. A failure raises the file exceptions.
  // The progress receiver, when given, is told the name of each datum read.
  [[nodiscard]] TResultat* Lire(platform::TFlux* lecteur = nullptr, IProgressionLecture* progression = nullptr);
  // Writes the whole file: the image is built in memory; with a writer it is handed over,
  // otherwise it replaces the file crash-safely (former file kept as ".bak"). When any datum
  // reported an error nothing is replaced and the errors are the answer.
  [[nodiscard]] TResultat* Ecrire(platform::TFlux* ecrivain = nullptr);
  // Checks the file against the data in memory without loading it.
  [[nodiscard]] TResultat* Verifier(platform::TFlux* lecteur = nullptr);

  // Switches the partial sending of every datum of the file on or off.
  void DebuterEnvoiPartiel();
  void TerminerEnvoiPartiel();

  // Hands the file's stream to the receiver, opened for reading meanwhile when it was not
  // open; the opening's error when it cannot be opened.
  [[nodiscard]] TErreur* TransmettreFlux(IRecepteurFichier* recepteur);
  void TransmettreChemin(IRecepteurFichier* recepteur) { recepteur->RecevoirChemin(Chemin); }

  // Appends one "CMD" record to the file, flushed to disk.
  [[nodiscard]] TErreur* EcrireCommande(TCommandeModification* commande);

  // The journal records the last read left unapplied: from the first that could not be read
  // or whose run raised, to the end. A base with any opens read-only.
  std::int32_t GetCommandesNonRejouees() const { return CommandesNonRejouees; }
  // Deletes what a killed save of this file left beside it (its temporary files, named after
  // ModeleTemporaireBase), and nothing else; only while no other opening writes the file.
  void SupprimerTemporairesPerimes();

  // The image's header options: the "PARAM" section is written and read only by files
  // of settings.
  virtual bool AvecParametres() const { return false; }
  [[nodiscard]] virtual TResultat* LireParametres(TNetFormatter*, std::uint32_t) { return nullptr; }
  [[nodiscard]] virtual TResultat* EcrireParametres(TNetFormatter*) { return nullptr; }

 protected:
  [[nodiscard]] virtual TResultat* LireDonnees(TNetFormatter* f, IProgressionLecture* progression);
  [[nodiscard]] virtual TResultat* RejouerJournal(TNetFormatter* f);
  [[nodiscard]] virtual TResultat* EcrireDonnees(TNetFormatter* f);
  // After the file was replaced on disk: a file that was open is opened again in its mode.
  virtual void ApresRemplacement(bool etaitOuvert);
  // The source of a read or a check: a memory copy of the reader (the open file set aside
  // in misDeCote), else the open file from its start, else the file opened for reading.
  // False for an empty reader; an opening error is answered in erreur.
  bool PreparerSource(platform::TFlux* lecteur, TPossede<TFichierReseau>& misDeCote, TErreur*& erreur);
  // Puts back what PreparerSource changed.
  void RetablirSource(platform::TFlux* lecteur, TPossede<TFichierReseau>& misDeCote, bool etaitOuvert);

  std::string Extension;
  std::string Chemin;
  TNetBase* Base = nullptr;  // not owned
  std::vector<TCustomNetDonnee*> Donnees;  // not owned
  TPossede<TFichierReseau> FichierOuvert;
  std::uint8_t ModeOuvert = 0;
  std::int32_t CommandesNonRejouees = 0;
};

// A file that keeps settings in its "PARAM" section and saves itself when allowed.
class TNetFichierParametres : public TNetFichier {
  BV_CLASSE(TNetFichierParametres)

 public:
  using TNetFichier::TNetFichier;
  bool AvecParametres() const override { return true; }
  bool GetEnregistrementAutorise() const { return EnregistrementAutorise; }
  void SetEnregistrementAutorise(bool v) { EnregistrementAutorise = v; }
  [[nodiscard]] TResultat* Enregistrer();

 protected:
  bool EnregistrementAutorise = true;
};

// The extension of a path with its dot ("" when it has none).
std::string ExtensionDe(const std::string& chemin);
// The path with the extension in place of its own.
std::string AvecExtension(const std::string& chemin, const std::string& extension);
// The file that a path names through its symbolic links (the path itself when it is none);
// a relative link is read from its own folder. A save through a link replaces its target.
std::string CibleDesLiens(const std::string& chemin);
// The name after which a save of the file names its temporary files, beside it: the file's
// name and ".~enregistrement" (then a dot and six characters).
std::string ModeleTemporaireBase(const std::string& chemin);

}  // namespace brevanor
