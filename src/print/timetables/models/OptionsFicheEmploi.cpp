/*
 * Runs the state behind a timetable print options sheet: it loads the stored options into boxes
 * and buttons, works out which of them are shown or enabled, and writes the choices back. Some
 * choices go straight into Options, others wait in Travail until a transfer.
 * PreparerOptionsImpression writes the values that hold for a print run, with impossible
 * combinations removed, while EnregistrerOptions writes the choices as the user left them. The
 * callout placement, the callouts by block, the repetition and the number of grids per page depend
 * on one another, so their refresh methods call each other in a fixed order.
 */
#include "print/timetables/models/OptionsFicheEmploi.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/timetables/models/CadreDispositionGrille.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

namespace {

// What a tag's node writes: one bit of the information set or of a name-format set, inverted
// for the complete teaching team.
enum class TEnsembleInfo : std::uint8_t { Infos, FormatNomProf, FormatNomEqPed };

// One row of the information tree. Cle is the translation key of the label, Ensemble and Bit say
// where the tick is stored, and Genre tells option buttons from check boxes when the stored bits
// are replayed. With Inverse, a ticked node means the bit is 0.
struct TTagInfo {
  const char* Cle;
  TEnsembleInfo Ensemble;
  std::uint8_t Bit;
  bool Inverse;
  int Genre;  // the node kind of the option tree
};

// The tag is the index in this table, so the row order must follow the tag numbers. The
// name-format rows occur twice with the same keys, once for each format set, and must keep the
// same relative order because the tree builder reaches them by offset. The complete and by-course
// team rows share one bit, the first inverted.
constexpr TTagInfo tagsInfo[NombreTagsInfoEmploi] = {
    {"FicImpressionEmploiInfoProfPrincipalDe", TEnsembleInfo::Infos, impInfoProfPrincipalDe, false, gnCase},
    {"FicImpressionEmploiInfoDuree", TEnsembleInfo::Infos, impInfoDureeService, false, gnCase},
    {"FicImpressionEmploiInfoAHE", TEnsembleInfo::Infos, impInfoAHE, false, gnCase},
    {"FicImpressionEmploiInfoHSA", TEnsembleInfo::Infos, impInfoHSA, false, gnCase},
    {"FicImpressionEmploiInfoInfos", TEnsembleInfo::Infos, impInfoInfos, false, gnCase},
    {"FicImpressionEmploiInfoProfPrincipal", TEnsembleInfo::Infos, impInfoProfsPrincipaux, false, gnCase},
    {"FicImpressionEmploi_RS_Abreviation", TEnsembleInfo::FormatNomProf, impNomAbreviation, false, gnRadio},
    {"FicImpressionEmploi_RS_Nom", TEnsembleInfo::FormatNomProf, impNomNom, false, gnRadio},
    {"FicImpressionEmploi_RS_Civilite", TEnsembleInfo::FormatNomProf, impNomCivilite, false, gnCase},
    {"FicImpressionEmploi_RS_Prenom", TEnsembleInfo::FormatNomProf, impNomPrenom, false, gnCase},
    {"FicImpressionEmploiInfoUniquementInitiale", TEnsembleInfo::FormatNomProf, impNomInitialePrenom, false, gnCase},
    {"FicImpressionEmploiInfoComposantes", TEnsembleInfo::Infos, impInfoComposantesGroupes, false, gnCase},
    {"FicImpressionEmploiInfoEffectifComposantes", TEnsembleInfo::Infos, impInfoEffectifComposantes, false, gnCase},
    {"FicImpressionEmploiInfoEquipe", TEnsembleInfo::Infos, impInfoEquipePedagogique, false, gnCase},
    {"FicImpressionEmploi_RS_Abreviation", TEnsembleInfo::FormatNomEqPed, impNomAbreviation, false, gnRadio},
    {"FicImpressionEmploi_RS_Nom", TEnsembleInfo::FormatNomEqPed, impNomNom, false, gnRadio},
    {"FicImpressionEmploi_RS_Civilite", TEnsembleInfo::FormatNomEqPed, impNomCivilite, false, gnCase},
    {"FicImpressionEmploi_RS_Prenom", TEnsembleInfo::FormatNomEqPed, impNomPrenom, false, gnCase},
    {"FicImpressionEmploiInfoUniquementInitiale", TEnsembleInfo::FormatNomEqPed, impNomInitialePrenom, false, gnCase},
    {"FicImpressionEmploiInfoComplete", TEnsembleInfo::Infos, impInfoEquipeSelonCoursAffiches, true, gnRadio},
    {"FicImpressionEmploiInfoSelonCours", TEnsembleInfo::Infos, impInfoEquipeSelonCoursAffiches, false, gnRadio},
    {"FicImpressionEmploiInfoMatiere", TEnsembleInfo::Infos, impInfoMatiereEnseignee, false, gnCase},
    {"FicImpressionEmploiInfoHeures", TEnsembleInfo::Infos, impInfoHeuresEnseignees, false, gnCase},
};

// Picture numbers of the buttons, and the pictures' names by number.
constexpr std::array<int, NombreAgencementsEmploi> numerosImages{1, 3, 2, 5, 4, 6, 8, 7};
// Indexed by picture number minus one, not by button: button 1 has number 3 and so takes
// "2ZOKVertical".
constexpr std::array<const char*, NombreAgencementsEmploi> nomsImages{
    "1ZOK", "2ZOKHorizontal", "2ZOKVertical", "3ZOKHorizontal", "3ZOKVertical", "4ZOK", "6ZOKHorizontal",
    "6ZOKVertical"};

// Indexed by filter number, in step with FiltresCours: LireFiltreCours pairs the two arrays by
// position.
constexpr std::array<TypeOptionFiltreCours, NombreFiltresCoursEmploi> bitsFiltres{
    impAvecComposantePourGroupe, impAvecClassePourClasse, impAvecPartiePourClasse, impAvecClassePourPartie,
    impAvecPartiePourPartie};

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so the length limits hold for
// what the user sees: "é" is two bytes, 0xC3 0xA9, and counts as one.
std::size_t NombreCaracteres(const std::string& texte) {
  return static_cast<std::size_t>(
      std::ranges::count_if(texte, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Trims spaces and tabs at both ends. A text of blanks alone has to leave early, since substr from
// npos would throw.
std::string SansBlancsAutour(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// Takes a bit position, not a mask. The casts bring the result back to eight bits after the
// promotion to int.
void Basculer(std::uint8_t& ensemble, std::uint8_t bit, bool v) {
  ensemble = v ? static_cast<std::uint8_t>(ensemble | BitImp(bit)) : static_cast<std::uint8_t>(ensemble & ~BitImp(bit));
}

}  // namespace

// A button out of range gives 0, which NomImageAgencementEmploi turns into an empty name.
int NumeroImageAgencementEmploi(int bouton) {
  return bouton >= 0 && bouton < NombreAgencementsEmploi ? numerosImages[static_cast<std::size_t>(bouton)] : 0;
}

// For example, number 3 in landscape gives "ImpPaysage2ZOKVertical". Numbers start at 1, hence the
// shift by one.
std::string NomImageAgencementEmploi(int numero, bool portrait) {
  if (numero < 1 || numero > NombreAgencementsEmploi) return {};
  return std::string(portrait ? "Impportrait" : "ImpPaysage") + nomsImages[static_cast<std::size_t>(numero - 1)];
}

// ---- State

bool TCadreOptionsEmploi::ParSemaine() const { return Options != nullptr && Options->ParSemaine; }
bool TCadreOptionsEmploi::PublicationHTML() const { return Options != nullptr && Options->PublicationHTML; }
// Without options the answer is false, the same as for a partial range of weeks.
bool TCadreOptionsEmploi::AnneeEntiere() const {
  return Options != nullptr && Options->Semaines == TypeDomaineHebdomadaire::AnneeEntiere();
}
// A target of 0 counts as no choice: the result then falls back on the image for an HTML
// publication and on the printer otherwise.
std::uint8_t TCadreOptionsEmploi::CibleCourante() const {
  if (Cible != nullptr && Cible->Cible != 0) return Cible->Cible;
  return PublicationHTML() ? CibleGrilleImage : CibleGrilleImprimante;
}
// Without options the layout counts as one grid by one, so the products X() * Y() stay usable.
std::int32_t TCadreOptionsEmploi::X() const { return Options != nullptr ? Options->NombreGrilleXOption : 1; }
std::int32_t TCadreOptionsEmploi::Y() const { return Options != nullptr ? Options->NombreGrilleYOption : 1; }

void TCadreOptionsEmploi::Apercu() const {
  if (SurApercu) SurApercu();
}

// ---- Showing

void TCadreOptionsEmploi::AdapterAuGenre() {
  // The result depends on Options as well as on the kind, through ParSemaine and PublicationHTML,
  // so it has to be worked out again when either changes. AfficherAgencement must come afterwards
  // for a publication: it hides the group line that this method may show.
  const std::uint8_t g = GenreImp;
  const bool prof = g == GenreImpProfesseur, eleve = g == GenreImpEleve, salle = g == GenreImpSalle;
  const bool groupe = g == GenreImpGroupe, classe = g == GenreImpClasse;
  ComplementsTitre[0].Visible = prof || eleve;
  ComplementsTitre[1].Visible = prof || eleve;
  ComplementsTitre[2].Visible = salle;
  ComplementsTitre[3].Visible = prof;
  PanneauCoursVisible = groupe || classe || ParSemaine();
  CoursAnnules.Visible = ParSemaine();
  LigneGroupeVisible = groupe;
  LignesClasseVisible = groupe || classe;
  PanneauInfosVisible = prof || groupe || classe || eleve;
  GroupePrioriteVisible = prof;
  PanneauAffichageCoursVisible = AffichageCours;
  TexteAffichageCours = AffichageCours ? TraduireOuCle("FicImpressionEmploiTitrePanelCours") + " " + NomRessourceAffichee
                                       : std::string();
  // All the buttons are shown again first, so that a sheet which leaves the publication mode gets
  // its layouts back.
  AgencementsVisibles.fill(true);
  if (PublicationHTML()) {
    AgencementsVisibles.fill(false);
    AgencementsVisibles[0] = true;
    PlacerPublication();
  }
}

void TCadreOptionsEmploi::AfficherOptions() {
  // Loads Options into the controls and Travail. It is not a pure read: it also corrects options
  // that cannot hold here, such as the grid choice with a single period or the layout of a
  // publication.
  if (Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Options;
  // With one period there is nothing to tell apart, so the annual grid is forced and the period
  // name leaves the title. This comes before the copy into Travail, which would otherwise bring
  // the bit back at the next transfer.
  if (NombrePeriodes == 1) {
    o.GrilleAImprimer = 0;
    Basculer(o.ContenuTitre, impTitreNomPeriode, false);
  }
  Travail.ContenuTitre = o.ContenuTitre;
  TitrePeriode.Coche = (o.ContenuTitre & BitImp(impTitreNomPeriode)) != 0;
  TitreDates.Coche = (o.ContenuTitre & BitImp(impTitreDatesPeriode)) != 0;
  const std::array<TypeComplementTitreEmploi, 4> complements{impComplementCivilite, impComplementPrenom,
                                                             impComplementCapacite, impComplementDiscipline};
  for (std::size_t i = 0; i < complements.size(); ++i)
    ComplementsTitre[i].Coche = (o.ComplementTitre & BitImp(complements[i])) != 0;
  CommentaireTitre = o.CommentaireTitre;
  PiedGrille = o.PiedGrilles;
  GrilleAnnee.Coche = o.GrilleAImprimer == 0;
  GrilleParPeriode.Coche = o.GrilleAImprimer == 1;
  // The layout is forced to one grid before the search below, so that the pressed button matches
  // what will be published.
  if (PublicationHTML()) o.NombreGrilleXOption = o.NombreGrilleYOption = 1;
  // Stays at -1 when no button has the stored layout; no button is then shown as pressed.
  AgencementPresse = -1;
  for (int i = 0; i < NombreAgencementsEmploi; ++i)
    if (AgencementsEmploi[static_cast<std::size_t>(i)].X == X() && AgencementsEmploi[static_cast<std::size_t>(i)].Y == Y())
      AgencementPresse = i;
  Travail.EmploisModifies = o.ImprimerEmploisModifies;
  Travail.SautPageChaqueRessource = o.AutoriserSautPageAnticipe;
  Travail.RepeterMemeGrille = o.AutoriserRepetitionGrilles;
  Travail.MaximiserGrilles = o.OptimiserNbGrillesParPage;
  Travail.PlagesUtiles = o.RenduGrille->SeulementHorairesUtiles;
  Travail.GrillesSansCours = o.IgnorerGrillesVides;
  AppliquerTravailAuxBoites();
  AfficherSubstitution();
  // Travail.RepeterMemeGrille must already be loaded, because AppliquerRenvoisParBloc combines it
  // with this value. AfficherRenvois comes last since it reads the resulting box.
  Travail.RenvoisParBloc = o.EstRenvoisParBloc;
  AppliquerRenvoisParBloc();
  // A stored placement beyond the last known one is read as no callouts, which keeps later uses as
  // an index within range.
  Travail.Renvois = o.GestionRenvois <= RenvoisALaFin ? o.GestionRenvois : RenvoisAucun;
  AfficherRenvois();
  CoursAnnuel.Coche = (o.FiltreCours & BitImp(impQueCoursDuDomaine)) != 0;
  TousLesCours.Coche = !CoursAnnuel.Coche;
  for (int f = FiltreClassePourClasse; f < NombreFiltresCoursEmploi; ++f)
    FiltresCours[static_cast<std::size_t>(f)].Coche = (o.FiltreCours & BitImp(bitsFiltres[static_cast<std::size_t>(f)])) != 0;
  // For a kind other than the group this box is ticked whatever the stored bit, so the next
  // LireFiltreCours sets that bit.
  FiltresCours[FiltreComposantesGroupe].Coche =
      GenreImp == GenreImpGroupe ? (o.FiltreCours & BitImp(impAvecComposantePourGroupe)) != 0 : true;
  CoursAnnules.Coche = o.AvecCoursAnnules;
}

void TCadreOptionsEmploi::AppliquerTravailAuxBoites() {
  EmploisModifies.Coche = Travail.EmploisModifies;
  SautPage.Coche = Travail.SautPageChaqueRessource;
  Repeter.Coche = Travail.RepeterMemeGrille;
  Maximiser.Coche = Travail.MaximiserGrilles;
  GrillesSansCours.Coche = Travail.GrillesSansCours;
  PlagesUtiles.Coche = Travail.PlagesUtiles;
}

void TCadreOptionsEmploi::AfficherEmploisModifies() {
  // PreparerOptionsImpression tests the same condition, so a tick left in the box while it is
  // hidden has no effect on the print.
  EmploisModifies.Visible = !ParSemaine() && CibleCourante() == CibleGrilleImprimante;
}

void TCadreOptionsEmploi::AfficherAgencement() {
  if (Options == nullptr) return;
  // The choice between annual courses and all courses has a meaning for the annual grid alone.
  CoursAnnuel.Actif = TousLesCours.Actif = GrilleAnnee.Coche;
  AfficherEmploisModifies();
  TitrePeriode.Visible = TitreDates.Visible = NombrePeriodes >= 2 && !ParSemaine();
  SeparateurTitreVisible = TitrePeriode.Visible || (GenreImp != GenreImpGroupe && GenreImp != GenreImpClasse);
  BlocPeriodesVisible = NombrePeriodes >= 2 && AnneeEntiere() && !ParSemaine();
  Substitution.Visible = BlocPeriodesVisible && PublicationHTML();
  GrillesSansCours.Visible = Repeter.Visible = RenvoisParBloc.Visible = Maximiser.Visible = SautPage.Visible = true;
  const std::int32_t n = X() * Y();
  // Repeating a grid needs several places on the page. Page breaks and maximising apply when those
  // places hold different grids: with a 2 by 1 layout n is 2, and they are enabled until Repeter
  // is ticked.
  Repeter.Actif = n > 1;
  Maximiser.Actif = SautPage.Actif = n >= 2 && !Repeter.Coche;
  ChargerImagesAgencement();
  AfficherRenvois();
  LibelleSubstitution = TraduireOuCle(Options->GrilleAImprimer != 0 ? "FicImpressionEmploiSubstitutionPeriodes"
                                                                      : "FicImpressionEmploiSubstitutionAnnee");
  AfficherSubstitution();
  // Must stay last: the lines above make boxes visible that a publication hides again here.
  MasquerPourPublication();
}

void TCadreOptionsEmploi::ChargerImagesAgencement() {
  // Without report options the pictures are the landscape ones.
  const bool portrait = OptionsRapport != nullptr && OptionsRapport->Orientation == 0;
  for (int i = 0; i < NombreAgencementsEmploi; ++i)
    ImagesAgencement[static_cast<std::size_t>(i)] = NomImageAgencementEmploi(NumeroImageAgencementEmploi(i), portrait);
}

void TCadreOptionsEmploi::ActiverRenvoisSousGrille() {
  const std::int32_t n = X() * Y();
  // Callouts under the grid are possible for one or two grids per page. With a 2 by 2 layout n is
  // 4: the button is disabled and a choice already made there moves to after the page. The label
  // announces 3 lines for a single grid and 2 for any other layout.
  BoutonsRenvois[RenvoisSousGrille].Actif = n < 3;
  if (!BoutonsRenvois[RenvoisSousGrille].Actif && Travail.Renvois == RenvoisSousGrille) Travail.Renvois = RenvoisApresPage;
  LibelleLimiteRenvois = "(" + TraduireOuCle("FicImpressionEmploiMax") + " " + std::to_string(n == 1 ? 3 : 2) + " " +
                         TraduireOuCle("FicImpressionEmploiLignes") + ")";
  // Comes after the rule above so that a publication ends with this placement whatever was chosen.
  if (PublicationHTML()) Travail.Renvois = RenvoisApresPage;
}

void TCadreOptionsEmploi::AfficherRenvois() {
  // The order matters: the placement is first corrected for the number of grids, then for the
  // callouts by block, and the buttons are ticked from the final value.
  ActiverRenvoisSousGrille();
  RenvoisParBloc.Actif = !Travail.RepeterMemeGrille && Travail.Renvois != RenvoisAucun && X() * Y() > 1;
  // Callouts by block and callouts at the end exclude each other. The button is disabled and a
  // choice already made there moves to after the page.
  BoutonsRenvois[RenvoisALaFin].Actif = !RenvoisParBloc.Coche;
  if (RenvoisParBloc.Coche && Travail.Renvois == RenvoisALaFin) Travail.Renvois = RenvoisApresPage;
  const std::uint8_t choisi = Travail.Renvois <= RenvoisALaFin ? Travail.Renvois : RenvoisAucun;
  for (std::size_t i = 0; i < BoutonsRenvois.size(); ++i) BoutonsRenvois[i].Coche = i == choisi;
}

void TCadreOptionsEmploi::AppliquerRenvoisParBloc() {
  // Repetition forces the box on but leaves Travail.RenvoisParBloc alone, so the user's own choice
  // comes back when repetition is unticked. Options receives the forced value, the one that
  // applies to printing.
  RenvoisParBloc.Coche = Travail.RepeterMemeGrille || Travail.RenvoisParBloc;
  if (Options != nullptr) Options->EstRenvoisParBloc = RenvoisParBloc.Coche;
}

void TCadreOptionsEmploi::AfficherSubstitution() {
  if (!PublicationHTML()) return;
  // One bit for each grid type: bit 0 for the annual grid, bit 1 for the period grids. With s
  // equal to 2 the box is ticked while the period grids are chosen and unticked for the annual
  // grid. Options is not null here, since PublicationHTML is false without it.
  const std::uint8_t s = Options->SubstitutionFichiers;
  Substitution.Coche = (!ParSemaine() && Options->GrilleAImprimer == 0 && (s & 0x01) != 0) ||
                       (Options->GrilleAImprimer == 1 && (s & 0x02) != 0);
}

void TCadreOptionsEmploi::MasquerPourPublication() {
  if (!PublicationHTML()) return;
  LigneGroupeVisible = false;
  SautPage.Visible = Maximiser.Visible = Repeter.Visible = false;
  OrientationVisible = false;
  GroupeRenvoisVisible = false;
  for (TEtatControleEmploi& b : BoutonsRenvois) b.Visible = false;
}

void TCadreOptionsEmploi::PlacerPublication() { PublicationPlacee = true; }

std::string TCadreOptionsEmploi::LibelleCadreHoraires() const {
  // Values 0 and 1 give the hours wording and 2 the sequences wording; beyond that the label is
  // empty. LibelleAxeHoraires follows the same split.
  if (Options == nullptr || Options->HorairesAffiches > 2) return {};
  return TraduireOuCle(Options->HorairesAffiches < 2 ? "FicImpressionEmploiEncadrerHoraires"
                                                     : "FicImpressionEmploiEncadrerSequences");
}

std::string TCadreOptionsEmploi::LibelleAxeHoraires() const {
  if (Options == nullptr || Options->HorairesAffiches > 2) return {};
  return TraduireOuCle(Options->HorairesAffiches < 2 ? "WinConstHeuresM" : "WinConstSequencesM");
}

std::string TCadreOptionsEmploi::CleChoixDonnees() const {
  return PublicationHTML() ? "FicImpressionEmploHTMLiRessourcesAImprimer" : "FicImpressionEmploiRessourcesAImprimer";
}

std::string TCadreOptionsEmploi::CleCoursAImprimer() const {
  return PublicationHTML() ? "FicImpressionEmploiHTMLCoursAImprimer" : "FicImpressionEmploiCoursAImprimer";
}

// ---- The information tree

std::string TCadreOptionsEmploi::LibelleInfo(int tag) {
  return tag >= 0 && tag < NombreTagsInfoEmploi ? TraduireOuCle(tagsInfo[tag].Cle) : std::string();
}

void TCadreOptionsEmploi::RemplirInfosComplementaires(IArbreContenuGrille& arbre) {
  // Builds the nodes of the current kind, then ticks them from the stored bits. The address of the
  // tree is kept for later transfers, so the tree must outlive its use by this object.
  Arbre = &arbre;
  arbre.Vider();
  if (Options == nullptr) return;
  // A tag that the current kind does not use keeps a null entry, which the replay below skips.
  std::array<TNoeudOptions*, NombreTagsInfoEmploi> noeuds{};
  const auto ajouter = [&](TNoeudOptions* parent, int tag, bool coche = false) {
    noeuds[static_cast<std::size_t>(tag)] =
        arbre.AjouterNoeud(parent, tagsInfo[tag].Genre, parent == nullptr, -1, nullptr, tag, LibelleInfo(tag), coche);
    return noeuds[static_cast<std::size_t>(tag)];
  };
  // The five name-format nodes under a parent, from the first tag on.
  const auto formatNoms = [&](TNoeudOptions* parent, int premier) {
    // The offsets rely on the table order: abbreviation, name, title, first name, initial.
    // Starting at row 6 this makes rows 6 and 7 siblings, rows 8 and 9 children of 7, and row 10 a
    // child of 9. The name is ticked by default.
    ajouter(parent, premier);
    TNoeudOptions* nom = ajouter(parent, premier + 1, true);
    ajouter(nom, premier + 2, true);
    ajouter(ajouter(nom, premier + 3), premier + 4);
  };
  const std::uint8_t g = GenreImp;
  if (g == GenreImpProfesseur) {
    for (int tag : {TagInfoProfPrincipalDe, TagInfoDuree, TagInfoAHE, TagInfoHSA, TagInfoInfos}) ajouter(nullptr, tag);
    ajouter(ajouter(nullptr, TagInfoComposantes), TagInfoEffectifComposantes);
  } else if (g == GenreImpClasse || g == GenreImpEleve) {
    formatNoms(ajouter(nullptr, TagInfoProfPrincipal), TagInfoPPAbreviation);
    if (g == GenreImpClasse) ajouter(nullptr, TagInfoInfos);
    TNoeudOptions* equipe = ajouter(nullptr, TagInfoEquipe);
    formatNoms(arbre.AjouterNoeud(equipe, gnTitre, false, -1, nullptr, -1,
                                  TraduireOuCle("FicImpressionEmploiInfoFormatageNoms"), false),
               TagInfoEqAbreviation);
    // Ticked as the default of its pair; the replay ticks the by-course button instead when the
    // shared bit is set.
    ajouter(equipe, TagInfoEqComplete, true);
    for (int tag : {TagInfoEqSelonCours, TagInfoEqMatiere, TagInfoEqHeures}) ajouter(equipe, tag);
  } else if (g == GenreImpGroupe) {
    ajouter(ajouter(nullptr, TagInfoComposantes), TagInfoEffectifComposantes);
  }
  // Each node from its bit, in tag order: an option button only when its bit says so.
  const TInfosComplementairesEmploi& infos = Options->InfosComplementaires;
  for (int tag = 0; tag < NombreTagsInfoEmploi; ++tag) {
    if (noeuds[static_cast<std::size_t>(tag)] == nullptr) continue;
    const TTagInfo& t = tagsInfo[tag];
    const std::uint16_t ensemble = t.Ensemble == TEnsembleInfo::Infos           ? infos.Infos
                                   : t.Ensemble == TEnsembleInfo::FormatNomProf ? infos.FormatNomProf
                                                                                : infos.FormatNomEqPed;
    // The comparison flips the bit for an inverted row. With the by-course bit at 1, the complete
    // team gives 1 != 1, false, and the by-course row gives 1 != 0, true.
    const bool valeur = ((ensemble >> t.Bit) & 1u) != (t.Inverse ? 1u : 0u);
    // An option button whose value is false is not touched, so if neither bit of a name format is
    // set, the name ticked at building stays chosen.
    if (t.Genre != gnRadio || valeur) arbre.Cocher(tag, valeur);
  }
  // Done once the nodes exist, as it enables or disables one of them.
  ActualiserComposantes();
}

void TCadreOptionsEmploi::AppliquerInfo(int tag, bool coche) {
  // The range check also drops the -1 carried by the title node, which stands for no option.
  if (Options == nullptr || tag < 0 || tag >= NombreTagsInfoEmploi) return;
  const TTagInfo& t = tagsInfo[tag];
  // The two team buttons write the same bit and agree whatever their order: with the complete team
  // chosen, its tick is inverted to 0 and the unticked by-course button writes 0 too.
  const bool v = t.Inverse ? !coche : coche;
  TInfosComplementairesEmploi& infos = Options->InfosComplementaires;
  if (t.Ensemble == TEnsembleInfo::Infos)
    infos.Infos = v ? static_cast<std::uint16_t>(infos.Infos | BitInfo(t.Bit))
                    : static_cast<std::uint16_t>(infos.Infos & ~BitInfo(t.Bit));
  else
    Basculer(t.Ensemble == TEnsembleInfo::FormatNomProf ? infos.FormatNomProf : infos.FormatNomEqPed, t.Bit, v);
}

void TCadreOptionsEmploi::AppliquerArbreInfos(bool effectifSeulement) {
  if (Arbre == nullptr) return;
  const TArbreOptions& a = Arbre->Noeuds();
  // With effectifSeulement a disabled node counts as unticked, which suits a print. Without it the
  // tick is stored as it stands, so a choice is not lost because its node is disabled for the
  // moment.
  for (int tag : a.Identifiants()) AppliquerInfo(tag, a.EstCoche(tag) && (!effectifSeulement || a.EstActif(tag)));
}

void TCadreOptionsEmploi::RelacherArbreInfos(bool surNoeud) {
  // A release outside a node changes no tick, so nothing is written.
  if (surNoeud) AppliquerArbreInfos(false);
}

void TCadreOptionsEmploi::ActualiserComposantes() {
  // Concerns the teacher's tree alone: the components node follows whether the class, group or
  // part content is active in the grid rendering. A disabled node is then left out by
  // AppliquerArbreInfos(true).
  if (Arbre == nullptr || Options == nullptr || GenreImp != GenreImpProfesseur) return;
  if (Arbre->Noeuds().ParIdentifiant(TagInfoComposantes) == nullptr) return;
  Arbre->Activer(TagInfoComposantes, Options->Rendu().ClasseGroupePartie.Actif);
}

// ---- The course filter

std::uint8_t TCadreOptionsEmploi::LireFiltreCours() const {
  // Rebuilds the whole set from the boxes instead of changing one bit, so the boxes are the
  // reference. With the annual box and the class-for-class filter ticked, the result holds exactly
  // those two bits.
  std::uint8_t f = CoursAnnuel.Coche ? BitImp(impQueCoursDuDomaine) : 0;
  for (std::size_t i = 0; i < FiltresCours.size(); ++i)
    if (FiltresCours[i].Coche) f = static_cast<std::uint8_t>(f | BitImp(bitsFiltres[i]));
  return f;
}

void TCadreOptionsEmploi::AppliquerFiltreCours() {
  if (Options != nullptr) Options->FiltreCours = LireFiltreCours();
}

// ---- Events

void TCadreOptionsEmploi::CocherComplementTitre(int quel, bool v) {
  if (Options == nullptr || quel < 0 || quel > 3) return;
  constexpr std::array<TypeComplementTitreEmploi, 4> bits{impComplementCivilite, impComplementPrenom,
                                                          impComplementCapacite, impComplementDiscipline};
  ComplementsTitre[static_cast<std::size_t>(quel)].Coche = v;
  // Written straight into Options, unlike the period name and dates of the title, which wait in
  // Travail.
  Basculer(Options->ComplementTitre, bits[static_cast<std::size_t>(quel)], v);
}

void TCadreOptionsEmploi::CocherTitrePeriode(bool v) {
  TitrePeriode.Coche = v;
  Basculer(Travail.ContenuTitre, impTitreNomPeriode, v);
}

void TCadreOptionsEmploi::CocherTitreDates(bool v) {
  TitreDates.Coche = v;
  Basculer(Travail.ContenuTitre, impTitreDatesPeriode, v);
}

bool TCadreOptionsEmploi::SaisirCommentaire(const std::string& texte) {
  // A text that is too long or holds a line break is refused as a whole: the field and Options
  // keep their former values, and false tells the caller.
  if (Options == nullptr || NombreCaracteres(texte) > LongueurCommentaireMax ||
      texte.find_first_of("\r\n") != std::string::npos)
    return false;
  CommentaireTitre = texte;
  Options->CommentaireTitre = texte;
  return true;
}

bool TCadreOptionsEmploi::SaisirPiedGrille(const std::string& texte) {
  if (Options == nullptr || NombreCaracteres(texte) > LongueurPiedGrilleMax ||
      texte.find_first_of("\r\n") != std::string::npos)
    return false;
  PiedGrille = texte;
  // The options receive the trimmed text while the field keeps what was typed, so blanks are not
  // taken away during typing.
  Options->PiedGrilles = SansBlancsAutour(texte);
  return true;
}

// This setter and the four after it change the box and Travail; Options follows at
// PreparerOptionsImpression or EnregistrerOptions.
void TCadreOptionsEmploi::CocherPlagesUtiles(bool v) { PlagesUtiles.Coche = Travail.PlagesUtiles = v; }
void TCadreOptionsEmploi::CocherGrillesSansCours(bool v) { GrillesSansCours.Coche = Travail.GrillesSansCours = v; }
void TCadreOptionsEmploi::CocherSautPage(bool v) { SautPage.Coche = Travail.SautPageChaqueRessource = v; }
void TCadreOptionsEmploi::CocherMaximiser(bool v) { Maximiser.Coche = Travail.MaximiserGrilles = v; }
void TCadreOptionsEmploi::CocherEmploisModifies(bool v) { EmploisModifies.Coche = Travail.EmploisModifies = v; }

void TCadreOptionsEmploi::CocherRepeter(bool v) {
  Repeter.Coche = Travail.RepeterMemeGrille = v;
  // The by-block box must be settled first, because AfficherAgencement reaches AfficherRenvois,
  // which reads it to enable or correct the placement.
  AppliquerRenvoisParBloc();
  AfficherAgencement();
}

void TCadreOptionsEmploi::ChoisirGrille(std::int32_t grille) {
  if (Options == nullptr || grille < 0 || grille > 1) return;
  Options->GrilleAImprimer = grille;
  GrilleAnnee.Coche = grille == 0;
  GrilleParPeriode.Coche = grille == 1;
  // The substitution box and its label belong to the chosen grid type, so they are reloaded from
  // the bit of the new one.
  AfficherAgencement();
  Apercu();
}

void TCadreOptionsEmploi::ChoisirCoursAnnuel(bool annuelSeulement) {
  CoursAnnuel.Coche = annuelSeulement;
  TousLesCours.Coche = !annuelSeulement;
  AppliquerFiltreCours();
}

void TCadreOptionsEmploi::CocherFiltreCours(int filtre, bool v) {
  if (filtre < 0 || filtre >= NombreFiltresCoursEmploi) return;
  FiltresCours[static_cast<std::size_t>(filtre)].Coche = v;
  AppliquerFiltreCours();
}

void TCadreOptionsEmploi::CocherCoursAnnules(bool v) {
  CoursAnnules.Coche = v;
  if (Options != nullptr) Options->AvecCoursAnnules = v;
}

void TCadreOptionsEmploi::CocherSubstitution(bool v) {
  if (Options == nullptr) return;
  Substitution.Coche = v;
  // Writes the bit of the grid type chosen now, 1 for the period grids and 0 for the annual one;
  // the other keeps its value.
  Basculer(Options->SubstitutionFichiers, Options->GrilleAImprimer == 1 ? 1 : 0, v);
}

void TCadreOptionsEmploi::CliquerAgencement(int bouton) {
  if (Options == nullptr || bouton < 0 || bouton >= NombreAgencementsEmploi) return;
  // A hidden button is refused even if called by number: in a publication this leaves button 0
  // alone.
  if (!AgencementsVisibles[static_cast<std::size_t>(bouton)]) return;
  const TAgencementGrillesEmploi a = AgencementsEmploi[static_cast<std::size_t>(bouton)];
  Options->NombreGrilleXOption = a.X;
  Options->NombreGrilleYOption = a.Y;
  AgencementPresse = bouton;
  if (a.X * a.Y == 1) {
    // The boxes are disabled but keep their ticks, so going back to several grids restores the
    // earlier choices.
    Repeter.Actif = Maximiser.Actif = SautPage.Actif = false;
  } else {
    Repeter.Actif = true;
    Maximiser.Actif = SautPage.Actif = !Repeter.Coche;
  }
  Apercu();
  // The number of grids decides whether callouts may stand under the grid and by block, so the
  // placement is checked again after a layout change.
  AfficherRenvois();
}

void TCadreOptionsEmploi::ChoisirRenvois(std::uint8_t placement) {
  // The range is tested first because the placement is then used as an index.
  if (placement > RenvoisALaFin || !BoutonsRenvois[placement].Actif) return;
  Travail.Renvois = placement;
  AfficherRenvois();
}

void TCadreOptionsEmploi::CocherRenvoisParBloc(bool v) {
  if (!RenvoisParBloc.Actif) return;
  Travail.RenvoisParBloc = RenvoisParBloc.Coche = v;
  if (Options != nullptr) Options->EstRenvoisParBloc = v;
  AfficherRenvois();
}

// ---- Transfers

void TCadreOptionsEmploi::PreparerOptionsImpression() {
  // Writes what the print run must use, which can differ from the user's choices.
  // EnregistrerOptions later puts those choices back from Travail and the boxes.
  if (Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Options;
  // A partial range of weeks has neither the annual-courses filter nor period grids. The boxes are
  // left as they are, which lets EnregistrerOptions recover both choices.
  if (!AnneeEntiere()) {
    o.FiltreCours = static_cast<std::uint8_t>(o.FiltreCours & ~BitImp(impQueCoursDuDomaine));
    o.GrilleAImprimer = 0;
  }
  const std::int32_t n = X() * Y();
  const std::int32_t pagesParFeuille = Travail.RepeterMemeGrille ? n : 1;
  if (OptionsRapport != nullptr) OptionsRapport->CopiesParFeuille = pagesParFeuille;
  o.GestionRenvois = Travail.Renvois;
  // Repetition prints pages of one grid, several to a sheet. For a 2 by 2 layout, repeating gives
  // 4 copies per sheet and 1 grid per page; otherwise it is 1 copy and 4 grids.
  o.NbGrillesMaxParPage = pagesParFeuille < 2 ? n : 1;
  o.ImprimerEmploisModifies = Travail.EmploisModifies && !ParSemaine() && CibleCourante() == CibleGrilleImprimante;
  o.IgnorerGrillesVides = Travail.GrillesSansCours;
  const bool repeter = Travail.RepeterMemeGrille && n > 1;
  o.AutoriserRepetitionGrilles = repeter;
  // Early breaks and maximising make no sense with a repeated grid or one grid per page, so they
  // are switched off for the run without touching Travail.
  o.AutoriserSautPageAnticipe = Travail.SautPageChaqueRessource && !repeter && o.NbGrillesMaxParPage != 1;
  o.OptimiserNbGrillesParPage = Travail.MaximiserGrilles && !repeter && o.NbGrillesMaxParPage != 1;
  o.RenduGrille->SeulementHorairesUtiles = o.RenduGrille->SeulementTranchesUtiles = Travail.PlagesUtiles;
  o.ContenuTitre = Travail.ContenuTitre;
  // One PDF document for each resource needs a page break between resources, so this overrides the
  // value set above. Callouts at the end move to after the page for the same case.
  if (CibleCourante() == CibleGrillePDF && Cible != nullptr && Cible->OptionsPDF() != nullptr &&
      Cible->OptionsPDF()->UnDocumentParRessource) {
    o.AutoriserSautPageAnticipe = true;
    if (o.GestionRenvois == RenvoisALaFin) o.GestionRenvois = RenvoisApresPage;
  }
  if (Contenu != nullptr) Contenu->AppliquerArbre(true);
  AppliquerArbreInfos(true);
  if (Disposition != nullptr) Disposition->DecalerSequences(true);
}

void TCadreOptionsEmploi::EnregistrerOptions() {
  if (Options == nullptr) return;
  TOptionsImprimableEmploi& o = *Options;
  // Recovers the grid type from the button, as the preparation may have set it to 0. For the whole
  // year ChoisirGrille has already kept it up to date.
  if (!AnneeEntiere()) o.GrilleAImprimer = GrilleParPeriode.Coche ? 1 : 0;
  o.AutoriserRepetitionGrilles = Travail.RepeterMemeGrille;
  o.AutoriserSautPageAnticipe = Travail.SautPageChaqueRessource;
  o.OptimiserNbGrillesParPage = Travail.MaximiserGrilles;
  o.IgnorerGrillesVides = Travail.GrillesSansCours;
  // The full layout count, even with repetition, where the preparation had put 1.
  o.NbGrillesMaxParPage = X() * Y();
  // Read from the boxes so that the annual-courses bit removed for a partial range is stored
  // again.
  o.FiltreCours = LireFiltreCours();
  o.RenduGrille->SeulementHorairesUtiles = Travail.PlagesUtiles;
  o.GestionRenvois = Travail.Renvois;
  // Stores the user's own choice, not the value forced into Options by repetition.
  o.EstRenvoisParBloc = Travail.RenvoisParBloc;
  o.ContenuTitre = Travail.ContenuTitre;
  o.ImprimerEmploisModifies = Travail.EmploisModifies;
  // The copies per sheet belong to a single run and go back to 1.
  if (OptionsRapport != nullptr) OptionsRapport->CopiesParFeuille = 1;
  if (Disposition != nullptr) Disposition->DecalerSequences(false);
  if (Contenu != nullptr) Contenu->AppliquerArbre(false);
  AppliquerArbreInfos(false);
}

}  // namespace brevanor
