#pragma once
// The modifications every resource list shares: the main menu's commands that change one
// attribute of every resource selected in the current display (discipline, civility, site,
// level, maximum of extra hours, headcount), the command that selects everything, the rows of
// their choice lists, and the small services through which the list logics, windows and
// dialogs reach the resource behind an element of a display, select a resource in its display
// or make it shown in the lists.
//
// Everything works on the display model seen through IServicesModificationsListes (the
// current display genre, each display's selected elements and its list's resource of an
// element), which the window layer fills over the kit's selections and the tests fake. A
// command refuses on a base open for consultation only before any dialog opens; the orders of
// one command run in one base transaction, rolled back whole on an exception (an element an
// order refuses stays as it was); a cancelled dialog or a No changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

class TNetBase;
struct TReglagesListes;
struct TEtatAffichagesRessources;
struct IRessourcesRelations;
struct TContexteListeClasses;
class TListeProfesseursCourante;

// The display genres these commands read (the index of the kit's selections by genre).
namespace genreaffichage {
inline constexpr std::uint8_t Matieres = 1, Professeurs = 2, Classes = 3, Eleves = 4, Groupes = 5, Salles = 6,
                              Responsables = 17;
}  // namespace genreaffichage

// The resource genres (0 teacher, 1 group, 2 class, 3 class part, 4 room).
inline constexpr std::uint8_t NombreGenresRessourcesListes = 5;

// The left margins of the choice lists' texts: the levels' and the others'.
inline constexpr std::int32_t MargeLigneNiveau = 27, MargeLigneChoix = 3;

// One column of a choice list: its width, its text's alignment and left margin, and the text
// of a row, the row counted from 0 as the painters count it.
struct TColonneChoixListe {
  std::int32_t Largeur = 0;
  std::uint16_t Alignement = 0;  // 0 left, 1 centred, 2 right
  std::int32_t Marge = MargeLigneChoix;
  std::function<std::string(std::int32_t rang)> Texte;
};

// A choice list of the common selection dialog: its caption (translated), its cancel button's
// text, its columns and its row count; with the list option "AvecModification" unless said
// otherwise, with horizontal lines.
struct TChoixListe {
  std::string Legende;
  std::string Annuler;
  std::vector<TColonneChoixListe> Colonnes;
  std::int32_t NombreLignes = 0;
  bool AvecModification = true;
};

// The dialog answers the row chosen from 1 (0: cancelled or none); the painters and the
// values count rows from 0. The one conversion: the painters' row of the dialog's row, -1 for
// no row.
constexpr std::int32_t RangDeLigneChoisie(std::int32_t ligne) { return ligne >= 1 ? ligne - 1 : -1; }

// What the commands ask of the displays, the dialogs and the subsystems built elsewhere;
// every answer has a "none" default (nothing shown, nothing selected, every question Yes).
struct IServicesModificationsListes {
  virtual ~IServicesModificationsListes() = default;
  // ---- The display model
  // The current display's genre (0: none) and the index of the current work group (4 and 5 the
  // timetable work groups).
  virtual std::uint8_t GenreAffichageCourant() { return 0; }
  virtual std::uint8_t IndiceGroupeDeTravail() { return 0; }
  // The first set (the selected elements) of a display genre, in its order.
  virtual std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t genreAffichage) {
    (void)genreAffichage;
    return {};
  }
  // The resource of an element, as the display's list window answers it (RessourceDeLigne):
  // the main resource, then the element's own one; false with zeros when none.
  virtual bool RessourceDeLigne(std::uint8_t genreAffichage, std::uint32_t element, std::uint32_t& numero,
                                std::uint8_t& genre, std::uint32_t& numeroPropre, std::uint8_t& genrePropre) {
    (void)genreAffichage, (void)element;
    numero = numeroPropre = 0;
    genre = genrePropre = 0;
    return false;
  }
  // The display turns a resource (shown as ressourceAffichee of genreAffiche; the resource and
  // its genre) into its element; false when it cannot.
  virtual bool ElementDeRessource(std::uint8_t genreAffichage, std::uint32_t ressourceAffichee,
                                  std::uint8_t genreAffiche, std::uint32_t ressource, std::uint8_t genre,
                                  std::uint32_t& element) {
    (void)genreAffichage, (void)ressourceAffichee, (void)genreAffiche, (void)ressource, (void)genre;
    element = 0;
    return false;
  }
  // The display's selected and marked sets, both emptied and given these elements.
  virtual void RemplacerSelection(std::uint8_t genreAffichage, const std::vector<std::uint32_t>& elements) {
    (void)genreAffichage, (void)elements;
  }
  // The display's selection emptied (ViderSelectionGenre); every data row of its list selected,
  // then taken into its selected and marked sets.
  virtual void ViderSelection(std::uint8_t genreAffichage) { (void)genreAffichage; }
  virtual void SelectionnerToutesLesLignes(std::uint8_t genreAffichage) { (void)genreAffichage; }
  // The current display's list refreshed with its refresh operation's option.
  virtual void ActualiserListe(std::uint8_t option) { (void)option; }
  // The application's consultation mode.
  virtual bool ConsultationSeule() { return false; }
  // ---- Questions and dialogs
  // A Yes/No question (kind 1), put when shown, else Yes; true on Yes.
  virtual bool Question(const std::string& texte, bool afficher) {
    (void)texte, (void)afficher;
    return true;
  }
  // A report with its OK button (kind 0).
  virtual void Information(const std::string& texte) { (void)texte; }
  // The confirmation box with one check box (ticked in, ticked out); Yes without a box when not
  // shown; true on Yes.
  virtual bool ConfirmationAvecCase(const std::string& texte, const std::string& texteCase, bool& coche,
                                    bool afficher) {
    (void)texte, (void)texteCase, (void)coche, (void)afficher;
    return true;
  }
  // The common selection dialog on the choice list, beside the current display's list: the
  // row chosen from 1, 0 when cancelled.
  virtual std::int32_t ChoisirDansListe(const TChoixListe& choix) {
    (void)choix;
    return 0;
  }
  // The small entry window beside the display's list, with the value (TFicheFenetreSaisie):
  // its modal result (1 validated) and the value typed.
  virtual std::int32_t FenetreSaisie(std::uint32_t& valeur) {
    (void)valeur;
    return 2;
  }
  // ---- The levels (NiveauDeRang: the level of that order number, 0 the default level)
  virtual std::uint32_t NombreNiveaux() { return 0; }
  virtual std::uint32_t NiveauDeRang(std::uint32_t rang) {
    (void)rang;
    return 0;
  }
  virtual std::string LibelleNiveau(std::uint32_t niveau) {
    (void)niveau;
    return {};
  }
  // ---- The display options
  virtual bool AfficherPartiesDeClasse() { return false; }
  virtual void DefinirAfficherPartiesDeClasse(bool valeur) { (void)valeur; }
  virtual bool AfficherGroupesDeSalles() { return false; }
  virtual void DefinirAfficherGroupesDeSalles(bool valeur) { (void)valeur; }
  // ---- The grid and the course sheet
  // The zoomed timetable window is open (TrouverInterfaceurAffGrilleZoom); its floating course
  // cards hidden (MasquerBlocsFlottants with range 1).
  virtual bool GrilleZoomOuverte() { return false; }
  virtual void MasquerBlocsFlottants() {}
  // The course sheet record emptied, the courses of these resources collected into it, the
  // sheet refreshed and its courses shown in the course sheets (AfficherCoursDansFiches).
  virtual void AfficherCoursDesRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
    (void)ressources;
  }
};

// The running state of the shared modifications: the list-module context's shares they read
// and set, none owned (nil: the share is missing and what needs it does nothing).
struct TContexteModificationsListes {
  TNetBase* Base = nullptr;
  TReglagesListes* Reglages = nullptr;         // the sort columns and their re-sort requests
  TEtatAffichagesRessources* Etat = nullptr;   // the focus, the list in use, the last resource asked for
  IRessourcesRelations* Relations = nullptr;   // the linked resources of a resource (nil: itself only)
  IServicesModificationsListes* Services = nullptr;  // nil: the defaults
  // The pending texts of the new-element rows: the teacher lists' contents and the class lists'.
  TListeProfesseursCourante* ListeProfesseurs = nullptr;
  TContexteListeClasses* ListeClasses = nullptr;
  // The large-display setting (the invitations' font size).
  bool GrandAffichage = false;
  TTraductionAction Traduction;                // nil: the program's translations
  bool AfficherConfirmations = true;
  IServicesModificationsListes& Servir();
  std::string Traduire(std::string_view cle) const;

 private:
  IServicesModificationsListes ServicesDefaut;
};

// ---- Services
// The base is open for consultation only (or the application runs in consultation): nothing
// is created, edited or changed from the lists.
bool ConsultationSeuleListes(TContexteModificationsListes& k);
// The display genres of resources: 2 teachers, 3 classes, 5 groups, 6 rooms.
constexpr bool EstGenreAffichageRessource(std::uint8_t genreAffichage) {
  return genreAffichage == 2 || genreAffichage == 3 || genreAffichage == 5 || genreAffichage == 6;
}
// The display genre of a resource genre (a class part's is the classes'); 0 for another genre.
constexpr std::uint8_t GenreAffichageDeGenreRessource(std::uint8_t genre) {
  constexpr std::array<std::uint8_t, NombreGenresRessourcesListes> genres{2, 5, 3, 3, 6};
  return genre < genres.size() ? genres[genre] : 0;
}

// The resource of an element as its display's list gives it.
struct TRessourceElement {
  std::uint32_t Numero = 0;        // the main resource
  std::uint8_t Genre = 0;
  std::uint32_t NumeroPropre = 0;  // the element's own resource (a class part for a part row)
  std::uint8_t GenrePropre = 0;
};
bool RessourceElementAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::uint32_t element,
                               TRessourceElement& ressource);
// The main menu's extraction of the records a list shows (display genres 1 subjects, 2 teachers,
// 3 classes, 5 groups, 6 rooms), by the item's mode: 0 every record, 1 the records behind the
// display's selected elements only, 2 the extracted ones less those, 3 the extracted ones and
// those; the list refreshed after. The records the marks refuse (the empty ones) keep theirs.
// False for another genre or an unknown mode, nothing changed.
bool ExtraireListeAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::int32_t mode);
// The own resource of the current display's first selected element; false when none.
bool RessourceSelectionneeAffichage(TContexteModificationsListes& k, std::uint8_t& genre, std::uint32_t& numero);
// Whether a selected element of the display has that resource as its own resource.
bool EstDansSelectionAffichage(TContexteModificationsListes& k, std::uint8_t genreAffichage, std::uint8_t genre,
                               std::uint32_t numero);
// Remembers the resource as the last one asked for and makes it the selected and marked
// element of the display of its genre (a class part, while the groups' list is in use, the
// element of its first group).
void SelectionnerRessource(TContexteModificationsListes& k, std::uint8_t genre, std::uint32_t numero);
// Makes sure the resource is shown in the lists (extracted, its class or room group extracted,
// the class parts or the room groups shown); true when something changed.
bool RendreRessourceVisible(TContexteModificationsListes& k, std::uint8_t genre, std::uint32_t numero);

// ---- The choice lists' rows (row counted from 0)
// The discipline of index 6's order at the row (the empty one first), the civility of index 3,
// the site of index 3; 0 past the rows.
std::uint32_t DisciplineDeRang(TNetBase* base, std::int32_t rang);
std::uint32_t CiviliteDeRang(TNetBase* base, std::int32_t rang);
std::uint32_t SiteDeRang(TNetBase* base, std::int32_t rang);
// The maximum of extra hours of a row, in minutes (row i: i x 30); 21 rows, 0 to 10 hours.
inline constexpr std::int32_t NombreLignesHSMax = 21;
constexpr std::int32_t MinutesHSMaxDeRang(std::int32_t rang) { return rang * 30; }
// The texts of the rows: the discipline's code (column 0, "FicCoursAucune" for row 0) and
// label (column 1); the civility's label ("FicRessoRien" for row 0); the site's name; the
// level's label ("WinAffRessourceNiveauParDefaut" for row 0); the duration of the extra hours.
std::string TexteLigneDiscipline(const TContexteModificationsListes& k, std::int32_t rang, std::int32_t colonne);
std::string TexteLigneCivilite(const TContexteModificationsListes& k, std::int32_t rang);
std::string TexteLigneSite(const TContexteModificationsListes& k, std::int32_t rang);
std::string TexteLigneNiveau(TContexteModificationsListes& k, std::int32_t rang);
std::string TexteLigneHSMax(std::int32_t rang);

// The choice lists of the commands.
TChoixListe ChoixListeDisciplines(TContexteModificationsListes& k);
TChoixListe ChoixListeCivilites(TContexteModificationsListes& k);
TChoixListe ChoixListeSites(TContexteModificationsListes& k);
TChoixListe ChoixListeNiveaux(TContexteModificationsListes& k);
TChoixListe ChoixListeHSMax(TContexteModificationsListes& k);

// The two texts of the level propagation.
inline constexpr const char* QuestionRepercuterNiveauClasse =
    "Voulez-vous répercuter la modification du niveau de la classe sur celui de ses groupes ?";
inline constexpr const char* CaseRepercuterNiveauClasses =
    "Répercuter la modification du niveau des classes sur celui de leurs groupes.";

// The orders of one command in one base transaction: committed when the work returns, rolled
// back whole when it raises (the exception then goes on).
void ExecuterEnTransactionListes(TNetBase* base, const std::function<void()>& travail);

// ---- The menu commands (true when orders were sent)
bool ModifierDisciplineSelection(TContexteModificationsListes& k);
bool ModifierCiviliteSelection(TContexteModificationsListes& k);
bool ModifierSiteSelection(TContexteModificationsListes& k);
bool ModifierNiveauSelection(TContexteModificationsListes& k);
bool ModifierHSMaxSelection(TContexteModificationsListes& k);
bool ModifierEffectifSelection(TContexteModificationsListes& k);
void ToutSelectionnerAffichage(TContexteModificationsListes& k);

// The starting value of the headcount entry: the headcount of the first selected element's own
// resource (a class's "Effectif", a part's or a group's headcount), 0 when nothing is selected.
std::uint32_t EffectifInitialSelection(TContexteModificationsListes& k);

}  // namespace brevanor
