/*
 * Draws a resource's weekly grid into a block in a fixed order: footer lines are counted, the
 * block is wiped, then the title, the time frame and the footer are drawn. The cells come from the
 * DessinerDisponibilites override, which lays colour fills or hatchings first and the texts of
 * TextesCellule over them. AvecLegende governs both the bracketed figures in the cells and the
 * legend that explains them. LignesLegende supplies the same split lines to the counting and to
 * the drawing of the footer. The canvas font is shared state, so the methods that change it put it
 * back.
 */
#include "print/timetables/ImprimableIndisponibilite.h"

#include <algorithm>
#include <stdexcept>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/timetables/models/CadreContenuGrille.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableIndisponibilite, TImprimableEmploi)

namespace {

constexpr TChaineDeRessource RS_CommentaireIndispoClasse{
    "WinImprimableIndisponibilite_RS_CommentaireIndispoClasse",
    "Information affichée entre parenthèse : nombre de professeurs libres de l'équipe pédagogique."};

// TColor holds blue in the high byte and red in the low one, so 0x0000FF is red.
constexpr TColor indispoBlanc = 0xFFFFFF, indispoRouge = 0x0000FF;
constexpr std::int32_t indispoHauteurMinimale = 10;

// The marks drawn as fills or hatchings: bit, mark kind, colour and shift of the hatching in
// quarters of the pitch.
struct TMarqueIndispo {
  std::uint8_t Bit, Genre;
  TColor Couleur;
  std::int32_t Quarts;
};
// The order sets precedence: the first mark that fills a half ends the search, so a filled "-"
// hides "+" and "*". The shifts 1, 3 and 2 differ from one another and from the unshifted hatching
// of closed cells, so overlapping hatchings stay distinguishable.
constexpr TMarqueIndispo indispoMarques[] = {{MarqueMoins, GenreMarqueMoins, CouleurIndisponibleImp, 1},
                                             {MarquePlus, GenreMarquePlus, CouleurVoeuImp, 3},
                                             {MarqueEtoile, GenreMarqueEtoile, CouleurOptionnelImp, 2}};

// Margin indexes run left, top, right, bottom. Margins larger than the rectangle give an empty or
// inverted result, so callers must test it before drawing.
TRect indispoSansMarges(TRect r, const TOptionsImprimable& o, const TConvertisseurUnitesImp& conv) {
  r.Left += o.MargesInternes.MargeEnPixels(0, conv);
  r.Top += o.MargesInternes.MargeEnPixels(1, conv);
  r.Right -= o.MargesInternes.MargeEnPixels(2, conv);
  r.Bottom -= o.MargesInternes.MargeEnPixels(3, conv);
  return r;
}

}  // namespace

TImprimableIndisponibilite::TImprimableIndisponibilite(TRapport& rapport,
                                                       TPossede<TRessourcesGrillesIndisponibilite> sources,
                                                       const TReglagesGrilleEcole& reglages)
    : TImprimableEmploi(rapport, std::move(sources), reglages) {
  // GetOptionsIndisponibilites throws unless the options are of this class, so any later
  // replacement must keep the type.
  SetOptions(CreerPossede<TOptionsImprimableIndisponibilites>(reglages));
}

TOptionsImprimableIndisponibilites& TImprimableIndisponibilite::GetOptionsIndisponibilites() const {
  auto* o = dynamic_cast<TOptionsImprimableIndisponibilites*>(&Options());
  if (o == nullptr) throw std::logic_error("TImprimableIndisponibilite: options of another class");
  return *o;
}

// The cast is unchecked: it relies on the constructor accepting no other type of source, and on
// Sources not being replaced by another kind.
TRessourcesGrillesIndisponibilite& TImprimableIndisponibilite::SourcesIndisponibilite() const {
  return static_cast<TRessourcesGrillesIndisponibilite&>(*Sources);
}

std::string TImprimableIndisponibilite::LegendeProfesseursLibres() { return TexteRessource(RS_CommentaireIndispoClasse); }

bool TImprimableIndisponibilite::AvecLegende() const {
  return SourcesIndisponibilite().GenreImpression() == ClasseImp && GetOptionsIndisponibilites().AvecProfesseursLibres;
}

// The comment font is set before splitting because the line breaks depend on its widths. A block
// of zero width is split as if it were one pixel wide.
std::vector<std::string> TImprimableIndisponibilite::LignesLegende(TBlocImpression& bloc) const {
  std::vector<std::string> lignes;
  if (!AvecLegende()) return lignes;
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c, false);
  TDessinImp::DecouperLignes(c, LegendeProfesseursLibres(), &lignes, " ", std::max(bloc.Largeur, 1));
  c.Police = garde;
  return lignes;
}

// Without a legend the result is 0, or 1 with a grid footer. A two-line legend plus a footer gives
// 3. A one-line legend of 300 pixels and a footer of 150 with its two leading spaces give 1 in a
// block of 500, but 2 in one of 400.
std::int32_t TImprimableIndisponibilite::LignesPiedIndisponibilite(TBlocImpression& bloc) {
  const std::string& pied = Options().PiedGrilles;
  const std::vector<std::string> lignes = LignesLegende(bloc);
  if (lignes.empty()) return pied.empty() ? 0 : 1;
  auto n = static_cast<std::int32_t>(lignes.size());
  if (pied.empty()) return n;
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  PoliceCommentaire(c, false);
  const std::int32_t premiere = c.LargeurTexte(lignes.front());
  PoliceCommentaire(c, true);
  if (n > 1 || premiere + c.LargeurTexte("  " + pied) > bloc.Largeur) ++n;
  c.Police = garde;
  return n;
}

bool TImprimableIndisponibilite::DessinerBloc(TBlocImpression& bloc, bool) {
  TOptionsImprimableIndisponibilites& o = GetOptionsIndisponibilites();
  TCanevasImp& c = *bloc.Canevas;
  TCoordsUtilesEmploi coords(Grilles().GetBase(), {}, std::max<std::uint32_t>(GrilleDeBase(Grilles().GetBase()).PasParJour, 1));
  coords.Calculer(o);
  DessinerTitreGrille(bloc);
  const std::int32_t lignes = LignesPiedIndisponibilite(bloc);
  // The block restarts from its top: the counters return to zero and the columns are detached, so
  // that the title after the white fill is laid out afresh.
  bloc.HauteurReservee = bloc.HauteurUtilisee = bloc.NombreLignes = 0;
  bloc.SetColonnes(nullptr);
  bloc.HauteurLigne = bloc.Hauteur;
  // The block's own rectangle: its neighbours on the page keep what they drew.
  TDessinImp::Remplir(c, bloc.Rect, indispoBlanc);
  DessinerTitreGrille(bloc);
  const std::int32_t reserve = lignes > 0 ? HauteurLignesCommentaire(lignes) : 0;
  // Reserved before the frame is drawn, so that the grid's height can leave room for the footer.
  bloc.HauteurReservee = reserve;
  if (o.RenduGrille->HorairesEnLignes) DessinerCadreHorairesEnLignes(bloc, coords);
  else DessinerCadreHorairesEnColonnes(bloc, coords);
  if (lignes > 0) {
    bloc.AllerAuPied();
    // Colonnes is a member that outlives this block; its side widths are cleared so that the
    // footer's single column has no side bands.
    Colonnes.LargeurGauche = Colonnes.LargeurDroite = 0;
    bloc.SetColonnes(&Colonnes);
    Colonnes.SetNombre(1, 1);
    DessinerPiedIndisponibilite(bloc);
    // Only the footer's share is given back, which keeps any other height reserved in the
    // meantime.
    bloc.HauteurReservee -= reserve;
  }
  Sources->NoterPage(Rapport.NombrePages());
  Rapport.AvancerProgression();
  return true;
}

void TImprimableIndisponibilite::DessinerPiedIndisponibilite(TBlocImpression& bloc) {
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  const std::vector<std::string> legende = LignesLegende(bloc);
  PoliceCommentaire(c, false);
  // A thin spacer, at least one pixel high, separates the grid from the footer. The line height is
  // then changed to the comment height, so the line indexes below count text lines.
  bloc.SetHauteurLigne(std::max(TMargeVerticale(0.05).MargeEnPixels(1, conv), 1));
  bloc.AvancerLignes(1, false);
  bloc.SetHauteurLigne(o.HauteurLigneCommentaire(conv));
  // The right edge comes from Largeur, the same width the legend was split on.
  const std::int32_t gauche = bloc.Rect.Left, droite = bloc.Rect.Left + bloc.Largeur;
  const auto ligne = [&](std::int32_t i) {
    TRect r = bloc.RectangleLignes(i, 1);
    r.Left = gauche, r.Right = droite;
    return r;
  };
  for (std::size_t i = 0; i < legende.size(); ++i)
    TDessinImp::DessinerTexte(c, ligne(static_cast<std::int32_t>(i)), ".", true, AlignCentreV, AlignGauche, legende[i]);
  if (const std::string& pied = o.PiedGrilles; !pied.empty()) {
    // Beside a one-line legend when it fits there, else on the line after it.
    const bool apres = legende.size() > 1 ||
                       (!legende.empty() && c.LargeurTexte(legende.front()) + c.LargeurTexte("  " + pied) > droite - gauche);
    const TRect r = ligne(apres ? static_cast<std::int32_t>(legende.size()) : 0);
    TDessinImp::DessinerTexte(c, r, ".", true, AlignCentreV, AlignDroite, pied);
  }
  if (Rapport.Options().TraceDebug) {
    const auto n = static_cast<std::int32_t>(std::max<std::size_t>(legende.size(), 1));
    TRect r = bloc.RectangleLignes(0, n);
    r.Left = gauche, r.Right = droite;
    TTraceDebug::Cadre(c, r, indispoRouge);
  }
  c.Police = garde;
}

// Returns three entries, all empty for a cell of another class. An occupation wins over the free
// teachers: a simple one gives "T", another one with a total of 3 gives "3". Where no occupation
// is read, 2 free teachers give "(2)".
std::vector<std::string> TImprimableIndisponibilite::TextesCellule(const TDisponibilitesImp& d) const {
  std::vector<std::string> textes(3);
  const auto* cellule = dynamic_cast<const TDisponibilitesOccupationImp*>(&d);
  if (cellule == nullptr) return textes;
  const bool occupations = (Options().RenduGrille->Disponibilites & MarqueOccupationGrille) != 0;
  const bool libres = AvecLegende();
  for (std::uint8_t p = PartieCelluleEntiere; p <= PartieQuinzaineB; ++p) {
    std::int32_t total = 0;
    std::uint8_t genre = 0;
    if (occupations && cellule->LireOccupation(p, total, genre))
      textes[p] = genre == OccupationSimple ? "T" : std::to_string(total);
    else if (libres && cellule->LireLibres(p, total))
      textes[p] = "(" + std::to_string(total) + ")";
  }
  return textes;
}

void TImprimableIndisponibilite::DessinerDisponibilites(bool pasEnLignes, std::uint8_t phase, TMatriceDisponibilites& m,
                                                        TBlocImpression& bloc) {
  if (phase == 0 || m.NbLignes <= 0 || m.NbColonnes <= 0) return;
  const TOptionsImprimableGrille& o = Options();
  const TConvertisseurUnitesImp& conv = Rapport.Convertisseur();
  TCanevasImp& c = *bloc.Canevas;
  const TPoliceImp garde = c.Police;
  const std::uint8_t marques = o.RenduGrille->Disponibilites;
  // The matrix is read by time slot then place in both layouts; only the order of the block's cell
  // indexes turns with the layout.
  const auto rectangle = [&](std::int32_t tranche, std::int32_t place) {
    return pasEnLignes ? bloc.RectangleCellule(place, tranche + 1) : bloc.RectangleCellule(tranche, place + 1);
  };
  const TRect premiere = rectangle(0, 0);
  const std::int32_t pas =
      std::max<std::int32_t>(static_cast<std::int32_t>(ArrondiImp(std::max(premiere.Largeur(), premiere.Hauteur()) / 8.0)), 1);
  const std::int32_t epaisseur = std::max(pas / 10, 1);
  const std::int32_t phaseBloc = bloc.Rect.Left + bloc.Rect.Top;
  // Hatching means "in some of the weeks" and is used on whole-year grids; a grid of other weeks
  // fills the half for any mark found.
  const bool annee = Grilles().GetSemaines() == TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::int32_t t = 0; t < m.NbLignes; ++t)
    for (std::int32_t p = 0; p < m.NbColonnes; ++p) {
      TDisponibilitesImp* d = m.Element(t, p);
      if (d == nullptr) continue;
      const TRect r = rectangle(t, p);
      for (std::uint8_t demi = 1; demi <= 2; ++demi) {
        const TRect moitie = DemiCellule(pasEnLignes, demi, r);
        for (const TMarqueIndispo& k : indispoMarques) {
          bool toutes = false;
          if ((marques & k.Bit) == 0 || !d->Lire(k.Genre, demi, toutes)) continue;
          if (toutes || !annee) {
            TDessinImp::Remplir(c, moitie, k.Couleur);
            break;
          }
          // With a pitch of 10 the integer shifts are 2 for "-", 5 for "*" and 7 for "+", counted
          // from the block's corner so that lines continue across neighbouring cells.
          Hachurer(c, moitie, pas, phaseBloc + pas * k.Quarts / 4, k.Couleur, epaisseur);
        }
      }
      // The closed hatching covers the whole cell, after both halves, so a fill cannot hide it.
      if ((marques & MarqueHachure) != 0 && d->EstMarque(GenreMarqueFerme, 0))
        Hachurer(c, r, pas, phaseBloc, CouleurFermeImp, epaisseur);
      const std::vector<std::string> textes = TextesCellule(*d);
      // Parts 1 and 2 serve directly as half numbers for DemiCellule; part 0 takes the whole cell.
      // The texts come last, to stay readable over fills and hatchings.
      for (std::uint8_t partie = PartieCelluleEntiere; partie <= PartieQuinzaineB; ++partie) {
        if (textes[partie].empty()) continue;
        c.Police.Nom = o.Police.Nom;
        c.Police.Hauteur = -o.Police.GetTaillePixels(conv);
        c.Police.Gras = true;
        c.Police.Italique = c.Police.Souligne = c.Police.Barre = false;
        c.Police.Orientation = 0;
        c.Police.Couleur = 0;
        const TRect zone = indispoSansMarges(partie == PartieCelluleEntiere ? r : DemiCellule(pasEnLignes, partie, r), o, conv);
        if (zone.Vide()) continue;
        TDessinImp::DessinerTexteAjuste(c, zone, ".", true, AlignCentreV, AlignCentreH, indispoHauteurMinimale,
                                        textes[partie]);
      }
    }
  c.Police = garde;
}

}  // namespace brevanor
