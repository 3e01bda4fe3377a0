/*
 * Backs the study-hall print dialog without its window. The constructor settles students or
 * classes from the display, builds the printable on the report and computes the study halls.
 * Montrer then sets the starting options and reads the bag over them, so the stored values come
 * last. The handlers write straight into the printable's options, except the useful-hours box,
 * which waits in PlagesUtiles until a run or the closing copies it to the grid rendering. Fermer
 * empties the bag and writes the choices back.
 */
#include "print/timetables/models/ImpressionPermanence.h"

#include "kernel/Traduire.h"
#include "print/framework/ImpressionRapport.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

constexpr TColor ipGrisClair = 0xF2F2F2;

// Strips blanks at both ends and keeps inner ones: "  ab " finds 2 and 3, so 3 - 2 + 1 = 2
// characters are kept. A blank-only text returns early because substr throws when given npos as
// its start.
std::string ipRogner(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t\r\n") - debut + 1);
}

}  // namespace

namespace {
// The static lives inside the function so that it is built on first use, which lets a source be
// installed even during another unit's static initialisation.
std::function<std::optional<TAffichagePermanence>()>& ipSource() {
  static std::function<std::optional<TAffichagePermanence>()> source;
  return source;
}
}  // namespace

void InstallerSourceAffichagePermanence(std::function<std::optional<TAffichagePermanence>()> source) {
  ipSource() = std::move(source);
}

std::optional<TAffichagePermanence> AffichagePermanenceInstalle() {
  // The first pair of parentheses fetches the source, the second calls it. The test comes first
  // because calling an empty std::function throws.
  return ipSource() ? ipSource()() : std::nullopt;
}

// All three names must match exactly, case included; any other display is treated as a class
// display by the constructor.
bool TModeleImpressionPermanence::EstAffichageEleves(const TAffichagePermanence& a) {
  return a.Groupe == "QUOTI" && a.Onglet == "ELEVE" && a.Affichage == "PERMANENCE";
}

// The list kind is set in the initialiser list because the body already relies on Eleves(). An
// empty display only fills the refusal text: the printable is still made, so Imprimable() and
// Options() can be used after a refusal.
TModeleImpressionPermanence::TModeleImpressionPermanence(TNetBase* base, TRapport& rapport,
                                                         const TAffichagePermanence& affichage,
                                                         const TReglagesGrilleEcole& reglages,
                                                         IFabriquePermanences* fabrique)
    : rapport_(rapport), genreListe_(EstAffichageEleves(affichage) ? GenreListeEleves : GenreListeClasses) {
  if (affichage.NombreRessources == 0) refus_ = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  auto sources = CreerPossede<TRessourcesGrillesPermanence>(base, Eleves() ? EleveImp : ClasseImp);
  // Must come before the move below, which hands the sources to the printable.
  sources->SetRessources(affichage.Ressources);
  imprimable_ = Creer<TImprimableEmploiPermanence>(rapport, std::move(sources), reglages, fabrique);
  TOptionsImprimablePermanence& o = Options();
  // Both bounds are the displayed week, so week 12 gives the interval 12 to 12.
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(affichage.Semaine, affichage.Semaine);
  o.Periode = 0;
  TParametresPermanences p = affichage.Parametres;
  if (Eleves()) {
    calcule_ = o.CalculerPermanencesSemaine(affichage.Semaine, p, p.Regimes);
    o.AvecEleves = false;
  } else {
    // Clears the regimes in the local copy only; the caller's settings keep theirs.
    p.Regimes.clear();
    calcule_ = o.CalculerPermanences(p);
    o.AvecEleves = affichage.Parametres.AvecNomsClasses;
  }
}

std::string TModeleImpressionPermanence::TitreFenetre() const {
  return TraduireOuCle(Eleves() ? "FicImpressionEmploiPermanenceTitreFenetreEleve"
                                : "FicImpressionEmploiPermanenceTitreFenetreClasse");
}

void TModeleImpressionPermanence::FixerOptions() {
  TOptionsImprimablePermanence& o = Options();
  CibleCourante = 1;
  o.GrilleAImprimer = 0;
  o.ParSemaine = false;
  o.NombreGrilleXOption = o.NombreGrilleYOption = 1;
  o.ContenuTitre = 0;
  o.ComplementTitre = 0;
  o.AutoriserRepetitionGrilles = o.AutoriserSautPageAnticipe = o.OptimiserNbGrillesParPage = false;
  o.ImprimerEmploisModifies = o.AvecCoursAnnules = false;
  o.IgnorerGrillesVides = true;
  o.InfosComplementaires.Infos = 0;
  o.InfosComplementaires.FormatNomProf = 0;
  // No colouring is kept as a choice; any other mode is brought down to the uniform background,
  // the only one the swatch handles.
  if (o.CouleurCours != impCouleurSans) o.CouleurCours = impCouleurFondUni;
  o.EstRenvoisParBloc = false;
  o.GestionRenvois = 2;
  o.RenduGrille->Disponibilites = 0;
  rapport_.Options().TitreRapport = TraduireOuCle("WinConstPermanence");
}

void TModeleImpressionPermanence::Lire(TProprietes& sac) {
  // Each stored node read on its own: one missing loses nothing of the others.
  if (sac.Existe("OptionsRapport"))
    rapport_.Options().LireProprietes(*sac.Lire("OptionsRapport").Proprietes());
  else if (Eleves())
    // Nothing stored yet: a student's grid shows no class.
    Options().Rendu().ClasseGroupePartie = {false, 0};
  if (sac.Existe("Imprimable1")) imprimable_->LireOptions(*sac.Lire("Imprimable1").Proprietes());
  sac.EchangerEntier("NumeroOngletFiche", NumeroOngletFiche, seLire);
  sac.EchangerEntier("ChoixDonnees", ChoixDonnees, seLire);
  sac.EchangerEntier("CibleCourante", CibleCourante, seLire);
  // Reading may have brought back a colouring the grid does not use: uniform background.
  TOptionsImprimablePermanence& o = Options();
  if (o.CouleurCours != impCouleurSans) o.CouleurCours = impCouleurFondUni;
  // Taken after the printable's options are read, otherwise the box would show the value from
  // before the reading and Fermer would write that one back.
  PlagesUtiles = o.RenduGrille->SeulementHorairesUtiles;
}

void TModeleImpressionPermanence::Montrer(TProprietes& sac) {
  FixerOptions();
  Lire(sac);
}

void TModeleImpressionPermanence::SaisirCommentaire(const std::string& texte) { Options().CommentaireTitre = texte; }

void TModeleImpressionPermanence::SaisirPiedGrille(const std::string& texte) { Options().PiedGrilles = ipRogner(texte); }

void TModeleImpressionPermanence::CocherPlagesUtiles(bool v) { PlagesUtiles = v; }

void TModeleImpressionPermanence::ChoisirCouleurAucune() { Options().CouleurCours = impCouleurSans; }

void TModeleImpressionPermanence::ChoisirFondCouleur(bool selectionne) {
  Options().CouleurCours = selectionne ? impCouleurFondUni : impCouleurSans;
}

void TModeleImpressionPermanence::ChoisirCouleurFond(TColor couleur) {
  // A colour picked while the background is off is ignored, so the uniform colour already held is
  // not overwritten.
  if (Options().CouleurCours == impCouleurFondUni) Options().RenduGrille->CouleurCoursUni = couleur;
}

bool TModeleImpressionPermanence::SwatchActif() const { return Options().CouleurCours == impCouleurFondUni; }

TColor TModeleImpressionPermanence::CouleurSwatch() const {
  // Grey is only what the swatch displays; the uniform colour stays in the rendering and shows
  // again once the background is chosen.
  return SwatchActif() ? Options().RenduGrille->CouleurCoursUni : ipGrisClair;
}

// One box drives two rendering flags for the run. The guard keeps a reference to the model, which
// must therefore outlive it.
TModeleImpressionPermanence::TGardeExecution::TGardeExecution(TModeleImpressionPermanence& m) : modele_(m) {
  TRenduGrille& r = *m.Options().RenduGrille;
  r.SeulementHorairesUtiles = r.SeulementTranchesUtiles = m.PlagesUtiles;
}

TModeleImpressionPermanence::TGardeExecution::~TGardeExecution() {
  modele_.Options().RenduGrille->SeulementHorairesUtiles = modele_.PlagesUtiles;
}

void TModeleImpressionPermanence::Fermer(TProprietes& sac, std::int32_t ongletAffiche) {
  NumeroOngletFiche = ongletAffiche;
  // Copied before the options are written, since the handler of the box changes PlagesUtiles
  // alone.
  Options().RenduGrille->SeulementHorairesUtiles = PlagesUtiles;
  // Emptied before the first write, so no old key survives; emptied any later, it would drop what
  // has just been written.
  sac.Vider();
  (void)rapport_.EcrireOptions(sac);
  sac.EchangerEntier("NumeroOngletFiche", NumeroOngletFiche, seEcrire);
  sac.EchangerEntier("ChoixDonnees", ChoixDonnees, seEcrire);
  sac.EchangerEntier("CibleCourante", CibleCourante, seEcrire);
}

}  // namespace brevanor
