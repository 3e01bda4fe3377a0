#pragma once
// The planning print dialog without a window: what the current display gives the dialog (the
// planning kind, its texts), the days, layout and footnote rules of its controls, the teacher
// line labels, the layout preview's values, the persistence of its options and the run with
// what it changes restored on every exit. The frames it hosts are the grid print frames; the
// dialog's window shows these rules and forwards the user's clicks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/GrillesPlanning.h"

namespace brevanor {

class IServicesRapportListe;
class TCadreContenuGrille;
class TCadreDispositionGrille;
class TImprimablePlanning;
class TListeCibleRapport;
class TProprietes;
class TRapport;

// Genres of the displays a planning is printed from.
inline constexpr std::uint8_t AffichagePlanningMatieres = 1, AffichagePlanningProfesseurs = 2,
                              AffichagePlanningClasses = 3, AffichagePlanningSalles = 6,
                              AffichagePlanningCours = 7;

// What the display's genre gives the dialog: the window title (empty: none), the planning kind,
// the content's kind index (-1: the kind list's choice), the layout frame's resource label and
// the band font caption.
struct TGenreFichePlanning {
  std::string CleTitre;
  std::uint8_t GenrePlanning = PlanningProfesseurs;
  std::int32_t IndexGenre = 0;
  std::string CleRessource, ClePoliceTranches;
};
TGenreFichePlanning GenreFichePlanning(std::uint8_t genreAffichage);
// Whether the display's genre prints the general planning (a kind list chooses the content).
bool EstFichePlanningGenerale(std::uint8_t genreAffichage);
// The content frame's kind flags for a content kind index (0 teachers, 1 classes, 2 rooms).
std::uint8_t DrapeauxContenuPlanning(std::uint8_t genreAffichage, std::int32_t index);

// The texts of a planning kind (0 teachers .. 3 general): lines per grid, lines without course,
// page break per line and the band frame's caption.
struct TTextesGenrePlanning {
  const char* NombreParGrille;
  const char* SansCours;
  const char* SautPage;
  const char* Cadrer;
};
const TTextesGenrePlanning& TextesGenrePlanning(std::uint8_t genrePlanning);
// The message shown instead of the dialog when the display's selection holds nothing to print
// (never for the subjects and courses displays); empty when the dialog opens.
std::string RefusImpressionPlanning(ISourcesRessourcesImp& sources, std::uint8_t genreAffichage,
                                    bool avecSousRessources);
// The renderer index of a content kind index (0 teachers, 1 classes, 2 rooms).
inline constexpr std::uint8_t RenduDeIndexGenre(std::int32_t index) {
  return index == 1 ? RenduPlanningClasse : index == 2 ? RenduPlanningSalle : RenduPlanningProfesseur;
}

// One item of the teacher label tree: its bit of RenduRessourceTitre, its parent (-1 a root),
// its caption key; usable only while its parent is.
struct TItemLibelleProfesseur {
  std::uint8_t Bit = 0;
  std::int32_t Parent = -1;
  std::string Cle;
  bool Coche = false;
};

// The enabled and visible states of the controls.
struct TEtatsFichePlanning {
  bool NombreGrillesActif = false, GrilleUniqueActif = false, MaximiserGrilleActif = false;
  bool LargeurMaxTrancheActive = false, CadreHorairesVisible = false;
  bool PeriodesVisibles = false, CoursActifs = false;
  bool RenvoisGrilleActif = false, RenvoisParBlocActif = false, RenvoisCumulesActif = true;
  std::string InfoRenvois;
  // The footnote radio button checked: 0 none, 1 under the grid, 2 after the page, 3 at the end.
  std::uint8_t BoutonRenvois = 0;
  bool operator==(const TEtatsFichePlanning&) const = default;
};

// What the page model of the preview shows.
struct TApercuFichePlanning {
  double LargeurPage = 0, HauteurPage = 0;  // millimetres
  bool Paysage = true;
  std::int32_t NombreRessources = 0;
  std::vector<std::string> LibellesTranches;  // "a", "b", ... at most 26
  std::vector<std::string> LibellesHoraires;  // hours, or the chained days' short names
  bool GrillesJointes = false, HorairesEncadres = false;
  std::int32_t Colonnes = 1, Lignes = 1;
  bool operator==(const TApercuFichePlanning&) const = default;
};

// The preview's values of a planning's options: sample bands "a", "b", ... as many as a grid
// holds (at most 26); the chained days' names on one joined grid, else the hours and separate
// grids laid out as the report places them.
TApercuFichePlanning ValeursApercuPlanning(const TRapport& rapport, const TOptionsImprimablePlanning& options,
                                           TNetBase* base);

// The day boxes of a planning dialog, by school-week position: the box at `position` (an open
// day) checked or not, the first open day checked again when none is; the checked days in order.
// Nothing changes and nullopt is answered for a closed or unknown position.
std::optional<TypeJoursPlanning> CocherJourPlanning(std::array<bool, 7>& coches, const std::array<bool, 7>& actifs,
                                                    std::int32_t position, bool v);
// The key of the "maximise the slices" box's caption: columns when the hours run in rows.
std::string CleMaximiserTranchePlanning(const TOptionsImprimablePlanning& options);

class TModeleImpressionPlanning {
 public:
  // The report holds the planning printable (the first); the targets are the dialog's.
  // The display's genre, weeks and period come from the caller (the current display).
  TModeleImpressionPlanning(TRapport& rapport, TListeCibleRapport& cibles, TNetBase* base, std::uint8_t genre,
                            const TypeDomaineHebdomadaire& semainesAffichage, std::uint32_t periodeAffichage);
  virtual ~TModeleImpressionPlanning() = default;
  TModeleImpressionPlanning(const TModeleImpressionPlanning&) = delete;
  TModeleImpressionPlanning& operator=(const TModeleImpressionPlanning&) = delete;

  TRapport& Rapport;
  TListeCibleRapport& Cibles;
  const std::uint8_t Genre;
  const TGenreFichePlanning Description;
  TAfficherMessageImp AfficherMessage;  // none: messages are not shown
  std::function<void()> SurApercu;       // the preview to redraw

  // Persisted besides the options.
  std::int32_t NumeroOnglet = 0;
  std::uint8_t ChoixDonnees = 0;
  std::uint8_t Cible = 1;
  // The kind list's index (general plannings), else the kind's.
  std::int32_t IndexGenre = 0;

  TImprimablePlanning& Imprimable() const;
  TOptionsImprimablePlanning& Options() const;

  // The day boxes by school-week position: enabled when worked, checked when worked and chosen.
  std::array<bool, 7> JoursActifs{}, JoursCoches{};
  std::array<std::string, 7> NomsJours;

  // The teacher label items in tree order: abbreviation, name, civility, first name, initial.
  std::vector<TItemLibelleProfesseur> LibellesProfesseurs;
  bool LibelleActif(std::size_t i) const;
  void CocherLibelle(std::size_t i, bool v);
  // RenduRessourceTitre from the items enabled and checked.
  std::uint8_t RenduLibelles() const;

  // Defaults before the saved options, the line's own resource switched off in each renderer.
  virtual void Preparer();
  // Each present key read on its own (nothing stored yet: no "OptionsRapport").
  void Lire(TProprietes& sac);
  void Ecrire(TProprietes& sac);
  // The rules applied before the options are shown (periods, days, tree).
  void AppliquerAffichage();

  TEtatsFichePlanning Etats() const;
  TApercuFichePlanning ValeursApercu() const;
  // The kind list's choice (general plannings).
  void ChoisirIndexGenre(std::int32_t index);
  std::uint8_t GenreContenu() const;  // kind of the current index: 0, 1 or 2
  // The texts of the current kind: of the list's choice for a general planning.
  const TTextesGenrePlanning& Textes() const { return TextesGenrePlanning(Description.GenrePlanning); }
  // The maximise-lines caption: columns when the hours run along the lines.
  std::string CleMaximiserTranche() const;

  // ---- Events
  void CocherJour(std::int32_t position, bool v);
  void CocherTitre(std::uint8_t bit, bool v);
  // The course filter from the controls: annual only, then the four class and part boxes.
  void SetFiltreCours(bool annuel, const std::array<bool, 4>& cases);
  void ChoisirGrillePeriode(bool parPeriode);
  void ChoisirGrilleAImprimer(std::uint8_t g);
  void ChoisirSansEnchainement(bool v);
  // 1, 2, 3, 4 or 6: the incompatibility message going from 3 or less to 4 or more with the
  // footnotes under each grid.
  void ChoisirNombreGrillesParPage(std::int32_t n);
  // Below 1 counts as 1, above 999 as 999.
  void SaisirNombreParGrille(std::int32_t n);
  void SaisirPied(const std::string& texte);
  void SaisirCommentaire(const std::string& texte);
  void ChoisirRenvois(std::uint8_t g);
  void CocherRenvoisParBloc(bool v);

  // A preview or print: the run's values set, the resources of the data choice listed and given
  // to the planning, then the run; whatever ends it, the user's values are put back. The
  // content and layout frames may be none.
  bool Executer(ISourcesRessourcesImp& sources, const std::function<bool()>& run, TCadreContenuGrille* contenu,
                TCadreDispositionGrille* disposition);
  // The preview (apercu) or the print on the current target under a wait box: whether the
  // dialog closes (printed, from the preview or directly). A failure the report's handler
  // shows is its own; any other is raised again.
  bool Lancer(bool apercu, IServicesRapportListe& services, ISourcesRessourcesImp& sources,
              TCadreContenuGrille* contenu, TCadreDispositionGrille* disposition);

 protected:
  // The lines of a run: the resources of the data choice in the current display.
  virtual void RemplirRessources(ISourcesRessourcesImp& sources, TTableRessourcesImp& table);
  // What sets a print apart from the general planning dialog's: the data choice kept, a
  // portrait page printing one grid per day, the line between chained days thickened.
  struct TVariante {
    bool ChoixDonnees = true;
    bool JoursSeparesEnPortrait = false;
    bool EpaisseurJours = true;
  };
  TVariante Variante;
  TNetBase* Base() const { return base_; }

 private:
  class TPreparationRun;
  void ActualiserRenvois();
  void Apercu() const {
    if (SurApercu) SurApercu();
  }
  TNetBase* base_;
  TypeDomaineHebdomadaire semainesAffichage_;
  std::uint32_t periodeAffichage_;
  std::uint32_t nombrePeriodes_;
};

}  // namespace brevanor
