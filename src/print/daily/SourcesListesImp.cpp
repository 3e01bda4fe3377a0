/*
 * Draws the pieces that tabular printables have in common, from the period line above a table to
 * the line closing it. The position on paper lives in the TBlocImpression passed in:
 * DessinerPeriode and DessinerTitres draw at its current line and then advance it, while Cellule,
 * LignesTiennent and FermerTableau read it and leave moving it to the caller. The order of the
 * calls is therefore the order on paper.
 */
#include "print/daily/SourcesListesImp.h"

#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableSourcesListes, TImprimableListe)

std::string TextePeriodeListe(double premiere, double derniere) {
  return TraduireOuCle("WinConstDu") + " " + periodes::TexteDateCourte(premiere) + " " + TraduireOuCle("WinConstAu") +
         " " + periodes::TexteDateCourte(derniere);
}

TCouleursGenre CouleursGenreLigne(std::int32_t genre, bool noirEtBlanc, const TJeuxCouleurs& jeu) {
  TCouleursGenre c;
  // For 0 or less the defaults of TCouleursGenre, black on white, are kept and the colour set is
  // not consulted.
  if (genre > 0) TOutilsListe::CouleurNiveau(genre, noirEtBlanc, jeu, c.Fond, c.Texte);
  return c;
}

void TImprimableSourcesListes::DessinerPeriode(TBlocImpression& bloc, double premiere, double derniere,
                                               std::int32_t lignes) {
  if (bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  c.Police.Gras = true;
  DessinerTexte(c, bloc.RectangleLignes(bloc.NombreLignes, 1), ".", true, AlignCentreV, AlignCentreH,
                TextePeriodeListe(premiere, derniere));
  // The text takes one line whatever lignes is; the rest is blank space before what follows.
  bloc.AvancerLignes(lignes, true);
  AppliquerPoliceListe(c);
}

void TImprimableSourcesListes::DessinerTitres(TBlocImpression& bloc, TListe& l,
                                              const std::function<void(std::int32_t, const TRect&)>& dessiner) {
  if (bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t n = l.Colonnes->NombreColonnes();
  for (std::int32_t i = 0; i < n; ++i) {
    const TRect r = l.RectangleCellule(bloc, bloc.NombreLignes, i, 1);
    // Set again for each column, because dessiner may have changed the canvas font for the
    // previous title.
    AppliquerPoliceListe(c);
    c.Police.Gras = true;
    TDessinImp::Remplir(c, r, clSilver);
    dessiner(l.Colonnes->Colonne(i).Identifiant, r);
    // Framed last, so that neither the silver fill nor the title covers the border.
    TImprimableOldListe::DessinerBordures(c, r, clBlack, CotesTous);
  }
  bloc.AvancerLignes(1, true);
  AppliquerPoliceListe(c);
}

void TImprimableSourcesListes::DessinerTitresTextes(TBlocImpression& bloc, TListe& l,
                                                    const std::function<std::string(std::int32_t)>& titre) {
  DessinerTitres(bloc, l, [&](std::int32_t id, const TRect& r) {
    DessinerTexte(*bloc.Canevas, r, ".", true, AlignCentreV, AlignCentreH, titre(id));
  });
}

TRect TImprimableSourcesListes::Cellule(const TBlocImpression& bloc, const TListe& l, std::int32_t premiere,
                                        std::int32_t nombre, std::int32_t lignes) const {
  TRect r = l.RectangleCellule(bloc, bloc.NombreLignes, premiere, nombre);
  // RectangleCellule already gives the first line, so a row of 3 lines adds 2 line heights.
  if (lignes > 1) r.Bottom += (lignes - 1) * bloc.HauteurLigne;
  return r;
}

bool TImprimableSourcesListes::LignesTiennent(const TBlocImpression& bloc, std::int32_t lignes) const {
  // The extra unit makes the test strict: 2 lines of 40 units ask for 81.
  return ResteLaPlace(bloc, lignes * bloc.HauteurLigne + 1);
}

void TImprimableSourcesListes::FermerTableau(TBlocImpression& bloc, const TListe& l) const {
  if (bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  c.Stylo.Couleur = clBlack;
  const std::int32_t y = bloc.BasUtilise();
  TDessinImp::Ligne(c, bloc.Rect.Left, y, bloc.Rect.Left + l.Colonnes->LargeurTotale(), y);
}

void TImprimableSourcesListes::DessinerImageCarree(TCanevasImp& c, TRect r, double ratio, const char* nom,
                                                   TColor fond) const {
  if (nom == nullptr || !Image) return;
  // r is a copy, so shrinking it to the centred square leaves the caller's cell unchanged.
  TImprimableOldListe::CentrerCarre(r, ratio);
  DessinerImageListe(c, r, fond, Image(nom));
}

void TImprimableSourcesListes::DessinerCarreEtTexte(TCanevasImp& c, const TRect& r, bool carre, TColor couleur,
                                                    double ratio, const std::string& texte) const {
  TRect texteR = r;
  if (carre) {
    const std::int32_t h = r.Bottom - r.Top;
    TRect case_{r.Left, r.Top, r.Left + h, r.Bottom};
    TImprimableOldListe::CentrerCarre(case_, ratio);
    TDessinImp::Remplir(c, case_, couleur);
    // The text clears the full square, not the reduced one, so texts line up whatever the ratio:
    // in a cell 20 high starting at 100, it begins at 120.
    texteR.Left += h;
  }
  DessinerTexte(c, texteR, ".", true, AlignCentreV, AlignGauche, texte);
}

}  // namespace brevanor
