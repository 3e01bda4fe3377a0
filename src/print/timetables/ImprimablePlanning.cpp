/*
 * Paints what surrounds and overlays the grid of a planning: its title, the slanted mention across
 * its days, and the footer lines with their legend. The footer works in two passes.
 * NombreLignesPied counts the lines and, for a subjects planning, creates and lays out the legend
 * kept in legende_; DessinerPied then draws the same arrangement, so both must take the same
 * branches. DessinerLegendeMatieres relies on that first pass and draws nothing without it. The
 * canvas font is shared with the caller, so the methods that change it save it and put it back.
 */
#include "print/timetables/ImprimablePlanning.h"

#include <algorithm>

#include "model/reference/Matieres.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/GlobalesAffichage.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimablePlanning, TImprimableGrilleZOK)

namespace {

constexpr TColor planningImpBlanc = 0xFFFFFF, planningImpArgent = 0xC0C0C0, planningImpNoir = 0;
// The size the holiday mention starts from, in points.
constexpr std::int32_t planningTailleMention = 200;

// The canvas font in the print font's name and size, normal, black.
void planningPolice(TCanevasImp& c, std::string_view nom, const TPoliceImpression& taille,
                    const TConvertisseurUnitesImp& conv) {
  c.Police.Nom.assign(nom);
  // The pixel size is stored negative. DessinerLegendeMatieres takes its absolute value when it
  // builds a row height from it.
  c.Police.Hauteur = -taille.GetTaillePixels(conv);
  c.Police.Gras = c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  c.Police.Orientation = 0;
  c.Police.Couleur = planningImpNoir;
}

}  // namespace

// ---- Subject legend

TCommentairePlanningMatieres::TCommentairePlanningMatieres(TNetBase* base)
    : Matieres(TGlobalesAffichage::GetMatieresSelectionnees(base)), base_(base) {}

// Measures the widest code plus its square, then divides the width by it. With 23 subjects, a
// width of 1000 and a widest entry of 150, this gives 1000 / 150 = 6 columns and 23 / 6 = 3 full
// rows plus one for the last 5, so 4 rows. The font name and size are the caller's, which sets
// them first.
void TCommentairePlanningMatieres::Calculer(TCanevasImp& c, std::int32_t largeur, std::int32_t cote) {
  NbColonnes = NbLignes = 0;
  const TPoliceImp garde = c.Police;
  c.Police.Gras = c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  std::int32_t w = 0;
  // The code is drawn after a space: the column holds both, so that no code is cut.
  for (std::int32_t i = 0; i < Nombre(); ++i) w = std::max(w, c.LargeurTexte(" " + GetCode(i)) + cote);
  c.Police = garde;
  if (w <= 0 || largeur <= 0) return;
  NbColonnes = static_cast<std::uint32_t>(largeur / w);
  if (NbColonnes == 0) return;
  const auto n = static_cast<std::uint32_t>(Nombre());
  NbLignes = n / NbColonnes + (n % NbColonnes != 0 ? 1 : 0);
}

std::string TCommentairePlanningMatieres::GetCode(std::int32_t i) const {
  if (i < 0 || i >= Nombre()) return {};
  return RognerImp(TMatiere::GetCode(base_, Matieres[static_cast<std::size_t>(i)]));
}

TColor TCommentairePlanningMatieres::GetCouleur(std::int32_t i) const {
  if (i < 0 || i >= Nombre()) return planningImpBlanc;
  const std::uint32_t m = Matieres[static_cast<std::size_t>(i)];
  // The list keeps the numbers selected when the legend was made, so a subject may have
  // disappeared since. It is tested before its colour is read.
  if (!TMatiere::Existe(base_, m)) return planningImpArgent;
  return CouleurDessineeImp(TMatiere::GetCouleur(base_, m));
}

// ---- Printable

TImprimablePlanning::TImprimablePlanning(TRapport& rapport, TPossede<TJoursGrilles> sources,
                                         const TReglagesGrilleEcole& reglages)
    : TImprimableGrilleZOK(rapport, std::move(sources)) {
  // The kind is read through Jours() because sources has already been moved into the base class.
  // The options made here are what lets OptionsPlanning cast without a check.
  SetOptions(CreerPossede<TOptionsImprimablePlanning>(Jours().GenrePlanning, reglages));
}

TImprimablePlanning::~TImprimablePlanning() = default;

TOptionsImprimablePlanning& TImprimablePlanning::OptionsPlanning() const {
  return static_cast<TOptionsImprimablePlanning&>(Options());
}

std::string TImprimablePlanning::TexteTitre(std::int32_t niveau) { return Sources->TitreGrille(Options(), niveau); }

void TImprimablePlanning::DessinerTitreGrille(TBlocImpression& bloc) {
  if (!DessinerLigneTitre(bloc, [&](std::int32_t niveau) { return TexteTitre(niveau); }, true)) return;
  bloc.SetHauteurLigne(std::max(Options().RenduTitre.MargeTitre.MargeEnPixels(1, Rapport.Convertisseur()), 1));
  bloc.AvancerLignes(1, false);
}

void TImprimablePlanning::DessinerMention(TBlocImpression& bloc, const TRect& r, std::string_view texte,
                                          bool corpsEntier) {
  if (texte.empty() || r.Vide()) return;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  // The size set here is a starting point. HauteurPoliceTournee replaces it with the height that
  // fits, and it measures in the current font, so the bold style has to be set before that call.
  TDessinImp::AppliquerPolice(c.Police, Options().Police.Nom, planningTailleMention, conv);
  c.Police.Gras = true;
  c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  c.Police.Orientation = 0;
  c.Police.Couleur = planningImpArgent;
  TRect ajuste = r;
  // In a block 2000 high with a rectangle of 1800, the font is fitted to the top min(2000 / 4,
  // 1800) = 500 pixels, while the text is still repeated over all of r.
  if (corpsEntier) ajuste.Bottom = ajuste.Top + std::min(bloc.Hauteur / 4, r.Hauteur());
  c.Police.Hauteur = TDessinImp::HauteurPoliceTournee(c, ajuste, 45, texte);
  // A text measured 0 wide still moves on.
  const std::int32_t w = c.LargeurTexte(texte), pas = std::max(w + w / 4, 1);
  // Draws one column: a text at the bottom, then copies raised by pas each time. A text 200 wide
  // gives pas = 200 + 50 = 250. In a rectangle from 0 to 1000 the copies end at 750, 500 and 250;
  // the next would end at 0, the top itself, so the loop stops.
  const auto colonne = [&](std::int32_t gauche, std::int32_t droite, bool premiere) {
    const TRect bas = premiere ? r : TRect{gauche, r.Top, droite, r.Bottom};
    TDessinImp::DessinerTexteTourne(c, bas, 45, texte);
    if (r.Hauteur() <= pas) return;
    for (std::int64_t k = 1; r.Bottom - k * pas > r.Top; ++k) {
      const auto fond = static_cast<std::int32_t>(r.Bottom - k * pas);
      TDessinImp::DessinerTexteTourne(c, {gauche, std::max(fond - pas, r.Top), droite, fond}, 45, texte);
    }
  };
  colonne(r.Left, std::min(r.Left + pas, r.Right), true);
  if (r.Largeur() > pas)
    for (std::int64_t k = 1; r.Left + k * pas <= r.Right; ++k) {
      const auto gauche = static_cast<std::int32_t>(r.Left + k * pas);
      colonne(gauche, static_cast<std::int32_t>(std::min<std::int64_t>(r.Left + (k + 1) * pas, r.Right)), false);
    }
  c.Police = garde;
}

void TImprimablePlanning::DessinerTextesTravers(bool vertical, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  TJoursGrilles& jours = Jours();
  const std::int32_t n = std::max(coords.NombreTranches(), 1), r = coords.NombreLignes();
  if (r <= 0) return;
  // The columns from debut to fin across every band.
  const auto rectangle = [&](std::int32_t debut, std::int32_t fin) {
    // Block rows count from 0 and block columns from 1, so line debut is row debut when the lines
    // run down and column debut + 1 when they run across. The bands fill the other direction.
    return vertical ? bloc.RectangleCellules(debut, 1, n, fin - debut + 1)
                    : bloc.RectangleCellules(0, debut + 1, fin - debut + 1, n);
  };
  if (!o.EstJoursEnchaines()) {
    const TypeJoursPlanning j = jours.GetJours();
    if (j.empty()) return;
    const std::uint32_t p = jours.PositionJour(j.front());
    if (TSourcesGrillesZOK::EstJourFerieToutesSemaines(jours.Base(), p, jours.GetSemaines()))
      DessinerMention(bloc, rectangle(0, r - 1), jours.TexteTravers(0, p, o), true);
    return;
  }
  // Neighbouring lines of the same day are merged into one run. Lines of days 0, 0, 1, 1, 1 give
  // the runs 0 to 1 and 2 to 4, each with its own mention.
  for (std::int32_t debut = 0; debut < r;) {
    const std::int32_t jour = coords.JourDeLigne(0, debut);
    std::int32_t fin = debut;
    while (fin + 1 < r && coords.JourDeLigne(0, fin + 1) == jour) ++fin;
    // No holiday test is made in this branch. A day whose text is empty gets nothing, since
    // DessinerMention returns at once on an empty text.
    DessinerMention(bloc, rectangle(debut, fin), jours.TexteTravers(0, static_cast<std::uint32_t>(jour), o), false);
    debut = fin + 1;
  }
}

// Asked both when the footer is counted and when it is drawn, so that the two agree. The option is
// not enough: the grid must also show at least one of the two priority marks.
bool TImprimablePlanning::AvecLegendePriorite() const {
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  return o.GenrePlanning == PlanningProfesseurs && o.LegendePriorite &&
         (o.RenduGrille->Disponibilites & (MarquePriorite1 | MarquePriorite2)) != 0;
}

std::int32_t TImprimablePlanning::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille&, std::int32_t& colonnes) {
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  // PiedTientApresLegende and Calculer are given this canvas to measure on, so the comment font
  // must be in place before either is called.
  planningPolice(c, o.PoliceCommentaire.Nom, o.PoliceCommentaire, Rapport.Convertisseur());
  colonnes = 1;
  const std::int32_t f = o.PiedGrilles.empty() ? 0 : 1;
  std::int32_t lignes = f;
  // The footer shares the row of the priority legend when it fits beside it, and otherwise takes a
  // second one. The subject legend does not share its rows: 4 of them and a footer make 5 lines.
  if (AvecLegendePriorite())
    lignes = 1 + (f == 1 && !PiedTientApresLegende(c, bloc.Rect.Left, bloc.Rect.Left + bloc.Largeur) ? 1 : 0);
  else if (o.GenrePlanning == PlanningGeneral && o.EstPlanningMatieres)
    lignes = static_cast<std::int32_t>(LignesLegendeMatieres(bloc, colonnes)) + f;
  c.Police = garde;
  return lignes;
}

std::uint32_t TImprimablePlanning::LignesLegendeMatieres(TBlocImpression& bloc, std::int32_t& colonnes) {
  colonnes = 1;
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  if (!o.EstPlanningMatieres) return 0;
  // The selection is read once and kept, while the columns are worked out again at each call
  // because the block's width can differ.
  if (!legende_) legende_ = std::make_unique<TCommentairePlanningMatieres>(Jours().Base());
  legende_->Calculer(*bloc.Canevas, bloc.Largeur, o.HauteurLigneCommentaire(Rapport.Convertisseur()));
  colonnes = std::max<std::int32_t>(static_cast<std::int32_t>(legende_->NbColonnes), 1);
  return legende_->NbLignes;
}

void TImprimablePlanning::DessinerLegendeMatieres(TBlocImpression& bloc) {
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  if (!o.EstPlanningMatieres || !legende_ || legende_->Nombre() == 0 || legende_->NbLignes == 0) return;
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  planningPolice(c, o.Police.Nom, o.PoliceCommentaire, conv);
  bloc.SetHauteurLigne(std::abs(c.Police.Hauteur) + o.MargesInternes.MargeEnPixels(1, conv) +
                       o.MargesInternes.MargeEnPixels(3, conv));
  const std::int32_t cote = o.HauteurLigneCommentaire(conv);
  // The rows from the block's next line (lines already passed are counted).
  const std::int32_t premiere = bloc.NombreLignes;
  std::int32_t i = 0;
  for (std::uint32_t ligne = 0; ligne < legende_->NbLignes; ++ligne)
    for (std::uint32_t colonne = 1; colonne <= legende_->NbColonnes && i < legende_->Nombre(); ++colonne, ++i) {
      TRect cellule =
          bloc.RectangleCellule(premiere + static_cast<std::int32_t>(ligne), static_cast<std::int32_t>(colonne));
      TRect carre{cellule.Left, cellule.Top, cellule.Left + cote, cellule.Top + cote};
      // The text area starts where the full square ends, so this comes before the square is
      // shrunk; afterwards its right edge would have moved.
      cellule.Left = carre.Right;
      Reduire(carre, 0.7);
      if (carre.Right < bloc.Rect.Right) TDessinImp::Remplir(c, carre, legende_->GetCouleur(i));
      DessinerTexte(c, cellule, ".", true, AlignCentreV, AlignGauche, " " + legende_->GetCode(i));
    }
  bloc.AvancerLignes(static_cast<std::int32_t>(legende_->NbLignes), true);
  c.Police = garde;
}

void TImprimablePlanning::DessinerPied(TBlocImpression& bloc, TCoursDansGrille&) {
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  const std::int32_t derniere = std::max(Colonnes.NbColonnes, 1);
  TRect legende = bloc.RectangleCellule(0, 1), pied = bloc.RectangleCellule(0, derniere);
  const TPoliceImp garde = c.Police;
  planningPolice(c, o.PoliceCommentaire.Nom, o.PoliceCommentaire, conv);
  const bool avecPied = !o.PiedGrilles.empty();
  if (AvecLegendePriorite()) {
    const bool tient = PiedTientApresLegende(c, legende.Left, legende.Right);
    DessinerLegendePriorites(c, legende, false);
    planningPolice(c, o.PoliceCommentaire.Nom, o.PoliceCommentaire, conv);
    // A footer that does not fit moves to its own row below the legend. That makes two advances in
    // all, the 2 lines NombreLignesPied counts.
    if (avecPied && !tient) {
      bloc.AvancerLignes(1, true);
      pied = bloc.RectangleCellule(bloc.NombreLignes, 1);
    }
    bloc.AvancerLignes(1, true);
  } else if (o.GenrePlanning == PlanningGeneral && o.EstPlanningMatieres) {
    // The footer keeps the rectangle taken above, and the legend starts on the row after it.
    if (avecPied) bloc.AvancerLignes(1, true);
    DessinerLegendeMatieres(bloc);
  } else if (avecPied) {
    bloc.AvancerLignes(1, true);
  }
  if (avecPied) DessinerTexte(c, pied, ".", true, AlignCentreV, AlignDroite, o.PiedGrilles);
  c.Police = garde;
}

}  // namespace brevanor
