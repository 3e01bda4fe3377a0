#pragma once
// The timetable print dialog's own options without a window: what the grid titles add, the
// complementary information tree, the courses printed, the arrangement of the grids on a page
// (grids per page, repetition, page breaks, empty grids, one grid for the year or per period),
// the footnotes, the grid footer and the useful hours. Some choices are held as working values
// because a run needs other values than the user's: PreparerOptionsImpression writes the run's
// form into the options, EnregistrerOptions the user's form; TPorteeRunOptionsEmploi keeps the
// second after the first whatever ended the run. The other choices go into the options at once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"

namespace brevanor {

class TCadreCibleGrille;
class TCadreDispositionGrille;
class TOptionsImprimableEmploi;
class TOptionsRapport;

// The arrangements of grids on a page, by button: 1 x 1, 2 x 1, 1 x 2, 3 x 1, 1 x 3, 2 x 2,
// 3 x 2, 2 x 3 (grids across x down).
struct TAgencementGrillesEmploi {
  std::int32_t X, Y;
};
inline constexpr int NombreAgencementsEmploi = 8;
inline constexpr std::array<TAgencementGrillesEmploi, NombreAgencementsEmploi> AgencementsEmploi{
    {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {1, 3}, {2, 2}, {3, 2}, {2, 3}}};
// The picture number (1 to 8) of a button, and the picture's name in the program's pictures.
int NumeroImageAgencementEmploi(int bouton);
std::string NomImageAgencementEmploi(int numero, bool portrait);

// The tags of the complementary-information tree: the index of the caption in its list.
enum TTagInfoEmploi : int {
  TagInfoProfPrincipalDe = 0,
  TagInfoDuree,
  TagInfoAHE,
  TagInfoHSA,
  TagInfoInfos,
  TagInfoProfPrincipal,
  TagInfoPPAbreviation,
  TagInfoPPNom,
  TagInfoPPCivilite,
  TagInfoPPPrenom,
  TagInfoPPInitiale,
  TagInfoComposantes,
  TagInfoEffectifComposantes,
  TagInfoEquipe,
  TagInfoEqAbreviation,
  TagInfoEqNom,
  TagInfoEqCivilite,
  TagInfoEqPrenom,
  TagInfoEqInitiale,
  TagInfoEqComplete,
  TagInfoEqSelonCours,
  TagInfoEqMatiere,
  TagInfoEqHeures,
  NombreTagsInfoEmploi
};

// The five course filter boxes: components for a group; class and parts for a class; class
// and linked parts for a part.
enum TFiltreCoursEmploi : int {
  FiltreComposantesGroupe = 0,
  FiltreClassePourClasse,
  FiltrePartiePourClasse,
  FiltreClassePourPartie,
  FiltrePartiePourPartie,
  NombreFiltresCoursEmploi
};
// The footnote placements: none, under each grid, after each page, grouped at the end.
enum TRenvoisEmploi : std::uint8_t { RenvoisAucun = 0, RenvoisSousGrille, RenvoisApresPage, RenvoisALaFin };

// The choices whose run form differs from the user's.
struct TValeursTravailEmploi {
  bool EmploisModifies = false;
  bool SautPageChaqueRessource = false;
  bool RepeterMemeGrille = false;
  bool MaximiserGrilles = false;
  bool PlagesUtiles = false;
  bool GrillesSansCours = false;
  std::uint8_t ContenuTitre = 0;
  std::uint8_t Renvois = RenvoisAucun;
  bool RenvoisParBloc = false;
  bool operator==(const TValeursTravailEmploi&) const = default;
};

// A control's shown state.
struct TEtatControleEmploi {
  bool Visible = true, Actif = true, Coche = false;
};

class TCadreOptionsEmploi {
 public:
  static constexpr std::size_t LongueurCommentaireMax = 100, LongueurPiedGrilleMax = 80;

  // ---- What the dialog gives (not owned)
  TOptionsRapport* OptionsRapport = nullptr;
  TOptionsImprimableEmploi* Options = nullptr;
  // The target frame: its current target and the PDF's one document per resource (none: the
  // printer, the publication in HTML).
  const TCadreCibleGrille* Cible = nullptr;
  // The content frame (its tree's run form) and the layout frame (the sequence shift); may be none.
  TCadreContenuGrille* Contenu = nullptr;
  TCadreDispositionGrille* Disposition = nullptr;
  std::uint8_t GenreImp = 0;       // the print kind of the grids
  bool AffichageCours = false;     // the course display's timetable of one resource
  std::string NomRessourceAffichee;
  std::uint32_t NombrePeriodes = 1;  // the base's periods, the whole year included
  // Refreshes the dialog's preview.
  std::function<void()> SurApercu;

  TValeursTravailEmploi Travail;

  // ---- What the controls show
  std::array<TEtatControleEmploi, 4> ComplementsTitre{};  // civility, first name, capacity, discipline
  TEtatControleEmploi TitrePeriode, TitreDates;
  bool SeparateurTitreVisible = true;  // hidden: the comment moves up into its place
  std::string CommentaireTitre, PiedGrille;
  bool PanneauCoursVisible = false, LigneGroupeVisible = false, LignesClasseVisible = false;
  TEtatControleEmploi CoursAnnuel, TousLesCours, CoursAnnules;
  std::array<TEtatControleEmploi, NombreFiltresCoursEmploi> FiltresCours{};
  bool PanneauInfosVisible = false, GroupePrioriteVisible = false;
  bool PanneauAffichageCoursVisible = false;  // in place of the data choice
  std::string TexteAffichageCours;
  int AgencementPresse = -1;  // the button pressed, -1 none
  std::array<bool, NombreAgencementsEmploi> AgencementsVisibles{};
  std::array<std::string, NombreAgencementsEmploi> ImagesAgencement;
  TEtatControleEmploi Repeter, Maximiser, SautPage, GrillesSansCours, EmploisModifies, PlagesUtiles;
  bool BlocPeriodesVisible = false;
  TEtatControleEmploi GrilleAnnee, GrilleParPeriode, Substitution;
  std::string LibelleSubstitution;
  std::array<TEtatControleEmploi, 4> BoutonsRenvois{};  // by TRenvoisEmploi
  std::string LibelleLimiteRenvois;
  TEtatControleEmploi RenvoisParBloc;
  bool OrientationVisible = true, GroupeRenvoisVisible = true;
  bool PublicationPlacee = false;  // the publication's places of the lines, empty-grid and axes groups

  // ---- Showing
  bool ParSemaine() const;
  bool PublicationHTML() const;
  // Weeks 1 to 52 exactly.
  bool AnneeEntiere() const;
  std::uint8_t CibleCourante() const;
  std::int32_t X() const;
  std::int32_t Y() const;

  // The controls shown for the print kind and the mode (once, at showing).
  void AdapterAuGenre();
  // The working values and every control from the options (after the saved ones were read).
  void AfficherOptions();
  void AfficherAgencement();
  void AfficherEmploisModifies();
  void AfficherRenvois();
  void ActiverRenvoisSousGrille();
  void AppliquerRenvoisParBloc();
  void AfficherSubstitution();
  void ChargerImagesAgencement();
  // The hour captions of the presentation frame's hour box and of the layout frame's axis for
  // the hours shown; empty when they stay as they are.
  std::string LibelleCadreHoraires() const;
  std::string LibelleAxeHoraires() const;
  // The keys of the captions that the publication changes: the data choice group's and the
  // courses group's.
  std::string CleChoixDonnees() const;
  std::string CleCoursAImprimer() const;

  // ---- The information tree
  // The caption of a tag.
  static std::string LibelleInfo(int tag);
  // Builds the tree for the print kind (given, not owned) and ticks it from the options.
  void RemplirInfosComplementaires(IArbreContenuGrille& arbre);
  // One node's bit.
  void AppliquerInfo(int tag, bool coche);
  // Every tag of the tree in tree order; with effectifSeulement a node counts as ticked only
  // when it is also enabled.
  void AppliquerArbreInfos(bool effectifSeulement);
  // The mouse released on the tree (surNoeud: over a node).
  void RelacherArbreInfos(bool surNoeud);
  // Teachers: the group components' node is enabled only while the course renderer shows the
  // classes, groups and parts.
  void ActualiserComposantes();

  // ---- The course filter
  std::uint8_t LireFiltreCours() const;
  void AppliquerFiltreCours();

  // ---- Events
  // Title complements: 0 civility, 1 first name, 2 capacity, 3 discipline.
  void CocherComplementTitre(int quel, bool v);
  void CocherTitrePeriode(bool v);
  void CocherTitreDates(bool v);
  // At most 100 characters without a line break; false (nothing changes) otherwise.
  bool SaisirCommentaire(const std::string& texte);
  // At most 80 characters; stored trimmed; false (nothing changes) otherwise.
  bool SaisirPiedGrille(const std::string& texte);
  void CocherPlagesUtiles(bool v);
  void CocherGrillesSansCours(bool v);
  void CocherSautPage(bool v);
  void CocherMaximiser(bool v);
  void CocherEmploisModifies(bool v);
  void CocherRepeter(bool v);
  // 0 one grid for the year, 1 one per period.
  void ChoisirGrille(std::int32_t grille);
  void ChoisirCoursAnnuel(bool annuelSeulement);
  void CocherFiltreCours(int filtre, bool v);
  void CocherCoursAnnules(bool v);
  void CocherSubstitution(bool v);
  void CliquerAgencement(int bouton);
  void ChoisirRenvois(std::uint8_t placement);
  void CocherRenvoisParBloc(bool v);

  // ---- Transfers
  void PreparerOptionsImpression();
  void EnregistrerOptions();
  // The run's form (true) or the user's (false).
  void FormeRun(bool run) { run ? PreparerOptionsImpression() : EnregistrerOptions(); }

  IArbreContenuGrille* Arbre = nullptr;  // the information tree, not owned

 private:
  void Apercu() const;
  void AppliquerTravailAuxBoites();
  void PlacerPublication();
  void MasquerPourPublication();
};

// The run's form of the dialog's options for the time of a run: PreparerOptionsImpression at its
// making, EnregistrerOptions at its end whatever ended the run (success, refusal, exception).
using TPorteeRunOptionsEmploi = TPorteeRunGrille<TCadreOptionsEmploi, &TCadreOptionsEmploi::FormeRun>;

}  // namespace brevanor
