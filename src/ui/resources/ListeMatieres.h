#pragma once
// The subject list's logic over the base and the selection: the rows it shows, the extraction
// commands, the deletion of the selected subjects with its checks, the creation row's label,
// the selection-wide headcount per group and colour, and the common subject chooser with its
// result table. Every change runs through the subject orders; marks are written straight into
// the records. The windows around the list are reached through the services below, whose
// defaults answer as a program where no subject window is open.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/reference/Matieres.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;
struct TFamillesAffichees;

// A row of the chooser: the subject, its option kind (0 none, 1 to 5) and its MEF
// compatibility (0 none shown, 1 compatible, another value not).
struct TypeCandidatMatiere {
  std::uint32_t Matiere = 0;
  std::uint32_t GenreOption = 0;
  std::uint32_t CompatibiliteMEF = 0;
};

// How the chooser's dialog is laid out.
struct TypeColonneChoixMatieres {
  std::string Identifiant;
  std::int32_t Largeur = 0;
};
struct TypePreparationChoixMatieres {
  bool MultiSelection = false;
  std::int32_t Lignes = 0;    // the caller's rows preparation value
  bool Option = false;        // the caller's option flag
  std::vector<TypeColonneChoixMatieres> Colonnes;
  std::string OptionsListe;   // "AvecMultiSelec, AvecModification" or "AvecModification"
  std::string OptionsGrille;  // "goFixedHorzLine, goHorzLine, goThumbTracking"
  std::string Titre = "FicMatieMatieres";
  std::string TitreAnnuler = "FicMatieBoutonFermer";
};

struct IServicesListeMatieres {
  virtual ~IServicesListeMatieres() = default;
  // The usage flags of a subject that the base's kinds outside the timetable give (MEF,
  // students' options, forecast structures and services) for the mask; none by default.
  virtual std::uint32_t UtilisationsHorsCours(TNetBase* base, std::uint32_t matiere, std::uint32_t masque) {
    (void)base;
    (void)matiere;
    (void)masque;
    return 0;
  }
  // A new subject's constraints (the catalogue and the classes); the engine's order by default.
  virtual bool InitialiserContraintesMatiere(TNetBase* base, std::uint32_t matiere, std::string& refus);
  // The subject list window: its rows selected (the selection replaced), sorted again.
  virtual void SelectionnerLignesMatieres(const std::vector<std::uint32_t>& matieres) { (void)matieres; }
  virtual void TrierListeMatieres() {}
  // After an edit of the current subject: the course list's sort, the row, the list's sort.
  virtual void SelectionnerMatiereCourante(std::uint32_t matiere) { (void)matiere; }
  virtual void ActualiserAffichages() {}
  virtual void Bip() {}
  // Whether the subject tab of a timetable work group is current.
  virtual bool OngletMatieresCourant() { return false; }
  // The value entry window (headcount per group) and the skinned colour dialog: false when
  // cancelled.
  virtual bool SaisirEffectifParGroupe(std::int64_t& valeur) {
    (void)valeur;
    return false;
  }
  virtual bool ChoisirCouleur(std::uint32_t& couleur) {
    (void)couleur;
    return false;
  }
  // The discipline chooser over the discipline table's rows (index 6): false when cancelled,
  // else the position chosen (1 first).
  virtual bool ChoisirDiscipline(std::uint32_t& position) {
    (void)position;
    return false;
  }
  // The selection dialog over the candidates: its result (1 OK), the rows chosen.
  virtual int MontrerChoixMatieres(const TypePreparationChoixMatieres& preparation,
                                   const std::vector<TypeCandidatMatiere>& candidats,
                                   std::vector<std::size_t>& lignesChoisies) {
    (void)preparation;
    (void)candidats;
    (void)lignesChoisies;
    return 2;
  }
};

// The subject list's running state (one per application, each test making its own).
struct TContexteListeMatieres {
  TNetBase* Base = nullptr;
  IServicesListeMatieres* Services = nullptr;  // not owned; nil: the defaults
  bool AfficherConfirmations = true;
  bool CodesMatieres = false;  // the base's subject-code setting
  // The subject list's sort kind: 1 colour, 2 code, 3 label, 4 discipline, 5 headcount.
  std::uint8_t GenreTri = 3;
  // The subject genre's selection set (sorted numbers).
  std::vector<std::uint32_t> Selection;
  // The new-subject model, holding the creation row's code and label buffers.
  TypeMatiere Modele;
  // The chooser's result table (TypeQo; nil until InitialiserChoixMatieres).
  void* ResultatChoix = nullptr;
  // The chooser's layout facts.
  bool AffichageCompatibiliteMEF = false;
  bool GenresOptionsMatieres = false;
  // The family the family column shows, per display mode and display genre (not owned; nil:
  // none), the list's display mode and the current display's genre.
  const TFamillesAffichees* Familles = nullptr;
  std::uint8_t ModeListe = 0;
  std::uint8_t GenreAffichage = 1;
  // The course list's sort mark after an edit of the current subject: 2 when its first sort
  // column reads the subject, plus 4 when its second one does.
  std::uint8_t MarqueTriCours = 0;

  ~TContexteListeMatieres();
  IServicesListeMatieres& GetServices();
};

// The data rows: the extracted subjects.
std::uint32_t NombreMatieresListe(TNetBase* base);
// Kind 0 every subject, 1 the selected ones only, 2 the extracted ones not selected, 3 the
// extracted ones and the selected ones.
void ExtraireMatieres(TContexteListeMatieres& k, std::uint8_t genre);
// The usage flags of a subject for the mask: courses (0x10) from the course table, the rest
// from the services.
std::uint32_t UtilisationsMatiere(TContexteListeMatieres& k, std::uint32_t matiere, std::uint32_t masque);
void SupprimerMatieresSelectionnees(TContexteListeMatieres& k);

// The list's counts: the subjects but the no-subject article, the data rows, the selected rows;
// all 0 when the subject table is empty.
struct TypeComptesMatieres {
  std::uint32_t Total = 0, Listees = 0, Selectionnees = 0;
};
TypeComptesMatieres CompterMatieres(TContexteListeMatieres& k);
// The row the quick search's typed text designates (rows from 1, in the list order: extracted
// first, then the sort value). Sorted on the code (kind 2) or the label (kind 3), the position
// of the first subject at or after the text in that order, sorted on the family (kind 6) that
// of the first subject family at or after it in the family table's name order, is the sort
// value searched in the list order, the last data row when none comes at or after it; on other
// kinds, the first selected row (0 when none is). 0 when the list has no data row.
std::uint32_t RangMatiereParTexte(TContexteListeMatieres& k, std::string_view texte);
// Every listed subject selected, the rows with it, the displays refreshed.
void SelectionnerToutesMatieres(TContexteListeMatieres& k);

// The cells of an existing subject's row. A refusal gives the beep and the refusal shown, and
// puts the subject's text back in the model's buffer; the list is sorted again when its sort
// kind is the field's. True when the change was made.
// The label and code changes leave the sort to their caller when trier is false.
bool ModifierLibelleMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte,
                                 bool trier = true);
bool ModifierCodeMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte,
                              bool trier = true);
// An empty text counts as 0; etaitZero says whether the value was 0 before.
bool ModifierEffectifParGroupeLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte,
                                    bool& etaitZero);
// The colour dialog from the subject's colour; nouvelle says the subject was still at a new
// subject's colour (cleared when cancelled). Re-sorted unless it was new and not the last row.
bool ModifierCouleurMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, bool derniereLigne,
                                 bool& nouvelle);
// The discipline chooser; sansDiscipline says the subject had none before.
bool ModifierDisciplineMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, bool& sansDiscipline);

// The creation row's label accepted: a new subject made from the model (with the label's code
// when the codes are used), marked and given its constraints, in one base transaction; the
// new subject (0 when refused: nothing made, the beep and the refusal shown).
std::uint32_t CreerMatiereLigneCreation(TContexteListeMatieres& k, std::string_view texte);

void ModifierEffectifParGroupeSelection(TContexteListeMatieres& k);
void ModifierCouleurSelection(TContexteListeMatieres& k);

// The chooser: its result table made (a previous one freed) and freed; the result pairs
// (subject, option kind) in the table's order.
void InitialiserChoixMatieres(TContexteListeMatieres& k);
void LibererChoixMatieres(TContexteListeMatieres& k);
std::vector<TypeCandidatMatiere> ResultatChoixMatieres(const TContexteListeMatieres& k);
// The dialog's layout for the base's settings and the candidates.
TypePreparationChoixMatieres PreparerChoixMatieres(const TContexteListeMatieres& k, bool multiSelection,
                                                   std::int32_t lignes, bool option, bool optionsEleves);
// 2 at once without a result table; else the dialog's result, the chosen rows' candidates
// added to the result table on 1.
int ChoisirMatieres(TContexteListeMatieres& k, const std::vector<TypeCandidatMatiere>& candidats,
                    bool multiSelection, std::int32_t lignes, bool option, bool optionsEleves = false);
// The option column's text of an option kind: "(S)", "(O)", "(F)", "(N)", "(X)" for 1 to 5.
std::string TexteGenreOptionMatiere(std::uint32_t genre);

// ---- The family column

// The family each display genre's family column shows, per display mode (0: none).
inline constexpr std::size_t GenresFamillesAffichees = 19;
struct TFamillesAffichees {
  std::map<std::uint8_t, std::array<std::uint32_t, GenresFamillesAffichees>> ParMode;
  std::uint32_t Famille(std::uint8_t mode, std::uint8_t genre) const;
  void Choisir(std::uint8_t mode, std::uint8_t genre, std::uint32_t famille);
};
// The family chosen for the list's display mode and the current display's genre (0: none).
std::uint32_t FamilleAfficheeMatieres(const TContexteListeMatieres& k);
// The name of the sub-family in which the subject is put in the family; empty when none.
std::string NomSousFamilleMatiere(TNetBase* base, std::uint32_t famille, std::uint32_t matiere);

// ---- The subject list's columns

inline constexpr std::int32_t ColMatiereBidon = 0, ColMatiereCouleur = 1, ColMatiereCode = 2, ColMatiereLibelle = 3,
                              ColMatiereDiscipline = 4, ColMatiereEffectifParGroupe = 5, ColMatiereFamille = 6;
inline constexpr std::size_t NombreColonnesMatieres = 7;
// The subject list's number in the column catalogue.
inline constexpr std::uint8_t NumeroListeMatieres = 2;

// The column identifiers, by number ("ColMatiereBidon" the placeholder).
extern const std::array<const char*, NombreColonnesMatieres> ColonnesMatieres;
// The column number of an identifier; -1 when none.
std::int32_t NumeroColonneMatiere(std::string_view identifiant);

// A row of the subject list as its columns read and write it.
struct TLigneColonnesMatieres {
  TContexteListeMatieres* Liste = nullptr;  // not owned
  std::uint32_t Matiere = 0;                // the row's subject; the created one after a creation
  std::string ValeurSaisie;                 // the text typed in the cell
  bool DerniereLigne = false;               // the row is the list's last one
  bool Drapeau = false;                     // the change's first result flag
};
using TDescriptionColonneMatiere = TDescriptionColonne<TLigneColonnesMatieres>;
extern const std::array<TDescriptionColonneMatiere, NombreColonnesMatieres> DescriptionsColonnesMatieres;
std::string TexteColonneMatiere(TLigneColonnesMatieres& l, std::int32_t colonne);

// The course list's sort mark for its two sort columns (identifiers; empty: none).
std::uint8_t MarqueTriCoursApresMatiere(std::string_view colonne1, std::string_view colonne2);

}  // namespace brevanor
