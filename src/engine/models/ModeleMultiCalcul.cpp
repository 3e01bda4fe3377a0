/*
 * Turns the events of the multi-calculation window into the state its form reads. Creer and
 * Montrer build that state from the application, then each edit changes the criteria held through
 * the context and goes through Recompter, which decides whether a launch is allowed. CliquerLancer
 * checks the file and the exclusive use, then blocks in the launcher, passing this object as the
 * follow-up. The launcher's callbacks update the gauge and the time left, and EstInterrompu lets a
 * click on Cancel reach the run. EnCours guards the edits during that time.
 */
#include "engine/models/ModeleMultiCalcul.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// Each row pairs a caption name with its translation key. LaisserDemiHeureStupide is not in the
// table because its key depends on the length of a sequence; Creer adds it to the translated
// captions.
constexpr TLibelleModele multiCalculLibelles[] = {
    {"GroupBoxRappel", "FicmcalcGroupBoxRappel"},
    {"ButtonChoixRepertoire", "FicmcalcParcourir"},
    {"LabelNomFichier", "FicmcalcFichierResultatEnregistreSous"},
    {"Demipension", "FicmcalcDemiPension"},
    {"Repartition", "FicmcalcRepartition"},
    {"BoutonLancerCalcul", "FicmcalcLancerCalcul"},
    {"Option", "FicmcalcOption"},
    {"BoutonSuperposition", "FicmcalcSuperposerCoursQuinzaine"},
    {"LeMulticalculateur", "FicmcalcLeMulticalculateur"},
    {"ZOKRealise", "FicmcalcZOKRealise"},
    {"Professeurs", "FicmcalcProfesseurs"},
    {"Classes", "FicmcalcClasses"},
    {"Cours", "FicmcalcCours"},
    {"CetteOperation", "FicmcalcCetteOperation"},
    {"LabTotal", "FicmcalcLabTotal"},
    {"TempsRestant", "FicmcalcTempsRestant", "  "},
    {"CBIconifier", "FicmcalcIconifier"},
    {"Label3", "FicmcalcDansLeChemin"},
    {"PersonnaliserLesCriteres", "FicmCalcPersonnaliserCriteres"},
    {"GroupBox2", "FicmCalcGroupBox2"},
    {"GroupBox3", "FicmCalcGroupBox3"},
    {"ColonneCriteres", "FicmcalcCriteresDeCalcul"},
    {"ColonneDebut", "FicmcalcDebut"},
    {"ColonneFin", "FicmcalcFin"},
    {"ColonnePas", "FicmcalcPasResultat"},
    {"ColonneTotal", "FicmcalcTotal"},
    {"ColonneEnCours", "FicmcalcEnCours"},
};

// The characters a result file's name may not hold.
constexpr std::string_view multiCalculInterdits = "\\/:*?\"<>|";
// Both are positions in the base's option table. The value 4 also serves in CliquerLancer as the
// number of the criterion that takes its value from that option, a criterion absent from the grid.
constexpr std::size_t multiCalculOptionDemiHeure = 4, multiCalculOptionSuperposition = 10;
constexpr TColor multiCalculNoir = 0x000000, multiCalculRouge = 0x0000FF;

// Upper-casing makes the test blind to case: "essai.res" passes and "essai.res.txt" does not. A
// bare ".res" has no extension for std::filesystem, so it fails too.
bool multiCalculExtensionRes(const std::string& nom) {
  std::string extension = std::filesystem::path(nom).extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".RES";
}

// Gives a value only when the whole trimmed text is one 32-bit integer: " +12 " gives 12, while an
// empty text, "12a" or a number too large gives nothing.
std::optional<std::int32_t> multiCalculEntier(std::string texte) {
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back()))) texte.pop_back();
  std::size_t debut = 0;
  while (debut < texte.size() && std::isspace(static_cast<unsigned char>(texte[debut]))) ++debut;
  std::int32_t valeur = 0;
  const char* premier = texte.data() + debut;
  const char* fin = texte.data() + texte.size();
  // from_chars takes a minus sign but refuses a plus, so the plus is stepped over by hand.
  if (premier != fin && *premier == '+') ++premier;
  const auto [p, erreur] = std::from_chars(premier, fin, valeur);
  // p short of the end means characters were left over, as in "12a"; a lone "+" leaves from_chars
  // an empty range, which it reports as an error.
  if (erreur != std::errc() || p != fin || premier == fin) return std::nullopt;
  return valeur;
}

}  // namespace

// Every criterion counts, also those the grid does not show, such as 4. The product is a double
// because multiplied ranges can exceed an integer. For example, a range of 1 to 10 by 3 gives 9 /
// 3 + 1 = 4 values, and with a second range of 5 values the total is 20.
double NombreCalculsPrevus(const TCriteresMultiCalcul& criteres) {
  double produit = 1;
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul && produit > 0; ++n) {
    const TCritereMultiCalcul& c = criteres.Critere(n);
    // A step of zero or less counts as 1, which keeps the division below defined; Lignes applies
    // the same rule.
    const std::int64_t pas = c.Pas > 0 ? c.Pas : 1;
    // Integer division towards zero, as the walk counts.
    produit *= static_cast<double>((static_cast<std::int64_t>(c.Fin) - c.Debut) / pas + 1);
  }
  return produit;
}

std::string TexteNombreCalculs(double nombre) {
  if (nombre < 0) return "????";
  // This test also protects the cast below, which then receives only numbers under 2^32.
  if (nombre >= 4294967295.0) return ">>>>";
  return std::to_string(static_cast<std::int64_t>(nombre));
}

TModeleMultiCalcul::TModeleMultiCalcul(TContexteApplication& contexte, IApplicationMultiCalcul& application,
                                       ILanceurMultiCalcul& lanceur)
    : Contexte(contexte), Application(application), Lanceur(lanceur) {}

// The model keeps no copy of the criteria: edits, the launch and the resets to zero all act on the
// object reached through the context, which outlives a showing of the window.
TCriteresMultiCalcul& TModeleMultiCalcul::Criteres() { return CriteresMultiCalcul(Contexte); }

std::string TModeleMultiCalcul::DossierBase() const {
  return std::filesystem::path(Application.CheminBaseCourante()).parent_path().string();
}

void TModeleMultiCalcul::Creer() {
  Libelles = TraduireLibelles(multiCalculLibelles);
  Libelles["LaisserDemiHeureStupide"] =
      TexteModele(Application.SequenceUneHeure() ? "FicmcalcLaisserDemiHeureStup" : "FicmcalcLaisserDemiSeqStup");
  Titre = TexteModele("FicmcalcMulticalculateur");
  TexteBoutonAnnuler = TexteModele("FicmcalcAnnuler");
  // The result file is the base's, in the session's folder; when there is none there, the
  // base's folder becomes the session's.
  const std::filesystem::path base(Application.CheminBaseCourante());
  DossierFichier = Application.DossierSessionResultats();
  NomFichier = base.stem().string() + ".RES";
  // For a base named ecole, the file looked for is ecole.RES in the session's folder. An empty
  // folder is tested first, so that a bare file name is not looked up.
  if (DossierFichier.empty() || !Application.FichierExiste((std::filesystem::path(DossierFichier) / NomFichier).string())) {
    DossierFichier = base.parent_path().string();
    Application.DefinirDossierSessionResultats(DossierFichier);
  }
  // The panel is shown over the grid when the criteria are the standard ones. The button's caption
  // follows: it offers to customise when the panel is up, and to restore the standard values when
  // the grid is visible. CliquerDefaut relies on the same flag.
  InfoAffichee = Criteres().CriteresSontStandard(OptionsCalculParDefautPays());
  TexteBtnDefault = TexteModele(InfoAffichee ? "FicmcalcPersonnaliser" : "FicMCalcValeursStandard");
  AideEnfoncee = true;
  Fermee = false;
}

void TModeleMultiCalcul::Montrer() {
  Application.MasquerFicheCours();
  CriteresModifies = false;
  Fermee = false;
  const bool demiPension = Application.DemiPensionActive();
  DemiPensionEtat = TexteModele(demiPension ? "FicmcalcActive" : "FicmcalcInactive");
  DemiPensionEtatGras = demiPension;
  // The distribution is reported as active only when half-board is active too; otherwise its
  // maxima are not even asked for.
  const bool repartition = demiPension && Application.MaximaDemiPension();
  RepartitionEtat = TexteModele(repartition ? "FicmcalcActif" : "FicmcalcInactif");
  RepartitionEtatGras = repartition;
  // A negative option means its box ticked: ticking it writes the option's country default.
  const TOptionsCalcul options = Application.OptionsCalcul();
  // Both answers are taken from one reading of the options before the handlers below write
  // anything, so the first tick cannot alter the second test.
  const bool superposition = options[multiCalculOptionSuperposition] < 0;
  const bool demiHeure = options[multiCalculOptionDemiHeure] < 0;
  BoutonSuperposition = LaisserDemiHeureStupide = false;
  if (superposition) CliquerSuperposition(true);
  if (demiHeure) CliquerLaisserDemiHeure(true);
  const std::filesystem::path base(Application.CheminBaseCourante());
  GBFichierResultat = base.stem().string();
  DossierFichier = base.parent_path().string();
  NomFichier = GBFichierResultat + ".RES";
  CheminRepertoire = Application.DossierSessionResultats();
  if (CheminRepertoire.empty()) {
    // The folder chosen here ends with a separator, as the one ChoisirRepertoire stores does. It
    // also becomes the session's folder, so the next showing starts from it.
    CheminRepertoire = DossierFichier + std::string(1, std::filesystem::path::preferred_separator);
    Application.DefinirDossierSessionResultats(CheminRepertoire);
  }
  Jauge1.Vider();
  TempsEstime.clear();
  Recompter();
  // Read after Recompter, which has just set BoutonLancerActif.
  FocusLancer = BoutonLancerActif;
}

// Puts the panel back for the next showing; Montrer does not touch these three fields.
void TModeleMultiCalcul::Cacher() {
  InfoAffichee = true;
  AideEnfoncee = true;
  TexteBtnDefault = TexteModele("FicCalcuPersonnaliserCalculateur");
}

// A launch is allowed from 0 runs up to and including the limit, outside a run. With a limit of
// 1000, a count of 1200 turns the total red, disables the launch and caps the gauge at 1000.
void TModeleMultiCalcul::Recompter() {
  const double nombre = NombreCalculsPrevus(Criteres());
  const std::uint32_t limite = Application.LimiteCalculs();
  LabValTotal = TexteNombreCalculs(nombre);
  if (nombre >= 0 && nombre <= limite && !EnCours) {
    CouleurTotal = multiCalculNoir;
    Jauge1.Maximum = static_cast<std::int64_t>(nombre);
    BoutonLancerActif = true;
  } else {
    CouleurTotal = multiCalculRouge;
    Jauge1.Maximum = limite;
    BoutonLancerActif = false;
  }
}

// Rows come out in the order of CriteresGrilleMultiCalcul. ModifierCellule uses a row's index in
// that same table, so the order must stay common to both.
std::vector<TLigneCritereFenetre> TModeleMultiCalcul::Lignes() const {
  std::vector<TLigneCritereFenetre> lignes;
  const TCriteresMultiCalcul& criteres = CriteresMultiCalcul(Contexte);
  const std::string separateur = TexteModele("FicPreferencesPlacementSeparateur");
  for (const std::size_t numero : CriteresGrilleMultiCalcul) {
    const TCritereMultiCalcul& c = criteres.Critere(numero);
    TLigneCritereFenetre l;
    l.Critere = numero;
    l.Libelle = c.Libelle;
    l.Bornes = Formater("[%d %s %4d]", {c.Minimum, separateur, c.Maximum});
    l.Debut = c.Debut;
    l.Fin = c.Fin;
    l.Pas = c.Pas;
    l.Courant = c.Courant;
    // A range of 2 to 9 by 3 gives 7 / 3 + 1 = 3 values: 2, 5 and 8.
    l.Total = c.Fin < c.Debut ? 0 : (static_cast<std::int64_t>(c.Fin) - c.Debut) / (c.Pas > 0 ? c.Pas : 1) + 1;
    lignes.push_back(std::move(l));
  }
  return lignes;
}

void TModeleMultiCalcul::ModifierCellule(std::size_t ligne, TColonneCritere colonne, const std::string& texte) {
  // The row indexes the table below, so a row past its end is dropped here.
  if (EnCours || ligne >= CriteresGrilleMultiCalcul.size()) return;
  const std::optional<std::int32_t> valeur = multiCalculEntier(texte);
  if (!valeur) return;  // not a number: no value changes
  TCritereMultiCalcul& c = Criteres().Critere(CriteresGrilleMultiCalcul[ligne]);
  switch (colonne) {
    case TColonneCritere::Debut:
      c.Debut = *valeur;
      // A bound moved past the other drags it along: with 2 to 5, a start of 8 gives 8 to 8. The
      // edited value wins and the range keeps at least one value.
      if (c.Fin < c.Debut) c.Fin = c.Debut;
      break;
    case TColonneCritere::Fin:
      c.Fin = *valeur;
      if (c.Fin < c.Debut) c.Debut = c.Fin;
      break;
    case TColonneCritere::Pas:
      // Refused before anything is written, so the old step stays and neither the recount nor the
      // modified flag is triggered.
      if (*valeur <= 0) {
        (void)AfficherMessageDonnees(&Contexte, TexteModele("FicmcalcPasStrictementPositif"));
        return;
      }
      c.Pas = *valeur;
      break;
  }
  Recompter();
  CriteresModifies = true;
}

// One button with two uses: the first click uncovers the grid and leaves the values alone; once
// the grid is visible, a click restores the standard values and recounts the runs.
void TModeleMultiCalcul::CliquerDefaut() {
  if (EnCours) return;
  if (InfoAffichee) {
    AideEnfoncee = false;
    InfoAffichee = false;
    TexteBtnDefault = TexteModele("FicMCalcValeursStandard");
  } else {
    Criteres().InitialiserCriteresStandard(Application.OptionsCalcul(), OptionsCalculParDefautPays());
    Recompter();
    CriteresModifies = true;
  }
  FocusLancer = true;
}

void TModeleMultiCalcul::CliquerRevenirAuTexte() {
  if (EnCours || InfoAffichee) return;
  InfoAffichee = true;
  TexteBtnDefault = TexteModele("FicmcalcPersonnaliser");
  AideEnfoncee = true;
  FocusLancer = true;
}

// Ticking writes the country default of this option and unticking writes 0. The whole table is
// read and written back, so the other options keep their values.
void TModeleMultiCalcul::CliquerSuperposition(bool coche) {
  BoutonSuperposition = coche;
  TOptionsCalcul options = Application.OptionsCalcul();
  options[multiCalculOptionSuperposition] = coche ? OptionsCalculParDefautPays()[multiCalculOptionSuperposition] : 0;
  (void)Application.EcrireOptionsCalcul(options);  // refused: the base keeps its option
  CriteresModifies = true;
}

void TModeleMultiCalcul::CliquerLaisserDemiHeure(bool coche) {
  LaisserDemiHeureStupide = coche;
  TOptionsCalcul options = Application.OptionsCalcul();
  options[multiCalculOptionDemiHeure] = coche ? OptionsCalculParDefautPays()[multiCalculOptionDemiHeure] : 0;
  (void)Application.EcrireOptionsCalcul(options);
}

// "essai" becomes "essai.RES" while "essai.res" is kept as typed. An empty text changes the field
// only, and NomFichier keeps its last usable name.
void TModeleMultiCalcul::ChangerNomFichier(const std::string& texte) {
  GBFichierResultat = texte;
  if (texte.empty()) return;
  NomFichier = multiCalculExtensionRes(texte) ? texte : texte + ".RES";
}

void TModeleMultiCalcul::ChoisirRepertoire() {
  if (EnCours) return;
  const std::optional<std::string> chemin = Application.ChoisirFichierResultat(DossierBase(), GBFichierResultat);
  // A cancelled dialog changes nothing, neither the name nor the session's folder.
  if (!chemin) return;
  const std::filesystem::path p(*chemin);
  ChangerNomFichier(p.filename().string());
  GBFichierResultat = p.filename().string();
  CheminRepertoire = p.parent_path().string() + std::string(1, std::filesystem::path::preferred_separator);
  Application.DefinirDossierSessionResultats(CheminRepertoire);
}

// The refusals come in a fixed order: forbidden characters, unusable location, existing file,
// exclusive use. Each returns before EnCours is set, so the window stays ready for another try.
void TModeleMultiCalcul::CliquerLancer() {
  if (EnCours || !BoutonLancerActif) return;
  DossierFichier = CheminRepertoire;
  if (GBFichierResultat.find_first_of(multiCalculInterdits) != std::string::npos) {
    std::string liste;
    for (const char c : multiCalculInterdits) liste += std::string(liste.empty() ? "" : " ") + c;
    (void)AfficherMessageDonnees(&Contexte, TexteModele("FicMCalcPasCeCaractere") + "\r\n" + liste);
    return;
  }
  const std::optional<TEmplacementResultats> ou = TEmplacementResultats::Depuis(DossierFichier, NomFichier);
  if (!ou) {
    (void)AfficherMessageDonnees(&Contexte, MessageEcritureResultats());
    return;
  }
  if (Application.FichierExiste(ou->Chemin()) &&
      QuestionModele(Contexte, "FicmcalcfichierExisteDeja", BoutonsModeleOuiNon) != ReponseModeleOui)
    return;
  if (!Application.DemandeExclusivite({})) return;
  // Declared before fin and so destroyed after it: the window's state is restored while this guard
  // is still alive.
  TGardeTachesCalcul taches(Application, false);
  // Criterion 4 takes one value: the base's option as the box left it.
  TCritereMultiCalcul& demiHeure = Criteres().Critere(multiCalculOptionDemiHeure);
  // The option is stored negated, so an option of -3 makes the criterion run from 3 to 3, and an
  // unticked box gives 0.
  demiHeure.Debut = demiHeure.Fin = -Application.OptionsCalcul()[multiCalculOptionDemiHeure];
  TexteBoutonAnnuler = TexteModele("FicmcalcArreterCalcul");
  EnCours = true;
  BoutonLancerActif = false;
  DemandeInterruption = false;
  Jauge1.Valeur = 0;
  // Lancer blocks, so the form has to be told now to show the running state.
  Signaler();
  // The destructor runs however the series ends, by a return or by an exception, so the window
  // cannot stay locked in the running state.
  struct TFinSerie {
    TModeleMultiCalcul& M;
    ~TFinSerie() {
      // Must come before Recompter, which refuses the launch as long as EnCours is true.
      M.EnCours = false;
      M.Jauge1.Valeur = 0;
      M.TempsEstime.clear();
      M.TexteBoutonAnnuler = TexteModele("FicmcalcFermer");
      M.Criteres().RemettreCourantsAZero();
      M.Recompter();
    }
  } fin{*this};
  Bilan = Lanceur.Lancer(*ou, Criteres(), this);
  // The stop may be known from the user's request or from the outcome; either way the completion
  // message is left out. The messages below open before fin runs, so EnCours is still true while
  // they are shown.
  const bool interrompu = DemandeInterruption || Bilan->Issue == TIssueMultiCalcul::Interrompu;
  if (Bilan->Issue == TIssueMultiCalcul::EchecFichier)
    (void)AfficherMessageDonnees(&Contexte, MessageEcritureResultats());
  else if (!interrompu)
    (void)AfficherMessageDonnees(&Contexte, TexteModele("WinBouclCalcultermine"));
}

// During a run a click only records the request, which EstInterrompu reports at its next call; the
// window stays open. Outside a run it zeroes the current values and closes.
void TModeleMultiCalcul::CliquerAnnuler() {
  if (EnCours) {
    if (QuestionModele(Contexte, "WinCalcuVVInterromprePlacementAutomatique", BoutonsModeleOuiNon) == ReponseModeleOui) {
      DemandeInterruption = true;
      TempsEstime.clear();
    }
    return;
  }
  Criteres().RemettreCourantsAZero();
  Fermee = true;
}

bool TModeleMultiCalcul::EstInterrompu() {
  // The series polls here between its waits: the window's buttons are handled meanwhile.
  if (EnCours && !DemandeInterruption) TraiterMessagesEnAttenteDonnees(&Contexte);
  // Read after the messages are handled: a click on Cancel processed just above has already set
  // the flag, and this same call reports it.
  return DemandeInterruption;
}

void TModeleMultiCalcul::AfficherNumeroCalcul(std::uint32_t numero) {
  Jauge1.Valeur = numero;
  Signaler();
}

void TModeleMultiCalcul::ActualiserCriteres() { Signaler(); }

void TModeleMultiCalcul::AfficherTempsRestant(const std::string& texte) {
  TempsEstime = texte;
  Signaler();
}

void TModeleMultiCalcul::Rafraichir() { Signaler(); }

void TModeleMultiCalcul::Signaler() {
  // The form may not have set its callback yet, and calling an empty std::function would throw.
  if (SurAfficher) SurAfficher();
}

}  // namespace brevanor
