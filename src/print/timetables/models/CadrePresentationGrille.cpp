/*
 * Edits the fonts, hours display, frame lines, course colours and vertical axis width directly in
 * the options reached through the report. Each event method checks its input, writes the option,
 * brings the dependent display fields into line, then reapplies the fonts or refreshes the
 * preview. Initialiser has to run first, since the options are found through the report it stores.
 * The colour is held twice, as one option value and as a main choice with sub-choices, and the
 * colour methods keep the two in step.
 */
#include "print/timetables/models/CadrePresentationGrille.h"

#include <algorithm>
#include <cstdio>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/SaisiesPage.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_LargeurImpossible{
    "CadrePresentationGrille_RS_LargeurImpossible",
    "En tenant compte du format d'impression et des marges, la largeur maximale sur l'axe vertical doit être comprise "
    "entre %s et %s cm."};
constexpr TChaineDeRessource RS_ValeurImpossible{"CadrePresentationGrille_RS_ValeurImpossible", "Valeur impossible !"};

// Used for display only: 6.333 is shown as "6.3" while the option keeps its full value.
std::string uneDecimalePresentation(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.1f", v);
  return tampon;
}
}  // namespace

// Dereferences Rapport without a test, so a caller that can run before Initialiser has to check
// the pointer first.
TOptionsImprimableGrilleZOK& TCadrePresentationGrille::Options() const {
  return TRapportGrilleZOK::GetOptionsGrilleZOK(*Rapport);
}

void TCadrePresentationGrille::Initialiser(TRapport& rapport, ISourceCadresGrille& source,
                                           std::function<void(const TApercuPresentationGrille&)> apercu,
                                           std::function<void()> surChangement, std::vector<std::string> polices) {
  Rapport = &rapport, Source = &source;
  Apercu = std::move(apercu), SurChangement = std::move(surChangement);
  PoliceTranchesVisible = false;
  ActiverLargeurMaxTranche(false);
  Polices = std::move(polices);
  // Sorting comes first because std::unique removes only neighbouring duplicates. IndexPolice
  // refers to this sorted list, not to the order received.
  std::sort(Polices.begin(), Polices.end());
  Polices.erase(std::unique(Polices.begin(), Polices.end()), Polices.end());
  const auto nom = std::find(Polices.begin(), Polices.end(), Options().Police.Nom);
  // A font name absent from the list gives -1 and stays unchanged in the options until the user
  // picks another.
  IndexPolice = nom == Polices.end() ? -1 : static_cast<std::int32_t>(nom - Polices.begin());
  AppliquerPolices();
  // Written here because the check that follows does nothing for a width of zero or less; for a
  // positive one it writes the text again from the corrected value.
  TexteLargeurMaxTranche = uneDecimalePresentation(Options().LargeurMaxTranche);
  ValiderLargeurMaxTranche();
  TOptionsImprimableGrilleZOK& o = Options();
  // With one site a colouring by site is one by subject of the same kind.
  const bool unSite = Source->NombreSites() <= 1;
  // Background stays background and text stays text. This precedes AfficherCouleurs, which would
  // otherwise select a site sub-choice that is hidden just below.
  if (unSite && o.CouleurCours == impCouleurFondSite) o.CouleurCours = impCouleurFondMatiere;
  if (unSite && o.CouleurCours == impCouleurTexteSite) o.CouleurCours = impCouleurTexteMatiere;
  SiteFondVisible = SiteTexteVisible = !unSite;
  AfficherCouleurs();
  CadreHorairesVisible = true;
  Signaler();
  ActualiserApercu();
}

// Derives the main choice and sub-choices from the stored colour. Both sub-choices are cleared
// first, so at most one is set afterwards; a value outside the five cases shows as no colour.
void TCadrePresentationGrille::AfficherCouleurs() {
  SousChoixFond = SousChoixTexte = -1;
  switch (Options().CouleurCours) {
    case impCouleurFondMatiere: ChoixCouleur = CouleurFondGrille, SousChoixFond = SousChoixMatiere; break;
    case impCouleurFondSite: ChoixCouleur = CouleurFondGrille, SousChoixFond = SousChoixSite; break;
    case impCouleurFondUni: ChoixCouleur = CouleurFondGrille, SousChoixFond = SousChoixAutre; break;
    case impCouleurTexteMatiere: ChoixCouleur = CouleurTexteGrille, SousChoixTexte = SousChoixMatiere; break;
    case impCouleurTexteSite: ChoixCouleur = CouleurTexteGrille, SousChoixTexte = SousChoixSite; break;
    default: ChoixCouleur = CouleurAucuneGrille; break;
  }
  CouleursFondActives = ChoixCouleur == CouleurFondGrille;
  CouleursTexteActives = ChoixCouleur == CouleurTexteGrille;
  ActualiserCouleurUnie();
}

// Reads both the active flag and the stored colour, so it has to be called after they are updated.
void TCadrePresentationGrille::ActualiserCouleurUnie() {
  CouleurUnieEnRelief = CouleursFondActives && Options().CouleurCours == impCouleurFondUni;
}

void TCadrePresentationGrille::Signaler() const {
  if (SurChangement) SurChangement();
}

// Takes a snapshot of the current options. Subject and site colourings share one sample, as the
// preview only distinguishes background, text, plain background and none.
TApercuPresentationGrille TCadrePresentationGrille::ValeursApercu() const {
  TApercuPresentationGrille a;
  const TOptionsImprimableGrilleZOK& o = Options();
  a.HorairesAffiches = static_cast<std::uint8_t>(BoutonHoraires());
  a.DemiPension = o.RenduGrille->DemiPension, a.Quadrillage = o.RenduGrille->QuadrillerFond;
  a.ContourJours = o.RenduGrille->EncadrerTranches, a.ContourHoraires = o.RenduGrille->EncadrerHoraires;
  a.CouleurUnie = o.RenduGrille->CouleurCoursUni;
  switch (o.CouleurCours) {
    case impCouleurFondMatiere:
    case impCouleurFondSite: a.Temoin = TTemoinCouleurGrille::Fond; break;
    case impCouleurTexteMatiere:
    case impCouleurTexteSite: a.Temoin = TTemoinCouleurGrille::Texte; break;
    case impCouleurFondUni: a.Temoin = TTemoinCouleurGrille::FondUni; break;
    default: a.Temoin = TTemoinCouleurGrille::Aucun; break;
  }
  return a;
}

void TCadrePresentationGrille::ActualiserApercu() const {
  if (Apercu) Apercu(ValeursApercu());
}

// ---- Fonts

TPoliceImpression& TCadrePresentationGrille::Police(int taille) const {
  TOptionsImprimableGrilleZOK& o = Options();
  switch (taille) {
    case TailleCoursGrille:
    case TailleMinCoursGrille: return o.Police;
    case TailleTranchesGrille:
    case TailleMinTranchesGrille: return o.PoliceTranches;
    case TailleTitreGrille:
    case TailleMinTitreGrille: return o.RenduTitre.Police;
    case TailleInfosGrille: return o.PoliceCommentaire;
    default: return Rapport->Options().PolicePied;
  }
}

std::int32_t TCadrePresentationGrille::IndexTaille(int taille) const {
  if (Rapport == nullptr || taille < 0 || taille >= NombreTaillesPoliceGrille) return -1;
  const TPoliceImpression& p = Police(taille);
  const bool minimum = taille == TailleMinCoursGrille || taille == TailleMinTranchesGrille || taille == TailleMinTitreGrille;
  const TypePica v = minimum ? p.TailleMin : p.TailleSouhaitee;
  // List item i stands for size i + 1, so size 10 is item 9. A size outside the list selects
  // nothing (-1) and is not altered.
  return v >= 1 && v <= TailleMaxListe ? v - 1 : -1;
}

// Called after each change of a font name or size here, so that the report takes up the new
// values.
void TCadrePresentationGrille::AppliquerPolices() const { TRapportGrilleZOK::AppliquerPolices(*Rapport); }

void TCadrePresentationGrille::ChoisirPolice(std::int32_t index) {
  if (Rapport == nullptr || index < 0 || index >= static_cast<std::int32_t>(Polices.size())) return;
  IndexPolice = index;
  Options().Police.Nom = Polices[static_cast<std::size_t>(index)];
  AppliquerPolices();
}

void TCadrePresentationGrille::ChoisirTaille(int taille, std::int32_t index) {
  if (Rapport == nullptr || taille < 0 || taille >= NombreTaillesPoliceGrille || index < 0 || index >= TailleMaxListe)
    return;
  const TypePica v = index + 1;
  TPoliceImpression& p = Police(taille);
  switch (taille) {
    case TailleCoursGrille:
    case TailleTranchesGrille:
    case TailleTitreGrille:
      p.TailleSouhaitee = v;
      // The minimum may not exceed the size wanted: with 12 wanted and a minimum of 9, choosing 8
      // sets both to 8.
      if (v < p.TailleMin) p.TailleMin = v;
      break;
    case TailleMinCoursGrille:
    case TailleMinTranchesGrille:
    case TailleMinTitreGrille:
      p.TailleMin = v;
      // The same rule from the other side: with 12 wanted, a minimum of 14 raises the size wanted
      // to 14.
      if (p.TailleSouhaitee < v) p.TailleSouhaitee = v;
      break;
    default:
      // Without a minimum list the minimum goes down only for a size under about its half.
      p.TailleSouhaitee = v;
      // With a minimum of 8 the threshold is 5: choosing 5 leaves the minimum at 8, choosing 4
      // lowers it to 4.
      if (v < p.TailleMin / 2 + 1) p.TailleMin = v;
      break;
  }
  AppliquerPolices();
}

// ---- Hours and lines

int TCadrePresentationGrille::BoutonHoraires() const {
  const std::uint8_t h = Options().HorairesAffiches;
  return h == 1 || h == 2 ? h : 0;
}

void TCadrePresentationGrille::ChoisirHoraires(std::uint8_t horaires) {
  if (Rapport == nullptr || horaires > 2) return;
  Options().HorairesAffiches = horaires;
  Signaler();
  ActualiserApercu();
}

// Hiding the choice in use falls back to 0 through ChoisirHoraires, which also notifies the host
// and refreshes the preview. Before Initialiser only the visibility is stored.
// SetHorairesSequenceVisible works alike for value 2.
void TCadrePresentationGrille::SetHorairesDansCoursVisible(bool v) {
  HorairesDansCoursVisible = v;
  if (!v && Rapport != nullptr && Options().HorairesAffiches == 1) ChoisirHoraires(0);
}

void TCadrePresentationGrille::SetHorairesSequenceVisible(bool v) {
  HorairesSequenceVisible = v;
  if (!v && Rapport != nullptr && Options().HorairesAffiches == 2) ChoisirHoraires(0);
}

void TCadrePresentationGrille::ModifierHoraires() {
  if (Application != nullptr) ModifierHorairesImprimes(*Application);
}

bool TCadrePresentationGrille::Ligne(int ligne) const {
  const TRenduGrille& r = *Options().RenduGrille;
  switch (ligne) {
    case LigneQuadrillage: return r.QuadrillerFond;
    case LigneDemiPension: return r.DemiPension;
    case LigneCadreJours: return r.EncadrerTranches;
    case LigneCadreHoraires: return r.EncadrerHoraires;
    default: return false;
  }
}

void TCadrePresentationGrille::CocherLigne(int ligne, bool v) {
  if (Rapport == nullptr) return;
  TRenduGrille& r = *Options().RenduGrille;
  // Indexed by ligne, so the order must follow the values of the line constants; a new line needs
  // its entry at the matching place, and a case in Ligne.
  bool* options[] = {&r.QuadrillerFond, &r.DemiPension, &r.EncadrerTranches, &r.EncadrerHoraires};
  if (ligne < LigneQuadrillage || ligne > LigneCadreHoraires) return;
  *options[ligne] = v;
  ActualiserApercu();
}

// ---- Colours

void TCadrePresentationGrille::SupprimerCouleurAucune() {
  CouleurAucuneVisible = false;
  if (Rapport == nullptr) return;
  if (Options().CouleurCours == impCouleurSans) {
    Options().CouleurCours = impCouleurFondMatiere;
    AfficherCouleurs();
  }
  ActualiserApercu();
}

void TCadrePresentationGrille::ChoisirCouleur(int choix) {
  if (Rapport == nullptr) return;
  TOptionsImprimableGrilleZOK& o = Options();
  switch (choix) {
    case CouleurAucuneGrille:
      if (!CouleurAucuneVisible) return;
      o.CouleurCours = impCouleurSans;
      break;
    case CouleurFondGrille:
      // The sub-choice last used on this side is taken up again: from a plain background to text
      // and back gives the plain background. An unset sub-choice, or a site one that is hidden,
      // becomes subject.
      if (SousChoixFond == SousChoixAutre) o.CouleurCours = impCouleurFondUni;
      else if (SousChoixFond == SousChoixSite && SiteFondVisible) o.CouleurCours = impCouleurFondSite;
      else SousChoixFond = SousChoixMatiere, o.CouleurCours = impCouleurFondMatiere;
      break;
    case CouleurTexteGrille:
      if (SousChoixTexte == SousChoixSite && SiteTexteVisible) o.CouleurCours = impCouleurTexteSite;
      else SousChoixTexte = SousChoixMatiere, o.CouleurCours = impCouleurTexteMatiere;
      break;
    default: return;
  }
  // Reached only by an accepted choice; the refusals above return before the display fields or the
  // option change.
  ChoixCouleur = choix;
  CouleursFondActives = choix == CouleurFondGrille;
  CouleursTexteActives = choix == CouleurTexteGrille;
  ActualiserCouleurUnie();
  ActualiserApercu();
}

void TCadrePresentationGrille::ChoisirSousChoixFond(int sousChoix) {
  // Sub-choices are accepted only while their main choice is active, otherwise a click here would
  // switch the colouring behind the main choice's back.
  if (Rapport == nullptr || !CouleursFondActives) return;
  if (sousChoix == SousChoixSite && !SiteFondVisible) return;
  // Indexed by sousChoix, in the order subject, site, other; the range test below comes before the
  // read.
  const TypeCouleurCoursImp valeurs[] = {impCouleurFondMatiere, impCouleurFondSite, impCouleurFondUni};
  if (sousChoix < SousChoixMatiere || sousChoix > SousChoixAutre) return;
  SousChoixFond = sousChoix;
  Options().CouleurCours = valeurs[sousChoix];
  ActualiserCouleurUnie();
  ActualiserApercu();
}

void TCadrePresentationGrille::ChoisirSousChoixTexte(int sousChoix) {
  if (Rapport == nullptr || !CouleursTexteActives) return;
  if (sousChoix == SousChoixSite && !SiteTexteVisible) return;
  if (sousChoix != SousChoixMatiere && sousChoix != SousChoixSite) return;
  SousChoixTexte = sousChoix;
  Options().CouleurCours = sousChoix == SousChoixSite ? impCouleurTexteSite : impCouleurTexteMatiere;
  ActualiserApercu();
}

void TCadrePresentationGrille::CliquerCouleurUnie() {
  if (Rapport == nullptr || Options().CouleurCours != impCouleurFondUni || !DialogueCouleur) return;
  // The dialog works on a copy, so a cancelled one, returning false, leaves the stored colour as
  // it was.
  TColor c = Options().RenduGrille->CouleurCoursUni;
  if (!DialogueCouleur(c)) return;
  Options().RenduGrille->CouleurCoursUni = c;
  ActualiserApercu();
}

// ---- Width of the vertical axis

double TCadrePresentationGrille::LargeurMaxTrancheMax() const {
  if (Rapport == nullptr) return 1.0;
  const TOptionsRapport& o = Rapport->Options();
  const std::int32_t petit = std::min(Rapport->TaillePapierX, Rapport->TaillePapierY);
  const std::int32_t grand = std::max(Rapport->TaillePapierX, Rapport->TaillePapierY);
  // The paper sizes are in tenths of a millimetre. Taking the shorter or longer side by
  // orientation makes the result independent of the order in which the paper gives them.
  const double largeurMm = (o.Orientation == 1 ? grand : petit) / 10.0;
  const auto mm = [&](int cote) {
    const double v = o.Marges.Valeurs[static_cast<std::size_t>(cote)];
    // Without a converter the margins are read as centimetres whatever their unit.
    if (o.Marges.Unite == impCentimetre || !Rapport->Contexte.Convertisseur) return v * 10.0;
    return o.Marges.MargeEnMillimetres(cote, *Rapport->Contexte.Convertisseur);
  };
  // Dividing by 30 does two things at once: millimetres to centimetres, and a third of the width.
  const double maximum = (largeurMm - mm(0) - mm(2)) / 30.0;
  return maximum < 1.0 ? 1.0 : maximum;
}

void TCadrePresentationGrille::SaisirLargeurMaxTranche(double cm, bool message) {
  if (Rapport == nullptr) return;
  const double maximum = LargeurMaxTrancheMax();
  if (cm < 1.0 || cm > maximum) {
    if (message && Rapport->Contexte.AfficherMessage)
      Rapport->Contexte.AfficherMessage(Formater(TexteRessource(RS_LargeurImpossible), {"1", uneDecimalePresentation(maximum)}),
                                        TexteRessource(RS_ValeurImpossible));
    // An out-of-range width is replaced by the nearest limit, not refused: with a maximum of 6.3,
    // entering 12 stores the maximum and entering 0.5 stores 1. The message, when asked for, only
    // informs.
    cm = cm > maximum ? maximum : 1.0;
  }
  Options().LargeurMaxTranche = cm;
  TexteLargeurMaxTranche = uneDecimalePresentation(cm);
}

// Accepts a comma or a point, so "4,5" gives 4.5. A text over 5 characters or not a number returns
// false and changes nothing; a number out of range still returns true, after being corrected with
// a message.
bool TCadrePresentationGrille::SaisirLargeurMaxTrancheTexte(const std::string& texte) {
  std::string t = texte;
  std::replace(t.begin(), t.end(), ',', '.');
  double v = 0;
  if (t.size() > 5 || !ReelSaisiPage(t, v)) return false;
  SaisirLargeurMaxTranche(v, true);
  return true;
}

// Brings the stored width within what the current paper, orientation and margins allow, without a
// message since the user typed nothing. A width of zero or less is left as it is.
void TCadrePresentationGrille::ValiderLargeurMaxTranche() {
  if (Rapport != nullptr && Options().LargeurMaxTranche > 0) SaisirLargeurMaxTranche(Options().LargeurMaxTranche, false);
}

}  // namespace brevanor
