#pragma once
// The course sheet window without its form: the information panel's texts, pictures, colours
// and visibilities from the record and the application's answers, its layout as rectangles,
// the width of the period stripes, the minimal client size, the resize rule, the hit codes of
// the frame, the resize grip and the placement beside the first course on the zoomed grid
// (the dragged ghost's colours and the lists' removal rule are the sheet lists').
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/timetable/ServicesFicheCours.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TContexteApplication;
class TContexteDialoguesCours;
class TNetBase;

// What the information panel asks of the application and the base about the sheet's one
// course (its record is read through the session context's engine source).
class IApplicationFicheCours {
 public:
  virtual ~IApplicationFicheCours() = default;
  // The periods of the base, and of a calendar (0: the base's).
  virtual std::uint32_t NombrePeriodesBase() { return 0; }
  virtual std::uint32_t NombrePeriodesCalendrier(std::uint32_t calendrier) {
    (void)calendrier;
    return NombrePeriodesBase();
  }
  // One colour per period of the course's calendar (of period kind 1 or 2): the period's
  // colour when the weeks meet it, else white; none when the calendar has no such periods.
  virtual std::vector<TColor> CouleursPeriodes(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)semaines;
    return {};
  }
  // The type of the current work group (4 data, 5 annual timetable, 10 councils...).
  virtual std::uint8_t TypeGroupeTravail() { return 0; }
  // The weeks of the active period less the base's closed weeks are empty.
  virtual bool SemainesActivesOuvertesVides() { return false; }
  // The course cannot be changed in the active period.
  virtual bool NonModifiableSurPeriodeActive(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  // The zoomed grid is open; it shows several calendars.
  virtual bool GrilleZoomOuverte() { return false; }
  virtual bool GrilleZoomMultiCalendriers() { return false; }
  // The planning window is open.
  virtual bool PlanningOuvert() { return false; }
  virtual bool EstCoEnseignement(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  // The students of the course's classes, parts and groups over the current week selection.
  virtual std::uint32_t EffectifCours(std::uint32_t cours) {
    (void)cours;
    return 0;
  }
  // The name of the site of the course's resources over those weeks (nil: the current week
  // selection); empty when there is none or when the base does not show sites.
  virtual std::string NomSiteCours(std::uint32_t cours, const TypeDomaineHebdomadaire* semaines) {
    (void)cours;
    (void)semaines;
    return {};
  }
  // The course's frequency text and whether it is underlined.
  virtual std::string LibelleFrequence(std::uint32_t cours, bool& souligne) = 0;
  // The free places of the course; none when the placement engine cannot count them (the value
  // is then not shown).
  virtual std::optional<std::uint32_t> NombrePlacesLibres(std::uint32_t cours) = 0;
  // The grid steps of a day; the name of open day d (0-based); the start time of step s of a
  // day (empty: none); a number of steps as a duration.
  virtual std::uint32_t PasParJour() = 0;
  virtual std::string NomJourOuvert(std::uint32_t jour) = 0;
  virtual std::string TexteHeurePlace(std::uint32_t pas) {
    (void)pas;
    return {};
  }
  virtual std::string FormaterDuree(std::uint32_t pas) = 0;
};

// What the windows around the course sheet know, given by the displays while they run; a hook
// not set answers no (0 for the work group).
struct TFenetresFicheCours {
  // The type of the current display's work group (4 the timetable's, 5 the annual
  // timetable's, 10 the councils'); 0 without a current display.
  std::function<std::uint8_t()> TypeGroupeTravail;
  // The zoomed grid window is open; its shown grids show more than one calendar.
  std::function<bool()> GrilleZoomOuverte;
  std::function<bool()> GrilleZoomMultiCalendriers;
  // The screen point lies over one of the zoomed grid window's shown grids.
  std::function<bool(int, int)> PointSurGrilleZoom;
  // The first selected row of list `liste` (1 to 6) of the sheet window, dragged to where the
  // pointer is, is offered to the zoomed grid window; true when a grid took it.
  std::function<bool(int)> DeposerSurGrilleZoom;
};

// The panel's answers read from an open base: its periods, the course's periods, frequency,
// headcount and co-teaching, the grid's days, times and durations, whether the open weeks of
// the active period are empty. The work group and the zoomed grid are the windows' answers
// (none given: the interface's defaults); the planning answers the interface's default; the
// free places are not counted (the engine keeps no count of them).
class TApplicationFicheCoursBase : public IApplicationFicheCours {
 public:
  TApplicationFicheCoursBase(TContexteApplication& contexte, std::int32_t numeroBase,
                             const TFenetresFicheCours* fenetres = nullptr)
      : Contexte(contexte), NumeroBase(numeroBase), Fenetres(fenetres) {}
  std::uint8_t TypeGroupeTravail() override;
  bool SemainesActivesOuvertesVides() override;
  bool GrilleZoomOuverte() override;
  bool GrilleZoomMultiCalendriers() override;
  std::uint32_t NombrePeriodesBase() override;
  std::uint32_t NombrePeriodesCalendrier(std::uint32_t calendrier) override;
  std::vector<TColor> CouleursPeriodes(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  bool EstCoEnseignement(std::uint32_t cours) override;
  std::uint32_t EffectifCours(std::uint32_t cours) override;
  std::string LibelleFrequence(std::uint32_t cours, bool& souligne) override;
  std::optional<std::uint32_t> NombrePlacesLibres(std::uint32_t cours) override;
  std::uint32_t PasParJour() override;
  std::string NomJourOuvert(std::uint32_t jour) override;
  std::string TexteHeurePlace(std::uint32_t pas) override;
  std::string FormaterDuree(std::uint32_t pas) override;

 private:
  TNetBase* Base();
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  const TFenetresFicheCours* Fenetres;
};

// The width of the period stripes for the base's number of periods.
std::int32_t LargeurPeriodesFicheCours(std::uint32_t nombrePeriodesBase);

struct TValeurFicheCours {
  bool Visible = false;
  std::string Texte;
};

// The panel as the record gives it.
struct TInformationsFicheCours {
  std::string Titre;
  TValeurFicheCours Duree, Place, Frequence, NonModifiable, PlacesLibres, Site, Effectif;
  bool FrequenceSoulignee = false;
  bool PlacesLibresRouge = false;  // else white
  bool CoEnseignement = false;
  std::string ImageEtat;  // the state picture's name; empty: hidden
  bool Periodes = false;  // the stripes show PeriodesAffichees
  std::vector<TColor> PeriodesAffichees;  // one cell per period, white for a period not met
  bool Modifiable = true;
};

// The panel of the record (diagnostics: a grid tries a place for the course).
TInformationsFicheCours CalculerInformationsFicheCours(TContexteDialoguesCours& contexte, const TypeFicheCours& fiche,
                                                       IApplicationFicheCours& application, bool diagnostics);

// What the layout measures: text widths in the labels' font, their height, the pictures.
struct TMesuresFicheCours {
  std::function<int(const std::string&)> LargeurTexte;
  int HauteurLigne = 13;
  int LargeurPeriodes = 1;
  int LargeurImageEtat = 16, HauteurImageEtat = 16;
  int LargeurCoEnseignement = 16, HauteurCoEnseignement = 16;
  int HautTitre = 4, HauteurTitre = 13, LargeurTitre = 0;
};

// The separator before a value that follows another on its line.
inline constexpr const char* TiretFicheCours = "  -  ";

// The panel laid out: the rectangles in the panel (the state picture's in the title row of the
// window, the title's left being GaucheTitre); empty rectangles for hidden values.
struct TDispositionFicheCours {
  TRect ImageEtat, NonModifiable, Duree, Place, Tiret1, Frequence, Tiret2, Periodes;
  TRect PlacesLibres, Site, Effectif, CoEnseignement;
  // The texts of the place, site and headcount with their separators.
  std::string TextePlace, TexteSite, TexteEffectif;
  bool Tiret1Visible = false, Tiret2Visible = false;
  int HauteurInformations = 0;
  int LargeurInformations = 0;
};
TDispositionFicheCours DisposerInformationsFicheCours(const TInformationsFicheCours& infos,
                                                      const TMesuresFicheCours& mesures, int gaucheTitre);

// ---- Widths and heights at showing.
inline constexpr int LargeurColonne1Minimum = 106;
inline constexpr int LargeurColonne3FicheCours = 15;
// One row's need in column 1: its text width and whether it is a subject row.
struct TLigneMesuree {
  int LargeurTexte = 0;
  bool Matiere = false;
};
// Column 1's need: at least 106, the widest row with the lock picture + 2 (zoomed grid open)
// or 12, the colour swatch of subjects (15) and the stripes of resources.
int LargeurColonne1FicheCours(const std::vector<TLigneMesuree>& lignes, bool grilleZoomOuverte,
                              int largeurVerrou, int largeurPeriodes);
// Column 2: 30, or two diagnostic displays + 2 while a place is tried.
int LargeurColonne2FicheCours(bool diagnostics, int largeurAffichageDiagnostic);
struct TLargeursFicheCours {
  int LargeurMinimale = 0;  // the client width
  int Colonne1 = 0;         // what is left to column 1
};
// marge: the form's two frame margins together; largeurTrait: the lists' line width.
TLargeursFicheCours LargeursFicheCours(int marge, int largeurInformations, int colonne1, int colonne2, int colonne3,
                                       int largeurTrait);
// The client height: over the six lists the height of one row (two for a list of two rows or
// more), less 1 for each list after the first, + 1 + the information area + the grip + 4.
int HauteurMinimaleFicheCours(const std::vector<int>& hauteursListes, int hauteurInformations, int hauteurPoignee);

// The resize rule: the width held to the minimal client width plus the frame, the height at
// least the minimal client height plus the frame. True when the size changes.
bool RetaillerFicheCours(int largeurMinimale, int hauteurMinimale, int cadreLargeur, int cadreHauteur,
                         int& largeur, int& hauteur, int largeurActuelle, int hauteurActuelle);

// The resize grip: the picture's size at the bottom centre, 2 pixels above the bottom.
TRect ZonePoigneeFicheCours(int largeurClient, int hauteurClient, int largeurImage, int hauteurImage);
// The frame's hit codes.
enum : int { HitFicheDefaut = 1, HitFicheHaut = 12, HitFicheBas = 15 };
int CodeHitFicheCours(int x, int y, int hauteur, const TRect& poignee);

// The rectangle of a placed course on the first grid (grid coordinates): its column and rows.
TRect RectangleCoursGrilleFicheCours(std::uint32_t place, std::uint32_t duree, std::uint32_t pasParJour,
                                     int largeurColonne, int hauteurLigne, int largeurTitresLignes,
                                     int hauteurTitresColonnes, int hautPanel);
// Where the window goes so that it does not cover the course's rectangle (screen): its left,
// the top unchanged.
int PlacerFicheCours(const TRect& fenetre, const TRect& cours, int gaucheBureau);

}  // namespace brevanor
