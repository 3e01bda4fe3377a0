#pragma once
// The class lists' contents: which classes, class parts and levels a class list window shows
// and in which order, declared on the resource lists' contents record. A row's element is the
// class number in its low 16 bits and the part number in its high 16 bits (0 for a class); a
// level row holds 0xFFFF and the level. A part sorts right under its class, by partition, then
// by part, whatever the sort column. Also the services the windows call: the typed-text search,
// the selection's title, the extraction of classes, the list-window operations' answers.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor {

class TNetBase;

// The flag words of the class windows.
inline constexpr std::uint16_t DrapeauxListeClasses = 0x0928, DrapeauxRepartitionClasses = 0x0404,
                               DrapeauxAbsenceClasses = 0x0C28, DrapeauxGEPClasses = 0x1008,
                               DrapeauxPreparationClasses = 0x0084, DrapeauxExportClasses = 0x0028,
                               DrapeauxTousLesClasses = 0x0004, DrapeauxImpressionClasses = 0x0200;

// The class list's sort column when reset: the name.
inline constexpr std::uint8_t ColonneTriNomClasses = ColClasseNom;

constexpr std::uint32_t ElementClasse(std::uint32_t classe, std::uint32_t partie = 0) {
  return (classe & 0xFFFFu) | ((partie & 0xFFFFu) << 16);
}
constexpr std::uint32_t ClasseDElement(std::uint32_t element) { return element & 0xFFFFu; }
constexpr std::uint32_t PartieDElement(std::uint32_t element) { return element >> 16; }
constexpr std::uint32_t ElementNiveau(std::uint32_t niveau) { return 0xFFFFu | ((niveau & 0xFFFFu) << 16); }
constexpr bool EstElementNiveau(std::uint32_t element) { return ClasseDElement(element) == 0xFFFFu; }

// The classes of a base as a list kind: it fills the rows itself by the contents' flags.
class TGenreListeClasses : public IGenreContenuListe {
 public:
  TGenreListeClasses(TNetBase* base, IServicesListeClasses* services) : Base(base), Services(services) {}

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t element) override;
  bool EstExtrait(std::uint32_t element) override;
  bool EstSpeciale(std::uint32_t element) override;  // the empty class
  // 0 for a class, the partition's and the part's name ranks for a part, 1 for a level.
  std::uint32_t RangNom(std::uint32_t element) override;
  // Makes the row's class (and part) current; true for a level row.
  bool Positionner(std::uint32_t element) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  // The sort column's value of the current row (a part's is its class's); the second column
  // ColonneRangClasse is the class's name rank.
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;
  bool RemplirLignes(TContenuListe& contenu) override;
  bool AvecCritereTri2() const override { return true; }

  TNetBase* GetBase() const { return Base; }
  IServicesListeClasses& Servir() const;
  IServicesListeClasses* GetServices() const { return Services; }
  // The row of an element, as the values read it.
  TLigneValeurClasse LigneValeur(std::uint32_t element) const;
  // Whether the class's calendar takes part in the current period (always with no
  // RL_MarquerHorsPeriode).
  bool DansPeriode(std::uint32_t element) const;

  std::uint16_t Drapeaux = 0;        // as adjusted by the fill
  std::uint16_t DrapeauxDonnes = 0;  // as the caller gave them
  // The rows a copy takes (set only while a copy fills).
  const TContenuListe* Copie = nullptr;
  // The contents being cleaned (set only while they are).
  const TContenuListe* ContenuNettoye = nullptr;

 private:
  TNetBase* Base;
  IServicesListeClasses* Services;
  std::uint32_t Courant = 0;  // the element made current
};

// The sort criterion that carries the class's name rank as the second key.
inline constexpr std::uint8_t ColonneRangClasse = 0xFF;

// The contents record of the class lists.
struct TContenuListeClasses {
  TContenuListeClasses(TNetBase* base, IServicesListeClasses* services = nullptr) : Genre(base, services), Contenu(Genre) {}
  TContenuListeClasses(const TContenuListeClasses&) = delete;
  TContenuListeClasses& operator=(const TContenuListeClasses&) = delete;
  TGenreListeClasses Genre;
  TContenuListe Contenu;
  std::string TexteEnAttente;  // shown by the name column's creation row
};

// The class lists' share of the list-module context, made for the open base: the one contents
// record the class list windows and the class column handlers share; the pending re-sort is
// the list settings' (not owned).
struct TContexteListeClasses {
  TContexteListeClasses(TNetBase* base, TReglagesListes& reglages, IServicesListeClasses* services = nullptr)
      : ContenuListeClasses(base, services), Reglages(reglages) {}
  TContenuListeClasses ContenuListeClasses;
  TReglagesListes& Reglages;
  // The class lists' sort on a column (the sorters' registry calls it): the keys computed
  // again, the pending re-sort done.
  void ChangerCritereTriClasses(std::uint8_t critere);
};

// (Re)fills the contents from the source the flags choose, then sorts on the column.
void RemplirListeClasses(TContenuListeClasses& contenu, std::uint8_t colonneTri, std::uint16_t drapeaux);
void ViderListeClasses(TContenuListeClasses& contenu);
// Stores the sort column (the level with RL_Niveaux) and, with a table and RL_Cles, computes
// every row's keys again.
void ChangerCritereTriClasses(TContenuListeClasses& contenu, std::uint8_t colonne);
// Deletes the rows whose class or part is gone and the part rows whose class row went (in a
// list that lists parts with their class); level rows stay.
void NettoyerContenuClasses(TContenuListeClasses& contenu);
// The destination takes the source's flags, sort column and rows, with a table of its own.
void CopierContenuClasses(const TContenuListeClasses& source, TContenuListeClasses& destination);
void MarquerNouvellesLignes(TContenuListeClasses& contenu);
// The row of a class just created from the list (AjouterLigneClasseCourante): new, so that it
// sorts first until the marks are cleared; false without a table or when it is listed.
bool AjouterLigneClasseCreee(TContenuListeClasses& contenu, std::uint32_t classe);
// When rows were marked: the marks cleared; true when the list is then to be sorted again.
bool DemarquerNouvellesLignes(TContenuListeClasses& contenu);
// The marks cleared, then the pending re-sort done; true when sorted.
bool ActualiserListeClassesApresModification(TContexteListeClasses& contexte);

// The row of a display position (from 1) made current with its class or part; false when
// there is none or its resource is gone.
bool AllerALigneClasse(TContenuListeClasses& contenu, std::uint32_t position);
// The resource of the table's current row made current; true when it exists (a level row's
// always does).
bool RessourceLigneExiste(TContenuListeClasses& contenu);
// Whether the current row's element is in the source set (false for another source).
bool LigneDansEnsembleSource(TContenuListeClasses& contenu);
// The element of a display position; 0 when there is none.
std::uint32_t ElementALaPosition(const TContenuListeClasses& contenu, std::uint32_t position);
std::uint8_t GenreDeLigne(const TContenuListeClasses& contenu, std::uint32_t position);
// Whether the element is in the selected (RL_Selection) or marked (RL_Marques) set.
bool ElementDansEnsembleSource(TContenuListeClasses& contenu, std::uint32_t element);
// The display position of the typed text's row (a part's class row); the number of rows when
// no row in period is found.
std::uint32_t PositionTexteListeClasses(TContenuListeClasses& contenu, const std::string& texte);
// Empty with nothing selected, the class's or part's name for one element, the translation of
// "FicPreparationListeClasseSelection" for several.
std::string TexteSelectionListeClasses(TContenuListeClasses& contenu);
// The extraction marks by the selection of the class display: 0 every class, 1 the selected
// ones, 2 the extracted ones not selected, 3 both; never the empty class. Then the displays
// are told.
void ExtraireClasses(TContenuListeClasses& contenu, std::uint8_t mode);
// The value of the row at a display position; an empty value when there is none.
TValeurCelluleClasse ValeurColonneALaPosition(const TContenuListeClasses& contenu, std::uint32_t position,
                                              std::int32_t colonne);

// The column number of a class identifier of the catalogue ("ColClasseNom": 1); -1 when none.
std::int32_t NumeroColonneClasse(std::string_view identifiant);
// The hint of a cell: the value's text, left-trimmed in the name column; in the half-board
// column the day names, empty for none or all of them. Empty for an identifier that is no
// class column or a position with no row.
std::string TexteBulleCelluleClasse(const TContenuListeClasses& contenu, std::string_view identifiant,
                                    std::uint32_t position);
// The distance from the row at a position to the first following row of the same kind, in
// period, whose value in the column is empty; 0 when there is none or the identifier is no
// class column.
std::int32_t EcartProchaineCelluleVide(const TContenuListeClasses& contenu, std::string_view identifiant,
                                       std::uint32_t position);
// Whether a class can be added from the list (not on a base open for consultation only).
bool PeutAjouterClasse(const TContenuListeClasses& contenu);

// ---- The list-window operations' answers
// The elements of the selected positions (the first one only without multi-selection); a level
// row brings every class and part row of its level.
std::vector<std::uint32_t> ElementsSelectionnesClasses(const TContenuListeClasses& contenu,
                                                       std::span<const std::uint32_t> positions, bool multiSelection);
// The display positions of the elements listed and in period.
std::vector<std::uint32_t> PositionsElementsClasses(const TContenuListeClasses& contenu,
                                                    std::span<const std::uint32_t> elements);
// A listed class or part: the class with genre 2, then the class with genre 2 or the part with
// genre 3; it becomes current. Otherwise zeros and false.
bool RessourceDeLigneClasse(TContenuListeClasses& contenu, std::uint32_t element, std::uint32_t& numero1,
                            std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2);
struct TComptesListeClasses {
  std::uint32_t Total = 0, Listees = 0, Selectionnees = 0;
};
TComptesListeClasses CompteursClasses(const TContenuListeClasses& contenu, std::uint32_t selectionnees);
// The class numbers of the class rows (storage order); those of every class but the empty one.
std::vector<std::uint32_t> ClassesAffichees(const TContenuListeClasses& contenu);
std::vector<std::uint32_t> ToutesLesClasses(const TContenuListeClasses& contenu);

}  // namespace brevanor
