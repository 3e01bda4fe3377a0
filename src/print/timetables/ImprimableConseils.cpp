/*
 * Lays out council timetable grids on top of the general grid printing: title line, legend and
 * footer under each grid, fonts, and the document name of a page. The line count and the drawing
 * of the footer both go through LignesPied, with the same comment font and the block's width, so
 * they agree on the number of lines. Naming goes from a page to its first grid, then to that
 * grid's resource, used as an index into the participant list of the options.
 */
#include "print/timetables/ImprimableConseils.h"

#include <algorithm>

#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableConseils, TImprimableGrilleZOK)

namespace {

constexpr TColor rougeConseils = 0x0000FF;

// Style is a bit mask, 0 giving plain text. Orientation and colour are reset too, so nothing set
// by earlier drawing carries over.
void policeImp(TCanevasImp& c, const TPoliceImpression& p, const TConvertisseurUnitesImp& conv, std::uint8_t style) {
  c.Police.Nom = p.Nom;
  c.Police.Hauteur = -p.GetTaillePixels(conv);
  c.Police.Gras = (style & StyleGras) != 0, c.Police.Italique = (style & StyleItalique) != 0;
  c.Police.Souligne = (style & StyleSouligne) != 0, c.Police.Barre = (style & StyleBarre) != 0;
  c.Police.Orientation = 0;
  c.Police.Couleur = 0;
}

bool dateClotureAffichee(const TOptionsImprimableGrille& o) {
  return TCoursDansGrilleZOK::GetRenduCours(o).DateClotureNotation.Actif;
}

}  // namespace

TImprimableConseils::TImprimableConseils(TRapport& rapport, TPossede<TRessourcesGrillesConseils> sources)
    : TImprimableGrilleZOK(rapport, std::move(sources)) {
  // OptionsConseils casts the options to this type without a check, so they must stay a
  // TOptionsImprimableConseils.
  SetOptions(CreerPossede<TOptionsImprimableConseils>());
}

TOptionsImprimableConseils& TImprimableConseils::OptionsConseils() const {
  return static_cast<TOptionsImprimableConseils&>(Options());
}

void TImprimableConseils::Commencer() {
  // Set before the base class starts; a negative number of days counts as 0.
  OptionsConseils().NbTranchesMin = std::max(OptionsConseils().NombreJoursParGrille, 0);
  TImprimableGrilleZOK::Commencer();
}

void TImprimableConseils::PoliceCommentaire(TCanevasImp& c) const {
  policeImp(c, Options().PoliceCommentaire, Rapport.Convertisseur(), 0);
}

std::int32_t TImprimableConseils::TLignesPied::Nombre() const {
  return static_cast<std::int32_t>(Legende.size()) + (PiedSepare ? 1 : 0);
}

// Measures with the canvas's current font, so callers select the comment font first.
TImprimableConseils::TLignesPied TImprimableConseils::LignesPied(const TCanevasImp& c, std::int32_t largeur) const {
  TLignesPied l;
  const TOptionsImprimableConseils& o = OptionsConseils();
  // Without the closing date the legend is dropped, leaving one line for a non-empty footer,
  // otherwise none.
  if (!dateClotureAffichee(o)) {
    l.PiedSepare = !o.PiedGrilles.empty();
    return l;
  }
  TDessinImp::DecouperTexte(c, o.LegendeDate, &l.Legende, " ", largeur);
  if (!o.PiedGrilles.empty()) {
    // Room left beside the last legend line. With a width of 1000, a last line of 700 and a space
    // of 10, a footer of 290 shares that line and one of 291 takes its own.
    const std::int32_t reste =
        l.Legende.empty() ? largeur : largeur - c.LargeurTexte(l.Legende.back()) - c.LargeurTexte(" ");
    l.PiedSepare = l.Legende.empty() || c.LargeurTexte(o.PiedGrilles) > reste;
  }
  return l;
}

std::int32_t TImprimableConseils::NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille&, std::int32_t& colonnes) {
  colonnes = 1;
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c);
  const std::int32_t n = LignesPied(c, bloc.Rect.Largeur()).Nombre();
  c.Police = garde;
  return n;
}

void TImprimableConseils::DessinerPied(TBlocImpression& bloc, TCoursDansGrille&) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c);
  const TLignesPied l = LignesPied(c, bloc.Rect.Largeur());
  // This small gap, at least one pixel, comes on top of the lines NombreLignesPied announces.
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  const std::int32_t n = l.Nombre();
  const TRect zone = bloc.RectangleLignes(0, std::max(n, 1));
  for (std::size_t i = 0; i < l.Legende.size(); ++i)
    DessinerTexte(c, bloc.RectangleLignes(static_cast<std::int32_t>(i), 1), ".", true, AlignCentreV, AlignGauche,
                  l.Legende[i]);
  // The footer goes on the last line, right-aligned. With two legend lines it is at index 1 when
  // shared (n = 2), at index 2 when separate (n = 3).
  if (!o.PiedGrilles.empty())
    DessinerTexte(c, bloc.RectangleLignes(std::max(n - 1, 0), 1), ".", true, AlignCentreV, AlignDroite,
                  o.PiedGrilles);
  if (Rapport.Options().TraceDebug) TTraceDebug::CadreLibelle(c, zone, "Debug Commentaire sous grille", rougeConseils);
  bloc.AvancerLignes(n, true);
  c.Police = garde;
}

void TImprimableConseils::DessinerTitreGrille(TBlocImpression& bloc) {
  // The timetables' title line, which leaves the block's line count as it was, so the grid
  // below starts right under the title; then the title's bottom margin.
  const TOptionsImprimableGrille& o = Options();
  (void)DessinerLigneTitre(bloc, [&](std::int32_t niveau) { return Sources->TitreGrille(o, niveau); }, false);
  bloc.SetHauteurLigne(std::max(o.RenduTitre.MargeSousTitre.MargeEnPixels(1, Rapport.Convertisseur()), 0));
  bloc.AvancerLignes(1, false);
}

void TImprimableConseils::AppliquerPolices() {
  TImprimableGrilleZOK::AppliquerPolices();
  TOptionsImprimableGrille& o = Options();
  // Copied after the base call, so the sizes it leaves in the course font are the ones used; only
  // sizes change.
  o.PoliceTranches.TailleMin = o.Police.TailleMin;
  o.PoliceTranches.TailleSouhaitee = o.Police.TailleSouhaitee;
}

std::string TImprimableConseils::NomDocumentGrille(std::uint32_t grille, bool& nouveau) const {
  nouveau = false;
  const TRessourcesGrillesConseils& s = SourcesConseils();
  // Grids count from 1; this test must precede the Grille calls, which throw outside the range.
  if (s.ModeSession() || grille < 1 || grille > static_cast<std::uint32_t>(s.NombreGrilles())) return {};
  const std::uint32_t ressource = s.Grille(grille).Ressource;
  // For resources 3, 3, 5, grids 1 and 3 start a new document and grid 2 does not.
  nouveau = grille == 1 || s.Grille(grille - 1).Ressource != ressource;
  const std::vector<TParticipantListeConseil>& liste = OptionsConseils().Participants;
  if (ressource >= liste.size()) return {};
  const TParticipantListeConseil& p = liste[ressource];
  std::string nom = p.Nom + p.Prenom;
  const auto d = p.Classe.find_first_not_of(' ');
  // Trims spaces around the class: "  3A " adds " 3A", while a blank class adds nothing.
  if (d != std::string::npos) nom += " " + p.Classe.substr(d, p.Classe.find_last_not_of(' ') - d + 1);
  return nom;
}

std::string TImprimableConseils::GetNomDocument(std::int32_t page, bool& nouveau) {
  nouveau = false;
  const std::vector<std::uint32_t> grilles = SourcesConseils().GrillesDePage(page);
  // Only the page's first grid counts, so a resource starting lower on the page does not set
  // nouveau.
  return grilles.empty() ? std::string() : NomDocumentGrille(grilles.front(), nouveau);
}

}  // namespace brevanor
