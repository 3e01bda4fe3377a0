#pragma once
// The selected meetings as the meeting card sums them up: the meetings (each once), their
// total duration and, in five sections (subjects, teachers, students, guardians, rooms), the
// elements they involve with the number of selected meetings involving each. Selecting a
// meeting in any meeting window is adding it here; a deleted meeting leaves it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

inline constexpr std::uint8_t SectionMatieresRencontre = 0, SectionProfesseursRencontre = 1,
                              SectionElevesRencontre = 2, SectionResponsablesRencontre = 3,
                              SectionSallesRencontre = 4, NombreSectionsFicheRencontre = 5;

struct TElementFicheRencontre {
  std::uint32_t Element = 0;  // 0: the section's header
  std::uint32_t Nombre = 1;
};

class TContenuFicheRencontre {
 public:
  TContenuFicheRencontre() { Reinitialiser(nullptr, 0); }
  // Emptied for the session: no meeting, the totals 0, each section its header alone.
  void Reinitialiser(TNetBase* base, std::uint32_t session);
  // False when the meeting is missing or already there.
  bool Ajouter(TNetBase* base, std::uint32_t rencontre);
  // False when the meeting is not there; an element no meeting involves any more is dropped.
  // Reads nothing from the base, so a meeting deleted from the base can be taken out.
  bool Retirer(std::uint32_t rencontre);
  // Kind 2 (a planning): the meetings not placed or not required leave. Kind 3 (a grid): the
  // meetings not required, those not concerning the resources shown (teachers and guardians),
  // and with several selected the unplaced ones leave.
  void Restreindre(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& professeurs,
                   const std::vector<std::uint32_t>& responsables);

  const std::vector<std::uint32_t>& Rencontres() const { return Selection; }
  bool Contient(std::uint32_t rencontre) const;
  // The section's elements, its header first.
  const std::vector<TElementFicheRencontre>& Section(std::uint8_t section) const { return Sections[section]; }
  // The elements of the section without the header.
  std::vector<std::uint32_t> Elements(std::uint8_t section) const;
  std::uint32_t Nombre(std::uint8_t section, std::uint32_t element) const;
  std::int32_t DureeTotale = 0;
  std::int32_t SecondTotal = 0;
  std::uint32_t Session = 0;
  std::int32_t DureeSession = 0;

 private:
  struct TMemoire {
    std::uint32_t Rencontre;
    std::int32_t Duree;
    std::array<std::vector<std::uint32_t>, NombreSectionsFicheRencontre> Elements;
  };
  void Compter(std::uint8_t section, std::uint32_t element, std::int32_t delta);

  std::vector<std::uint32_t> Selection;  // in increasing number
  std::vector<TMemoire> Memoires;        // what each meeting brought, to take it out without the base
  std::array<std::vector<TElementFicheRencontre>, NombreSectionsFicheRencontre> Sections;
};

struct IServicesRencontres;
// The card's teachers, students and guardians become the selected elements of the teachers',
// students' and guardians' genres, each unless it is the current genre; nothing without a
// meeting.
void PropagerSelectionRencontres(const TContenuFicheRencontre& contenu, IServicesRencontres& services);
// A grid's kind (1 to 4) becomes the current one; an element valid in the kind's genre (10, 2,
// 17, 12), or in the genre given, becomes that genre's only selected and marked element.
void SelectionnerElementGrilleRencontre(TNetBase* base, std::uint8_t type, std::uint32_t element,
                                        IServicesRencontres& services, std::uint8_t genre = 0);

// An item of the card's teachers', students' or guardians' list dropped on the meeting grid:
// the grid kind it asks (2 a teacher, 3 a student or a guardian) and the element shown. Without
// daily management a guardian stands for the first of the card's students who is one of the
// guardian's students (0 when none is).
struct TDepotFicheRencontre {
  std::uint8_t Section = 0, TypeGrille = 0;
  std::uint32_t Element = 0;
  bool operator==(const TDepotFicheRencontre&) const = default;
};
// Empty for the other lists and the titles.
std::optional<TDepotFicheRencontre> DepotFicheRencontre(std::uint8_t section, std::uint32_t element,
                                                        bool gestionQuotidienne,
                                                        const std::vector<std::uint32_t>& elevesFiche,
                                                        const std::vector<std::uint32_t>& elevesDuResponsable);
std::uint32_t EleveDuResponsable(const std::vector<std::uint32_t>& elevesFiche,
                                 const std::vector<std::uint32_t>& elevesDuResponsable);
// The display genre the dropped element is selected in: teachers 2, guardians 17, students 4
// (a student never taken for a guardian).
std::uint8_t GenreSelectionDepotFicheRencontre(const TDepotFicheRencontre& depot, bool gestionQuotidienne);
// The tab of the meetings work group whose grid then shows the element, from a teachers',
// students' or guardians' display (genres 2, 4, 17) when the grid kind changed, or when it stays
// 3 for a student or a guardian: "PROF" for a teacher; with daily management "ELEVE" for a
// student and "RESP" for a guardian, without it "PARELE" for both. Empty: the display stays and
// is refreshed.
std::string OngletDepotFicheRencontre(const TDepotFicheRencontre& depot, std::uint8_t typeAvant,
                                      std::uint8_t genreAffichage, bool gestionQuotidienne);

// The key of a section's title (the students' one with an asterisk for kind 3); empty past 4.
const char* LibelleSectionFicheRencontre(std::uint8_t section, std::uint8_t genre);

// What the meeting card shows of its contents.
struct TEnTeteFicheRencontre {
  std::string Titre;  // "1 rencontre", "2 rencontres"; empty without a meeting
  bool DureeVisible = false;
  std::string Duree;          // the duration label, with the day and start of one placed meeting
  const char* Image = nullptr;  // the state picture of one meeting
};
TEnTeteFicheRencontre EnTeteFicheRencontre(TNetBase* base, const TContenuFicheRencontre& contenu);
// A total of minutes: "59 mn" below an hour, else hours and minutes.
std::string TexteDureeFicheRencontre(std::int32_t minutes);
// The text of an element of a section (students with their class in parentheses).
std::string TexteElementFicheRencontre(TNetBase* base, std::uint8_t section, std::uint32_t element);
// The picture of a state (none for an unknown one).
const char* ImageEtatRencontre(std::uint8_t etat);

// The card's lists, one per section: row 0 the section's title with its number of items, then
// its elements in the order meetings brought them, each with its count (drawn when several
// meetings are selected or the element is involved more than once).
struct TLigneFicheRencontre {
  std::string Texte, Nombre;
  bool EnTete = false;
  std::uint32_t Element = 0;
};
std::vector<TLigneFicheRencontre> LignesFicheRencontre(TNetBase* base, const TContenuFicheRencontre& contenu,
                                                       std::uint8_t section);
// The item chosen in a list; element 0 is none.
struct TElementChoisiFicheRencontre {
  std::uint8_t Section = 0;
  std::uint32_t Element = 0;
};
// The chosen item survives a rebuild only while it is a teacher or a guardian of a selected meeting.
TElementChoisiFicheRencontre ElementChoisiGarde(const TContenuFicheRencontre& contenu, TElementChoisiFicheRencontre choix);

// The card's sizes: the text column's measured width (at least 106), the client width
// (margins, the wider of the duration label and the list columns, plus 10), and the minimum
// client height (what the five lists need, one row under two rows else two, overlapping by one
// pixel, plus 1, the header, the grip and 4).
inline constexpr int LargeurNombreFicheRencontre = 62, LargeurTexteMinimumFicheRencontre = 106;
struct TDimensionsFicheRencontre {
  int LargeurTexte = LargeurTexteMinimumFicheRencontre, LargeurClient = 0, HauteurMinimale = 0;
};
TDimensionsFicheRencontre DimensionsFicheRencontre(int margeCote, int largeurDuree, int plusLargeTexte,
                                                   int largeurRemplissage, int epaisseurLigne,
                                                   const std::vector<int>& hauteursListes, int hauteurEnTete,
                                                   int hauteurPoignee);

// The card's left edge keeping it off the grid's rectangle of its first meeting (screen
// coordinates, left/top/right/bottom): unmoved when more than 10 pixels right of the desktop's
// left edge and off the rectangle; else at the rectangle's left, or 15 pixels from the
// desktop's left edge when that leaves it less than 10.
int GaucheFicheRencontreHorsGrille(int gauche, int haut, int droite, int bas, int gaucheRencontre, int hautRencontre,
                                   int droiteRencontre, int basRencontre, int gaucheBureau);

// The text an item dragged out of the card shows: the subject's label, the teacher's civility
// and name, the student's first name and name, the guardian's text, the room's name.
std::string TexteFantomeFicheRencontre(TNetBase* base, std::uint8_t section, std::uint32_t element);

// How an item of the card is marked while a meeting block is moved on the grid, from the
// scheduler's causes at the block's place: a subject unavailable there is red with its count
// cell orange-brown; a busy teacher or guardian is red, with the small red lock when the
// meeting in the way is hard-locked; a resource's hard unavailability fills the count cell
// red; a soft unavailability shows the inter-meeting marker in place of the count.
struct TMarqueDiagnosticFicheRencontre {
  bool TexteRouge = false, Verrou = false, Interrencontre = false;
  bool FondNombre = false;
  std::uint32_t CouleurFondNombre = 0;  // 0x00BBGGRR
  bool operator==(const TMarqueDiagnosticFicheRencontre&) const = default;
};
TMarqueDiagnosticFicheRencontre MarqueDiagnosticFicheRencontre(std::uint8_t section,
                                                               const std::vector<std::uint32_t>& causes);

}  // namespace brevanor
