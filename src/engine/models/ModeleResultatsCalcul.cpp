/*
 * Drives the window that shows the results of a multiple calculation: loading, sorting, selecting,
 * deleting, saving, printing and relaunching one of them. The table, its file location and its
 * modified flag live in an extension of the application context, so they outlast the window model,
 * which holds a reference to them. Selection changes lead to ExaminerSelection, which sets the
 * criteria labels and decides whether a relaunch is possible. Deletions and partial saves raise
 * the modified flag, and loading or closing then offers to write the file. Column values, titles,
 * sort names and printed legends are matched by position alone.
 */
#include "engine/models/ModeleResultatsCalcul.h"

#include <filesystem>
#include <memory>

#include "core/objects/Traduction.h"
#include "model/settings/ReglagesBase.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ResultatsMentionPied{"FicResCa_RS_MentionPied", "Imprimé avec Brevanor ©"};

// A column: its title and sub-title keys with one step per hour, then otherwise.
struct TColonneDeclaree {
  // The hour and sequence variants are chosen once, in Creer, from the length of the base's time
  // step.
  std::string_view TitreHeure, TitreSequence, SousTitreHeure, SousTitreSequence;
};
// Row i describes value i of ValeursColonnesResultat and sort name i of NomsClesTriResultats, so a
// column must be moved in all these places together.
constexpr std::array<TColonneDeclaree, NombreColonnesResultats> resultatsColonnes = {{
    {"FicrescaNombreCoursEchec", "FicrescaNombreCoursEchec", "FicResCATotal", "FicResCATotal"},
    {"FicrescaNombreCoursSimples", "FicrescaNombreCoursSimples", "FicResCaSimple", "FicResCaSimple"},
    {"FicrescaNombreCoursComplexes", "FicrescaNombreCoursComplexes", "FicResCAComplexe", "FicResCAComplexe"},
    {"FicrescaNombreTrous", "FicrescaNombreTrous", "FicrescaTrous", "FicrescaTrous"},
    {"FicrescaNombreTrousHeure", "FicrescaNombreTrousSeq", "FicrescaDemiHeure", "FicrescaDemiSeq"},
    {"FicrescaNombreTrous1Heure", "FicrescaNombreTrous1Sequence", "Ficresca1h", "Ficresca1Seq"},
    {"FicrescaNombreTrousUneHeure", "FicrescaNombreTrousUneSequence", "FicrescaSup1h", "FicrescaSup1seq"},
    {"FicrescaNombreCoursIsoles", "FicrescaNombreCoursIsoles", "FicrescaCIsole", "FicrescaCIsole"},
    {"FicrescaNombreJourneesLibres", "FicrescaNombreJourneesLibres", "FicrescaDemiJLibreLong", "FicrescaDemiJLibre"},
    {"FicrescaNombreTrous", "FicrescaNombreTrous", "FicrescaTrous", "FicrescaTrous"},
    {"FicResCaNombreCoursIsoles", "FicResCaNombreCoursIsoles", "FicrescaCIsole", "FicrescaCIsole"},
}};

constexpr TLibelleModele resultatsLibelles[] = {
    {"LabelNomFicBaseZoK", "FicrescaFichierOrigineZoK"},
    {"LabelNomFicRes", "FicrescaFichierResultats"},
    {"LabelDemiJournee", "FicrescaFavoriserDLLibre"},
    {"LabelTrouProf", "FicrescaPenaliserTrousprofesseur"},
    {"LabelTrouClasse", "FicrescaPenaliserTrousClasse"},
    {"LabelTrouDemiH", "FicrescaLaisserTrousDH"},
    {"LabelJourneeLibre", "FicrescaFavoriserJLibre"},
    {"LabelVoeuRessources", "FicrescaFavoriserVoeuxRessources"},
    {"LabelVoeuCours", "FicrescaFavoriserVoeuxCours"},
    {"LabelCritereSelec", "FicrescaCritereResultatSelectionne"},
    {"FichierEnCours", "FicrescaFichierZoKEnCours"},
    {"LancerCalcul", "FicrescaRelancerCalculCesCriteres"},
    {"ButtonFermer", "FicrescaFermer"},
    {"Fichier1", "FicrescaFichier"},
    {"Charger1", "FicrescaCharger"},
    {"Sauvegarder1", "FicrescaSauvegarder"},
    {"Sauvegardersous1", "FicrescaSauvegarderSous"},
    {"Sauvegarderlaselection1", "FicrescaSauvegarderLaselection"},
    {"Editer1", "FicrescaEditer"},
    {"Supprimerlaselection1", "FicrescaSupprimerLaSelection"},
    {"Supprimerleslignesselectionnes1", "FicrescaSupprimerLignesNonselectionnees"},
    {"Toutselectionner1", "FicrescaToutSelectionner"},
    {"Imprimer1", "FicrescaImprimer"},
    {"Imprimerlefichier1", "FicrescaImprimerFichier"},
    {"Imprimerlaselection1", "FicrescaImprimerSelection"},
    {"OpenDialog1", "FicrescaCharger"},
    {"SaveDialog1", "FicrescaSauvegarder"},
};

// Line i explains the printed column headed by the letter 'A' + i, so the order must follow
// ValeursColonnesResultat.
constexpr std::string_view resultatsLegendes[NombreColonnesResultats] = {
    "WinPrlStCNombreEchecsTotaux",         "WinPrLstANombreDechecs",
    "WinPrlstBNombreEchecsComplexes",      "WinPrlStDNombreTrousProfesseurs",
    "WinPrlstENombreTrousdemiHeure",       "WinPrlstFNombreTrousheureProfesseurs",
    "WinPrlstGNombreTrousInfHeureProfesseurs", "WinPrlstHNombreCoursIsolesProfesseurs",
    "WinPrlstINombreDemiJourneesProfesseurs",  "WinPrlstJNombreTrousClasses",
    "WinPrlstKNombreCoursIsolesClasses"};

// TColor keeps red in its lowest byte, hence 0x0000FF for red.
constexpr TColor resultatsNoir = 0x000000, resultatsRouge = 0x0000FF;
// Sort keys count from 0 while ColonneTrousDemiHeure counts from 1, hence the subtraction.
constexpr std::size_t resultatsCleEchecs = 0, resultatsCleTrousP = 3, resultatsCleDemiHeure = ColonneTrousDemiHeure - 1;

// The file name of a path written with either separator.
std::string resultatsNomDeFichier(std::string_view chemin) {
  // Either separator may come last: "a/b\c.res" gives "c.res". Without one the whole text is
  // returned, and a path ending in a separator gives an empty name.
  const std::size_t p = chemin.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

void resultatsViderSelection(TTableResultats& table) {
  for (const std::uint32_t n : table.Selection()) table.Selectionner(n, false);
}

void resultatsMessage(TContexteApplication& contexte, const std::string& texte) {
  (void)AfficherMessageDonnees(&contexte, texte);  // OK only: nothing to answer
}

struct TExtensionResultats : TContexteApplication::IExtension {
  TEtatResultatsCalcul Etat;
};
// Only the address of this constant identifies the extension; its value is not read. The
// static_cast in EtatResultatsCalcul relies on nothing but TExtensionResultats being stored under
// it.
const char resultatsExtensionCle = 0;

}  // namespace

// Built afresh from the folder and name at each call, so whoever changes those two redirects the
// next write. The result is empty when they do not form an acceptable location.
std::optional<TEmplacementResultats> TEtatResultatsCalcul::Emplacement() const {
  return TEmplacementResultats::Depuis(Dossier, Nom);
}

// Creates the state on first use and returns the same object afterwards, which is how a reopened
// window finds the loaded table again.
TEtatResultatsCalcul& EtatResultatsCalcul(TContexteApplication& contexte) {
  auto* extension = static_cast<TExtensionResultats*>(contexte.Extension(&resultatsExtensionCle));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionResultats>();
    // The pointer is taken before the move, because the unique_ptr is empty once ownership has
    // passed to the context.
    extension = nouvelle.get();
    contexte.DefinirExtension(&resultatsExtensionCle, std::move(nouvelle));
  }
  return extension->Etat;
}

// This order fixes the meaning of a column number everywhere else: index 0 is the total of
// failures, 3 the teachers' gaps, and 8 the half-days, which are computed by a method rather than
// stored.
std::array<std::int64_t, NombreColonnesResultats> ValeursColonnesResultat(const TResultatCalcul& r) {
  return {r.Echecs,        r.EchecsSimples,     r.EchecsComplexes,   r.TrousProfesseurs,
          r.TrousDemiHeure, r.TrousUneHeure,    r.TrousPlusUneHeure, r.IsolesProfesseurs,
          r.DemiJournees(), r.TrousClasses,     r.IsolesClasses};
}

bool EcrireOptionsCalculBase(TContexteApplication& contexte, std::int32_t numeroBase, const TOptionsCalcul& options) {
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numeroBase));
  // A dynamic_cast of a null pointer gives null, so a missing base and a base of another kind both
  // end here with false.
  if (base == nullptr) return false;
  // Must stay a named object: it lasts until SetOptionsCalcul has returned, whereas a temporary
  // would end on this line.
  const TBaseCouranteTemporaire courante(&contexte, numeroBase);
  return ReglageReussi(SetOptionsCalcul(contexte, base->Infos(), options));
}

// Rebuilds the options that produced a result: its criteria values are laid over the defaults, and
// whatever the criteria do not touch keeps its default.
TOptionsCalcul OptionsRelanceResultat(const TCriteresMultiCalcul& criteres, const TResultatCalcul& resultat,
                                      const TOptionsCalcul& defauts) {
  // Works on a copy, so the current values of the caller's criteria are left alone.
  TCriteresMultiCalcul run = criteres;
  // Criteria are numbered from 1 but stored in the result from 0, so criterion 1 takes
  // Criteres[0].
  for (std::size_t numero = 1; numero <= NombreCriteresMultiCalcul; ++numero)
    run.Critere(numero).Courant = resultat.Criteres[numero - 1];
  TOptionsCalcul options = defauts;
  run.AppliquerCombinaison(options);
  return options;
}

TModeleResultatsCalcul::TModeleResultatsCalcul(TContexteApplication& contexte, IApplicationResultats& application)
    : Contexte(contexte), Application(application), Etat(EtatResultatsCalcul(contexte)) {}

void TModeleResultatsCalcul::Creer() {
  UnPasParHeure = Application.UnPasParHeure();
  Colonnes.clear();
  for (std::size_t i = 0; i < NombreColonnesResultats; ++i) {
    const TColonneDeclaree& d = resultatsColonnes[i];
    TColonneResultats c;
    c.Nom = std::string(NomsClesTriResultats[i]);
    c.Titre = "  " + TexteModele(UnPasParHeure ? d.TitreHeure : d.TitreSequence);
    c.SousTitre = TexteModele(UnPasParHeure ? d.SousTitreHeure : d.SousTitreSequence);
    // With one step per hour there is no half-hour gap to show; the column stays in the list,
    // hidden, so that the indexes of the others do not shift.
    c.Affichable = !(UnPasParHeure && i + 1 == ColonneTrousDemiHeure);
    if (UnPasParHeure && i + 1 == 9) c.Largeur = 110;
    Colonnes.push_back(std::move(c));
  }
  // Group bounds count the displayed columns. Hiding the half-hour one shortens the teachers'
  // group from 4-9 to 4-8 and moves the classes from 10-11 to 9-10.
  const std::size_t finProfesseurs = UnPasParHeure ? 8 : 9;
  Groupes = {TGroupeColonnes{1, 3, TexteModele("FicrescaCOURS")},
             TGroupeColonnes{4, finProfesseurs, TexteModele("FicrescaPROFESSEURS")},
             TGroupeColonnes{finProfesseurs + 1, finProfesseurs + 2, TexteModele("FicrescaCLASSES")}};
  // The table may keep sort keys from an earlier window, so they go through AppliquerTri again in
  // case one now names the hidden column.
  AppliquerTri(Etat.Table.Cle1(), Etat.Table.Cle2());
  LibelleTri1 = TexteModele("Ficresca1tri");
  LibelleTri2 = TexteModele("Ficresca2tri");
  Libelles = TraduireLibelles(resultatsLibelles);
  Libelles["LabelCoursImpair"] = TexteModele(UnPasParHeure ? "FicrescaCoursImpair" : "FicrescaCoursImpairSeq");
  Titre = TexteModele("FicrescaResultatsUnMulticalcul");
  PrefixeBase = TexteModele("FicrescaFichierOrigineZoK") + " ";
  RelanceDemandee = false;
  Fermee = false;
  ResultatModal = 0;
  ReinitialiserLabelCriteres();
}

bool TModeleResultatsCalcul::ColonneTriable(std::size_t cle) const {
  return cle < NombreColonnesResultats && !(UnPasParHeure && cle == resultatsCleDemiHeure);
}

// Sorts the shared table after replacing keys that cannot be used when a step lasts an hour. With
// the half-hour key first and key 0 second, the first becomes 0, which then equals the second, so
// that one becomes 3.
void TModeleResultatsCalcul::AppliquerTri(std::size_t cle1, std::size_t cle2) {
  if (UnPasParHeure) {
    if (cle1 == resultatsCleDemiHeure) cle1 = resultatsCleEchecs;
    if (cle2 == resultatsCleDemiHeure || cle2 == cle1) cle2 = resultatsCleTrousP;
  }
  Etat.Table.Trier(cle1, cle2);
}

// Bit 2 of the flag makes the column the first key and bit 4 the second, the other key being kept.
// An unknown name or the hidden column leaves the order unchanged.
void TModeleResultatsCalcul::TrierSurColonne(std::uint8_t drapeau, const std::string& nomColonne) {
  const std::optional<std::size_t> cle = NumeroCleTri(nomColonne);
  if (!cle || !ColonneTriable(*cle)) return;
  if (drapeau & 2) AppliquerTri(*cle, Etat.Table.Cle2());
  if (drapeau & 4) AppliquerTri(Etat.Table.Cle1(), *cle);
}

// Rows follow the table's present order. The numbers come straight from the table, which is why
// each result is dereferenced without a test.
std::vector<TLigneResultats> TModeleResultatsCalcul::Lignes() const {
  std::vector<TLigneResultats> lignes;
  for (const std::uint32_t n : Etat.Table.Lignes())
    lignes.push_back({n, ValeursColonnesResultat(*Etat.Table.Resultat(n))});
  return lignes;
}

// Only file names are compared, so the folder plays no part, and the comparison is exact as to
// case. With no base open the answer is false, even if the results carry no name either.
bool TModeleResultatsCalcul::MemeBase() const {
  const std::string courante = resultatsNomDeFichier(Application.CheminBaseCourante());
  return !courante.empty() && resultatsNomDeFichier(Etat.Table.Entete().NomBase()) == courante;
}

void TModeleResultatsCalcul::ReinitialiserLabelCriteres() {
  LabelsCriteres.fill(" ");
  LabelsCriteresVisibles = false;
}

void TModeleResultatsCalcul::ActiverMenusFichier(bool actifs) {
  SauvegarderActif = SauvegarderSousActif = EditerActif = ImprimerActif = actifs;
  // Saving the selection is off in both cases; only ExaminerSelection can turn it on, so it has to
  // be called after this method.
  SauvegarderSelectionActif = false;
}

void TModeleResultatsCalcul::Montrer() {
  FichierEnCours = TexteModele("FicrescaFichierZoKEnCours") + " " + resultatsNomDeFichier(Application.CheminBaseCourante());
  LancerCalculActif = false;
  ReinitialiserLabelCriteres();
  CompteurSelection = 0;
  if (Etat.Charge) {
    EditNomFicRes = Etat.Nom;
    LabelNomFicBaseZoK = PrefixeBase + Etat.Table.Entete().NomBase();
    Compteur = Etat.Table.NombreResultats();
    ActiverMenusFichier(true);
    // Restores the selection count and the selection save from the kept table. The two lines after
    // it then withdraw the relaunch and the labels, so a row still selected from before must be
    // selected again to get them back.
    ExaminerSelection();
    LancerCalculActif = false;
    ReinitialiserLabelCriteres();
    return;
  }
  // Rows of a table that is not marked as loaded are dropped, and both flags come down, so closing
  // the window will not offer to save them.
  Etat.Table.Vider();
  LabelNomFicBaseZoK = PrefixeBase;
  EditNomFicRes.clear();
  Compteur = 0;
  ActiverMenusFichier(false);
  Etat.Charge = Etat.Modifie = false;
}

void TModeleResultatsCalcul::ChangerSelection(const std::vector<std::uint32_t>& numeros) {
  // The list given replaces the old selection rather than adding to it.
  resultatsViderSelection(Etat.Table);
  for (const std::uint32_t n : numeros) Etat.Table.Selectionner(n);
  ExaminerSelection();
}

void TModeleResultatsCalcul::ExaminerSelection() {
  const std::vector<std::uint32_t> selection = Etat.Table.Selection();
  CompteurSelection = selection.size();
  SauvegarderSelectionActif = !selection.empty();
  // Labels and relaunch describe one combination, so none or several selected rows switch both
  // off.
  if (selection.size() != 1) {
    ReinitialiserLabelCriteres();
    LancerCalculActif = false;
    return;
  }
  const TResultatCalcul& r = *Etat.Table.Resultat(selection.front());
  // Criterion 8 has no label: the eighth label shows criterion 9, read from Criteres[8]. The
  // labels must not outnumber this list.
  constexpr std::array<std::size_t, 8> criteresLabels = {1, 2, 3, 4, 5, 6, 7, 9};
  for (std::size_t i = 0; i < LabelsCriteres.size(); ++i)
    LabelsCriteres[i] = std::to_string(r.Criteres[criteresLabels[i] - 1]);
  LabelsCriteresVisibles = true;
  const bool meme = MemeBase();
  // Red signals that the results belong to another base than the open one, in which case they can
  // be looked at but not relaunched.
  CouleurFichiers = meme ? resultatsNoir : resultatsRouge;
  LancerCalculActif = meme;
}

// A refusal leaves the modified flag up, so the question can come again as long as the flag is not
// lowered elsewhere.
void TModeleResultatsCalcul::ProposerEnregistrement() {
  if (QuestionModele(Contexte, "FicrescaFichierResModifVVEnregistrer", BoutonsModeleOuiNon) == ReponseModeleOui)
    (void)Enregistrer(false);  // a failure is shown by its message
}

bool TModeleResultatsCalcul::Enregistrer(bool selectionSeule) {
  const std::optional<TEmplacementResultats> ou = Etat.Emplacement();
  // Stays false when there is no valid location as well as when the write fails, so both end in
  // the same message.
  bool ecrit = false;
  if (ou) {
    const std::string titre = TexteModele(selectionSeule ? "WinResulEcriturede" : "WinResulEcritureDe") + " " + ou->Chemin();
    ExecuterAvecPatienceDonnees(&Contexte, titre, [&] {
      ecrit = selectionSeule ? Etat.Table.SauverSelection(*ou) : Etat.Table.Sauver(*ou);
    });
  }
  if (!ecrit) {
    resultatsMessage(Contexte, MessageEcritureResultats());
    return false;
  }
  // A file holding only the selection does not cover the whole table, so it does not clear the
  // flag; SauvegarderSelection settles that afterwards.
  if (!selectionSeule) Etat.Modifie = false;
  return true;
}

void TModeleResultatsCalcul::Charger() {
  std::string dossier = Application.DossierSessionResultats();
  // Without a session folder the dialog starts in the folder of the open base.
  if (dossier.empty()) dossier = std::filesystem::path(Application.CheminBaseCourante()).parent_path().string();
  // Has to come before the flags are lowered and another file is named, since saving writes to the
  // location still recorded in the state.
  if (Etat.Modifie) ProposerEnregistrement();
  Etat.Charge = Etat.Modifie = false;
  const std::optional<std::string> chemin = Application.ChoisirFichierAOuvrir(dossier);
  if (!chemin) return;
  resultatsViderSelection(Etat.Table);
  EditNomFicRes = *chemin;
  const std::filesystem::path p(*chemin);
  Etat.Charge = true;
  Etat.Dossier = p.parent_path().string();
  Etat.Nom = p.filename().string();
  // Starts as unreadable, so a location that is refused reports the same failure as a file that
  // cannot be read, and the table is emptied to match.
  TLectureResultats issue = TLectureResultats::Illisible;
  const std::optional<TEmplacementResultats> ou = TEmplacementResultats::PourLecture(Etat.Dossier, Etat.Nom);
  ExecuterAvecPatienceDonnees(&Contexte, TexteModele("WinResulLectureDuFichier") + " " + *chemin, [&] {
    if (ou)
      issue = Etat.Table.Charger(*ou);
    else
      Etat.Table.Vider();
  });
  for (const std::string& message : MessagesLectureResultats(issue, *chemin)) resultatsMessage(Contexte, message);
  // The state was marked as loaded before reading; the outcome now has the last word, and titles,
  // counters and menus follow it.
  Etat.Charge = issue == TLectureResultats::Lu;
  if (Etat.Charge) {
    // Puts the rows just read into the sort order already in use, again avoiding the hidden
    // column.
    AppliquerTri(Etat.Table.Cle1(), Etat.Table.Cle2());
    LabelNomFicBaseZoK = PrefixeBase + Etat.Table.Entete().NomBase();
    Compteur = Etat.Table.NombreResultats();
  } else {
    EditNomFicRes.clear();
    LabelNomFicBaseZoK = PrefixeBase;
    Compteur = 0;
  }
  ActiverMenusFichier(Etat.Charge);
  CompteurSelection = 0;
  LancerCalculActif = false;
  CouleurFichiers = resultatsNoir;
  ReinitialiserLabelCriteres();
}

void TModeleResultatsCalcul::Sauvegarder() { (void)Enregistrer(false); }

std::optional<std::string> TModeleResultatsCalcul::DialogueEnregistrer() {
  // Proposes the folder of the present file first, and the session folder only when there is none.
  std::string dossier = Etat.Dossier.empty() ? Application.DossierSessionResultats() : Etat.Dossier;
  const std::optional<std::string> chemin = Application.ChoisirFichierAEnregistrer(dossier);
  if (!chemin) return std::nullopt;
  const std::filesystem::path p(*chemin);
  // Checked before the state is touched, so a refused name leaves the previous location in force
  // for later saves.
  if (!TEmplacementResultats::Depuis(p.parent_path().string(), p.filename().string())) {
    resultatsMessage(Contexte, MessageEcritureResultats());
    return std::nullopt;
  }
  EditNomFicRes = *chemin;
  Etat.Charge = true;
  // Enregistrer reads its target from these two fields, which is why the dialog has to succeed
  // before it is called.
  Etat.Dossier = p.parent_path().string();
  Etat.Nom = p.filename().string();
  return chemin;
}

// Brings the window back to an empty selection after a save under another name, whether or not the
// write succeeded.
void TModeleResultatsCalcul::ApresEnregistrementSous() {
  resultatsViderSelection(Etat.Table);
  ReinitialiserLabelCriteres();
  LancerCalculActif = false;
  Compteur = Etat.Table.NombreResultats();
  CompteurSelection = 0;
  SauvegarderSelectionActif = false;
}

void TModeleResultatsCalcul::SauvegarderSous() {
  if (!DialogueEnregistrer()) return;
  (void)Enregistrer(false);  // a failure is shown by its message
  ApresEnregistrementSous();
}

void TModeleResultatsCalcul::SauvegarderSelection() {
  // Tested first, so that no file is asked for when there would be nothing to write.
  if (Etat.Table.Selection().empty()) {
    resultatsMessage(Contexte, TexteModele("FicrescaPasDeSelection"));
    return;
  }
  if (!DialogueEnregistrer()) return;
  if (Enregistrer(true)) {
    // The table then matches the file; rows kept that the file lacks leave it modified.
    if (QuestionModele(Contexte, "WinResulVoulezVousSupprimerLignesnonSelectionnees", BoutonsModeleOuiNon) ==
        ReponseModeleOui) {
      // Uses the selection, which is therefore cleared only at the very end. With 3 rows of 10
      // selected, Yes leaves 3 unmodified rows and No leaves 10 marked as modified.
      Etat.Table.SupprimerNonSelectionnes();
      Etat.Modifie = false;
    } else {
      Etat.Modifie = true;
    }
  }
  ApresEnregistrementSous();
}

void TModeleResultatsCalcul::Supprimer(std::string_view cle, bool selection) {
  if (QuestionModele(Contexte, cle, BoutonsModeleOuiNon) == ReponseModeleOui) {
    // The flag is raised only if the number of rows changed: confirming the deletion of an empty
    // selection does not make the table modified.
    const std::size_t avant = Etat.Table.NombreResultats();
    if (selection)
      Etat.Table.SupprimerSelection();
    else
      Etat.Table.SupprimerNonSelectionnes();
    resultatsViderSelection(Etat.Table);
    if (Etat.Table.NombreResultats() != avant) Etat.Modifie = true;
  }
  ReinitialiserLabelCriteres();
  // Runs after a refusal too. The selection is then still there, so a single selected row gets
  // back the labels blanked on the line before.
  ExaminerSelection();
  Compteur = Etat.Table.NombreResultats();
}

void TModeleResultatsCalcul::SupprimerSelection() { Supprimer("WinResulVoulezVousSupprimerSelection", true); }

void TModeleResultatsCalcul::SupprimerNonSelectionnes() {
  Supprimer("WinResulVoulezVousSupprimerLignesnonSelectionnees", false);
}

void TModeleResultatsCalcul::ToutSelectionner() {
  Etat.Table.SelectionnerTout();
  ExaminerSelection();
}

void TModeleResultatsCalcul::Relancer() {
  const std::vector<std::uint32_t> selection = Etat.Table.Selection();
  // Checked again here rather than relying on LancerCalculActif alone, because the code below
  // takes the first and only selected row.
  if (selection.size() != 1 || !MemeBase()) return;
  const TOptionsCalcul options = OptionsRelanceResultat(CriteresMultiCalcul(Contexte),
                                                        *Etat.Table.Resultat(selection.front()),
                                                        OptionsCalculParDefautPays());
  if (!Application.EcrireOptionsCalcul(options)) return;  // refused: the window stays open
  // Set only once the options have been written, so that this flag and the result 2 mean the base
  // is ready to be calculated again.
  RelanceDemandee = true;
  ResultatModal = 2;
  // The offer to save comes before the window is marked closed. It cannot cancel the closing,
  // whatever the answer.
  QuandFermeture();
  Fermee = true;
}

void TModeleResultatsCalcul::Fermer() {
  // A plain closing gives 1, against 2 for a relaunch.
  ResultatModal = 1;
  QuandFermeture();
  Fermee = true;
}

void TModeleResultatsCalcul::QuandFermeture() {
  if (Etat.Modifie) ProposerEnregistrement();
}

TDocumentImprimeResultats TModeleResultatsCalcul::ImprimerFichier(const TPageImpression& page) {
  return Imprimer(page, Etat.Table.Lignes());
}

std::optional<TDocumentImprimeResultats> TModeleResultatsCalcul::ImprimerSelection(const TPageImpression& page) {
  // The selected rows are printed by the same routine as the whole file, which receives their
  // numbers instead of all the rows.
  const std::vector<std::uint32_t> selection = Etat.Table.Selection();
  if (selection.empty()) {
    resultatsMessage(Contexte, TexteModele("WinPrLstAucuneDonnee"));
    return std::nullopt;
  }
  return Imprimer(page, selection);
}

TDocumentImprimeResultats TModeleResultatsCalcul::Imprimer(const TPageImpression& page,
                                                   const std::vector<std::uint32_t>& numeros) {
  using A = TTexteImprime::TAlignement;
  const std::int32_t w = page.Largeur, h = page.Hauteur;
  // The page is a grid of 20 columns of width u with a margin of half a column. For a width of
  // 2000, u is 100 and m is 50, so column C stands at 250. For a height of 3000, lines are 50
  // apart.
  const std::int32_t u = w / 20, m = u / 2, s = h / 60, t = h / 30;
  const std::int32_t corps = w / 50;
  const std::int32_t hauteurPied = page.Paysage ? h / 122 : h / 180;
  const TCriteresMultiCalcul& criteres = CriteresMultiCalcul(Contexte);
  const TEnteteResultats& entete = Etat.Table.Entete();

  TDocumentImprimeResultats document;
  document.Titre = TexteModele("WinPrlstImpressionFichierResultat");
  document.Pages.emplace_back();
  auto texte = [&](std::int32_t x, std::int32_t y, std::string valeur) {
    document.Pages.back().push_back({x, y, corps, false, A::Gauche, std::move(valeur)});
  };
  // Writes on the last page in the document, so it must run before the next page is added.
  auto pied = [&] {
    document.Pages.back().push_back({w, h - hauteurPied, hauteurPied, false, A::Droite,
                                     TexteRessource(RS_ResultatsMentionPied) + " " + std::to_string(page.Annee)});
  };
  auto entetes = [&](std::int32_t y) {
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(NombreColonnesResultats); ++k)
      texte(m + k * u, y, std::string(1, static_cast<char>('A' + k)));
    // Position 11 stays blank to separate the lettered statistics from the numbered criteria,
    // which start at 12.
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(CriteresMontresResultats.size()); ++k)
      texte(m + (12 + k) * u, y, std::to_string(k + 1));
  };

  document.Pages.back().push_back({w / 2, t, w / 30, true, A::Centre,
                                   TexteModele("WinPrlstLeFichierResultat") + " (" + entete.NomBase() + ")"});
  std::int32_t y = 5 * t / 2;
  texte(m, y, TexteModele("WinPrlstCRITERES"));
  texte(m + 12 * u, y, TexteModele("WinPrlstDEBUT"));
  texte(m + 14 * u, y, TexteModele("WinPrlstFIN"));
  texte(m + 16 * u, y, TexteModele("WinPrlstPAS"));
  for (std::size_t k = 0; k < CriteresMontresResultats.size(); ++k) {
    const std::size_t numero = CriteresMontresResultats[k];
    y += s;
    // The printed number is the rank in the list, not the criterion's own number. The same rank
    // heads its column in the table below, which links the two.
    texte(m, y, std::to_string(k + 1) + " : " + criteres.Critere(numero).Libelle);
    // The three bounds fall at positions 12, 14 and 16, under the start, end and step titles
    // written above.
    for (std::size_t j = 0; j < 3; ++j)
      texte(m + static_cast<std::int32_t>(12 + 2 * j) * u, y, std::to_string(entete.Plages[numero - 1][j]));
  }
  y += 2 * s;
  texte(m, y, TexteModele("WinPrlstSTATISTIQUES"));
  for (std::size_t i = 0; i < NombreColonnesResultats; ++i) {
    y += s;
    texte(m, y, TexteModele(resultatsLegendes[i]));
    if (i % 3 == 2) y += s;  // a blank line after each group of three
  }
  y += 2 * s;
  entetes(y);
  for (const std::uint32_t numero : numeros) {
    const TResultatCalcul* r = Etat.Table.Resultat(numero);
    // A number without a result is skipped before the page test, so it neither uses a line nor
    // opens a page.
    if (r == nullptr) continue;
    // The row is printed one line below y, and this keeps a further line free above the footer. In
    // portrait with a height of 3000 the footer takes 16, so a new page starts once y exceeds
    // 2884.
    if (y + 2 * s > h - hauteurPied) {
      pied();
      document.Pages.emplace_back();
      // A new page repeats only the column headings, on its first line; the first row follows at
      // twice the line height.
      y = s;
      entetes(y);
    }
    y += s;
    const auto valeurs = ValeursColonnesResultat(*r);
    for (std::size_t k = 0; k < valeurs.size(); ++k) texte(m + static_cast<std::int32_t>(k) * u, y, std::to_string(valeurs[k]));
    for (std::size_t k = 0; k < CriteresMontresResultats.size(); ++k)
      texte(m + static_cast<std::int32_t>(12 + k) * u, y, std::to_string(r->Criteres[CriteresMontresResultats[k] - 1]));
  }
  // Closes the last page, the others having had their footer when they filled up. Without rows the
  // document is still one page with the criteria, legends and headings.
  pied();
  return document;
}

}  // namespace brevanor
