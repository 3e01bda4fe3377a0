/*
 * Lays out courses on a timetable grid and numbers the cross-references printed beside it. Courses
 * are added to an indexed table, then TCoursDansGrille::Calculer groups those that overlap, notes
 * them in the coordinates, has the coordinates choose the tranches and rows to show, and gives
 * each course a lane. Position and LibellesHoraires then turn the current course into fractions
 * and time labels, so they depend on that calculation having run. Availability marks sit in a
 * separate matrix of rows and columns. Cross-references share one counter across grids, and the
 * code that measures them is the same that draws them.
 */
#include "print/framework/ContenuGrille.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "print/framework/ImpressionDessin.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCoordsUtilesGrille, TObject)
BV_DEFINIR_CLASSE(TCoursDansGrille, TObject)
BV_DEFINIR_CLASSE(TDisponibilitesImp, TObject)
BV_DEFINIR_CLASSE(TMatriceDisponibilites, TObject)
BV_DEFINIR_CLASSE(TSourcesGrilles, TObject)
BV_DEFINIR_CLASSE(TInfosCours, TObject)
BV_DEFINIR_CLASSE(TRenvoisCoursGrille, TObject)
BV_DEFINIR_CLASSE(TRenvoisCoursImp, TObject)

namespace {

// The most steps a day of plain steps may show when neither the coordinates nor the options
// give the day's length (a day of five-minute steps).
constexpr std::uint32_t PasMaxJourGrille = 288;

// The end is exclusive: a course starting at 10 and lasting 4 ends at 14, and its last step is 13.
std::uint32_t grilleFin(const TypeCoursDansGrille& c) { return c.Debut + c.Duree; }

constexpr TChaineDeRessource RS_Suite{"ContenuGrille_RS_Suite", "suite"};

// All four style flags are set each time, so no style carries over from the piece written before.
void grilleStyle(TPoliceImp& p, std::int32_t hauteur, std::uint8_t style) {
  p.Hauteur = -hauteur;
  p.Gras = (style & StyleGras) != 0, p.Italique = (style & StyleItalique) != 0;
  p.Souligne = (style & StyleSouligne) != 0, p.Barre = (style & StyleBarre) != 0;
}

}  // namespace

// ---- Coordinates

void TCoordsUtilesGrille::Vider() {
  for (TEnsembleCardinal* e : {&TranchesUtilisees, &PositionsUtilisees, &DebutsCours, &FinsCours, &TranchesAffichees,
                               &PositionsAffichees})
    e->Vider();
  Tranches.clear();
}

// Ends are noted inclusively, unlike grilleFin: start 10 and length 4 give the end 13 and the used
// positions 10 to 13. A length of zero notes 10 as both start and end but uses no position.
void TCoordsUtilesGrille::NoterCours(std::uint32_t debut, std::uint32_t duree) {
  DebutsCours.Ajouter(debut);
  FinsCours.Ajouter(debut + (duree > 0 ? duree - 1 : 0));
  for (std::uint32_t p = debut; p < debut + duree; ++p) PositionsUtilisees.Ajouter(p);
}

// Relies on the tranches and courses noted beforehand. The tranche filter applies only if some
// tranche was noted; otherwise every candidate is shown, so a grid without courses keeps its
// tranches.
void TCoordsUtilesGrille::Calculer(const TOptionsImprimableGrille& options) {
  const TRenduGrille& r = *options.RenduGrille;
  TranchesAffichees.Vider();
  std::vector<std::int32_t> candidates;
  TranchesCandidates(options, candidates);
  for (std::int32_t t : candidates)
    if (!r.SeulementTranchesUtiles || TranchesUtilisees.Nombre() == 0 ||
        TranchesUtilisees.Contient(static_cast<std::uint32_t>(t)))
      TranchesAffichees.Ajouter(static_cast<std::uint32_t>(t));
  Tranches.clear();
  for (std::int32_t i = 0; i < TranchesAffichees.Nombre(); ++i) Tranches.push_back(static_cast<std::int32_t>(TranchesAffichees[i]));

  // The shown steps never pass the day's last step, whatever the options hold.
  const std::uint32_t pasJour = PasParTranche != 0 ? PasParTranche : r.PasParJour != 0 ? r.PasParJour : PasMaxJourGrille;
  // pasJour cannot be zero here, so the subtraction does not wrap. With neither length given, the
  // last step allowed is 287.
  const std::uint32_t heureFin = std::min(r.HeureFin, pasJour - 1), heureDebut = r.HeureDebut;
  PositionsAffichees.Vider();
  const bool aucunCours = PositionsUtilisees.Nombre() == 0;
  // The shown positions have just been emptied, so leaving here gives a grid without rows.
  if (r.SeulementHorairesUtiles && r.SansHoraireSiAucunCours && aucunCours) return;
  const auto jourUtile = [&](std::uint32_t j) {
    return std::find(r.JoursUtiles.begin(), r.JoursUtiles.end(), j) != r.JoursUtiles.end();
  };
  // The whole range of hours is shown for each useful day. When PasParTranche is 0 a position has
  // no day part, so all days add the same steps.
  if (!r.SeulementHorairesUtiles || aucunCours) {
    for (std::uint32_t d : r.JoursUtiles) {
      if (d >= NombreJoursMaxGrille) continue;
      for (std::uint32_t s = heureDebut; s <= heureFin; ++s) PositionsAffichees.Ajouter(d * PasParTranche + s);
      // The bounds of each day count as a course start and end, which lets Segments cut and label
      // the time column at the day's edges even where no course begins or stops.
      if (PasParTranche != 0 && !r.SeulementHorairesUtiles && heureDebut <= heureFin) {
        DebutsCours.Ajouter(d * PasParTranche + heureDebut);
        FinsCours.Ajouter(d * PasParTranche + heureFin);
      }
    }
  } else if (PasParTranche == 0) {
    // Plain steps show one unbroken range, gaps between courses included: used positions from 20
    // to 50 with hours 24 to 90 give 24 to 50.
    const std::uint32_t de = std::max(PositionsUtilisees[0], heureDebut),
                        a = std::min(PositionsUtilisees[PositionsUtilisees.Nombre() - 1], heureFin);
    for (std::uint32_t p = de; p <= a; ++p) PositionsAffichees.Ajouter(p);
  } else {
    // A position combines day and step: with 96 steps per tranche, 200 is day 2, step 8. It is
    // shown only if the step lies within the hours and the day is a useful one.
    const auto offrir = [&](std::uint32_t p) {
      const std::uint32_t s = p % PasParTranche;
      if (s >= heureDebut && s <= heureFin && jourUtile(p / PasParTranche)) PositionsAffichees.Ajouter(p);
    };
    if (r.SeulementDebutsEtFins) {
      for (std::int32_t i = 0; i < DebutsCours.Nombre(); ++i) offrir(DebutsCours[i]);
      for (std::int32_t i = 0; i + 1 < FinsCours.Nombre(); ++i) offrir(FinsCours[i]);
    } else {
      for (std::int32_t i = 0; i < PositionsUtilisees.Nombre(); ++i) offrir(PositionsUtilisees[i]);
    }
  }
}

std::uint32_t TCoordsUtilesGrille::PasDeLigne(std::int32_t ligne) const {
  const std::uint32_t p = PositionDeLigne(ligne);
  return PasParTranche != 0 ? p % PasParTranche : p;
}

// Plain steps carry no day, so the caller's default is returned, raised to 0 if negative.
std::int32_t TCoordsUtilesGrille::JourDeLigne(std::int32_t defaut, std::int32_t ligne) const {
  if (PasParTranche == 0) return std::max(defaut, 0);
  return static_cast<std::int32_t>(PositionDeLigne(ligne) / PasParTranche);
}

std::int32_t TCoordsUtilesGrille::LigneDePosition(std::uint32_t position) const {
  const std::int32_t i = PositionsAffichees.Position(position);
  return i >= 0 ? i : -1;
}

std::int32_t TCoordsUtilesGrille::IndexTranche(std::int32_t tranche) const {
  const auto i = std::find(Tranches.begin(), Tranches.end(), tranche);
  return i == Tranches.end() ? -1 : static_cast<std::int32_t>(i - Tranches.begin());
}

// The position is an exclusive end, that is, the step after a course. The label opening its row is
// compared with the label closing the row above; they differ when time is skipped between the two
// rows. A position that is not shown, or is on the first row, counts as shifted.
bool TCoordsUtilesGrille::FinDecalee(std::uint32_t position) {
  const std::int32_t ligne = LigneDePosition(position);
  if (ligne <= 0) return true;
  return LibelleHoraire(LibelleDebutPosition, position, true) !=
         LibelleHoraire(LibelleFinPosition, PositionDeLigne(ligne - 1), true);
}

// Cuts the rows into consecutive segments without gaps: each begins on the row after the previous
// one's last. Without rows, derniere is -1 and the list stays empty.
void TCoordsUtilesGrille::Segments(TypeSegmentsHoraires& segments) {
  segments.Vider();
  const std::int32_t derniere = NombreLignes() - 1;
  for (curseurSegments_ = 0; curseurSegments_ <= derniere;) {
    const std::int32_t p = curseurSegments_;
    std::int32_t q = p;
    TypeSegmentHoraire s;
    s.PremiereLigne = p;
    if (ParJours()) {
      const auto pos = [&](std::int32_t l) { return PositionDeLigne(l); };
      if (DebutsCours.Contient(pos(p))) s.LibelleDebut = LibelleHoraire(LibelleDebutPosition, pos(p), true);
      while (q != derniere && !FinsCours.Contient(pos(q)) && !DebutsCours.Contient(pos(q + 1))) ++q;
      if (FinsCours.Contient(pos(q))) s.LibelleFin = LibelleHoraire(LibelleFinPosition, pos(q), true);
      // If the next segment opens with the very label this one closes with, the closing label is
      // dropped so that the time is not printed twice.
      if (q < derniere && DebutsCours.Contient(pos(q + 1)) &&
          LibelleHoraire(LibelleDebutPosition, pos(q + 1), true) == s.LibelleFin)
        s.LibelleFin.clear();
    } else {
      s.LibelleDebut = LibelleHoraire(LibelleDebutPosition, PositionDeLigne(p), p == 0);
      // Rows are joined as long as neither the end of row q nor the start of the next has a label
      // to show, so a segment stops at the first labelled boundary.
      while (q != derniere && LibelleHoraire(LibelleFinPosition, PositionDeLigne(q), false).empty() &&
             LibelleHoraire(LibelleDebutPosition, PositionDeLigne(q + 1), false).empty())
        ++q;
      s.LibelleFin = LibelleHoraire(LibelleFinPosition, PositionDeLigne(q), q == derniere);
    }
    s.DerniereLigne = q;
    // A segment covering all rows is both first and last, hence its own value.
    s.Place = q == derniere ? (p == 0 ? PlaceSegmentSeul : PlaceSegmentDernier)
                            : (p == 0 ? PlaceSegmentPremier : PlaceSegmentAutre);
    segments.Ajouter(std::move(s));
    curseurSegments_ = q + 1;
  }
}

// ---- Courses

TCoursDansGrille::TCoursDansGrille() {
  TypeQo::CreerTable(table_, -1, static_cast<std::int32_t>(sizeof(TypeCoursDansGrille)), 3);
  // The table pointer is also used as the address of a record, so the addresses of its fields tell
  // the indexes which columns to sort on.
  auto* c = static_cast<TypeCoursDansGrille*>(table_);
  TypeQo::DeclarerIndex(table_, OrdreTranches, 3, 0);
  TypeQo::DeclarerColonneIndex(table_, OrdreTranches, 1, &c->Tranche, 4, &ComparerEntierSigne);
  TypeQo::DeclarerColonneIndex(table_, OrdreTranches, 2, &c->Debut, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(table_, OrdreTranches, 3, &c->Cours, 4, &ComparerCardinal);
  // Calculer assigns lanes in this order. Moitie, Cle2 and Cle3 come before the start time, so
  // within a group they decide who gets the leftmost free lane.
  TypeQo::DeclarerIndex(table_, OrdreGroupes, 6, 0);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 1, &c->Groupe, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 2, &c->Moitie, 4, &ComparerEntierSigne);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 3, &c->Cle2, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 4, &c->Cle3, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 5, &c->Debut, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(table_, OrdreGroupes, 6, &c->Duree, 4, &ComparerCardinal);
  // Groups run downwards here, while lanes within a group run upwards.
  TypeQo::DeclarerIndex(table_, OrdreCouloirs, 2, 0);
  TypeQo::DeclarerColonneIndex(table_, OrdreCouloirs, 1, &c->Groupe, 4, &ComparerCardinalDecroissant);
  TypeQo::DeclarerColonneIndex(table_, OrdreCouloirs, 2, &c->Couloir, 4, &ComparerCardinal);
}

TCoursDansGrille::~TCoursDansGrille() {
  if (table_ != nullptr) TypeQo::DetruireTable(table_);
}

void TCoursDansGrille::Ajouter(const TypeCoursDansGrille& cours) {
  (void)TypeQo::AjouterDepuisTampon(table_, &cours);
  // A new course may sort before the current one, so the next call to Suivant starts again from
  // the first.
  rembobine_ = true;
}

bool TCoursDansGrille::Suivant() {
  const bool ok = rembobine_ ? TypeQo::Premier(table_, OrdreTranches) : TypeQo::Suivant(table_, OrdreTranches);
  rembobine_ = false;
  return ok;
}

bool TCoursDansGrille::EstVide() const { return TypeQo::NombreArticles(table_) == 0; }

// Positions count from 1, and a record number of 0 means nothing was read. The caller gets copies
// with their record numbers; changes reach the table only through Ecrire.
std::vector<std::pair<std::uint32_t, TypeCoursDansGrille>> TCoursDansGrille::Lister(std::int32_t ordre) const {
  std::vector<std::pair<std::uint32_t, TypeCoursDansGrille>> l;
  const std::uint32_t n = TypeQo::NombreArticles(table_);
  for (std::uint32_t p = 1; p <= n; ++p) {
    TypeCoursDansGrille c;
    const std::uint32_t numero = TypeQo::LireALaPosition(table_, ordre, p, &c);
    if (numero != 0) l.emplace_back(numero, c);
  }
  return l;
}

void TCoursDansGrille::Ecrire(std::uint32_t numero, const TypeCoursDansGrille& cours) {
  (void)TypeQo::Modifier(table_, numero, &cours);
}

// The steps depend on their order: groups, then shown rows, then lanes, then the flags for shifted
// times, which need the rows. The coordinates are emptied first so that courses of an earlier run
// do not count.
void TCoursDansGrille::Calculer(const TOptionsImprimableGrille& options) {
  TCoordsUtilesGrille& coords = *Coords;
  coords.Vider();
  // Groups: courses of one tranche that overlap, chained further by linked courses.
  auto cours = Lister(OrdreTranches);
  std::uint32_t groupe = 0, finGroupe = 0;
  std::int32_t tranche = 0;
  for (std::size_t i = 0; i < cours.size(); ++i) {
    TypeCoursDansGrille& c = cours[i].second;
    // Courses come sorted by tranche and start. With A from 0 to 4, B from 2 to 6 and C from 6 to
    // 8, B starts before 4 and joins A, moving the end to 6; C starts at 6 and opens a new group.
    if (groupe == 0 || c.Tranche != tranche || c.Debut >= finGroupe) {
      ++groupe, tranche = c.Tranche, finGroupe = grilleFin(c);
      coords.NoterTranche(tranche);
    } else {
      finGroupe = std::max(finGroupe, grilleFin(c));
    }
    coords.NoterCours(c.Debut, c.Duree);
    c.Groupe = groupe;
    // Linked courses must fall in one group to be able to share a lane. Touching is enough here:
    // if this course ends at 4 and a linked one runs from 4 to 8, the group's end becomes 8, so
    // the linked course joins, as does anything starting before 8.
    if (c.Lien != 0) {
      std::uint32_t fin = grilleFin(c);
      for (std::size_t j = i + 1; j < cours.size() && cours[j].second.Tranche == c.Tranche; ++j) {
        const TypeCoursDansGrille& l = cours[j].second;
        if (l.Lien == c.Lien && l.Debut <= fin && grilleFin(l) > fin) fin = grilleFin(l);
      }
      finGroupe = std::max(finGroupe, fin);
    }
  }
  // The group numbers must be in the table before the next Lister, which sorts by them.
  for (const auto& [numero, c] : cours) Ecrire(numero, c);
  // All courses are noted by now, so the coordinates can choose the rows; the flags for shifted
  // times below read those rows.
  coords.Calculer(options);

  // Lanes, group by group.
  cours = Lister(OrdreGroupes);
  for (std::size_t debut = 0; debut < cours.size();) {
    std::size_t fin = debut;
    while (fin < cours.size() && cours[fin].second.Groupe == cours[debut].second.Groupe) ++fin;
    // The lanes hold pointers into cours, which must not grow or be reordered while they are in
    // use.
    std::vector<std::vector<const TypeCoursDansGrille*>> couloirs;
    // Ends are exclusive, so a course starting at 4 may follow one ending at 4 in the same lane.
    const auto libre = [&](std::size_t couloir, const TypeCoursDansGrille& c) {
      return std::none_of(couloirs[couloir].begin(), couloirs[couloir].end(), [&](const TypeCoursDansGrille* a) {
        return c.Debut < grilleFin(*a) && a->Debut < grilleFin(c);
      });
    };
    // Lane 0 means not yet placed. Values read back from an earlier calculation would otherwise
    // make the loop below skip courses.
    for (std::size_t i = debut; i < fin; ++i) {
      TypeCoursDansGrille& c = cours[i].second;
      c.Couloir = 0, c.NbCouloirs = 1, c.Seul = 1;
    }
    for (std::size_t i = debut; i < fin; ++i) {
      TypeCoursDansGrille& c = cours[i].second;
      if (c.Couloir != 0) continue;
      // The first free lane is taken, and a new one opened only if none is free. Placed in the
      // order A from 0 to 4, B from 2 to 6, C from 4 to 8, they get lanes 1, 2 and 1.
      std::size_t k = 0;
      while (k < couloirs.size() && !libre(k, c)) ++k;
      if (k == couloirs.size()) couloirs.emplace_back();
      couloirs[k].push_back(&c);
      c.Couloir = static_cast<std::uint32_t>(k + 1);
      if (c.Lien == 0) continue;
      // Linked courses claim this lane before the others get their turn. One that overlaps
      // something already there stays at 0 and is placed like any other when its turn comes.
      for (std::size_t j = i + 1; j < fin; ++j) {
        TypeCoursDansGrille& l = cours[j].second;
        if (l.Lien == c.Lien && l.Couloir == 0 && libre(k, l)) {
          couloirs[k].push_back(&l);
          l.Couloir = c.Couloir;
        }
      }
    }
    // Every course of a shared group gets the same lane count, and so the same width, even where
    // fewer overlap. A lone course keeps one lane and Seul at 1, on which Position depends.
    if (fin - debut > 1)
      for (std::size_t i = debut; i < fin; ++i)
        cours[i].second.NbCouloirs = static_cast<std::int32_t>(couloirs.size()), cours[i].second.Seul = 0;
    debut = fin;
  }

  // Where the time column shows only the ends of each run of days, the courses that start or
  // end elsewhere carry their own times.
  if (options.HorairesAffiches == 1 && !cours.empty() && coords.NombreLignes() > 0) {
    // a holds the positions where a run of days begins, b those where one ends. With 24 steps per
    // day and days 0 and 1 shown from 8 to 11, a becomes {8, 32} and b {35, 11}.
    TEnsembleCardinal a{coords.PremierePosition()}, b{coords.DernierePosition()};
    if (coords.ParJours())
      for (std::int32_t r = 1; r < coords.NombreLignes(); ++r)
        if (coords.JourDeLigne(0, r) != coords.JourDeLigne(0, r - 1)) {
          a.Ajouter(coords.PositionDeLigne(r));
          b.Ajouter(coords.PositionDeLigne(r - 1));
        }
    for (auto& [numero, c] : cours) {
      // In that example a course from 32 to 36 has neither flag, while one starting at 33 must
      // show its own start.
      c.DebutDecale = !a.Contient(c.Debut);
      // b holds last steps, so the exclusive end is brought back by one; FinDecalee below takes it
      // as it is.
      c.FinDecalee = !b.Contient(grilleFin(c) - 1);
      c.FinAvantCoupure = coords.FinDecalee(grilleFin(c));
    }
  }
  for (const auto& [numero, c] : cours) Ecrire(numero, c);
  Rembobiner();
}

// Tranche or Ligne is -1 if the course's tranche or start is not shown. Lanes count from 1 and the
// offset is a share of the column's width: lane 2 of 3 gives a fraction of 1/3 and an offset of
// 1/3.
void TCoursDansGrille::Position(TypePositionCours& position) const {
  const TypeCoursDansGrille& c = Courant();
  position.Tranche = Coords->IndexTranche(c.Tranche);
  position.Ligne = Coords->LigneDePosition(c.Debut);
  position.NbLignes = c.Duree;
  // The lower bounds of 1 prevent a division by zero, and an unsigned wrap in the offset, for a
  // course without a lane.
  double fraction = 1.0 / std::max(c.NbCouloirs, 1);
  std::uint32_t couloir = std::max<std::uint32_t>(c.Couloir, 1);
  // Only a lone course is halved, since in a shared group the lanes already divide the width.
  // Moitie 2 gives a fraction of 1/2 and an offset of 1/2.
  if (c.Seul == 1 && c.Moitie > 0) {
    fraction /= 2;
    if (c.Moitie == 2) ++couloir;
  }
  position.Fraction = fraction;
  position.Decalage = (couloir - 1) * fraction;
}

// A label is empty unless Calculer flagged that time as shifted. The end label is asked for the
// last step occupied, not the one after it.
void TCoursDansGrille::LibellesHoraires(std::string& debut, std::string& fin, bool& coupure) const {
  const TypeCoursDansGrille& c = Courant();
  debut = c.DebutDecale ? Coords->LibelleHoraire(LibelleDebutPosition, c.Debut, true) : std::string();
  fin = c.FinDecalee ? Coords->LibelleHoraire(LibelleFinPosition, grilleFin(c) - 1, true) : std::string();
  coupure = c.FinAvantCoupure != 0;
}

void TCoursDansGrille::DessinerFond(TCanevasImp& c, const TRect& r, const TOptionsImprimableGrille& options) {
  TColor fond = 0xFFFFFF, texte = 0;
  Couleurs(options, fond, texte);
  TDessinImp::Remplir(c, r, fond);
  TDessinImp::Cadre(c, r, CoteContour);
  // The font keeps this colour after the return, for the text drawn next.
  c.Police.Couleur = texte;
}

// Leaves the canvas font at the size and style retained, which DessinerEtiquette then writes with;
// the size returned includes the margins on both sides.
void TCoursDansGrille::MesurerEtiquette(TCanevasImp& c, const TRect& cellule, TTailleImp& taille,
                                        const TOptionsImprimableGrille& options, const TConvertisseurUnitesImp& conv,
                                        std::uint32_t pas, std::uint8_t style, std::string_view texte) {
  const TRenduGrille& r = *options.RenduGrille;
  grilleStyle(c.Police, options.PoliceHoraires.GetTaillePixels(conv), style);
  const std::int32_t m = r.GetMargeEtiquettes(conv), w = cellule.Largeur(), h = cellule.Hauteur();
  // A label gets half the cell across the hours and at most a quarter along them. With hours in
  // rows, a 200 by 120 cell and pas 6, the place is 100 by 20; pas 2 counts as 4 and gives 100 by
  // 30.
  const auto diviseur = static_cast<std::int32_t>(std::max<std::uint32_t>(pas, 4));
  TTailleImp place;
  if (pas == 0) place = {w * 39 / 40, h * 39 / 40};
  else if (r.HorairesEnLignes) place = {w / 2, h / diviseur};
  else place = {w / diviseur, h / 2};
  const auto mesurer = [&] { taille = {c.LargeurTexte(texte) + 2 * m, c.HauteurTexte(texte) + 2 * m}; };
  mesurer();
  if (taille.Largeur <= place.Largeur && taille.Hauteur <= place.Hauteur) return;
  // Margins wider than the place would give an empty or inverted rectangle, hence the minimum of
  // 1.
  const TRect interieur{0, 0, std::max(place.Largeur - 2 * m, 1), std::max(place.Hauteur - 2 * m, 1)};
  const std::int32_t ajustee = TDessinImp::HauteurPoliceLigne(c, interieur, texte);
  // The minimum size wins over the fit, so the label may still exceed its place; it is measured
  // again to report its real size.
  grilleStyle(c.Police, std::max(ajustee, options.PoliceHoraires.GetTailleMinPixels(conv)), style);
  mesurer();
}

void TCoursDansGrille::DessinerEtiquette(TCanevasImp& c, const TRect& cellule, TFormatteurContenu::TypeCoins& tailles,
                                         const TOptionsImprimableGrille& options, const TConvertisseurUnitesImp& conv,
                                         std::uint32_t pas, std::uint8_t style, TColor couleurTexte, TColor fond,
                                         TFormeEtiquette forme, std::uint8_t coin, std::string_view texte) {
  if (coin > 3) return;
  // Corners are 0 top left, 1 top right, 2 bottom left and 3 bottom right. With hours in columns
  // the grid is transposed, which swaps 1 and 2 and leaves 0 and 3 in place.
  if (!options.RenduGrille->HorairesEnLignes && (coin == 1 || coin == 2)) coin = static_cast<std::uint8_t>(3 - coin);
  TTailleImp t;
  MesurerEtiquette(c, cellule, t, options, conv, pas, style, texte);
  const bool droite = coin == 1 || coin == 3, bas = coin >= 2;
  const std::int32_t x0 = droite ? cellule.Right - t.Largeur : cellule.Left;
  const std::int32_t y0 = bas ? cellule.Bottom - t.Hauteur : cellule.Top;
  const TRect etiquette{x0, y0, x0 + t.Largeur, y0 + t.Hauteur};
  const TStyloImp stylo = c.Stylo;
  c.Stylo = {0, 1, TStyleStylo::Plein};
  // The triangle's legs are twice the label's sides; it keeps within the cell's top and left.
  const std::int32_t tx = 2 * t.Largeur, ty = 2 * t.Hauteur;
  // With legs twice the label's sides, the label's inner corner falls exactly on the hypotenuse,
  // so the text area fits in the triangle. If the legs do not fit in the cell, the label is drawn
  // as a framed rectangle instead.
  const bool triangle = forme == TFormeEtiquette::Triangle && (droite ? cellule.Right - tx >= cellule.Left : true) &&
                        (bas ? cellule.Bottom - ty >= cellule.Top : true);
  if (triangle) {
    // Row by row from the right angle: each row as long as the hypotenuse leaves it.
    const std::int32_t ox = droite ? cellule.Right : cellule.Left, oy = bas ? cellule.Bottom : cellule.Top;
    for (std::int32_t k = 0; k < ty; ++k) {
      // The part cut off is rounded up, so the fill does not pass the hypotenuse. With tx 20 and
      // ty 10, row 0 is 20 long, row 1 is 18 and row 9 is 2.
      const std::int32_t longueur = tx - (tx * k + ty - 1) / ty;
      if (longueur <= 0) continue;
      // Bottom is exclusive, so from a lower corner the first row is the one just above it.
      const std::int32_t y = bas ? oy - 1 - k : oy + k;
      TDessinImp::Remplir(c, droite ? TRect{ox - longueur, y, ox, y + 1} : TRect{ox, y, ox + longueur, y + 1}, fond);
    }
    const std::int32_t px = droite ? ox - tx : ox + tx, py = bas ? oy - ty : oy + ty;
    c.Ligne(px, oy, ox, py);
  } else {
    TDessinImp::Remplir(c, etiquette, fond);
    TDessinImp::Cadre(c, etiquette, CoteContour);
  }
  c.Stylo = stylo;
  const std::int32_t m = options.RenduGrille->GetMargeEtiquettes(conv);
  c.Police.Couleur = couleurTexte;
  TDessinImp::DessinerTexte(c, {etiquette.Left + m, etiquette.Top + m, etiquette.Right - m, etiquette.Bottom - m}, "",
                            false, AlignCentreV, AlignCentreH, texte);
  // The size is filed under the corner actually used, after any swap.
  tailles[coin] = t;
}

// ---- Availability

void TDisponibilitesImp::Marquer(std::uint8_t genre, std::uint8_t demi, bool valeur) {
  // demi 0 marks both halves, 1 or 2 only that one; other values are ignored.
  if (genre >= NombreGenresMarques || demi > 2) return;
  for (std::uint8_t d = 1; d <= 2; ++d)
    if (demi == 0 || demi == d) marques_[d - 1][genre] = {true, valeur};
}

// For demi 0 the answer is true only if both halves are marked and agree: one half true and the
// other false, or unmarked, gives false. An invalid genre or demi leaves valeur as it was.
bool TDisponibilitesImp::Lire(std::uint8_t genre, std::uint8_t demi, bool& valeur) const {
  if (genre >= NombreGenresMarques || demi > 2) return false;
  if (demi != 0) {
    valeur = marques_[demi - 1][genre].Valeur;
    return marques_[demi - 1][genre].Present;
  }
  const TMarque &a = marques_[0][genre], &b = marques_[1][genre];
  valeur = a.Valeur && b.Valeur;
  return a.Present && b.Present && a.Valeur == b.Valeur;
}

// Every element is created anew, so marks set earlier are lost. NbLignes and NbColonnes must be
// set before the call.
void TMatriceDisponibilites::Construire() {
  matrice_.resize(static_cast<std::size_t>(NbLignes));
  for (auto& ligne : matrice_) {
    ligne.resize(static_cast<std::size_t>(NbColonnes));
    for (auto& e : ligne) e = CreerElement();
  }
}

// Indexes count from 0, and null is returned outside the matrix. The test uses the two counts and
// not the vectors' sizes, so Construire must have run since the counts last changed.
TDisponibilitesImp* TMatriceDisponibilites::Element(std::int32_t ligne, std::int32_t colonne) {
  if (ligne < 0 || ligne >= NbLignes || colonne < 0 || colonne >= NbColonnes) return nullptr;
  auto& e = matrice_[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(colonne)];
  if (!e) e = CreerElement();
  return e.get();
}

// ---- Sources

bool TSourcesGrilles::GrilleVide(TSourcesGrilles& sources, const TOptionsImprimableGrille& options) {
  // A temporary table is filled just to see whether it receives a course; no layout is calculated.
  TPossede<TCoursDansGrille> cours = sources.CreerCours(options);
  cours->Remplir(options, true);
  return cours->EstVide();
}

// ---- Cross-references

bool TInfosCours::Egal(const TypeInfosCours& contenu) const { return Infos == contenu; }

// Equal contents share one number within a grid. A new content takes the next number from the
// counter common to all grids, and the first one taken is kept in PremierNumero, where 0 means
// none yet.
std::uint32_t TRenvoisCoursGrille::NumeroPour(const TypeInfosCours& contenu) {
  for (const auto& [numero, infos] : renvois_)
    if (infos->Egal(contenu)) return numero;
  const std::uint32_t numero = numerotation_->ProchainNumeroLibre();
  renvois_.emplace(numero, CreerPossede<TInfosCours>(contenu));
  if (PremierNumero == 0) PremierNumero = numero;
  return numero;
}

std::vector<std::uint32_t> TRenvoisCoursGrille::Numeros() const {
  std::vector<std::uint32_t> n;
  for (const auto& [numero, infos] : renvois_) n.push_back(numero);
  return n;
}

std::uint32_t TRenvoisCoursGrille::DernierNumero() const {
  // Derived from the count, so it holds only if the grid took its numbers in one unbroken run:
  // first 5 with 3 entries gives 7. Numbering one grid must therefore finish before another
  // starts.
  return renvois_.empty() ? 0 : PremierNumero + static_cast<std::uint32_t>(renvois_.size()) - 1;
}

const TInfosCours* TRenvoisCoursGrille::Renvoi(std::uint32_t numero) const {
  const auto i = renvois_.find(numero);
  return i == renvois_.end() ? nullptr : i->second.get();
}

// With a null rectangle it only measures, otherwise it also draws. Sharing the code keeps the
// announced width equal to the drawn one. The font is left as the last piece set it.
std::int32_t TRenvoisCoursGrille::EnLigne(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice,
                                         const TRect* r) {
  const TInfosCours* infos = Renvoi(numero);
  if (infos == nullptr) return 0;
  std::int32_t x = r != nullptr ? r->Left : 0;
  const std::int32_t debut = x;
  const auto texte = [&](std::string_view t, std::uint8_t style) {
    grilleStyle(c.Police, hauteurPolice, style);
    if (r != nullptr) c.Texte(x, r->Top + (r->Hauteur() - c.HauteurTexte(t)) / 2, t, r);
    x += c.LargeurTexte(t);
  };
  texte("(" + std::to_string(numero) + ") ", 0);
  for (std::size_t i = 0; i < infos->Infos.size(); ++i) {
    const TypeInfoCours& p = infos->Infos[i];
    // The first piece's separator is ignored, and a value other than these two puts nothing
    // between the pieces.
    if (i > 0 && p.Separateur == 2) texte(" - ", 0);
    else if (i > 0 && p.Separateur == SeparateurMemeLigne) texte(", ", 0);
    texte(p.Texte, p.Style);
  }
  // The closing separator counts in the width, so entries can be set one after another on a line.
  texte(" ; ", 0);
  return x - debut;
}

std::int32_t TRenvoisCoursGrille::LargeurRenvoi(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice) {
  return EnLigne(numero, c, hauteurPolice, nullptr);
}

void TRenvoisCoursGrille::DessinerRenvoiEnLigne(std::uint32_t numero, TCanevasImp& c, std::int32_t hauteurPolice,
                                                const TRect& r) {
  (void)EnLigne(numero, c, hauteurPolice, &r);
}

// Drawing and counting follow the same path, so the lines reserved match those drawn, given the
// same block, font height and starting line. The number goes in column 0 and the text wraps in
// column 1. Returns the lines used, or 0 for an unknown number or a block without a canvas.
std::int32_t TRenvoisCoursGrille::Flux(std::uint32_t numero, TBlocImpression& bloc, std::int32_t hauteurPolice,
                                      std::int32_t ligne, bool dessiner) {
  const TInfosCours* infos = Renvoi(numero);
  if (infos == nullptr || bloc.Canevas == nullptr) return 0;
  TCanevasImp& c = *bloc.Canevas;
  const std::int32_t premiere = ligne;
  // Measuring changes the font as well, so it is saved and restored on both passes.
  const TPoliceImp police = c.Police;
  c.Police.Couleur = 0;
  const auto ecrire = [&](const TRect& r, std::string_view t) {
    if (dessiner) c.Texte(r.Left, r.Top + (r.Hauteur() - c.HauteurTexte(t)) / 2, t, &bloc.Rect);
  };
  grilleStyle(c.Police, hauteurPolice, 0);
  ecrire(bloc.RectangleCellule(ligne, 0), "(" + std::to_string(numero) + ") ");
  std::int32_t x = bloc.RectangleCellule(ligne, 1).Left;
  const auto suite = [&](std::string_view t, std::uint8_t style) {
    grilleStyle(c.Police, hauteurPolice, style);
    const std::int32_t l = c.LargeurTexte(t);
    // The second test prevents a blank line: a piece too wide even for an empty line is written
    // there rather than moved on again. With column 1 starting at 40 and the block ending at 100,
    // a piece of 30 at x 80 would reach 110 and goes to the next line at 40.
    if (x + l > bloc.Rect.Right && x > bloc.RectangleCellule(ligne, 1).Left) {
      ++ligne;
      x = bloc.RectangleCellule(ligne, 1).Left;
    }
    TRect r = bloc.RectangleCellule(ligne, 1);
    r.Left = x;
    ecrire(r, t);
    x += l;
  };
  for (std::size_t i = 0; i < infos->Infos.size(); ++i) {
    const TypeInfoCours& p = infos->Infos[i];
    if (i == 0) {
      // The first piece stays beside the number, shortened to the line.
      grilleStyle(c.Police, hauteurPolice, p.Style);
      std::string t;
      TDessinImp::Raccourcir(c, bloc.Rect.Right - x, t, ".", p.Texte);
      ecrire(bloc.RectangleCellule(ligne, 1), t);
      x += c.LargeurTexte(t);
      continue;
    }
    if (p.Separateur == 2) suite(" - ", 0);
    else if (p.Separateur == SeparateurMemeLigne) suite(", ", 0);
    suite(p.Texte, p.Style);
  }
  suite(" ; ", 0);
  c.Police = police;
  if (dessiner) c.SupprimerDecoupage();
  // ligne is now the last line written to, so starting on 3 and ending on 4 gives 2.
  return ligne - premiere + 1;
}

void TRenvoisCoursGrille::DessinerRenvoi(std::uint32_t numero, TBlocImpression& bloc, std::int32_t hauteurPolice,
                                         std::int32_t& ligne) {
  // The caller's line moves on to the first one after this entry, ready for the next.
  ligne += Flux(numero, bloc, hauteurPolice, ligne, true);
}

std::int32_t TRenvoisCoursGrille::NombreLignesRenvoi(std::uint32_t numero, TBlocImpression& bloc,
                                                     std::int32_t hauteurPolice, std::int32_t ligne) {
  return Flux(numero, bloc, hauteurPolice, ligne, false);
}

// Also sets the bold font on the canvas, which the splitting measures with and DessinerTitre then
// draws with.
std::vector<std::string> TRenvoisCoursGrille::LignesTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, bool suite) {
  std::vector<std::string> lignes;
  if (bloc.Canevas == nullptr) return lignes;
  const std::string texte = suite ? Titre + " (" + TexteRessource(RS_Suite) + ")" : Titre;
  grilleStyle(bloc.Canevas->Police, hauteurPolice, StyleGras);
  (void)TDessinImp::DecouperLignes(*bloc.Canevas, texte, &lignes, " ", bloc.Rect.Largeur());
  return lignes;
}

void TRenvoisCoursGrille::DessinerTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, std::int32_t& ligne,
                                        bool suite) {
  const std::vector<std::string> lignes = LignesTitre(bloc, hauteurPolice, suite);
  // The list is already empty without a canvas; this test protects the dereference that follows.
  if (bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  c.Police.Couleur = 0;
  for (const std::string& l : lignes) {
    TDessinImp::DessinerTexte(c, bloc.RectangleLignes(ligne, 2), ".", true, AlignCentreV, AlignGauche, l);
    ++ligne;
  }
}

std::int32_t TRenvoisCoursGrille::NombreLignesTitre(TBlocImpression& bloc, std::int32_t hauteurPolice, bool suite) {
  return static_cast<std::int32_t>(LignesTitre(bloc, hauteurPolice, suite).size());
}

void TRenvoisCoursImp::Vider() {
  grilles_.clear();
  ProchainNumero = 1;
}

TRenvoisCoursGrille* TRenvoisCoursImp::RenvoisGrille(std::uint32_t cle) const {
  const auto i = grilles_.find(cle);
  return i == grilles_.end() ? nullptr : i->second.get();
}

// Keys are visited in ascending order, and grids without any reference are passed over. The result
// 0 means that none has one.
std::uint32_t TRenvoisCoursImp::PremiereGrille() const {
  for (const auto& [cle, g] : grilles_)
    if (g->DernierNumero() != 0) return cle;
  return 0;
}

TRenvoisCoursGrille& TRenvoisCoursImp::CreerRenvoisGrille(std::uint32_t cle, const std::string& titre) {
  auto& g = grilles_[cle];
  // An entry already under the key is destroyed, so pointers obtained for it from RenvoisGrille no
  // longer hold. The counter does not go back, unlike in RetirerGrille.
  g = CreerPossede<TRenvoisCoursGrille>(titre, *this);
  return *g;
}

void TRenvoisCoursImp::RetirerGrille(std::uint32_t cle) {
  const auto i = grilles_.find(cle);
  if (i == grilles_.end()) return;
  // Numbering resumes at the removed grid's first number, so one holding 5 to 7 makes the next
  // number 5 again. Only the grid numbered last may be removed this way, or later grids' numbers
  // would be given out twice.
  if (i->second->PremierNumero != 0) ProchainNumero = i->second->PremierNumero;
  grilles_.erase(i);
}

// Both bounds are included, and the keys come out in ascending order.
std::vector<std::uint32_t> TRenvoisCoursImp::ClesEnAttente(std::uint32_t debut, std::uint32_t fin) const {
  std::vector<std::uint32_t> cles;
  for (auto i = grilles_.lower_bound(debut); i != grilles_.end() && i->first <= fin; ++i) cles.push_back(i->first);
  return cles;
}

// Gives a text with as many digits as the highest number in use, so that room can be measured for
// any of them: 12 gives "(88) ". Without references only the brackets and the space remain.
std::string TRenvoisCoursImp::EchantillonNumero() const {
  std::uint32_t max = 0;
  for (const auto& [cle, g] : grilles_) max = std::max(max, g->DernierNumero());
  if (max == 0) return "() ";
  return "(" + std::string(std::to_string(max).size(), '8') + ") ";
}

}  // namespace brevanor
