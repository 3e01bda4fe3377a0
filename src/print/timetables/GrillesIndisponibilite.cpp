#include "print/timetables/GrillesIndisponibilite.h"

#include <array>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Ressources.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TDisponibilitesOccupationImp, TDisponibilitesImp)
BV_DEFINIR_CLASSE(TMatriceDisponibilitesOccupationZOK, TMatriceDisponibilitesZOK)
BV_DEFINIR_CLASSE(TRessourcesGrillesIndisponibilite, TRessourcesGrilles)

// ---- Cells

void TDisponibilitesOccupationImp::Ajouter(std::uint8_t partie, std::uint8_t genre, std::int32_t nombre) {
  TPartie& entiere = parties_[PartieCelluleEntiere];
  if (partie == PartieCelluleEntiere) {
    if (parties_[PartieQuinzaineA].Total <= 0 && parties_[PartieQuinzaineB].Total <= 0) {
      entiere.Total += nombre;
      entiere.Genre = genre;
    } else {
      Ajouter(PartieQuinzaineA, genre, nombre);
      Ajouter(PartieQuinzaineB, genre, nombre);
    }
    return;
  }
  if (partie != PartieQuinzaineA && partie != PartieQuinzaineB) return;
  if (!EstOccupee(PartieCelluleEntiere)) {
    parties_[partie].Total += nombre;
    parties_[partie].Genre = genre;
    return;
  }
  if (nombre <= 0) return;
  // The whole cell's occupation goes into both halves before the half gets its own.
  const std::int32_t total = entiere.Total;
  const std::uint8_t genreEntier = entiere.Genre;
  entiere.Total = 0;
  entiere.Genre = OccupationSimple;
  Ajouter(PartieQuinzaineA, genreEntier, total);
  Ajouter(PartieQuinzaineB, genreEntier, total);
  Ajouter(partie, genreEntier, nombre);
}

bool TDisponibilitesOccupationImp::EstOccupee(std::uint8_t partie) const {
  if (partie > PartieQuinzaineB) return false;
  return parties_[partie].Total > 0 && !parties_[partie].Libre;
}

bool TDisponibilitesOccupationImp::LireOccupation(std::uint8_t partie, std::int32_t& total, std::uint8_t& genre) const {
  total = 0, genre = OccupationSimple;
  if (partie > PartieQuinzaineB) return false;
  total = parties_[partie].Total;
  genre = parties_[partie].Genre;
  return EstOccupee(partie);
}

bool TDisponibilitesOccupationImp::LireLibres(std::uint8_t partie, std::int32_t& total) const {
  total = 0;
  if (partie > PartieQuinzaineB) return false;
  total = parties_[partie].Total;
  return parties_[partie].Libre;
}

void TDisponibilitesOccupationImp::MarquerLibres(std::uint8_t partie, std::int32_t nombre) {
  if (partie > PartieQuinzaineB) return;
  parties_[partie].Libre = true;
  Ajouter(partie, OccupationSimple, nombre);
}

TDisponibilitesOccupationImp* TMatriceDisponibilitesOccupationZOK::Occupation(std::int32_t ligne, std::int32_t colonne) {
  return dynamic_cast<TDisponibilitesOccupationImp*>(Element(ligne, colonne));
}

// ---- Grids

namespace {

// Puts the marks byte back whatever ends the marking.
struct TGardeMarquesIndispo {
  std::uint8_t& Marques;
  std::uint8_t Avant;
  ~TGardeMarquesIndispo() { Marques = Avant; }
};

// A part holds an occupation of an ordinary course.
bool indispoOccupationSimple(const TDisponibilitesOccupationImp& c, std::uint8_t partie) {
  std::int32_t total = 0;
  std::uint8_t genre = 0;
  return c.LireOccupation(partie, total, genre) && genre == OccupationSimple;
}

// The class is free in the part: no ordinary occupation there (nor, for a half, on the whole
// cell) and none of its unavailabilities.
bool indispoClasseLibre(const TDisponibilitesOccupationImp& c, std::uint8_t partie) {
  if (c.EstMarque(GenreMarqueMoins, 0)) return false;
  if (partie == PartieCelluleEntiere)
    return !indispoOccupationSimple(c, 0) && !indispoOccupationSimple(c, 1) && !indispoOccupationSimple(c, 2) &&
           !c.EstMarque(GenreMarqueMoins, 1) && !c.EstMarque(GenreMarqueMoins, 2);
  return !indispoOccupationSimple(c, 0) && !indispoOccupationSimple(c, partie) && !c.EstMarque(GenreMarqueMoins, partie);
}

// The teacher holds nothing in the part (nor, for a half, on the whole cell).
bool indispoProfesseurLibre(const TDisponibilitesOccupationImp& c, std::uint8_t partie) {
  if (partie == PartieCelluleEntiere) return !c.EstOccupee(0) && !c.EstOccupee(1) && !c.EstOccupee(2);
  return !c.EstOccupee(0) && !c.EstOccupee(partie);
}

// Each cell's parts 0, 1, 2 in that order; once part 0 answered true, the halves are skipped.
template <class F>
void indispoParParties(TMatriceDisponibilitesOccupationZOK& m, F&& partie) {
  for (std::int32_t t = 0; t < m.NbLignes; ++t)
    for (std::int32_t l = 0; l < m.NbColonnes; ++l) {
      TDisponibilitesOccupationImp* c = m.Occupation(t, l);
      if (c == nullptr) continue;
      for (std::uint8_t p = PartieCelluleEntiere; p <= PartieQuinzaineB; ++p)
        if (partie(t, l, *c, p) && p == PartieCelluleEntiere) break;
    }
}

}  // namespace

TPossede<TMatriceDisponibilites> TRessourcesGrillesIndisponibilite::CreerDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& coords) {
  auto m = CreerPossede<TMatriceDisponibilitesOccupationZOK>(coords.NombreTranches(), coords.NombreLignes());
  m->Construire();
  if (Fini) return m;
  const auto* indispo = dynamic_cast<const TOptionsImprimableIndisponibilites*>(&options);
  const bool libres = indispo != nullptr && indispo->AvecProfesseursLibres;
  std::uint8_t& marques = options.RenduGrille->Disponibilites;
  const std::uint8_t avecLibres = static_cast<std::uint8_t>(marques | (libres ? MarqueMoins : 0));
  {
    // The class's unavailabilities are in the matrix for the free parts, drawn or not.
    TGardeMarquesIndispo garde{marques, marques};
    marques = avecLibres;
    if ((avecLibres & MarqueHachure) != 0) MarquerIndisponibilitesFermees(*m, coords);
    MarquerDisponibilites(options, *m, coords);
  }
  const TGrille& g = grilles_[courante_];
  if ((avecLibres & MarqueOccupationGrille) != 0 || libres) MarquerOccupations(g.Ressource, g.Genre, *m, coords);
  if (genreImpression_ == ClasseImp && libres) MarquerProfesseursLibres(coords, *m);
  return m;
}

void TRessourcesGrillesIndisponibilite::MarquerOccupations(std::uint32_t ressource, std::uint8_t genreImp,
                                                           TMatriceDisponibilitesOccupationZOK& m,
                                                           TCoordsUtilesGrille& coords) {
  if (Fini) return;
  TNetBase* base = Base();
  const TypeDomaineHebdomadaire& w = grilles_[courante_].Semaines;
  const std::uint8_t genre = TConvertisseurGenre::GenreDeGenreImp(genreImp);
  const bool comptage = genreImp == SalleImp && NombreSimultaneRessource(base, genre, ressource) > 1;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t ppj = grille.PasParJour == 0 ? 1 : grille.PasParJour;
  const std::array<TMotSemaines, 3> frequences{MotDe(DomaineFrequence(grille, 0)), MotDe(DomaineFrequence(grille, 1)),
                                               MotDe(DomaineFrequence(grille, 2))};
  TypeZOKRessource simple;
  {
    TSourceCoursBase source(base);
    TZoKAnnuelRessource annuel(source, false, grille.PlacesParSemaine());
    annuel.Vider(-1);
    const bool liees = genre != GenreMoteurGroupe && genre != GenreMoteurPartie;
    annuel.Remplir(genre, ressource, liees, MotDe(w), 0, false);
    annuel.FusionnerSemaineSimple(simple, MotDe(w), frequences);
  }
  const bool dansA = (MotDe(w) & frequences[1]) != 0, dansB = (MotDe(w) & frequences[2]) != 0;
  const auto valeur = [&](std::size_t quinzaine, std::uint32_t place) {
    if (place >= simple[quinzaine].size()) return 0u;
    std::uint32_t v = 0, indicateurs = 0;
    DecomposerCaseSemaineSimple(simple[quinzaine][place], v, indicateurs);
    return v;
  };
  for (std::int32_t t = 0; t < m.NbLignes && t < coords.NombreTranches(); ++t)
    for (std::int32_t l = 0; l < m.NbColonnes && l < coords.NombreLignes(); ++l) {
      const std::uint32_t jour = coords.ParJours() ? coords.PositionDeLigne(l) / ppj
                                                   : static_cast<std::uint32_t>(coords.Tranches[static_cast<std::size_t>(t)]);
      const std::uint32_t pas = coords.ParJours() ? coords.PositionDeLigne(l) % ppj : coords.PositionDeLigne(l);
      const std::uint32_t p = pas + ppj * jour;
      const std::uint32_t a = dansA ? valeur(0, p) : dansB ? valeur(1, p) : 0;
      const std::uint32_t b = dansB ? valeur(1, p) : dansA ? valeur(0, p) : 0;
      TDisponibilitesOccupationImp* c = m.Occupation(t, l);
      if (c == nullptr) continue;
      if (comptage) {
        if (a != 0) c->Ajouter(PartieQuinzaineA, OccupationComptee, static_cast<std::int32_t>(a));
        if (b != 0) c->Ajouter(PartieQuinzaineB, OccupationComptee, static_cast<std::int32_t>(b));
      } else if (a != 0 && a == b) {
        c->Ajouter(PartieCelluleEntiere, OccupationSimple, 1);
      } else {
        if (a != 0) c->Ajouter(PartieQuinzaineA, OccupationSimple, 1);
        if (b != 0) c->Ajouter(PartieQuinzaineB, OccupationSimple, 1);
      }
    }
}

void TRessourcesGrillesIndisponibilite::MarquerProfesseursLibres(TCoordsUtilesGrille& coords,
                                                                 TMatriceDisponibilitesOccupationZOK& m) {
  if (Fini) return;
  const TGrille& g = grilles_[courante_];
  if (!g.Ressources) return;
  const std::vector<std::uint32_t> professeurs =
      TMembresClassesEtParties::ProfesseursDeRessources(Base(), *g.Ressources, g.Semaines, true);
  if (professeurs.empty()) return;
  indispoParParties(m, [](std::int32_t, std::int32_t, TDisponibilitesOccupationImp& c, std::uint8_t p) {
    if (!indispoClasseLibre(c, p)) return false;
    c.MarquerLibres(p, 0);
    return true;
  });
  for (const std::uint32_t professeur : professeurs) {
    auto occupations = CreerPossede<TMatriceDisponibilitesOccupationZOK>(m.NbLignes, m.NbColonnes);
    occupations->Construire();
    MarquerOccupations(professeur, ProfesseurImp, *occupations, coords);
    indispoParParties(m, [&](std::int32_t t, std::int32_t l, TDisponibilitesOccupationImp& c, std::uint8_t p) {
      std::int32_t total = 0;
      const TDisponibilitesOccupationImp* prof = occupations->Occupation(t, l);
      if (prof == nullptr || !c.LireLibres(p, total) || !indispoProfesseurLibre(*prof, p)) return false;
      c.MarquerLibres(p, 1);
      return true;
    });
  }
}

}  // namespace brevanor
