/*
 * Prints a study-hall grid with a plain title and, underneath, a wrapped comment that depends on
 * whether the grid is for a class or a student. LignesCommentaire wraps that comment for both
 * NombreLignesPied and DessinerPied, so the two agree only while the comment font and the block
 * width are the same. The main-teacher line and the teaching team of the parent class are not
 * used, as the three overrides here do not call the parent's versions.
 */
#include "print/timetables/ImprimableEmploiPermanence.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableEmploiPermanence, TImprimableEmploi)

TImprimableEmploiPermanence::TImprimableEmploiPermanence(TRapport& rapport, TPossede<TRessourcesGrilles> sources,
                                                         const TReglagesGrilleEcole& reglages,
                                                         IFabriquePermanences* fabrique)
    : TImprimableEmploi(rapport, std::move(sources), reglages) {
  // The parent constructor has already installed its own options; these take their place, and
  // GetOptionsPermanence relies on it. The factory may be null, which is its default.
  SetOptions(CreerPossede<TOptionsImprimablePermanence>(reglages, fabrique));
}

TOptionsImprimablePermanence& TImprimableEmploiPermanence::GetOptionsPermanence() const {
  auto* o = dynamic_cast<TOptionsImprimablePermanence*>(&Options());
  if (o == nullptr) throw std::logic_error("TImprimableEmploiPermanence: options of another class");
  return *o;
}

std::string TImprimableEmploiPermanence::CommentairePermanence(bool classe) {
  return TraduireOuCle(classe ? "WinImprimablePermanenceCommentaireClasse" : "WinImprimablePermanenceCommentaireEleve");
}

// Any kind other than a class is treated as a student when the comment is chosen.
bool TImprimableEmploiPermanence::GrilleDeClasse() const { return Grilles().GetGenreCourant() == ClasseImp; }

// Wraps on spaces with the canvas font as it stands, so the caller must have set the comment font
// first.
std::vector<std::string> TImprimableEmploiPermanence::LignesCommentaire(TBlocImpression& bloc) const {
  std::vector<std::string> lignes;
  TDessinImp::DecouperLignes(*bloc.Canevas, CommentairePermanence(GrilleDeClasse()), &lignes, " ",
                             std::max(bloc.Largeur, 1));
  return lignes;
}

void TImprimableEmploiPermanence::DessinerTitreGrille(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = GetOptionsEmploi();
  (void)DessinerLigneTitre(bloc, [&](std::int32_t niveau) { return Sources->TitreGrille(o, niveau); }, false);
  bloc.SetHauteurLigne(std::max(o.RenduTitre.MargeTitre.MargeEnPixels(1, Rapport.Convertisseur()), 1));
  bloc.AvancerLignes(1, false);
}

// The footer always counts for one line, though DessinerPied may place it beside the comment. Two
// comment lines and a footer give 3, and the third stays blank when the footer fits beside them.
std::int32_t TImprimableEmploiPermanence::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille&,
                                                           std::int32_t& colonnes) {
  colonnes = 1;
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c, false);
  const auto lignes = static_cast<std::int32_t>(LignesCommentaire(bloc).size());
  c.Police = garde;
  return lignes + (GetOptionsEmploi().PiedGrilles.empty() ? 0 : 1);
}

void TImprimableEmploiPermanence::DessinerPied(TBlocImpression& bloc, TCoursDansGrille&) {
  const TOptionsImprimableEmploi& o = GetOptionsEmploi();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c, false);
  // This gap above the comment is not part of the count returned by NombreLignesPied.
  bloc.SetHauteurLigne(std::max(o.MargeEnTetePage.MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  const std::vector<std::string> lignes = LignesCommentaire(bloc);
  const std::int32_t gauche = bloc.Rect.Left, droite = bloc.Rect.Left + bloc.Largeur;
  std::int32_t large = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TRect r = bloc.RectangleLignes(static_cast<std::int32_t>(i), 1);
    r.Left = gauche, r.Right = droite;
    TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignGauche, lignes[i]);
    // The blank is measured with the line, so a footer placed beside the comment keeps a space
    // from the widest line.
    large = std::max(large, c.LargeurTexte(lignes[i] + " "));
  }
  if (const std::string& pied = o.PiedGrilles; !pied.empty()) {
    const auto n = static_cast<std::int32_t>(lignes.size());
    // With a width of 600 and a widest line of 380, blank included, a footer of 200 goes beside
    // the comment, since 580 fits. One of 240 would need 620 and goes below.
    if (n > 0 && large + c.LargeurTexte(pied) <= droite - gauche) {
      // Beside the comment: right-aligned, centred across the comment's lines.
      TRect r = bloc.RectangleLignes(0, n);
      r.Left = gauche + large, r.Right = droite;
      TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, pied);
    } else {
      // Row n is the one after the last comment line, the extra line counted for the footer;
      // without any comment line it is row 0.
      TRect r = bloc.RectangleLignes(n, 1);
      r.Left = gauche, r.Right = droite;
      TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, pied);
    }
  }
  c.Police = garde;
}

}  // namespace brevanor
