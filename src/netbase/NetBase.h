#pragma once
// A shared database as its files see it: its path and version record, its control object
// (its first file, the base file itself), its files by extension, its data by name, the
// cells of its record tables, and the open bases by number with the current number. Its
// control object writes no change through (the base is saved whole) until asked to.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/objets/Version.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Resultat.h"

namespace brevanor {

class TNetFichier;
class TNetControleBase;
class TCustomNetDonnee;

// The version record that the base files of this program carry ("ZOK" and its numbers).
TVersionLogiciel VersionProgrammeBase();

class TNetBase : public TObjetEvent {
  BV_CLASSE(TNetBase)

 public:
  TNetBase() = default;
  // Registered under the number (replacing any base of that number) when it is not negative.
  TNetBase(std::string chemin, std::int32_t numero, std::string extension = ".ZOK");
  ~TNetBase() override;
  void Construire() override;
  void AvantDestruction() override;

  const std::string& GetChemin() const { return Chemin; }
  // The path of every file follows, each keeping its extension.
  void SetChemin(const std::string& chemin);
  std::int32_t GetNumero() const { return Numero; }
  TNetControleBase* Controle() const { return ControleBase; }

  const TVersionLogiciel& EnteteCourante() const { return VersionCourante; }
  const TVersionLogiciel& EnteteOrigine() const { return VersionOrigine; }
  // The version record read from a file: the current and the origin one.
  void DefinirEntete(const TVersionLogiciel& version);

  // The file of that extension, made when missing; the datum is added to it.
  TNetFichier* FichierDeBase(const std::string& extension, TCustomNetDonnee* donnee);
  std::int32_t NombreFichiers() const { return static_cast<std::int32_t>(Fichiers.size()); }
  TNetFichier* Fichier(std::int32_t i) const;
  // The datum of that name (letter case ignored); nil when none.
  TCustomNetDonnee* DonneeParNom(const std::string& nom) const;
  // The base owns its data: they are freed with it, in reverse order.
  void EnregistrerDonnee(TCustomNetDonnee* donnee);
  void RetirerDonnee(TCustomNetDonnee* donnee);
  // The cell of a record table of this base (one per table name).
  void** CelluleTable(const std::string& nom);

  // The work session: the base counts as modified.
  void OuvrirSession() { Modifiee = true; }
  bool GetModifiee() const { return Modifiee; }
  void SetModifiee(bool v) { Modifiee = v; }

  // Reads every file of the base; the warnings of the load are the answer.
  [[nodiscard]] TResultat* Lire();
  // Writes every file crash-safely under "Erreur écriture base"; the errors are the answer.
  [[nodiscard]] TResultat* Enregistrer();

  // Hooks of the product's base. A local base (any but the main one) journals and publishes
  // nothing.
  virtual bool EstLocale() const { return Numero != 0; }
  // A structure copy of this base is being made.
  virtual void InitialiserCopie(TNetBase*) {}
  // Reads, writes every file of the base; the errors gathered are the answer.
  [[nodiscard]] virtual TResultat* LireFichiers() { return Lire(); }
  [[nodiscard]] virtual TResultat* EcrireFichiers() { return Enregistrer(); }
  // Every file takes the name (each with its own extension); with enregistrer, true only
  // when the files were then written without error.
  [[nodiscard]] virtual bool DefinirNomFichier(const std::string& nom, bool enregistrer);
  // The mode the files were opened in (0 before an opening).
  virtual void DefinirModeOuverture(std::uint8_t mode) { ModeOuverture = mode; }
  std::uint8_t GetModeOuverture() const { return ModeOuverture; }

  static TNetBase* ParNumero(std::int32_t numero);
  static std::int32_t NumeroCourant();
  static void DefinirNumeroCourant(std::int32_t numero);
  static TNetBase* Courante() { return ParNumero(NumeroCourant()); }

 private:
  std::string Chemin;
  std::string ExtensionControle;
  std::int32_t Numero = -1;
  TVersionLogiciel VersionCourante{};
  TVersionLogiciel VersionOrigine{};
  TNetControleBase* ControleBase = nullptr;  // the first of Fichiers
  std::vector<TNetFichier*> Fichiers;        // owned
  std::vector<TCustomNetDonnee*> Donnees;    // owned
  std::map<std::string, void*> Cellules;
  bool Modifiee = false;
  std::uint8_t ModeOuverture = 0;
};

// Makes a base number current for a scope and restores the former one.
class TBaseCouranteTemporaire {
 public:
  explicit TBaseCouranteTemporaire(std::int32_t numero) : Ancien(TNetBase::NumeroCourant()) {
    TNetBase::DefinirNumeroCourant(numero);
  }
  ~TBaseCouranteTemporaire() { TNetBase::DefinirNumeroCourant(Ancien); }
  TBaseCouranteTemporaire(const TBaseCouranteTemporaire&) = delete;
  TBaseCouranteTemporaire& operator=(const TBaseCouranteTemporaire&) = delete;

 private:
  std::int32_t Ancien;
};

}  // namespace brevanor
