/*
 * Supplies what the timetable printables share: availability marks and their drawing, holiday and
 * week texts for the sources, the priority legend, the fitted title line and the fonts.
 * MarquerDepuisDisponibilite records marks on half cells, and DessinerDisponibilites later paints
 * those the options display, with the same precedence. The legend routine serves for drawing and
 * for measuring, which lets PiedTientApresLegende decide if the footer fits on the legend's line.
 * Several drawing helpers leave the canvas font changed, so a caller that needs its font must save
 * it.
 */
#include "print/timetables/ImprimableGrilleProgramme.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMatriceDisponibilitesZOK, TMatriceDisponibilites)
BV_DEFINIR_CLASSE(TSourcesGrillesZOK, TSourcesGrilles)
BV_DEFINIR_CLASSE(TImprimableGrilleZOK, TImprimableGrille)

namespace {

constexpr TColor grilleGris = 0x808080, grilleNoir = 0;

// Present with value true.
bool grillePose(const TDisponibilitesImp& c, std::uint8_t genre, std::uint8_t demi) {
  bool v = false;
  return c.Lire(genre, demi, v) && v;
}

}  // namespace

// ---- Availability marks

void MarquerDepuisDisponibilite(TDisponibilitesImp& c, std::uint8_t genreDisponibilite, bool recouvre,
                                std::uint8_t demi) {
  // Kinds 0, 1 and 2 are plus, star and minus, the stronger winning: a plus is not added over a
  // star or a minus, nor a star over a minus. A stronger mark that arrives later does not remove
  // the weaker one; drawing settles that by testing the stronger first. Kinds 3 and 4 are the
  // priorities, where 1 keeps 2 out, and they ignore recouvre. Other values do nothing.
  switch (genreDisponibilite) {
    case 0:
      if (!grillePose(c, GenreMarqueMoins, demi) && !grillePose(c, GenreMarqueEtoile, demi))
        c.Marquer(GenreMarquePlus, demi, recouvre);
      break;
    case 1:
      if (!grillePose(c, GenreMarqueMoins, demi)) c.Marquer(GenreMarqueEtoile, demi, recouvre);
      break;
    case 2: c.Marquer(GenreMarqueMoins, demi, recouvre); break;
    case 3: c.Marquer(GenreMarquePriorite1, demi, true); break;
    case 4:
      if (!c.EstMarque(GenreMarquePriorite1, demi)) c.Marquer(GenreMarquePriorite2, demi, true);
      break;
    default: break;
  }
}

// One shared week per period is enough: with periods of weeks 1-12 and 13-24, weeks {5, 20} give
// true and {5} alone gives false. A base without periods gives true.
bool RecouvreToutesPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  for (const auto& [numero, periode] : TPeriode::Periodes(base))
    if ((periode.DomainePeriode & semaines).EstVide()) return false;
  return true;
}

// ---- Sources

void TSourcesGrillesZOK::AvantDestruction() {
  ressources_.reset();
  TSourcesGrilles::AvantDestruction();
}

void TSourcesGrillesZOK::SetRessources(const TTableRessourcesImp& ressources) {
  // The new table is filled before the old one is released, so passing the table already held here
  // still works.
  auto copie = std::make_unique<TTableRessourcesImp>();
  copie->AjouterTable(ressources);
  ressources_ = std::move(copie);
}

// Never returns null: before any SetRessources the caller gets an empty table. The caller owns the
// result.
std::unique_ptr<TTableRessourcesImp> TSourcesGrillesZOK::GetRessources() const {
  auto copie = std::make_unique<TTableRessourcesImp>();
  if (ressources_) copie->AjouterTable(*ressources_);
  return copie;
}

bool TSourcesGrillesZOK::EstJourFerie(TNetBase* base, std::uint32_t jour, std::int32_t semaine) {
  const TGrilleSemaine g = GrilleDeBase(base);
  // jour is a rank among the open days, turned into a day of the week from 0 to 6; 7 or more means
  // there is no such day, which is never a holiday.
  const std::uint32_t jourSemaine = JourOuvreNumero(g, jour);
  if (jourSemaine >= 7) return false;
  // Weeks count from 1: week 3 and weekday 2 give the start of the year plus 16 days. The floors
  // drop the time of day, so a holiday's first and last days both count in full.
  const double date = std::floor(g.DebutAnnee) + 7.0 * (semaine - 1) + jourSemaine;
  for (const auto& [numero, f] : JoursFeries(base))
    if (date >= std::floor(f.DateDebut) && date <= std::floor(f.DateFin)) return true;
  return false;
}

bool TSourcesGrillesZOK::EstJourFerieToutesSemaines(TNetBase* base, std::uint32_t jour,
                                                    const TypeDomaineHebdomadaire& semaines) {
  // Looks at weeks 1 to 52 and stops at the first selected week where the day is worked. An empty
  // set of weeks gives true.
  for (std::int32_t s = 1; s <= 52; ++s)
    if (semaines.Contient(s) && !EstJourFerie(base, jour, s)) return false;
  return true;
}

std::set<std::uint8_t> TSourcesGrillesZOK::GenresDisponibilites(std::uint8_t marques) {
  std::set<std::uint8_t> genres;
  // Pairs each display bit with the kind number used by MarquerDepuisDisponibilite; the two must
  // stay in step. The hatching bit has no kind and adds nothing.
  const std::pair<std::uint8_t, std::uint8_t> table[] = {
      {MarqueMoins, 2}, {MarquePlus, 0}, {MarqueEtoile, 1}, {MarquePriorite1, 3}, {MarquePriorite2, 4}};
  for (const auto& [bit, genre] : table)
    if ((marques & bit) != 0) genres.insert(genre);
  return genres;
}

std::string TSourcesGrillesZOK::LibelleDatesSemaines(TNetBase* base, std::uint32_t premierJour, std::uint32_t dernierJour,
                                                     std::uint8_t longueur, const TypeDomaineHebdomadaire& semaines) {
  // From longest to shortest; a longueur above 3 uses the last style.
  static constexpr std::string_view styles[] = {"duau dd mmmm yyyy", "duau dd mmm yy", "duau dd mm yy", "au ddmmyy"};
  const TGrilleSemaine g = GrilleDeBase(base);
  // A rank that matches no open day counts as offset 0, the first day of the week.
  const auto decalage = [&](std::uint32_t jour) {
    const std::uint32_t j = JourOuvreNumero(g, jour);
    return static_cast<std::int32_t>(j < 7 ? j : 0);
  };
  return TMethodesDomaine::PeriodeEnTexte(semaines, decalage(premierJour), g.DebutAnnee, decalage(dernierJour),
                                          styles[std::min<std::uint8_t>(longueur, 3)]);
}

// ---- Printable

TImprimableGrilleZOK::TImprimableGrilleZOK(TRapport& rapport, TPossede<TSourcesGrilles> sources)
    : TImprimableGrille(rapport, std::move(sources)) {}

void TImprimableGrilleZOK::LignesEnTetePage(std::vector<std::string>& lignes) {
  // The title counts only if it has a character above the blank. Reading bytes as unsigned lets
  // those of accented letters count as visible; as signed values they could be negative.
  if (std::ranges::any_of(titrePage_, [](unsigned char ch) { return ch > ' '; })) lignes.push_back(titrePage_);
}

// Half 1 is the left or upper part, half 2 the right or lower one; another value, such as 0, gives
// the whole cell.
TRect TImprimableGrilleZOK::DemiCellule(bool pasEnLignes, std::uint8_t demi, const TRect& r) {
  TRect d = r;
  if (demi != 1 && demi != 2) return d;
  if (pasEnLignes) {
    // Both halves use the same middle, so they meet without a gap. A cell from 10 to 31 is cut at
    // 20, and the odd pixel goes to the second half.
    const int milieu = r.Left + r.Largeur() / 2;
    (demi == 1 ? d.Right : d.Left) = milieu;
  } else {
    const int milieu = r.Top + r.Hauteur() / 2;
    (demi == 1 ? d.Bottom : d.Top) = milieu;
  }
  return d;
}

// Repeats the symbol along the half cell in the direction of the slots. The font is left changed,
// height included, so the next call starts from the height found here.
void TImprimableGrilleZOK::DessinerSymbole(TCanevasImp& c, const TRect& cellule, bool pasEnLignes, std::uint8_t demi,
                                           std::uint8_t genre) {
  static constexpr const char* symboles[] = {"-", "+", "*"};
  const char* symbole = genre < std::size(symboles) ? symboles[genre] : "?";
  const TRect r = DemiCellule(pasEnLignes, demi, cellule);
  if (r.Vide()) return;
  c.Police.Nom = Options().Police.Nom;
  c.Police.Gras = c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  c.Police.Couleur = grilleGris;
  c.Police.Orientation = 0;
  // The smaller of the current height and the one at which "X" fits the half cell.
  std::int32_t h = std::max(std::abs(c.Police.Hauteur), 1);
  // Lowers the height one step at a time until "X" fits both ways, and settles for 1 if nothing
  // larger does.
  for (; h > 1; --h) {
    c.Police.Hauteur = -h;
    if (c.HauteurTexte("X") <= r.Hauteur() && c.LargeurTexte("X") <= r.Largeur()) break;
  }
  c.Police.Hauteur = -h;
  const std::int32_t longueur = pasEnLignes ? r.Largeur() : r.Hauteur();
  // The number of copies follows the length and the font height: across, 100 pixels at height 10
  // give 5; down, 90 pixels give 6. There is at least one, which also keeps the shares below from
  // dividing by zero.
  const std::int32_t n = std::max<std::int32_t>(pasEnLignes ? longueur / (2 * h) : longueur * 2 / (3 * h), 1);
  const std::int32_t l = c.LargeurTexte(symbole), ht = c.HauteurTexte(symbole);
  // Computing both ends of each share from i spreads the rounding: a length of 100 in 3 copies
  // gives 0-33, 33-66 and 66-100, with no gap or drift.
  for (std::int32_t i = 0; i < n; ++i) {
    // Copy i centred in share i of the length.
    const std::int32_t debut = longueur * i / n, fin = longueur * (i + 1) / n;
    if (pasEnLignes)
      c.Texte(r.Left + (debut + fin - l) / 2, r.Top + (r.Hauteur() - ht) / 2, symbole, &r);
    else
      c.Texte(r.Left + (r.Largeur() - l) / 2, r.Top + (debut + fin - ht) / 2, symbole, &r);
  }
}

// Divides the side into as many equal steps as possible, 8 at most, while each keeps the minimum
// pitch. With a minimum of 15 pixels, a side of 120 gives 8 steps of 15 and a side of 60 gives 4.
std::int32_t TImprimableGrilleZOK::PasHachures(std::int32_t cote) const {
  const std::int32_t minimum = Rapport.Convertisseur().CentimetresEnPixelsX(0.4);
  for (std::int32_t a = 8; a >= 1; --a) {
    const auto pas = static_cast<std::int32_t>(ArrondiImp(static_cast<double>(cote) / a));
    if (pas >= minimum) return pas;
  }
  // A side shorter than the minimum becomes the pitch itself, never below 1, as Hachurer draws
  // nothing with a pitch of 0.
  return std::max(cote, 1);
}

// The offset is brought back into 0 to pas - 1 because % keeps the sign in C++. With phase 30, a
// corner at (50, 20) and pitch 15, -40 becomes 5, and 70 + 5 = 75 is indeed 30 plus 3 pitches.
void TImprimableGrilleZOK::Hachurer(TCanevasImp& c, const TRect& r, std::int32_t pas, std::int32_t phase,
                                    TColor couleur, std::int32_t epaisseur) {
  if (r.Vide() || pas <= 0) return;
  // The canvas's diagonal hatch from the cell's corner, its lines on x + y = phase + k x pitch.
  const std::int32_t decalage = ((phase - r.Left - r.Top) % pas + pas) % pas;
  TDessinImp::Hachurer(c, r, decalage, std::max(epaisseur, 1), couleur, pas);
}

void TImprimableGrilleZOK::DessinerDisponibilites(bool pasEnLignes, std::uint8_t phase, TMatriceDisponibilites& m,
                                                  TBlocImpression& bloc) {
  TCanevasImp& c = *bloc.Canevas;
  const std::uint8_t marques = Options().RenduGrille->Disponibilites;
  // The matrix is always read by slot and place, while the block's cells swap the two according to
  // pasEnLignes; this is the only spot that knows about the swap.
  const auto cellule = [&](std::int32_t tranche, std::int32_t place) {
    return pasEnLignes ? bloc.RectangleCellule(place, tranche + 1) : bloc.RectangleCellule(tranche, place + 1);
  };
  if (m.NbLignes <= 0 || m.NbColonnes <= 0) return;
  // The first cell sets the pitch for the whole grid, so the emptiness test above has to come
  // first.
  const TRect premiere = cellule(0, 0);
  const std::int32_t pas = PasHachures(std::max(premiere.Largeur(), premiere.Hauteur()));
  const bool premierePasse = phase != 0;
  for (std::int32_t t = 0; t < m.NbLignes; ++t)
    for (std::int32_t p = 0; p < m.NbColonnes; ++p) {
      TDisponibilitesImp* d = m.Element(t, p);
      if (d == nullptr) continue;
      const TRect r = cellule(t, p);
      const bool ferme = d->EstMarque(GenreMarqueFerme, 0);
      // Closed cells are hatched in both passes, when hatching is displayed, and never receive
      // marks. Open cells are painted only when phase is not 0.
      if (!premierePasse || ferme) {
        // The phase comes from the block's corner and not the cell's, so the lines run on unbroken
        // from one closed cell to the next.
        if ((marques & MarqueHachure) != 0 && ferme) Hachurer(c, r, pas, bloc.Rect.Left + bloc.Rect.Top);
        continue;
      }
      // Each half gets at most one fill and one symbol, the fill first so that the symbol stays
      // visible on it.
      for (std::uint8_t demi = 1; demi <= 2; ++demi) {
        // A mark must be both displayed and set. A minus that is not displayed therefore does not
        // hide a star on the same half.
        const auto present = [&](std::uint8_t bit, std::uint8_t genre) {
          return (marques & bit) != 0 && d->EstMarque(genre, demi);
        };
        const TRect moitie = DemiCellule(pasEnLignes, demi, r);
        if (present(MarquePriorite1, GenreMarquePriorite1)) {
          c.Pinceau.Couleur = CouleurPriorite1Imp;
          c.Remplir(moitie);
        } else if (present(MarquePriorite2, GenreMarquePriorite2)) {
          c.Pinceau.Couleur = CouleurPriorite2Imp;
          c.Remplir(moitie);
        }
        if (present(MarqueMoins, GenreMarqueMoins))
          DessinerSymbole(c, r, pasEnLignes, demi, GenreMarqueMoins);
        else if (present(MarqueEtoile, GenreMarqueEtoile))
          DessinerSymbole(c, r, pasEnLignes, demi, GenreMarqueEtoile);
        else if (present(MarquePlus, GenreMarquePlus))
          DessinerSymbole(c, r, pasEnLignes, demi, GenreMarquePlus);
      }
    }
}

// Goes through the same steps with or without mesure, so the measured width matches the drawn one.
// On return r.Left is the end of the legend, where the footer text can begin; the canvas font
// stays on the comment font.
void TImprimableGrilleZOK::DessinerLegendePriorites(TCanevasImp& c, TRect& r, bool mesure) {
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  const TOptionsImprimable& o = Options();
  const std::uint8_t marques = Options().RenduGrille->Disponibilites;
  c.Police.Nom = o.PoliceCommentaire.Nom;
  c.Police.Hauteur = -o.PoliceCommentaire.GetTaillePixels(conv);
  c.Police.Gras = c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
  c.Police.Couleur = grilleNoir;
  c.Police.Orientation = 0;
  const std::int32_t espace = c.LargeurTexte(" ");
  std::int32_t gauche = r.Left;
  std::string texte;
  TraduireCle("WinImprimableEmploiPlageRemplacement", texte);
  if (!mesure) TDessinImp::DessinerTexte(c, {gauche, r.Top, r.Right, r.Bottom}, ".", true, AlignCentreV, AlignGauche, texte);
  gauche += c.LargeurTexte(texte) + espace;
  const std::int32_t cote =
      o.HauteurLigneCommentaire(conv) + o.MargesInternes.MargeEnPixels(1, conv) + o.MargesInternes.MargeEnPixels(3, conv);
  std::string priorite;
  TraduireCle("WinImprimableEmploiPriorite", priorite);
  const auto element = [&](std::uint8_t bit, TColor couleur, const char* numero) {
    // An item that is not displayed takes no width, and one that would start at or beyond the
    // right edge is skipped.
    if ((marques & bit) == 0 || gauche >= r.Right) return;
    TRect boite{gauche, r.Top + (r.Hauteur() - cote) / 2, gauche + cote, r.Top + (r.Hauteur() - cote) / 2 + cote};
    Reduire(boite, 0.7);
    if (!mesure && boite.Right <= r.Right) {
      c.Pinceau.Couleur = couleur;
      c.Remplir(boite);
    }
    // Advances by the full side, not by the reduced box, which leaves air before the label. It
    // also does so when the box was not drawn, to keep measuring and drawing alike.
    gauche += cote;
    const std::string libelle = " " + priorite + numero;
    if (!mesure) TDessinImp::DessinerTexte(c, {gauche, r.Top, r.Right, r.Bottom}, ".", true, AlignCentreV, AlignGauche, libelle);
    gauche += c.LargeurTexte(libelle) + espace;
  };
  element(MarquePriorite1, CouleurPriorite1Imp, " 1");
  element(MarquePriorite2, CouleurPriorite2Imp, " 2");
  // Capped so that the remaining rectangle never has a negative width.
  r.Left = std::min(gauche, r.Right);
}

bool TImprimableGrilleZOK::PiedTientApresLegende(TCanevasImp& c, std::int32_t gauche, std::int32_t droite) {
  const std::string& pied = Options().PiedGrilles;
  // The height of 10 has no effect on the result: it only places the boxes vertically, and nothing
  // is drawn while measuring. From 0 to 400, a legend ending at 250 leaves room for a footer of up
  // to 150.
  TRect r{gauche, 0, droite, 10};
  DessinerLegendePriorites(c, r, true);
  return pied.empty() || c.LargeurTexte(pied) <= droite - r.Left;
}

// The callback gives the title at level 0, the longest, to 2, the shortest. False means that
// nothing was drawn and the block's cursor has not moved, which happens only with sansTitreVide
// and an empty title.
bool TImprimableGrilleZOK::DessinerLigneTitre(TBlocImpression& bloc,
                                              const std::function<std::string(std::int32_t)>& titre,
                                              bool sansTitreVide) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  std::string texte = titre(0);
  if (sansTitreVide && texte.empty()) return false;
  const TPoliceImp garde = c.Police;
  const TRenduTitre& t = o.RenduTitre;
  const std::int32_t marges = o.MargesInternes.MargeEnPixels(1, conv) + o.MargesInternes.MargeEnPixels(3, conv);
  c.Police.Nom = t.Police.Nom;
  c.Police.Hauteur = -t.Police.GetTaillePixels(conv);
  c.Police.Gras = (t.StylePolice & StyleGras) != 0, c.Police.Italique = (t.StylePolice & StyleItalique) != 0;
  c.Police.Souligne = (t.StylePolice & StyleSouligne) != 0, c.Police.Barre = (t.StylePolice & StyleBarre) != 0;
  c.Police.Orientation = 0;
  c.Police.Couleur = 0;
  c.Police.Pas = TPasPolice::Defaut;
  // The title font must be set by now, since widths are measured with it. A shorter level is
  // requested only while the current one is too wide; if level 2 is still too wide it is kept, and
  // DessinerTexteAjuste gets the minimum size.
  for (std::int32_t niveau = 1; niveau <= 2 && c.LargeurTexte(texte) > bloc.Largeur; ++niveau) texte = titre(niveau);
  bloc.SetHauteurLigne(t.Police.GetTaillePixels(conv) + marges);
  const std::uint8_t alignement = t.Alignement == TAlignementTitre::Gauche   ? AlignGauche
                                  : t.Alignement == TAlignementTitre::Droite ? AlignDroite
                                                                              : AlignCentreH;
  DessinerTexteAjuste(c, bloc.RectangleLignes(0, 1), ".", true, AlignCentreV, alignement,
                      t.Police.GetTailleMinPixels(conv), texte);
  bloc.AvancerLignes(1, false);
  c.Police = garde;
  return true;
}

// Only the name is copied to the other fonts, so title and comment keep their own sizes.
// PolicePied belongs to the report's options, so this changes the report too and not just this
// printable.
void TImprimableGrilleZOK::AppliquerPolices() {
  TOptionsImprimableGrille& o = Options();
  const TPoliceImpression& principale = o.Police;
  for (TPoliceImpression* p : {&o.RenduTitre.Police, &o.PoliceCommentaire, &Rapport.Options().PolicePied,
                               &o.PoliceHoraires, &o.PoliceTranches})
    p->Nom = principale.Nom;
  // The hour font's minimum is at most 4: a main minimum of 6 gives 4, one of 3 stays 3.
  o.PoliceHoraires.TailleMin = std::min<TypePica>(principale.TailleMin, 4);
  // One size below the main font from 9 upwards, equal to it under that: 10 gives 9, while both 9
  // and 8 give 8.
  o.PoliceHoraires.TailleSouhaitee =
      principale.TailleSouhaitee >= 9 ? principale.TailleSouhaitee - 1 : principale.TailleSouhaitee;
}

}  // namespace brevanor
