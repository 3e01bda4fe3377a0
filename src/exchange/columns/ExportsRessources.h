#pragma once
// The column exports of the resources: the one shape of every export kind (its columns in one
// constant table, each with a key, a field class, a width, a label, a head, a dBase name, a
// feature and one value routine), the naming of a resource in an export cell, the run that
// never changes the base, and the five kinds of the subjects, teachers, groups (with their
// components), classes (with their parts) and rooms. A kind writes only the extracted records,
// in the order of their list.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Duree.h"
#include "engine/models/ModeleFonctionnalites.h"
#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/ExportationEnColonnes.h"

namespace brevanor {

class TNetBase;
class IContenuListeServices;
struct TChaineDeRessource;

// ---- The naming of a resource in an export cell ----------------------------------------

// Genres of the named resources.
inline constexpr std::uint8_t NomRessourceProfesseur = 0, NomRessourceGroupe = 1, NomRessourceClasse = 2,
                              NomRessourcePartie = 3, NomRessourceSalle = 4;
// Options of the naming.
inline constexpr std::uint8_t AvecPrenom = 0x01, AvecComposantes = 0x02, PartieNomLong = 0x04;

// Appends the name of resource N of the genre to the text, after the separator when the text
// is not empty; nothing for a resource that does not exist. A teacher: the abbreviation with
// `abreviation`, else the name and, with AvecPrenom and a first name, "/" and the first name;
// a group: the name and, with AvecComposantes, "{", its classes and parts named alike and
// joined by the separator, "}"; a class or a room: the name; a class part: its long name
// (class, partition, part) with PartieNomLong, else its own name. No table moves.
void AjouterNomRessource(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint8_t options,
                         std::string_view separateur, bool abreviation, std::string& texte);

// ---- What the exports read besides the records -----------------------------------------

// The resource lists' state and the timetable's figures, given by the export dialog from the
// resource lists and the displays, faked in tests: the program's features, whether each list
// is unfolded, the order of each list, the occupations, the display the user is looking at
// and the contents of the services list. Defaults: no feature, folded lists, name order, no
// occupation, no display.
class TServicesExportRessources {
 public:
  virtual ~TServicesExportRessources();

  // A feature of the program by its name ("GestionCivilite"; the student fields' switches
  // "AnneePrecedente", "InfosSortieEleves", "StatutsEleves" and "AdhesionTransport" too): its
  // byte is not 0. Names joined by "+" ask for every one of them.
  bool Fonctionnalite(std::string_view nom) const;
  // The members of the set feature "GestionAHE" (bit k: TypeFonctionnaliteAHE k).
  std::uint8_t FonctionnaliteEnsemble(std::string_view nom) const;
  void DefinirFonctionnalite(std::string_view nom, std::uint8_t valeur);

  // Resources of a genre (0 teacher, 1 group, 2 class, 3 class part, 4 room) put in the
  // order of its list; by default by name (teachers by name, then first name; class parts by
  // class, partition, then name).
  virtual void Ordonner(TNetBase* base, std::uint8_t genre, std::vector<std::uint32_t>& numeros);
  // The occupation of a resource (0 teacher, 1 group, 2 class, 3 class part, 4 room) in the
  // timetable.
  virtual TDuree Occupation(std::uint8_t genre, std::uint32_t numero);
  // The current display is that one (work group, tab, display: "SERV", "CLA", "LISTE").
  virtual bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage);
  // The contents of the services list the user is looking at (by default the display entered,
  // ListeServicesAffichee); nil when none is shown.
  virtual IContenuListeServices* ContenuListeServices();

  TypeFonctionnalites Fonctionnalites{};
  bool GroupesDeployes = false, ClassesDeployees = false, SallesDeployees = false;
};

// ---- The shape of a kind ---------------------------------------------------------------

// A label or a head: a translation key, or a resource string; nothing is an empty text. The
// text of a column of a numbered series ("Option %0:d") is formatted with its rank.
struct TTexteColonneExport {
  const char* Cle = nullptr;
  const TChaineDeRessource* Ressource = nullptr;
  std::int32_t Rang = 0;  // 0: not formatted
  std::string Texte() const;
};

// One column of a kind. A text column is written by Texte, an integer column by Entier; a
// column with a feature exists only while that feature is on (with "A+B", while both are).
template <class TGenre>
struct TColonneExport {
  const char* Cle;
  std::int32_t Largeur;
  TTexteColonneExport Libelle;
  TTexteColonneExport Entete;
  const char* NomDBase;
  const char* Fonctionnalite;  // nullptr: always
  std::string (*Texte)(TGenre&) = nullptr;
  std::int32_t (*Entier)(TGenre&) = nullptr;
};

// What every resource kind shares: its base and services, the row counters, the rows that
// could not be read.
class TExportEnColonnesRessource : public TExportationEnColonnes {
 public:
  TExportEnColonnesRessource(TNetBase* base, TServicesExportRessources* services, const TProprietes* options);
  ~TExportEnColonnesRessource() override;

  TNetBase* Base;
  TServicesExportRessources& Services;
  std::int32_t Compteur = 0;            // the rows written
  std::int32_t CompteurComposantes = 0;  // the components of the current group or class
  // One message per row the walk could not read: the run then fails with them.
  std::vector<std::string> Echecs;
  // A row the walk could not read (its rank and what it is).
  void NoterEchec(std::string ligne);
  // A duration's text in the display mode of durations.
  std::string TexteDureeDe(TDuree duree) const;
  // The row of that rank could not be read (what it is: its number): noted, and false, which
  // ends the walk.
  bool EchecLigne(std::int32_t rang, std::uint32_t numero);

 protected:
  bool AvecFonctionnalite(const char* nom) const { return nom == nullptr || Services.Fonctionnalite(nom); }
  // The next number of a walk over the rows Debut listed (Lignes, from Suivante): the
  // progress maximum set on the first call (the rows' count when negative), the row counter
  // increased; false after the last row.
  bool NumeroSuivant(std::uint32_t& numero, std::int64_t maximum = -1);
  std::vector<std::uint32_t> Lignes;
  std::size_t Suivante = 0;
  // An option of the bag with its default, added when the bag lacks it.
  void DeclarerOption(std::string_view nom, bool defaut);
  void DeclarerOption(std::string_view nom, std::string_view defaut);
  void DeclarerOptionCardinal(std::string_view nom, std::uint32_t defaut);

 private:
  TServicesExportRessources servicesDefaut_;
};

// A kind whose columns are the constant table of TGenre (TGenre::Colonnes).
template <class TGenre>
class TExportEnColonnesDeclare : public TExportEnColonnesRessource {
 public:
  using TExportEnColonnesRessource::TExportEnColonnesRessource;
  void DefinirChamps() override {
    for (const auto& c : TGenre::Colonnes()) {
      if (!AvecFonctionnalite(c.Fonctionnalite)) continue;
      DeclarerChamp(c.Cle,
                    c.Entier != nullptr ? &ClasseDe<TChampStringInteger>() : &ClasseDe<TChampStdString>(),
                    c.Libelle.Texte(), c.Entete.Texte(), c.NomDBase, c.Largeur);
    }
    static_cast<TGenre*>(this)->DeclarerOptions();
  }
  void DeclarerOptions() {}

 protected:
  // Writes every declared column of the current row into the export's fields.
  void Remplir(TExport& exportation) {
    auto& genre = *static_cast<TGenre*>(this);
    for (const auto& c : TGenre::Colonnes()) {
      TChampImportExport* champ = exportation.ChampParNom(c.Cle);
      if (champ == nullptr) continue;
      if (c.Entier != nullptr) {
        static_cast<TChampStringInteger*>(champ)->Valeur = c.Entier(genre);
      } else {
        static_cast<TChampStdString*>(champ)->Valeur = c.Texte(genre);
      }
    }
  }
};

// A date in the short date format of the system; empty for 0 (not set).
std::string TexteDateExport(double date);

// Runs an export so that the base stays as it was: a kind that cannot export now
// (PeutExporter) is refused with its reason before anything is written; then the whole walk
// inside a transaction without journal, always rolled back. The rows the walk could not read
// join the report, so that the run fails with "Certaines données n'ont pas pu être exportées"
// and the caller keeps the file it would have replaced. The number of records written.
int ExporterSansModifierBase(TNetBase* base, TExportationEnColonnes& exportation, TSourceExport& sink,
                             IProgressionEchange* progression, TPossede<TProprietes>* options);

// ---- The kinds -------------------------------------------------------------------------

class TExportEnColonnesMatiere : public TExportEnColonnesDeclare<TExportEnColonnesMatiere> {
 public:
  TExportEnColonnesMatiere(TNetBase* base, TServicesExportRessources* services = nullptr,
                           const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesMatiere>> Colonnes();
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_MAT"; }

  std::uint32_t Matiere = 0;  // the row's subject
};

class TExportEnColonnesProfesseur : public TExportEnColonnesDeclare<TExportEnColonnesProfesseur> {
 public:
  TExportEnColonnesProfesseur(TNetBase* base, TServicesExportRessources* services = nullptr,
                              const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesProfesseur>> Colonnes();
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_PROF"; }

  std::uint32_t Professeur = 0;  // the row's teacher
  std::uint32_t Infos = 0;       // its administrative record (0: none, its columns empty)
};

// A row of the group or class kinds: the group or class, or one of its components.
struct TLigneExportComposee {
  std::uint8_t Genre = 0;  // 1 group, 2 class, 3 class part
  std::uint32_t Numero = 0;
  bool Composante = false;  // a component under the row of its group or class
};

class TExportEnColonnesGroupe : public TExportEnColonnesDeclare<TExportEnColonnesGroupe> {
 public:
  TExportEnColonnesGroupe(TNetBase* base, TServicesExportRessources* services = nullptr,
                          const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesGroupe>> Colonnes();
  void DeclarerOptions();
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_GRP"; }

  TLigneExportComposee Ligne;
  bool NomsComplets = false;
  std::string Separateur;

 private:
  std::vector<TLigneExportComposee> lignes_;
  std::size_t suivante_ = 0;
};

class TExportEnColonnesClasse : public TExportEnColonnesDeclare<TExportEnColonnesClasse> {
 public:
  TExportEnColonnesClasse(TNetBase* base, TServicesExportRessources* services = nullptr,
                          const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesClasse>> Colonnes();
  void DeclarerOptions();
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_CLAS"; }

  TLigneExportComposee Ligne;
  std::string Separateur;

 private:
  std::vector<TLigneExportComposee> lignes_;
  std::size_t suivante_ = 0;
};

class TExportEnColonnesSalle : public TExportEnColonnesDeclare<TExportEnColonnesSalle> {
 public:
  TExportEnColonnesSalle(TNetBase* base, TServicesExportRessources* services = nullptr,
                         const TProprietes* options = nullptr);
  static std::span<const TColonneExport<TExportEnColonnesSalle>> Colonnes();
  void Debut() override;
  void Fin() override;
  bool Suivant(TExport& exportation) override;
  void Titre(std::string& texte) override;
  void NomFichierParDefaut(std::string& texte) override { texte = "EXP_SAL"; }

  std::uint32_t Salle = 0;  // the row's room
};

}  // namespace brevanor
