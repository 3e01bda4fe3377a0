/*
 * Adds per-subject bookkeeping to the plain zonal unit, for when the resource being checked is a
 * class with subjects. An acceptance test asks the base rules first, then the occupations of the
 * course's subjects; a recording updates the base counters, then the subject hours, then the zones
 * touched by the class's constraints. PlacerDansZone diverts the courses of a group into a block,
 * whose weeks are noted in SemainesGroupe and read back by the block helpers. Preparation has to
 * come first: it finds the class, empties the occupations and sizes that table.
 */
#include "engine/verifier/UniteMatiere.h"

#include <algorithm>

#include "engine/verifier/ClasseMatiere.h"

namespace brevanor {

TVUniteDeCalculPlacementZonalMatiere::~TVUniteDeCalculPlacementZonalMatiere() = default;

// The subject state is reset whatever the base answers, and that answer is handed back unchanged.
// A resource that is not a TVClasseMatiere leaves ClasseU null, which turns the subject rules and
// the grouping off.
std::int32_t TVUniteDeCalculPlacementZonalMatiere::PreparerSeul(TypeDiagnostics& s, TVListe* listeSimple,
                                                                TVListe* listePonderee, TVElementDe& ressource) {
  const std::int32_t r = TVUniteDeCalculPlacementZonal::PreparerSeul(s, listeSimple, listePonderee, ressource);
  Occupations.clear();
  ClasseU = dynamic_cast<TVClasseMatiere*>(&ressource);
  // One slot per course of the longer list: lists of 12 and 9 courses give 12 slots.
  // PlacerDansZone refuses a group that has more courses than slots.
  std::size_t n = 0;
  for (const TVListe* l : {listeSimple, listePonderee})
    if (l != nullptr) n = std::max(n, static_cast<std::size_t>(l->Nombre()));
  SemainesGroupe.assign(n, 255);
  return r;
}

// Takes over the class and the size of the group table but starts with no occupation, so the
// subject hours recorded in the source do not count here.
void TVUniteDeCalculPlacementZonalMatiere::CopierEtat(const TVUniteDeCalculPlacementZonal& source) {
  TVUniteDeCalculPlacementZonal::CopierEtat(source);
  Occupations.clear();
  const auto* s = dynamic_cast<const TVUniteDeCalculPlacementZonalMatiere*>(&source);
  ClasseU = s != nullptr ? s->ClasseU : nullptr;
  SemainesGroupe.assign(s != nullptr ? s->SemainesGroupe.size() : 0, 255);
}

const TVOccupationMatiere* TVUniteDeCalculPlacementZonalMatiere::Occupation(std::uint32_t matiere) const {
  auto it = Occupations.find(matiere);
  return it != Occupations.end() ? it->second.get() : nullptr;
}

TVOccupationMatiere& TVUniteDeCalculPlacementZonalMatiere::OccupationDe(std::uint32_t matiere) {
  std::unique_ptr<TVOccupationMatiere>& o = Occupations[matiere];  // made on first use
  if (!o) o = std::make_unique<TVOccupationMatiere>(ZonesUnite(), matiere);
  return *o;
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteMatieres(const TVCoursMatiere& cours, std::uint32_t i,
                                                           TVZoneJournee* journee) const {
  const TTableauIndices& matieres = cours.Matieres();
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
    const TVOccupationMatiere* o = Occupation(matieres.Element(k));
    if (o != nullptr && !o->AccepteCoursSurJournee(i, cours.Duree, journee)) return false;
  }
  return true;
}

// The hours go in before the constraints, and AppliquerContraintes relies on it: it adds hours to
// a second subject only when the course does not carry that subject, taking the others as already
// counted.
void TVUniteDeCalculPlacementZonalMatiere::EnregistrerMatieres(const TVCoursMatiere& cours, std::uint32_t i,
                                                               const TVZoneJournee* journee) {
  const TTableauIndices& matieres = cours.Matieres();
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) OccupationDe(matieres.Element(k)).Ajouter(i, cours.Duree, journee);
  AppliquerContraintes(cours, i, journee);
}

void TVUniteDeCalculPlacementZonalMatiere::AppliquerContraintes(const TVCoursMatiere& cours, std::uint32_t i,
                                                                const TVZoneJournee* journee) {
  const TTableauIndices& matieres = cours.Matieres();
  if (ClasseU == nullptr || ClasseU->EnReverification()) return;
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
    const auto* contraintes = ClasseU->ContraintesEnJeuDeMatiere(matieres.Element(k));
    if (contraintes == nullptr) continue;
    for (const TVContrainteMatiere* c : *contraintes) {
      const TContrainteMatiereZones z = c->PourZones();
      // The occupations touched are those the constraint names, which may include a subject the
      // course does not have. That one is then made here, so later courses of it meet the
      // constraint.
      OccupationDe(c->Matiere(0)).AppliquerContrainte(i, z, journee);
      // With a single subject the second occupation would be the first again, and the constraint
      // would be applied to it twice.
      if (c->MemeMatiere()) continue;
      TVOccupationMatiere& seconde = OccupationDe(c->Matiere(1));
      seconde.AppliquerContrainte(i, z, journee);
      // For genres 4 and 5 the course also counts as hours of the second subject. A course that
      // carries that subject is skipped, as its duration was already added there.
      if ((z.Genre == 4 || z.Genre == 5) && !matieres.Contient(c->Matiere(1))) seconde.Ajouter(i, cours.Duree, journee);
    }
  }
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteCours(std::uint32_t i, TypeDiagnostics ensemble,
                                                        const TVCoursZonal& cours) const {
  if (!TVUniteDeCalculPlacementZonal::AccepteCours(i, ensemble, cours)) return false;
  return ClasseU == nullptr || AccepteMatieres(static_cast<const TVCoursMatiere&>(cours), i, nullptr);
}

void TVUniteDeCalculPlacementZonalMatiere::PoserCours(std::uint32_t i, TypeDiagnostics ensemble, bool& plein,
                                                      const TVCoursZonal& cours) {
  TVUniteDeCalculPlacementZonal::PoserCours(i, ensemble, plein, cours);
  if (ClasseU != nullptr) EnregistrerMatieres(static_cast<const TVCoursMatiere&>(cours), i, nullptr);
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteJournee(TVZoneJournee& journee, std::uint32_t i,
                                                          const TVCoursZonal& cours, TypeDiagnostics ensemble) {
  if (!TVUniteDeCalculPlacementZonal::AccepteJournee(journee, i, cours, ensemble)) return false;
  return ClasseU == nullptr || AccepteMatieres(static_cast<const TVCoursMatiere&>(cours), i, &journee);
}

// The base splits the duration over the two halves of the day; the occupations are updated
// afterwards so that they receive the day with its final split.
void TVUniteDeCalculPlacementZonalMatiere::PoserJournee(TVZoneJournee& journee, std::uint32_t i,
                                                        const TVZoneJournee* autre, bool& plein,
                                                        const TVCoursZonal& cours, TypeDiagnostics ensemble) {
  TVUniteDeCalculPlacementZonal::PoserJournee(journee, i, autre, plein, cours, ensemble);
  if (ClasseU != nullptr) EnregistrerMatieres(static_cast<const TVCoursMatiere&>(cours), i, &journee);
}

// Appends to the list without emptying it and returns its full length, earlier elements included.
// The mode is both read and written: on return it is 1 when the list was interleaved, else 0.
std::int32_t TVUniteDeCalculPlacementZonalMatiere::ListeSousContraintes(TVListe& liste, std::int32_t& mode) const {
  const TVListe* l = ListeCourante();
  if (l == nullptr || ClasseU == nullptr) {
    mode = 0;
    return liste.Nombre();
  }
  const auto contraintesDe = [this](const TVCoursMatiere& c, const auto& visite) {
    for (std::int32_t k = 1; k <= c.Matieres().GetNombreElements(); ++k)
      if (const auto* cs = ClasseU->ContraintesEnJeuDeMatiere(c.Matieres().Element(k)))
        for (const TVContrainteMatiere* x : *cs) visite(x);
  };
  for (std::int32_t i = 0; i < l->Nombre(); ++i) {
    auto* c = static_cast<TVCoursMatiere*>(l->Element(i));
    if (c == nullptr || ClasseU->EnReverification()) continue;
    bool avec = false;
    contraintesDe(*c, [&](const TVContrainteMatiere*) { avec = true; });
    if (avec) (void)liste.Ajouter(c);
  }
  bool decide = false;
  std::uint32_t matiere = 0;
  // With mode -1, or with two courses or fewer in the unit, no subject is sought and the order
  // stays as it is. Otherwise the last genre 2 constraint visited decides: one on a single subject
  // names it, one on two subjects cancels the choice unless the mode came in as 1.
  if (mode != -1 && l->Nombre() > 2) {
    for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
      const auto* c = static_cast<const TVCoursMatiere*>(liste.Element(i));
      if (c->Matieres().GetNombreElements() <= 1) continue;
      contraintesDe(*c, [&](const TVContrainteMatiere* x) {
        if (x->GenreContrainte() != 2) return;
        if (x->MemeMatiere()) {
          decide = true;
          matiere = x->Matiere(0);
        } else if (mode != 1) {
          decide = false;
        }
      });
    }
  }
  if (decide && liste.Nombre() > 2) {
    mode = 1;
    Entrelacer(liste, matiere);
  } else {
    mode = 0;
  }
  return liste.Nombre();
}

void TVUniteDeCalculPlacementZonalMatiere::Entrelacer(TVListe& liste, std::uint32_t matiere) {
  EntrelacerListe(liste, [matiere](const TVElementDe* e) {
    return e != nullptr && static_cast<const TVCoursMatiere*>(e)->Matieres().Contient(matiere);
  });
}

// The second call takes the unit's own list without a mask. Courses placed by the first are
// skipped through their flags, and those that found no room on the masked days get another try
// without the restriction.
void TVUniteDeCalculPlacementZonalMatiere::PlacerAvecJours(TypeDiagnostics ensemble, std::uint32_t masqueJours,
                                                           TVListe& liste) {
  (void)PlacerListe(ensemble, masqueJours, &liste);
  (void)PlacerListe(ensemble, 0, nullptr);
}

// --- Groups of one father

TVListeCoursMatiereMemePere* TVUniteDeCalculPlacementZonalMatiere::GroupeDe(const TVCoursZonal& cours) const {
  if (ClasseU == nullptr) return nullptr;
  return static_cast<const TVCours&>(cours).ListeMemePere(PoidsActifs() ? 1 : 0);
}

bool TVUniteDeCalculPlacementZonalMatiere::DansBloc(std::int32_t j, std::uint8_t semaine) const {
  const std::uint8_t w = SemainesGroupe[static_cast<std::size_t>(j)];
  return w == semaine || w == 2;
}

// Adds in 64 bits and stops one below SansLimite, so that a huge sum is not taken for the absence
// of a limit. The cap applies to plain hours: durations 3 and 2 under a father of 4 give 4, while
// their weighted durations are added in full.
std::uint32_t TVUniteDeCalculPlacementZonalMatiere::HeuresBloc(const TVListeCoursMatiereMemePere& g,
                                                               std::uint8_t semaine, bool pondere) const {
  std::uint64_t h = 0;
  for (std::int32_t j = 0; j < g.Nombre(); ++j)
    if (DansBloc(j, semaine)) h += g.Element(j)->DureeCours(pondere);
  const auto v = static_cast<std::uint32_t>(std::min<std::uint64_t>(h, SansLimite - 1));
  return pondere ? v : g.Borner(v);
}

std::uint32_t TVUniteDeCalculPlacementZonalMatiere::PartMatiereBloc(const TVListeCoursMatiereMemePere& g,
                                                                    std::uint8_t semaine, std::uint32_t matiere) const {
  std::uint64_t h = 0;
  for (std::int32_t j = 0; j < g.Nombre(); ++j)
    if (DansBloc(j, semaine) && g.Element(j)->Matieres().Contient(matiere)) h += g.Element(j)->Duree;
  return g.Borner(static_cast<std::uint32_t>(std::min<std::uint64_t>(h, SansLimite - 1)));
}

// The weeks are read from this unit's SemainesGroupe even when u is the partner, since the
// partner's table is not filled for this group. u supplies the counters and occupations.
bool TVUniteDeCalculPlacementZonalMatiere::AccepteBloc(TVUniteDeCalculPlacementZonalMatiere& u, std::uint32_t i,
                                                       TypeDiagnostics ensemble, const TVListeCoursMatiereMemePere& g,
                                                       std::uint8_t semaine) const {
  if (!u.AccepteDurees(i, ensemble, HeuresBloc(g, semaine, false), HeuresBloc(g, semaine, true))) return false;
  for (std::int32_t j = 0; j < g.Nombre(); ++j) {
    if (!DansBloc(j, semaine)) continue;
    const TTableauIndices& matieres = g.Element(j)->Matieres();
    for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
      const TVOccupationMatiere* o = u.Occupation(matieres.Element(k));
      if (o != nullptr && !o->AccepteHeures(i, PartMatiereBloc(g, semaine, matieres.Element(k)))) return false;
    }
  }
  return true;
}

void TVUniteDeCalculPlacementZonalMatiere::PoserBloc(TVUniteDeCalculPlacementZonalMatiere& u, std::uint32_t i,
                                                     TypeDiagnostics ensemble, bool& plein,
                                                     const TVListeCoursMatiereMemePere& g, std::uint8_t semaine) const {
  // EnregistrerDansZone takes the weighted hours before the plain ones, the reverse of
  // AccepteDurees. The block counts as a single course in the zone.
  u.EnregistrerDansZone(i, ensemble, plein, HeuresBloc(g, semaine, true), HeuresBloc(g, semaine, false));
  for (std::int32_t j = 0; j < g.Nombre(); ++j) {
    if (!DansBloc(j, semaine)) continue;
    const TTableauIndices& matieres = g.Element(j)->Matieres();
    for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
      const std::uint32_t m = matieres.Element(k);
      bool deja = false;  // each subject's share once
      // PartMatiereBloc already adds up the whole block, so a subject found in courses 0 and 2 is
      // recorded at 0 and passed over at 2.
      for (std::int32_t x = 0; x < j && !deja; ++x) deja = DansBloc(x, semaine) && g.Element(x)->Matieres().Contient(m);
      if (!deja) u.OccupationDe(m).Ajouter(i, PartMatiereBloc(g, semaine, m), nullptr);
    }
  }
  for (std::int32_t j = 0; j < g.Nombre(); ++j)
    if (DansBloc(j, semaine)) u.AppliquerContraintes(*g.Element(j), i, nullptr);
}

// Works in three passes for a group: give its unplaced courses a week, test the block of each
// week, then record. Nothing but SemainesGroupe changes before the weeks concerned have accepted,
// so a refusal leaves the counters of both units as they were.
bool TVUniteDeCalculPlacementZonalMatiere::PlacerDansZone(std::uint32_t i, TypeDiagnostics ensemble, bool& plein,
                                                          const TVCoursZonal& cours) {
  const TVListeCoursMatiereMemePere* g = GroupeDe(cours);
  if (g == nullptr) return TVUniteDeCalculPlacementZonal::PlacerDansZone(i, ensemble, plein, cours);
  auto* partenaire = static_cast<TVUniteDeCalculPlacementZonalMatiere*>(PartenaireUnite());
  TVUniteDeCalculPlacementZonalMatiere* unites[2] = {SemaineUnite() == 0 ? this : partenaire,
                                                     SemaineUnite() == 1 ? this : partenaire};
  if (SemainesGroupe.size() < static_cast<std::size_t>(g->Nombre())) return false;  // not prepared for it
  std::int32_t nombres[2] = {0, 0};
  for (std::int32_t j = 0; j < g->Nombre(); ++j) {
    const TVCoursMatiere* c = g->Element(j);
    std::uint8_t w = c->Frequence;
    if (EstPlace(*c) || w > 3) {
      SemainesGroupe[static_cast<std::size_t>(j)] = 255;
      continue;
    }
    // The count is of courses, not hours: with 2 courses in week 0 and 1 in week 1 the next goes
    // to week 1, and a tie goes to week 0.
    if (w == 3) w = nombres[1] < nombres[0] ? 1 : 0;  // either fortnight: the lighter week
    if (partenaire == nullptr) w = SemaineUnite();
    SemainesGroupe[static_cast<std::size_t>(j)] = w;
    if (w != 1) ++nombres[0];
    if (w != 0) ++nombres[1];
  }
  for (std::uint8_t w = 0; w < 2; ++w)
    if (nombres[w] > 0 && (unites[w] == nullptr || !AccepteBloc(*unites[w], i, ensemble, *g, w))) return false;
  for (std::uint8_t w = 0; w < 2; ++w) {
    if (nombres[w] == 0) continue;
    bool p = false;
    PoserBloc(*unites[w], i, ensemble, p, *g, w);
    if (unites[w] == this) plein = p;
  }
  // The group is marked in both units, so PlacerListe passes over its other courses when it
  // reaches them.
  for (std::int32_t j = 0; j < g->Nombre(); ++j)
    if (SemainesGroupe[static_cast<std::size_t>(j)] != 255) MarquerPlace(*g->Element(j));
  return true;
}

bool TVUniteDeCalculPlacementZonalMatiere::PlacerSurJournee(TVZoneJournee& journee, std::uint32_t i, bool& plein,
                                                            const TVCoursZonal& cours, TypeDiagnostics ensemble) {
  if (GroupeDe(cours) != nullptr) return false;
  return TVUniteDeCalculPlacementZonal::PlacerSurJournee(journee, i, plein, cours, ensemble);
}

}  // namespace brevanor
