#pragma once
// The machinery under every column import and export: named fields (grouped into sets),
// the correspondences between file columns and fields, the import and export runs that
// gather the errors of single lines or records, and the bases of the sources that read
// the lines and of the sinks that write the records.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "core/objects/ObjetInterfacable.h"
#include "exchange/columns/ReglagesRegionaux.h"

namespace brevanor {

class TProprietes;
class TChampImportExportComposite;
class TCorrespondanceImport;
class TCorrespondanceExport;

// A failure that stops one line or one record but not the run.
class EExceptionImportExport : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The report of a whole run: a message and its lines.
class ERapportErreurImportExport : public EExceptionImportExport {
 public:
  ERapportErreurImportExport(const std::string& message, std::vector<std::string> lignes)
      : EExceptionImportExport(message), Lignes(std::move(lignes)) {}
  std::vector<std::string> Lignes;
};

// A correspondence refused as a whole, with its count of errors.
class ERapportErreurCorrespondance : public ERapportErreurImportExport {
 public:
  ERapportErreurCorrespondance(const std::string& message, std::vector<std::string> lignes, int nombreErreurs)
      : ERapportErreurImportExport(message, std::move(lignes)), NombreErreurs(nombreErreurs) {}
  int NombreErreurs = 0;
};

// The progress the runs drive: its maximum and its value (the waiting window shows it).
struct IProgressionEchange {
  virtual ~IProgressionEchange() = default;
  virtual void DefinirMaximum(std::int64_t maximum) = 0;
  virtual void DefinirValeur(std::int64_t valeur) = 0;
  virtual void Avancer(std::int64_t pas) = 0;
};

struct TChaineDeRessource;
// The message of an export run some of whose records could not be written.
std::string MessageExportIncomplet();
// A resource string applied to the arguments.
std::string TexteRessourceFormate(const TChaineDeRessource& chaine, std::initializer_list<TArgFormat> args);

// Texts compared without regard to case: the key of a text (every character in upper case).
std::string CleSansCasse(std::string_view texte);
bool MemeTexteSansCasse(std::string_view a, std::string_view b);

// One field of an import or an export.
class TChampImportExport {
 public:
  TChampImportExport(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);
  virtual ~TChampImportExport() = default;
  TChampImportExport(const TChampImportExport&) = delete;
  TChampImportExport& operator=(const TChampImportExport&) = delete;

  // True when the correspondence gives the field a column; otherwise the counter, when
  // given, grows by one.
  virtual bool EstSpecifie(const TCorrespondanceImport& correspondance, int* manquants = nullptr,
                           std::vector<std::string>* messages = nullptr) const;
  // The text of a cell into the field's value (mode 1 corrects, mode 0 raises at the first
  // anomaly).
  virtual void Importer(const std::string& valeur, std::uint8_t mode) = 0;
  virtual void Reinitialiser() = 0;
  virtual bool EstVide() const = 0;
  // Puts the field's menu path at the top of the list, then its parent's above it.
  virtual void AjouterInfos(std::vector<std::string>& lignes) const;
  // Mandatory, without column, and alone or in a set of which some field has a column.
  virtual bool ManqueDansCorrespondance(const TCorrespondanceImport& correspondance) const;
  virtual void Exporter(std::string& valeur) = 0;
  // The settings of the run the field serves (the default ones outside a run).
  virtual void DefinirReglages(const TReglagesRegionaux* reglages) { reglages_ = reglages; }

  std::string NomComplet() const;
  void DefinirInfos(std::vector<std::string> infos) { Infos = std::move(infos); }
  bool APourParent() const { return Parent != nullptr; }
  // The parent's completeness; only for a field that has a parent.
  bool EnsembleComplet(std::string* message) const;
  bool EstObligatoireEffectif() const;
  const TReglagesRegionaux& Reglages() const {
    return reglages_ != nullptr ? *reglages_ : ReglagesRegionauxParDefaut();
  }

  std::string Nom;
  std::string LibelleCourt;
  std::string Libelle;
  std::vector<std::string> Infos;
  TChampImportExportComposite* Parent = nullptr;
  bool Obligatoire = false;

 private:
  const TReglagesRegionaux* reglages_ = nullptr;
};

using TPossedeChamp = std::unique_ptr<TChampImportExport>;

// A class of field: its name and how a field of it is made, for the declarations of the
// exports (ClasseDe<TChampStdString>()).
struct TClasseChampImportExport {
  const char* Nom;
  TPossedeChamp (*Creer)(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle);
};
template <class T>
const TClasseChampImportExport& ClasseDe() {
  static const TClasseChampImportExport classe{
      T::NomClasse, [](std::string nom, bool obligatoire, std::string court, std::string libelle) -> TPossedeChamp {
        return std::make_unique<T>(std::move(nom), obligatoire, std::move(court), std::move(libelle));
      }};
  return classe;
}

// A set of fields, imported only when complete.
class TChampImportExportComposite : public TChampImportExport {
 public:
  // The set owns the fields and becomes their parent; its labels are empty.
  TChampImportExportComposite(std::string nom, bool obligatoire, std::vector<TPossedeChamp> champs);

  bool EstSpecifie(const TCorrespondanceImport& correspondance, int* manquants = nullptr,
                   std::vector<std::string>* messages = nullptr) const override;
  void Importer(const std::string&, std::uint8_t) override {}
  void Reinitialiser() override {}
  bool EstVide() const override { return false; }
  void AjouterInfos(std::vector<std::string>& lignes) const override;
  void Exporter(std::string&) override {}
  void DefinirReglages(const TReglagesRegionaux* reglages) override;

  int NombreChamps() const { return static_cast<int>(champs_.size()); }
  TChampImportExport* Champ(int indice) const;
  // Follows the names (without regard to case) through nested sets; nil when one is
  // missing or a step is not a set.
  TChampImportExport* ChampParChemin(const std::vector<std::string>& parties, std::size_t depuis = 0) const;
  bool AuMoinsUnAssocie(const TCorrespondanceImport& correspondance) const;
  void ReinitialiserTout();
  // True when no mandatory field of the set is empty; the message names the empty ones.
  bool EstComplet(std::string* message) const;
  // An incomplete set goes back to its defaults; a complete one checks its nested sets.
  void ControlerEnsemble();

  bool AfficherLibelle = false;

 private:
  std::vector<TPossedeChamp> champs_;
};

struct TOutilManipulationChamps {
  // A plain name in the list; a dotted one through its sets. Nil when absent.
  static TChampImportExport* ChampParNom(const std::vector<TChampImportExport*>& liste, std::string_view nom);
};

// Columns of a file to fields: sorted by column name (without regard to case), a field at
// most in one column, a column possibly known without field.
class TCorrespondanceImport {
 public:
  class Iterateur {
   public:
    explicit Iterateur(const TCorrespondanceImport& c) : c_(&c) {}
    // The next column that has a field.
    bool Suivant();
    TChampImportExport* Courant() const;

   private:
    const TCorrespondanceImport* c_;
    int position_ = -1;
  };

  void Associer(std::string_view colonne, TChampImportExport* champ);
  TChampImportExport* ChampDeColonne(std::string_view colonne) const;
  TChampImportExport* Champ(int indice) const;
  const std::string& Colonne(int indice) const;
  int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  std::string ColonneDeChamp(const TChampImportExport* champ) const;
  bool EstAssocie(const TChampImportExport* champ) const { return !ColonneDeChamp(champ).empty(); }
  void Vider() { colonnes_.clear(); }
  Iterateur CreerIterateur() const { return Iterateur(*this); }
  // False when the column has no field; a field's failure becomes "Champ %s importé
  // incorrect : %s".
  bool ImporterColonne(std::string_view colonne, const std::string& valeur) const;
  // One text property per column: the column's name, the field's full name.
  void VersProprietes(TPossede<TProprietes>& proprietes) const;

  std::uint8_t Mode = 1;

 private:
  struct TColonne {
    std::string Nom;
    std::string Cle;
    TChampImportExport* Champ;
  };
  int Position(std::string_view colonne, bool& trouve) const;
  std::vector<TColonne> colonnes_;
};

// Fields to columns, in column order.
class TCorrespondanceExport {
 public:
  // The field becomes the last column (taken from where it was).
  void Ajouter(TChampImportExport* champ);
  int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  TChampImportExport* Champ(int indice) const;
  void ExporterColonne(int indice, std::string& nom, std::string& valeur) const;
  // One integer property per column: the field's name, the column's index from 0.
  void VersProprietes(TPossede<TProprietes>& proprietes) const;

 private:
  std::vector<std::pair<std::string, TChampImportExport*>> colonnes_;
};

// Reads the lines of a file and pours each column into its field.
class TSourceImport : public TObjetInterfacable {
  BV_CLASSE(TSourceImport)

 public:
  virtual void ImporterLigne(const TCorrespondanceImport& correspondance) = 0;
  virtual void Debut() = 0;
  virtual bool LigneDisponible() = 0;
  // The settings of the run; the run hands its own before Debut.
  virtual void DefinirReglages(TReglagesRegionaux* reglages) { reglages_ = reglages; }

 protected:
  TReglagesRegionaux* reglages_ = nullptr;
};

// Writes each record from the fields.
class TSourceExport : public TObjetInterfacable {
  BV_CLASSE(TSourceExport)

 public:
  virtual void Debut(const TCorrespondanceExport& correspondance) = 0;
  virtual void Fin() {}
  virtual void EcrireLigne(const TCorrespondanceExport& correspondance) = 0;
};

// The fields of an import, in the order of definition.
class TImport {
 public:
  TImport() = default;
  TImport(const TImport&) = delete;
  TImport& operator=(const TImport&) = delete;
  virtual ~TImport() = default;
  // Calls DefinirChamps: to be called by the constructor of the kind (C++ calls no virtual
  // of a derived class from the base's constructor); Initialiser does it once.
  void Initialiser();

  virtual void Debut() {}
  virtual void Fin() {}
  virtual void DefinirChamps() = 0;
  virtual void TraiterLigne(int numeroLigne, const TCorrespondanceImport& correspondance) = 0;
  virtual void Terminer(const TCorrespondanceImport& correspondance) = 0;
  virtual void VerifierCorrespondance(const TCorrespondanceImport& correspondance) const;
  virtual TChampImportExport* ChampParNom(std::string_view nom) const;
  virtual void CorrespondanceDepuisProprietes(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                              const TProprietes* proprietes) const;

  void AjouterChamp(TPossedeChamp champ);
  int NombreChamps() const { return static_cast<int>(champs_.size()); }
  TChampImportExport* Champ(int indice) const;
  // Takes the field out of the list without freeing it; nil when absent.
  TPossedeChamp ExtraireChamp(std::string_view nom);
  void ReinitialiserChamps();
  void ControlerEnsembles();
  // The run: the number of lines that went through without error.
  int Importer(TSourceImport& source, const TCorrespondanceImport& correspondance);

  // The settings of the runs (the fields and the source use them).
  TReglagesRegionaux Reglages;

 private:
  std::vector<TChampImportExport*> Liste() const;
  std::vector<TPossedeChamp> champs_;
  bool initialise_ = false;
};

// The fields of an export, sorted by name (without regard to case), names unique.
class TExport {
 public:
  TExport() = default;
  TExport(const TExport&) = delete;
  TExport& operator=(const TExport&) = delete;
  virtual ~TExport() = default;
  // Calls DefinirChamps (see TImport::Initialiser).
  void Initialiser();

  virtual void Debut() = 0;
  virtual void Fin() = 0;
  // Moves to the next record and loads its values into the fields; false at the end.
  virtual bool Suivant() = 0;
  virtual void DefinirChamps() = 0;
  virtual TChampImportExport* ChampParNom(std::string_view nom) const;
  // Without a bag every field is a column, in name order; with one, each field whose name
  // holds an index from 0 to the count of properties less 1 goes to that index.
  virtual void CorrespondanceDepuisProprietes(std::unique_ptr<TCorrespondanceExport>& correspondance,
                                              const TProprietes* proprietes) const;

  // Raises EExceptionImportExport for a second field of the same name.
  void AjouterChamp(TPossedeChamp champ);
  int NombreChamps() const { return static_cast<int>(champs_.size()); }
  TChampImportExport* Champ(int indice) const;
  // The run: the number of records written.
  int Exporter(TSourceExport& sink, const TCorrespondanceExport& correspondance);

  TReglagesRegionaux Reglages;

 private:
  std::vector<TPossedeChamp> champs_;  // sorted by CleSansCasse(Nom)
  bool initialise_ = false;
};

}  // namespace brevanor
