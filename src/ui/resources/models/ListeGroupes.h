#pragma once
// The group lists' contents: which groups and group components a group list window shows and in
// which order, declared on the resource lists' contents record. A row's element is the group
// number in its low 16 bits and the number of a group-component relation in its high 16 bits (0
// for the group's own row); a component row (a class or a class part of the group) sorts right
// under its group, its classes first in name order, then its parts by partition and name,
// whatever the sort column. Also the column values of the rows, the services the windows call
// (typed-text search, the selection's title, the hints) and the list-window operations' answers.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ContenuListe.h"

namespace brevanor {

class TNetBase;
struct TReglagesListes;

// Source flags of a group list's fill.
inline constexpr std::uint16_t RG_Selection = 0x001, RG_Marques = 0x002, RG_SaufVide = 0x004, RG_Extraits = 0x008,
                               RG_Composantes = 0x010, RG_ComposantesSiDeployee = 0x020, RG_Cles = 0x040,
                               RG_MarquerHorsPeriode = 0x080, RG_SansHorsPeriode = 0x100,
                               RG_EtablissementCourant = 0x400;
// The group display's flags: the extracted groups, their components when deployed, the period
// mark.
inline constexpr std::uint16_t DrapeauxListeGroupes = 0x0A8;

// Column identifiers of the groups (their number in ColonnesGroupes).
enum TColonneGroupe : std::uint8_t {
  ColGroupeNom = 1, ColGroupeEff = 2, ColGroupeEffSaisi = 3, ColGroupeEffCalcule = 4, ColGroupeNiv = 5,
  ColGroupeOcc = 6, ColGroupeCalendrier = 7, ColGroupeNomGroupeGEP = 8, ColGroupeContrat = 9,
  ColGroupePublicationImp = 10
};
inline constexpr std::size_t NombreColonnesGroupes = 11;
inline constexpr std::uint8_t ColonneTriNomGroupes = ColGroupeNom;

// Row kinds of a group list.
inline constexpr std::uint8_t LigneGroupe = 0, LigneComposanteClasse = 1, LigneComposantePartie = 2;

constexpr std::uint32_t ElementGroupe(std::uint32_t groupe, std::uint32_t relation = 0) {
  return (groupe & 0xFFFFu) | ((relation & 0xFFFFu) << 16);
}
constexpr std::uint32_t GroupeDElement(std::uint32_t element) { return element & 0xFFFFu; }
constexpr std::uint32_t RelationDElement(std::uint32_t element) { return element >> 16; }

// What the group lists read besides the group, component, class and part records, from kinds,
// computations and windows built elsewhere; every answer has a "none" default. Genres: 1 group,
// 2 class, 3 class part.
class IServicesListeGroupes {
 public:
  virtual ~IServicesListeGroupes() = default;
  // ---- The group display and the application
  // The elements selected and marked in the group display.
  virtual std::vector<std::uint32_t> Selectionnes() { return {}; }
  virtual std::vector<std::uint32_t> Marques() { return {}; }
  // The current period is the whole year; a calendar takes part in the current period.
  virtual bool PeriodeAnneeEntiere() { return true; }
  virtual bool CalendrierDansPeriode(std::uint32_t /*calendrier*/) { return true; }
  // The current record of the establishment table.
  virtual std::uint32_t EtablissementCourant() { return 0; }
  // The base is open for consultation only.
  virtual bool ConsultationSeule() { return false; }
  // Is the current display that work group, tab and display.
  virtual bool EstAffichageCourant(const char* /*groupe*/, const char* /*onglet*/, const char* /*affichage*/) {
    return false;
  }
  // ---- Column values
  virtual std::string LibelleNiveau(std::uint32_t /*niveau*/) { return {}; }
  // The occupation, in seconds and as the durations' text.
  virtual std::int32_t OccupationSecondes(std::uint8_t /*genre*/, std::uint32_t /*numero*/) { return 0; }
  virtual std::string TexteOccupation(std::uint8_t /*genre*/, std::uint32_t /*numero*/) { return {}; }
  // Whether the group's contract can be chosen (the contract service's answer).
  virtual bool ContratChoisissable(std::uint32_t /*groupe*/) { return true; }
  // The publication service marks the resource's timetable for printing.
  virtual bool MarqueePourImpression(std::uint8_t /*genre*/, std::uint32_t /*numero*/) { return false; }
  // The part-name format of the display settings.
  virtual std::int32_t FormatNomPartie() { return 0; }
  // The GEP division of a class part: false when it has none; else its headcount and name.
  virtual bool DivisionGEPPartie(std::uint32_t /*partie*/, std::uint32_t& effectif, std::string& nom) {
    effectif = 0;
    nom.clear();
    return false;
  }
};

// The value of a cell (NonModifiable: the cell shows as not editable).
using TValeurCelluleGroupe = TValeurCelluleClasse;

// A row as the values read it.
struct TLigneValeurGroupe {
  TNetBase* Base = nullptr;
  IServicesListeGroupes* Services = nullptr;  // none: every answer "none"
  bool LectureSeule = false;                  // the list window is not editable
  std::uint8_t Genre = LigneGroupe;
  std::uint32_t Groupe = 0, Relation = 0, Classe = 0, Partie = 0;
  IServicesListeGroupes& Servir() const;
};

// One column's routines for each kind of row (none: empty, key 0, greyed).
struct TDescriptionColonneGroupe {
  TValeurCelluleGroupe (*Groupe)(const TLigneValeurGroupe&) = nullptr;
  TValeurCelluleGroupe (*Classe)(const TLigneValeurGroupe&) = nullptr;
  TValeurCelluleGroupe (*Partie)(const TLigneValeurGroupe&) = nullptr;
};
extern const std::array<TDescriptionColonneGroupe, NombreColonnesGroupes> DescriptionsColonnesGroupes;

// The value of a row in a column, by the row's kind; a row whose records are gone and a column
// the table does not know give an empty, greyed value.
TValeurCelluleGroupe ValeurColonneLigneGroupe(const TLigneValeurGroupe& ligne, std::int32_t colonne);

// The groups of a base as a list kind: it fills the rows itself by the contents' flags.
class TGenreListeGroupes : public IGenreContenuListe {
 public:
  TGenreListeGroupes(TNetBase* base, IServicesListeGroupes* services) : Base(base), Services(services) {}

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t element) override;
  bool EstExtrait(std::uint32_t element) override;
  bool EstSpeciale(std::uint32_t element) override;  // the empty group
  // The component order: 0 for a group, the class's name rank, the part's rank << 16.
  std::uint32_t RangNom(std::uint32_t element) override;
  // Makes the row's group and its component current.
  bool Positionner(std::uint32_t element) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  // The sort column's value of the current row's group (a component takes its group's keys);
  // the second criterion ColonneRangGroupe is the group's name rank.
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;
  bool RemplirLignes(TContenuListe& contenu) override;
  bool AvecCritereTri2() const override { return true; }

  TNetBase* GetBase() const { return Base; }
  IServicesListeGroupes& Servir() const;
  IServicesListeGroupes* GetServices() const { return Services; }
  // The row of an element, as the values read it.
  TLigneValeurGroupe LigneValeur(std::uint32_t element) const;
  // Whether the row's calendar takes part in the current period (always without the period
  // mark).
  bool DansPeriode(std::uint32_t element) const;

  std::uint16_t Drapeaux = 0;        // as adjusted by the fill
  std::uint16_t DrapeauxDonnes = 0;  // as the caller gave them
  bool LectureSeule = false;
  bool Deployee = false;  // the group list's deploy toggle, read by RG_ComposantesSiDeployee
  const TContenuListe* Copie = nullptr;         // the rows a copy takes (only while it fills)
  const TContenuListe* ContenuNettoye = nullptr;  // the contents being cleaned (only then)

 private:
  TNetBase* Base;
  IServicesListeGroupes* Services;
  std::uint32_t Courant = 0;
};

// The sort criterion that carries the group's name rank as the second key.
inline constexpr std::uint8_t ColonneRangGroupe = 0xFF;

// The contents record of the group lists.
struct TContenuListeGroupes {
  explicit TContenuListeGroupes(TNetBase* base, IServicesListeGroupes* services = nullptr)
      : Genre(base, services), Contenu(Genre) {}
  TContenuListeGroupes(const TContenuListeGroupes&) = delete;
  TContenuListeGroupes& operator=(const TContenuListeGroupes&) = delete;
  TGenreListeGroupes Genre;
  TContenuListe Contenu;
};

// The group lists' share of the list-module context, made for the open base: the group
// display's contents, its deploy toggle; the sort column and the pending re-sort are the list
// settings' (not owned).
struct TContexteListeGroupes {
  TContexteListeGroupes(TNetBase* base, TReglagesListes& reglages, IServicesListeGroupes* services = nullptr)
      : ContenuListeGroupes(base, services), Reglages(reglages) {}
  TContenuListeGroupes ContenuListeGroupes;
  TReglagesListes& Reglages;
  bool ListeGroupesDeployee = false;
  // The group lists' sort on a column (the sorters' registry calls it).
  void ChangerCritereTriGroupes(std::uint8_t critere);
};

// (Re)fills the contents from the source the flags choose, then computes the keys on the column.
void RemplirListeGroupes(TContenuListeGroupes& contenu, std::uint8_t critere, std::uint16_t drapeaux, bool lectureSeule);
void ViderListeGroupes(TContenuListeGroupes& contenu);
void CopierContenuGroupes(const TContenuListeGroupes& source, TContenuListeGroupes& destination);
// Stores the column and, with a table whose keys are kept (RG_Cles), computes every row's keys.
void ChangerCritereTriGroupes(TContenuListeGroupes& contenu, std::uint8_t critere);
// Deletes the rows whose group or component is gone and the component rows whose group row is
// gone, then makes the first row current.
void NettoyerContenuGroupes(TContenuListeGroupes& contenu);
void MarquerNouvellesLignesGroupes(TContenuListeGroupes& contenu);
// The row of a display position (from 1) and its resource made current; false when either fails.
bool AllerALigneGroupe(TContenuListeGroupes& contenu, std::uint32_t position);
std::uint32_t ElementALaPositionGroupes(const TContenuListeGroupes& contenu, std::uint32_t position);
// The value of the row at a display position; an empty, left, not greyed value without a row.
TValeurCelluleGroupe ValeurColonneLigneGroupesAPosition(const TContenuListeGroupes& contenu, std::uint32_t position,
                                                       std::int32_t colonne);
// The column number of a group identifier of the catalogue ("ColGroupeNom": 1); -1 when none.
std::int32_t NumeroColonneGroupe(std::string_view identifiant);

// ---- The list events
// The display position of the typed text's row (a component's group row); the number of rows
// when no row in period is found.
std::uint32_t PositionTexteListeGroupes(const TContenuListeGroupes& contenu, std::string_view texte);
// Empty with nothing selected; the current row's resource's name for one item (the group, the
// class, the part in format 0); the translation of "WinAffGroupeSelection" for several.
std::string TexteSelectionListeGroupes(const TContenuListeGroupes& contenu, std::uint32_t elementCourant);
// The hint of a cell: the value's text (left-trimmed in the name column); empty for an
// identifier that is no group column or a position with no row.
std::string TexteBulleCelluleGroupe(const TContenuListeGroupes& contenu, std::string_view identifiant,
                                    std::uint32_t position);
// The distance from the row at a position to the next row of the same kind, in period, whose
// value in the column is empty; past the last row when there is none; 0 for an identifier that
// is no group column.
std::int32_t EcartProchaineCelluleVideGroupes(const TContenuListeGroupes& contenu, std::string_view identifiant,
                                              std::uint32_t position);

// ---- The list-window operations' answers
// The elements of the selected positions (the first one only without multi-selection), sorted.
std::vector<std::uint32_t> ElementsSelectionnesGroupes(const TContenuListeGroupes& contenu,
                                                       std::span<const std::uint32_t> positions, bool multiSelection);
// The display positions of the elements listed and in period.
std::vector<std::uint32_t> PositionsElementsGroupes(const TContenuListeGroupes& contenu,
                                                    std::span<const std::uint32_t> elements);
// A listed row: (group, 1, group, 1), (group, 1, class, 2) or (group, 1, part, 3), its resource
// made current. Otherwise zeros and false.
bool RessourceDeLigneGroupe(TContenuListeGroupes& contenu, std::uint32_t element, std::uint32_t& numero1,
                            std::uint8_t& genre1, std::uint32_t& numero2, std::uint8_t& genre2);
struct TComptesListeGroupes {
  std::uint32_t Total = 0, Listees = 0, Selectionnees = 0;
};
TComptesListeGroupes CompteursGroupes(const TContenuListeGroupes& contenu, std::uint32_t selectionnees);
// The group numbers of the group rows (storage order); those of every group but the empty one.
std::vector<std::uint32_t> GroupesAffiches(const TContenuListeGroupes& contenu);
std::vector<std::uint32_t> TousLesGroupes(const TContenuListeGroupes& contenu);

// ---- The conversions of the group display's selection
// (group, 1, group, 1): the group; (group, 1, component, 2 or 3): (relation << 16) | group when
// the relation exists; otherwise false.
bool ElementDeRessourceGroupes(TNetBase* base, std::uint32_t numero, std::uint8_t genre, std::uint32_t secondNumero,
                               std::uint8_t secondGenre, std::uint32_t& element);
// An element with a relation still of that group: (group, 1, component, its genre); a plain
// group: (group, 1, group, 1); otherwise zeros and false.
bool RessourceDElementGroupes(TNetBase* base, std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                              std::uint32_t& secondNumero, std::uint8_t& secondGenre);

}  // namespace brevanor
