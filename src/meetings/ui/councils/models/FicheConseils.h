#pragma once
// The council card's rules: what the selected councils hold, section by section (president,
// main teacher, teachers, class, delegates, parents, others, room), read from the per-base
// occupation of the selection; which header rows offer "+", which markers and name colours an
// element row takes, what a click on a cell asks for, and the card's widths, minimum height,
// head texts and its place beside the council it would cover.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/PeriodesSessions.h"

namespace brevanor {

class TNetBase;
class TypeOccupationConseils;

inline constexpr std::uint8_t NombreRubriquesFicheConseils = 8;
enum : std::uint8_t {
  RFC_President = 0,
  RFC_ProfPrincipal = 1,
  RFC_Professeurs = 2,
  RFC_Classe = 3,
  RFC_Delegues = 4,
  RFC_Parents = 5,
  RFC_Autres = 6,
  RFC_Salle = 7,
};

// When the header row shows "+".
enum class TPlusRubrique : std::uint8_t { Jamais, SiVide, Toujours };
// The marker of an element row in column "1".
enum class TMarqueurRubrique : std::uint8_t { Aucun, Fixe, SiObligatoire, Obligation };
// What a click on a row of the section asks for.
enum class TEditionRubrique : std::uint8_t { Aucune, Obligatoire, AjoutOuRemplacement, UnSeulConseil };

struct TRubriqueFicheConseils {
  const char* CleTitre;
  TMarqueurRubrique Marqueur;
  TPlusRubrique Plus;
  bool Retrait;
  TEditionRubrique Edition;
};

inline constexpr std::array<TRubriqueFicheConseils, NombreRubriquesFicheConseils> RubriquesFicheConseils = {{
    {"FicRbCnsPresident", TMarqueurRubrique::Fixe, TPlusRubrique::SiVide, true, TEditionRubrique::AjoutOuRemplacement},
    {"FicRbCnsProfPrincipal", TMarqueurRubrique::SiObligatoire, TPlusRubrique::Jamais, false,
     TEditionRubrique::Obligatoire},
    {"FicRbCnsProfesseurs", TMarqueurRubrique::Obligation, TPlusRubrique::Toujours, true,
     TEditionRubrique::AjoutOuRemplacement},
    {"FicRbCnsClasse", TMarqueurRubrique::Aucun, TPlusRubrique::Jamais, false, TEditionRubrique::Aucune},
    {"FicRbCnsDelegues", TMarqueurRubrique::Aucun, TPlusRubrique::Toujours, true, TEditionRubrique::UnSeulConseil},
    {"FicRbCnsParentsDEleves", TMarqueurRubrique::Aucun, TPlusRubrique::Toujours, true,
     TEditionRubrique::UnSeulConseil},
    {"FicRbCnsAutres", TMarqueurRubrique::Aucun, TPlusRubrique::Toujours, true, TEditionRubrique::AjoutOuRemplacement},
    {"FicRbCnsSalle", TMarqueurRubrique::Fixe, TPlusRubrique::SiVide, true, TEditionRubrique::AjoutOuRemplacement},
}};

// The resource genre of a section (teachers, class, room; 0xFF for the people sections) and
// the participant genre of the people sections (president 1, student 2, guardian 3, other 4;
// 0 otherwise).
std::uint8_t GenreDeRubrique(std::uint8_t rubrique);
std::uint8_t GenreParticipantDeRubrique(std::uint8_t rubrique);

// One row of a section: the header row (element 0) or an element with its counts over the
// selected councils and its diagnostic byte per place of the session.
struct TLigneFicheConseils {
  std::uint32_t Element = 0;
  std::uint8_t Rubrique = 0;
  std::uint32_t Obligatoire = 0;
  std::uint32_t Presence = 0;
  std::vector<std::uint8_t> Diagnostics;
  bool EnTete() const { return Element == 0; }
};

// The card's contents: the selected councils and their sections, each beginning with its
// header row.
struct TContenuFicheConseils {
  std::uint32_t Session = 0;
  std::uint32_t Places = 0;
  std::vector<std::uint32_t> Conseils;
  bool MaximumDepasse = false;
  std::array<std::vector<TLigneFicheConseils>, NombreRubriquesFicheConseils> Rubriques;
  std::uint32_t NombreElements(std::uint8_t rubrique) const {
    return rubrique < NombreRubriquesFicheConseils && !Rubriques[rubrique].empty()
               ? static_cast<std::uint32_t>(Rubriques[rubrique].size() - 1)
               : 0;
  }
};
TContenuFicheConseils ContenuDeOccupation(const TypeOccupationConseils& occupation);

// The card's remembered line: its element, section and global rank (every row of the sections
// counted in order from 0, header rows included; 0: none).
struct TLigneRetenueFicheConseils {
  std::uint32_t Element = 0;
  std::uint8_t Rubrique = 0;
  std::uint32_t Rang = 0;
};
std::uint32_t RangLigneFicheConseils(const TContenuFicheConseils& contenu, std::uint8_t rubrique, std::uint32_t ligne);
// After a refresh: the row (section, index in it) holding the remembered element again, the
// row of its rank first, else looked up in its section; gone, the memory is cleared.
std::optional<std::pair<std::uint8_t, std::uint32_t>> RestaurerLigneFicheConseils(const TContenuFicheConseils& contenu,
                                                                                  TLigneRetenueFicheConseils& retenue);

// The header row's "+".
bool PlusVisible(std::uint8_t rubrique, std::uint32_t nombreElements);
// The marker of an element row: the light grey cell, and the picture (none, "PointGrisEnRelief"
// or "PointBleuEnRelief").
enum class TImageMarqueur : std::uint8_t { Aucune, PointGris, PointBleu };
struct TMarqueurLigne {
  bool FondGris = false;
  TImageMarqueur Image = TImageMarqueur::Aucune;
  bool operator==(const TMarqueurLigne&) const = default;
};
TMarqueurLigne MarqueurLigne(const TLigneFicheConseils& ligne);

// The colours of the card.
inline constexpr std::uint32_t CouleurNomRouge = 204;
inline constexpr std::uint32_t CouleurNomOrange = 39423;
inline constexpr std::uint32_t CouleurFondMarqueur = 14803425;
// The name colour from the diagnostic byte at the place tried (nothing: the list's own).
std::optional<std::uint32_t> CouleurNomLigne(bool obligatoire, std::uint8_t diagnostic);

// The diagnostic byte of an element line at the place under the council being placed; none on
// a header line, without a place, or past the line's places.
std::optional<std::uint8_t> DiagnosticLigne(const TLigneFicheConseils& ligne, std::optional<std::uint32_t> place);

// What a click on a cell asks for (column from 0, on the header row or an element row).
enum class TRequeteFicheConseils : std::uint8_t { Rien, BasculerObligatoire, Editer };
TRequeteFicheConseils RequeteEdition(std::uint8_t rubrique, int colonne, bool enTete, std::size_t nombreConseils,
                                     bool consultation);
// A row of the section may be removed.
bool RetraitPermis(std::uint8_t rubrique, bool consultation);
// The presence count is shown in column "3": several councils, or one council on a room that
// takes several courses at once.
bool PresenceAffichee(std::size_t nombreConseils, bool salleMultiple);

// The widths: the four columns (18, name, 41, 15), the list, the head and the card's client
// width; the legend's width counts only while it is shown.
inline constexpr int LargeurNomMinimale = 88;
struct TLargeursFicheConseils {
  int Nom = 0;
  int Liste = 0;
  int Entete = 0;
  int Client = 0;
};
TLargeursFicheConseils CalculerLargeursFicheConseils(int nomLePlusLarge, int labelsEntete, int gaucheEntete,
                                                     int largeurLegende, int epaisseurLigne = 1);
// The minimum client height: each section shows 1 row (fewer than 2) or 2, the sections share
// their borders, then the head and the legend (when shown), the title and the grip.
int HauteurMinimaleFicheConseils(const std::array<std::uint32_t, NombreRubriquesFicheConseils>& lignes,
                                 int hauteurLigne, int hauteurEntete, int hauteurLegende, int basTitre,
                                 int hauteurPoignee);
// The card's new left when it covers the council's rectangle on the screen: left of the
// council when it fits, else right of it when that fits the screen's width; nothing when it
// does not cover it or fits nowhere.
std::optional<int> GaucheHorsDuConseil(const TRectangleEcran& fiche, const TRectangleEcran& conseil, int largeurEcran);

// The head: title, duration (with the date and time of a placed council), state picture of a
// single council (-1 for none), whether the legend shows.
struct TEnteteFicheConseils {
  std::string Titre;
  std::string DureeEtDate;
  std::int32_t Etat = -1;
  bool Legende = false;
};
TEnteteFicheConseils EnteteFicheConseils(TNetBase* base, const TContenuFicheConseils& contenu, bool legende);
// The picture name of a council state (0 failed, 1 locked, 2 always placed, 3 placed, 4 not
// placed).
const char* ImageEtatConseil(std::int32_t etat);

// The text of an element row (names of the people with their civility when the base keeps
// civilities, the label of a resource; "FicRbCnsAucun" when a resource has none).
std::string TexteLigneFicheConseils(TNetBase* base, const TLigneFicheConseils& ligne, bool civilites);

// The buttons of the card's title row, right to left from the card's right edge: close, legend,
// SMS, letters, each of the width given, 3 pixels apart (2 from the edge). The mail buttons show
// by the feature settings "GestionCourrier" and "GestionSMS", enabled unless in consultation.
struct TBoutonsFicheConseils {
  int Fermer = 0, Legende = 0, SMS = 0, Courrier = 0;  // lefts
  bool AvecCourrier = false, AvecSMS = false, Actifs = false;
};
TBoutonsFicheConseils BoutonsFicheConseils(int largeurFiche, int largeurBouton, bool courrier, bool sms,
                                           bool consultation);
// What a mail button answers while the program has no mail merge: the command's name in
// "Commande non disponible dans cette version : %s".
std::string ReponsePublipostageFicheConseils(bool sms);

// The legend of the card, shown beside the sections while asked for and exactly one council is
// selected: its lines top to bottom, each a text key, a colour (BGR; 0 black), the picture
// drawn after the text or before it, whether the text wraps, and the gap above it.
enum class TImageLegende : std::uint8_t { Aucune, PointBleuEnRelief, PointBleu, CoursPrioritaire, Verrou, CarreRouge };
struct TLigneLegendeFicheConseils {
  const char* Cle;
  std::uint32_t Couleur = 0;
  TImageLegende Image = TImageLegende::Aucune;
  bool Avant = false;
  bool Renvoi = false;
  int Ecart = 1;
  bool Titre = false;
  bool Separateur = false;  // a rule drawn in the gap above the line
};
const std::vector<TLigneLegendeFicheConseils>& LegendeFicheConseils();
bool LegendeAffichee(bool demandee, std::size_t conseils);

// A line dragged off the card: where the pointer is decides its ghost's colours (white text
// on navy over the card, on green over a timetable grid, on red elsewhere) and whether the
// drop there takes the element off the selected councils (elsewhere only, as Delete does).
enum class TZoneFantome : std::uint8_t { Fiche, Grille, Ailleurs };
struct TFantomeFicheConseils {
  std::uint32_t Fond = 0;  // BGR
  bool Retire = false;
};
TFantomeFicheConseils FantomeFicheConseils(std::uint8_t rubrique, TZoneFantome zone, bool consultation);

}  // namespace brevanor
