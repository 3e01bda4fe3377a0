#pragma once
// The student list: one row per extracted student in an element-list table (three keys of 40
// characters, the element being the student), sorted on the students' two sort columns; the filter of two choices (a genre: classes, groups or levels; then all students,
// those with such a resource, those without, or those of one resource) applied by rewriting the
// students' extraction marks and forgotten when a change makes it stale; the answers the list
// windows give the displays (selection, resource of an element, counts); the texts of a
// student's cells and hints; the name formats; the type-ahead along the extraction index.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/courses/Eleves.h"
#include "ui/resources/models/TriListes.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

class ICatalogueColonnes;
class TNetBase;
struct TReglagesListes;

// The genres of the filter (0: none chosen).
inline constexpr std::uint8_t FiltreElevesAucun = 0, FiltreElevesClasses = 1, FiltreElevesGroupes = 2,
                              FiltreElevesNiveaux = 3;
// The choices of the filter: none, every student, the students with a resource of the genre,
// those without; from 3 on, the resource at position choice - 3.
inline constexpr std::int32_t ChoixFiltreAucun = -1, ChoixFiltreTous = 0, ChoixFiltreAvec = 1, ChoixFiltreSans = 2,
                              ChoixFiltrePremiereRessource = 3;
// What makes the filter stale: a student created, a change of class, marks changed by hand.
inline constexpr std::uint8_t OubliFiltreCreation = 1, OubliFiltreChangementClasse = 2, OubliFiltreExtraction = 3;
// The extraction commands' modes: every student, the selection only, the selection out.
inline constexpr std::uint8_t ExtraireTousLesEleves = 0, ExtraireSelectionEleves = 1, DesextraireSelectionEleves = 2;
// The longest typed search text (characters).
inline constexpr std::size_t LongueurRechercheEleve = 25;

// The student columns of the catalogue's student lists, by code.
namespace coleleves {
inline constexpr std::uint8_t Nom = 1, Prenom = 2, Naissance = 3, Sexe = 4, Classe = 5, Majeur = 6, NoNation = 7,
                              Formation = 8, Options = 9, Option1 = 10, Option2 = 11, Option3 = 12,
                              AutresOptions = 13, Groupes = 14, Famille = 15, Delegue = 16, Regime = 17,
                              RegimeSortie = 18, DateSortieEtab = 19, PublicationImp = 20;
}

// The filter as the base's settings keep it.
struct TFiltreEleves {
  std::uint8_t Genre = FiltreElevesAucun;
  std::int32_t Choix = ChoixFiltreAucun;
};

// What the student list asks of the application and of the subsystems built elsewhere; every
// answer has a "none" default.
class IServicesListeElevesRessources {
 public:
  virtual ~IServicesListeElevesRessources() = default;
  // The levels feature of the base's settings, and the levels in record order with their labels.
  virtual bool GestionNiveauClasse() { return false; }
  virtual std::vector<std::pair<std::uint32_t, std::string>> Niveaux() { return {}; }
  // The filter written into the base's settings (DefinirGenreFiltreEleves, DefinirChoixFiltreEleves).
  virtual void DefinirGenreFiltreEleves(std::uint8_t genre) { (void)genre; }
  virtual void DefinirChoixFiltreEleves(std::int32_t choix) { (void)choix; }
  // The change of the data signalled to the windows (the base itself is marked modified by the
  // list, so that the marks are saved).
  virtual void SignalerModification() {}
  // The student display's list refreshed; the current display's list filled again; the displays.
  virtual void ActualiserListeEleves() {}
  virtual void ActualiserListeCourante() {}
  virtual void ActualiserAffichages() {}
  // The selected elements of the student display (display genre 4), and its emptying.
  virtual std::vector<std::uint32_t> SelectionAffichageEleves() { return {}; }
  virtual void ViderSelectionAffichageEleves() {}
  // The selected items of the current display, whatever its genre.
  virtual std::vector<std::uint32_t> SelectionAffichageCourant() { return SelectionAffichageEleves(); }
  // The name of the student's family in the family set of the current display mode and genre,
  // and the name of that set (empty: none chosen).
  virtual std::string NomFamille(std::uint32_t eleve) {
    (void)eleve;
    return {};
  }
  virtual std::string NomJeuFamilles() { return {}; }
  // The meetings: whether the student's guardians are met separately (the guardian service's
  // answer 2); the guardian (1 first, 2 second, 0 none) of the student first found taking part
  // in a meeting of the current series; whether the current display is the meetings' by student
  // (work group "RENC", tab "PARELE", display "ZOK" or "INDISPO"); whether the two guardians are
  // concerned by the current series for the same children.
  virtual bool ResponsablesRencontresSeparement(std::uint32_t eleve) {
    (void)eleve;
    return false;
  }
  virtual std::uint8_t ResponsableEnRencontre(std::uint32_t eleve) {
    (void)eleve;
    return 0;
  }
  virtual bool AffichageRencontresParEleve() { return false; }
  virtual bool ResponsablesConcernesMemesEnfants(std::uint32_t eleve) {
    (void)eleve;
    return true;
  }
};

// The student's texts the columns, the hints and the sort keys read (the table's position kept;
// a missing student gives empty texts).
class TTextesEleves : public ITextesTriEleves {
 public:
  TTextesEleves(TNetBase* base, IServicesListeElevesRessources* services) : Base(base), Services(services) {}
  std::string TexteClasse(std::uint32_t eleve) override;
  std::string TexteMajeur(std::uint32_t eleve) override;
  std::string TexteFormation(std::uint32_t eleve) override { return Formation(eleve, 0); }
  std::string TexteOptions(std::uint32_t eleve) override { return Options(eleve, 0); }
  std::string TexteOption(std::uint32_t eleve, std::uint8_t rang) override { return Option(eleve, rang, 0); }
  std::string TexteGroupes(std::uint32_t eleve) override;
  std::string TexteDelegue(std::uint32_t eleve) override;
  std::string TexteSexe(std::uint32_t eleve) override;
  std::string TexteRegime(std::uint32_t eleve) override;
  std::string TexteRegimeSortie(std::uint32_t eleve) override;
  std::string NomFamille(std::uint32_t eleve) override;

  // The MEF name of the year's formation; the short names of the options of ranks 1 to 12 joined
  // by ", "; the option of one rank; the long names of the options whose subject is not excluded.
  std::string Formation(std::uint32_t eleve, std::uint8_t annee);
  std::string Options(std::uint32_t eleve, std::uint8_t annee);
  std::string Option(std::uint32_t eleve, std::uint8_t rang, std::uint8_t annee);
  std::string AutresOptions(std::uint32_t eleve, std::span<const std::uint32_t> exclues, std::uint8_t annee);

 private:
  TNetBase* Base;
  IServicesListeElevesRessources* Services;  // not owned; nil: none
};

// The student list's contents: its row table (nil while none), the creation line's record, the
// filter and the resources of its items from 3 on.
class TContenuListeElevesRessources {
 public:
  explicit TContenuListeElevesRessources(TNetBase* base, IServicesListeElevesRessources* services = nullptr);
  ~TContenuListeElevesRessources();
  TContenuListeElevesRessources(const TContenuListeElevesRessources&) = delete;
  TContenuListeElevesRessources& operator=(const TContenuListeElevesRessources&) = delete;

  TNetBase* GetBase() const { return Base; }
  IServicesListeElevesRessources& Servir() const;
  TTextesEleves& Textes() { return TextesEleves; }

  bool Existe() const { return Table != nullptr; }
  void* GetTable() const { return Table; }
  std::uint32_t NombreLignes() const;
  // The student of a display position (from 1); 0 when there is none.
  std::uint32_t EleveALaPosition(std::uint32_t position) const;
  // The display position of a student's row; 0 when it has none.
  std::uint32_t PositionDEleve(std::uint32_t eleve) const;
  // Frees the rows.
  void Vider();

  // The record entered on the creation line (its pending name, first name and birth date), and
  // its reset to the kind's defaults.
  TypeEleve Creation;
  void ReinitialiserCreation();

  TFiltreEleves Filtre;
  // The guardian shown for the meetings displays: 1 the first, 2 the second, 3 both.
  std::uint8_t ResponsableAffiche = 3;
  // The resources of the filter's items from 3 on, in their order.
  std::vector<std::uint32_t> RessourcesFiltre;

 private:
  friend void RemplirListeEleves(TContenuListeElevesRessources&, bool);
  friend void TrierListeElevesRessources(TContenuListeElevesRessources&, const TReglagesListes&, std::uint8_t);
  TNetBase* Base;
  IServicesListeElevesRessources* Services;  // not owned; nil: the defaults
  TTextesEleves TextesEleves;
  void* Table = nullptr;  // the element-list table (owned)
};

// ---- Contents
// The row table made again: one row for every student in record order (tous), or for every
// extracted one; the keys are then computed on the students' sort columns.
void RemplirListeEleves(TContenuListeElevesRessources& c, bool tous);
// Every row's two keys computed again on the students' two sort columns (the third stays
// empty); in the meetings work group the first key is that of the convoked guardians.
void TrierListeElevesRessources(TContenuListeElevesRessources& c, const TReglagesListes& reglages,
                                std::uint8_t typeGroupe = 0);
// The students of a table owned by the caller: source 0 the selected elements of the student
// display that exist, 2 the extracted students (extraction-index order), otherwise every student
// in name order.
std::vector<std::uint32_t> ElevesSourceListe(TContenuListeElevesRessources& c, std::uint8_t source);

// ---- Filter
// The genre items' keys (the levels only with the feature on); item index = genre - 1.
std::vector<std::string> ClesGenresFiltreEleves(bool gestionNiveaux);
// The resource items' texts of the stored genre (none without a genre); the resources of items 3
// and on are kept in the contents.
std::vector<std::string> TextesRessourcesFiltreEleves(TContenuListeElevesRessources& c);
// A genre chosen: stored with the choice 0 when it changes (the items filled again). A resource
// item chosen: stored and applied when it differs from the stored choice.
void ChoisirGenreFiltreEleves(TContenuListeElevesRessources& c, std::uint8_t genre);
void ChoisirRessourceFiltreEleves(TContenuListeElevesRessources& c, std::int32_t choix);
// The stored filter applied to the extraction marks (choice -1: nothing).
void AppliquerFiltreEleves(TContenuListeElevesRessources& c);
// The stored filter forgotten (genre 0, choice -1) when the cause makes it stale; then the
// student display's list is refreshed. True when forgotten.
bool OublierFiltreEleves(TContenuListeElevesRessources& c, std::uint8_t cause);
// The main menu's extraction commands on the selected students; the current student is kept.
void ExtraireEleves(TContenuListeElevesRessources& c, std::uint8_t mode);
// Every student's mark set to the value (a student with an empty name keeps his); the selected
// items of the current display's marks set, then the change signalled.
void DefinirExtractionTousLesEleves(TNetBase* base, bool valeur);
void DefinirExtractionSelectionEleves(TContenuListeElevesRessources& c, bool valeur);

// The options columns of the student lists of the screen and of print (lists 10 and 11) in the
// display mode: with the student display current, "ColEleveOptions" offered and the three option
// columns and "ColEleveAutresOptions" not; otherwise the reverse, those four offered and shown.
// Each row changed is written back.
void AjusterColonnesOptionsEleves(ICatalogueColonnes& catalogue, std::uint8_t modeAffichage,
                                  std::uint8_t genreAffichageCourant);

// ---- The answers of the list windows
// The students of the selected display positions (only the first without multi-selection), as a
// sorted set; without a row table, the selected elements of the student display.
std::vector<std::uint32_t> ElementsSelectionnesEleves(const TContenuListeElevesRessources& c,
                                                      std::span<const std::uint32_t> positions, bool multiSelection);
// The display positions of the listed students, in the students' order.
std::vector<std::uint32_t> PositionsElevesListes(const TContenuListeElevesRessources& c,
                                                 std::span<const std::uint32_t> eleves);
// (student, 0, student, 0) and true when the student has a row; zeros and false otherwise. The
// student is made current in both cases.
bool RessourceDeLigneEleve(TContenuListeElevesRessources& c, std::uint32_t eleve, std::uint32_t& numero1,
                           std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2);
struct TComptesListeEleves {
  std::uint32_t Total = 0, Listes = 0, Selectionnes = 0;
};
TComptesListeEleves CompteursEleves(const TContenuListeElevesRessources& c, std::uint32_t selectionnes);
// The students of the rows (display order); every student of the base (record order).
std::vector<std::uint32_t> ElevesAffiches(const TContenuListeElevesRessources& c);
std::vector<std::uint32_t> TousLesEleves(TNetBase* base);
// The display selection's conversions of the student genre: a resource pair gives the item when
// both numbers are equal (0 otherwise); an item gives (item, 0, item, 0).
std::uint32_t ElementDeRessourceEleve(std::uint32_t numero, std::uint32_t secondNumero);

// The guardian shown for the meetings displays recomputed for the student (the first item a
// selection gives, when he has a row), with the count of the student display's selected elements.
void CalculerResponsableAfficheEleve(TContenuListeElevesRessources& c, std::uint32_t eleve, std::size_t selectionnes);

// ---- Services on the selected elements of the student display
std::uint32_t PremierEleveSelectionne(TContenuListeElevesRessources& c);
// The i-th selected student (from 1) in the name order made current; false when there are fewer.
bool AllerAEleveSelectionne(TContenuListeElevesRessources& c, std::uint32_t i);

// ---- Texts
// The date of the base's context clock (days since 1899-12-30, the day's start).
double AujourdhuiEleves(TNetBase* base);
// The student has left the establishment before today.
bool EleveSortiEtablissement(TNetBase* base, std::uint32_t eleve);
// The student belongs to at least one class or class part.
bool EleveAvecRessource(TNetBase* base, std::uint32_t eleve);
// The text of a student's cell or hint for a student column code (empty for another code).
std::string TexteBulleEleve(TContenuListeElevesRessources& c, std::uint8_t code, std::uint32_t eleve);
// The name in capitals, then one space and the first name, its first letter and every letter
// after a hyphen in capitals, the others small, stopping at the first space from the fourth
// character on (Abrege); the letter after each space or hyphen in capitals and no stop (Complet).
// Only the letters a to z change.
std::string NomPrenomAbrege(std::string_view nom, std::string_view prenom);
std::string NomPrenomComplet(std::string_view nom, std::string_view prenom);

// The type-ahead: along the extraction index, the first extracted student whose name is not
// before the text (cut to 25 characters), else the first student not extracted, else the last
// student, made current; the answer is always 1.
std::uint32_t ChercherEleveExtrait(TNetBase* base, std::string_view texte);

}  // namespace brevanor
