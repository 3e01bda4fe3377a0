// The course mask beside a plain reading of the same relations week by week and step by step:
// courses of 1 to 3 steps, fathers placed every week with children on each fortnight, a
// course's relations on some weeks only, several relations of one course filling one step.
// Every week's course of each step, filled steps, presences and bounds agree, built again in
// place from one course to the next.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;

namespace {

constexpr std::int32_t M = TMasqueCours::CoursMultiples;

TMotSemaines refSemaines(std::int32_t a, std::int32_t b, std::int32_t pas = 1) {
  TMotSemaines m = 0;
  for (std::int32_t w = a; w <= b; w += pas) m |= MotSemaine(w);
  return m;
}

TCoursMoteur refCours(std::uint32_t place, std::uint32_t duree, std::uint8_t parente, std::uint32_t pere = 0,
                      std::uint8_t periode = PeriodeSemaineAB) {
  TCoursMoteur c = essai::CoursRegle(place, duree, EtatNonPlace, MotAnnee, periode);
  c.Parente = parente;
  c.CoursPere = pere;
  return c;
}

// A course read into the mask: its first step, its weeks and whether the relations of the
// resources a child holds are left out.
struct TDecrit {
  std::uint32_t Cours, Premier;
  TMotSemaines Semaines;
  bool Propres = false;
};

struct TReference {
  std::uint32_t Pas = 0;
  std::array<std::array<std::int32_t, 52>, 3> CoursDuPas{}, Presences{};
  std::array<std::int32_t, 52> Occupes{}, Premiers{}, Derniers{};
};

using TRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

// A filter's resource with the resources linked to it.
struct TFiltre {
  std::uint8_t Genre;
  std::uint32_t Ressource;
  TRessources Liees;
};

// The plain reading: each relation kept fills each of its weeks on each of its steps; liees
// the resources linked to filter 2's besides itself, as the school's rules give them.
TReference Lire(essai::TEcole& e, const std::vector<TDecrit>& decrits, std::uint32_t pas, TMotSemaines demandees,
                std::uint8_t genre2, std::uint32_t ressource2, std::uint8_t genre1, std::uint32_t ressource1,
                const TRessources& liees = {}) {
  TReference r;
  r.Pas = pas;
  std::array<std::array<bool, 52>, 3> rempli{};
  // What the father's children hold, a part's class with it.
  TRessources tenues;
  for (const TDecrit& d : decrits)
    if (!d.Propres)
      for (std::uint32_t n : e.RelationsDuCours(d.Cours)) {
        TRelationMoteur rel;
        e.LireRelation(n, rel);
        tenues.emplace_back(rel.Genre, rel.Ressource);
        if (rel.Genre == GenreMoteurPartie) tenues.emplace_back(GenreMoteurClasse, e.ClasseDePartie(rel.Ressource));
      }
  for (const TDecrit& d : decrits) {
    TCoursMoteur c;
    e.LireCours(d.Cours, c);
    for (std::uint32_t n : e.RelationsDuCours(d.Cours)) {
      TRelationMoteur rel;
      e.LireRelation(n, rel);
      if (d.Propres && std::ranges::find(tenues, std::pair(rel.Genre, rel.Ressource)) != tenues.end()) continue;
      const bool present = ressource1 == 0 || (rel.Genre == genre1 && rel.Ressource == ressource1) ||
                           (genre1 == GenreMoteurClasse && rel.Genre == GenreMoteurPartie &&
                            e.ClasseDePartie(rel.Ressource) == ressource1);
      const bool lie = ressource2 == 0 || (rel.Genre == genre2 && rel.Ressource == ressource2) ||
                       std::ranges::find(liees, std::pair(rel.Genre, rel.Ressource)) != liees.end();
      for (std::uint32_t k = d.Premier; k < d.Premier + c.Duree && k < pas; ++k)
        for (std::int32_t w = 1; w <= 52; ++w) {
          if (!MotContient(rel.Domaine & d.Semaines & demandees, w)) continue;
          const auto i = static_cast<std::size_t>(w - 1);
          r.Presences[k][i] += present ? 1 : 0;
          if (!lie) continue;
          std::int32_t& cp = r.CoursDuPas[k][i];
          cp = cp == 0 || cp == static_cast<std::int32_t>(d.Cours) ? static_cast<std::int32_t>(d.Cours) : M;
          rempli[k][i] = true;
        }
    }
  }
  for (std::int32_t w = 1; w <= 52; ++w) {
    const auto i = static_cast<std::size_t>(w - 1);
    r.Premiers[i] = MotContient(demandees, w) ? static_cast<std::int32_t>(pas) : 0;
    for (std::uint32_t k = 0; k < pas; ++k)
      if (rempli[k][i]) {
        ++r.Occupes[i];
        r.Premiers[i] = std::min(r.Premiers[i], static_cast<std::int32_t>(k));
        r.Derniers[i] = static_cast<std::int32_t>(k);
      }
  }
  return r;
}

void Comparer(const TMasqueCours& m, const TReference& r) {
  ASSERT_EQ(m.NombrePas(), r.Pas);
  for (std::int32_t w = 1; w <= 52; ++w) {
    SCOPED_TRACE(w);
    const auto i = static_cast<std::size_t>(w - 1);
    EXPECT_EQ(m.NombrePasOccupes(w), r.Occupes[i]);
    EXPECT_EQ(m.PremierPas(w), r.Premiers[i]);
    EXPECT_EQ(m.DernierPas(w), r.Derniers[i]);
    for (std::uint32_t k = 0; k < r.Pas; ++k) {
      EXPECT_EQ(m.CoursDuPas(w, k), r.CoursDuPas[k][i]) << k;
      EXPECT_EQ(m.Presence(w, k), r.Presences[k][i]) << k;
      EXPECT_EQ(MotContient(m.SemainesDuDecalage(k), w), r.CoursDuPas[k][i] != 0) << k;
    }
  }
}

TEST(MasqueCoursReference, CoursPeresEtQuinzainesCommeUneLectureSemaineParSemaine) {
  essai::TEcole e;
  const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                      classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle);
  const TMotSemaines a = refSemaines(1, 51, 2), b = refSemaines(2, 52, 2);
  // One step: a teacher every week, the class on the first fortnight, the room on weeks 5 to 30.
  const std::uint32_t un = e.AjouterCours(refCours(0, 1, ParenteSimple));
  e.Lier(un, GenreMoteurProfesseur, p);
  e.Lier(un, GenreMoteurClasse, classe, a);
  e.Lier(un, GenreMoteurSalle, salle, refSemaines(5, 30));
  // Three steps: the teacher on the second fortnight then every week through a second relation,
  // the class every week: a step's weeks grow from one relation of the course to the next.
  const std::uint32_t trois = e.AjouterCours(refCours(0, 3, ParenteSimple));
  e.Lier(trois, GenreMoteurProfesseur, p, b);
  e.Lier(trois, GenreMoteurProfesseur, p);
  e.Lier(trois, GenreMoteurClasse, classe, refSemaines(10, 40));
  // A father of 3 steps placed every week, a child on the first fortnight at steps 0-1 with the
  // teacher, one on the second at steps 1-2 with the class and the teacher, a room of its own
  // and the teacher its children hold.
  const std::uint32_t pere = e.AjouterCours(refCours(0, 3, ParentePere));
  const std::uint32_t fa = e.AjouterCours(refCours(0, 2, ParenteFils, pere, PeriodeSemaineA));
  const std::uint32_t fb = e.AjouterCours(refCours(1, 2, ParenteFils, pere, PeriodeSemaineB));
  e.Lier(fa, GenreMoteurProfesseur, p);
  e.Lier(fb, GenreMoteurClasse, classe);
  e.Lier(fb, GenreMoteurProfesseur, q, refSemaines(1, 26));
  e.Lier(pere, GenreMoteurSalle, salle);
  e.Lier(pere, GenreMoteurProfesseur, p);
  // A father of 2 steps with a child on every week at step 1 holding the class.
  const std::uint32_t deux = e.AjouterCours(refCours(0, 2, ParentePere));
  const std::uint32_t f2 = e.AjouterCours(refCours(1, 1, ParenteFils, deux));
  e.Lier(f2, GenreMoteurClasse, classe);
  e.Lier(deux, GenreMoteurProfesseur, q);

  const std::vector<TDecrit> dUn{{un, 0, MotAnnee}}, dTrois{{trois, 0, MotAnnee}};
  const std::vector<TDecrit> dPere{{fa, 0, a}, {fb, 1, b}, {pere, 0, MotAnnee, true}};
  const std::vector<TDecrit> dDeux{{f2, 1, MotAnnee}, {deux, 0, MotAnnee, true}};
  struct TCas {
    std::uint32_t Cours;
    const std::vector<TDecrit>* Decrits;
    std::uint32_t Pas;
    TMotSemaines Demandees;
    std::uint8_t Genre2;
    std::uint32_t Ressource2;
    std::uint8_t Genre1;
    std::uint32_t Ressource1;
    bool PasUnique = false;
  };
  const std::vector<TCas> cas{
      {un, &dUn, 1, MotAnnee, 0, 0, 0, 0},
      {un, &dUn, 1, refSemaines(1, 26), 0, 0, GenreMoteurClasse, classe},
      {trois, &dTrois, 3, MotAnnee, 0, 0, 0, 0},
      {trois, &dTrois, 3, MotAnnee, GenreMoteurProfesseur, p, GenreMoteurProfesseur, p},
      {trois, &dTrois, 1, a, 0, 0, 0, 0, true},
      {pere, &dPere, 3, MotAnnee, 0, 0, 0, 0},
      {pere, &dPere, 3, MotAnnee, GenreMoteurProfesseur, p, GenreMoteurClasse, classe},
      {pere, &dPere, 3, refSemaines(20, 52), GenreMoteurSalle, salle, 0, 0},
      {pere, &dPere, 1, MotAnnee, 0, 0, 0, 0, true},
      {deux, &dDeux, 2, MotAnnee, 0, 0, 0, 0},
  };
  TMasqueCours m;
  m.Frequences = {MotAnnee, a, b};
  for (int tour = 0; tour < 2; ++tour)
    for (std::size_t n = 0; n < cas.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "tour " << tour << ", cas " << n);
      const TCas& c = cas[n];
      m.Construire(e, c.Cours, c.Genre2, c.Ressource2, c.Genre1, c.Ressource1, c.PasUnique, c.Demandees);
      Comparer(m, Lire(e, *c.Decrits, c.Pas, c.Demandees, c.Genre2, c.Ressource2, c.Genre1, c.Ressource1));
    }
}

// A school whose relations a test changes between two constructions: a relation read with
// other weeks or another resource.
class TEcoleModifiable : public essai::TEcole {
 public:
  std::map<std::uint32_t, std::pair<TMotSemaines, std::uint32_t>> Changees;
  bool LireRelation(std::uint32_t relation, TRelationMoteur& lue) override {
    const bool trouvee = essai::TEcole::LireRelation(relation, lue);
    if (const auto it = Changees.find(relation); trouvee && it != Changees.end()) {
      if (it->second.first != 0) lue.Domaine = it->second.first;
      if (it->second.second != 0) lue.Ressource = it->second.second;
    }
    return trouvee;
  }
};

TEST(MasqueCoursReference, RessourcesLieesFilsEcartesEtRelationsChangeesCommeUneLecturePlaine) {
  TEcoleModifiable e;
  const std::uint32_t t = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c = e.AjouterRessource(GenreMoteurClasse), c2 = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t p1 = e.AjouterPartie(c), p2 = e.AjouterPartie(c), q1 = e.AjouterPartie(c2);
  e.LierParties(p1, q1);
  const std::uint32_t g = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(g, GenreMoteurClasse, c2);
  e.AjouterComposante(g, GenreMoteurPartie, p2);
  // Rooms 1 and 2 in room group 4, itself in room group 5; room 3 in none.
  const std::uint32_t s1 = e.AjouterRessource(GenreMoteurSalle), s2 = e.AjouterRessource(GenreMoteurSalle),
                      s3 = e.AjouterRessource(GenreMoteurSalle), r = e.AjouterRessource(GenreMoteurSalle),
                      r2 = e.AjouterRessource(GenreMoteurSalle);
  e.MettreDansGroupe(s1, r);
  e.MettreDansGroupe(s2, r);
  e.MettreDansGroupe(r, r2);
  const TMotSemaines a = refSemaines(1, 51, 2), b = refSemaines(2, 52, 2);
  // Two steps holding every kind, some on one fortnight.
  const std::uint32_t deux = e.AjouterCours(refCours(0, 2, ParenteSimple));
  e.Lier(deux, GenreMoteurProfesseur, t);
  const std::uint32_t relP1 = e.Lier(deux, GenreMoteurPartie, p1, a);
  e.Lier(deux, GenreMoteurGroupe, g, refSemaines(3, 40));
  const std::uint32_t relS1 = e.Lier(deux, GenreMoteurSalle, s1);
  e.Lier(deux, GenreMoteurClasse, c2, b);
  // A father of 3 steps placed every week: a child on the first fortnight at steps 0-1 with
  // part 1 and the teacher, one on the second at step 2 with part 2 and room 2, one on the
  // first at step 2 with room 3 and class 2 (left out on the second fortnight or with one
  // step). The father's class, teacher, room 3 and class 2 are its children's; room group 4
  // and the part linked to part 1 are its own.
  const std::uint32_t pere = e.AjouterCours(refCours(0, 3, ParentePere));
  const std::uint32_t fa = e.AjouterCours(refCours(0, 2, ParenteFils, pere, PeriodeSemaineA));
  const std::uint32_t fb = e.AjouterCours(refCours(2, 1, ParenteFils, pere, PeriodeSemaineB));
  const std::uint32_t fc = e.AjouterCours(refCours(2, 1, ParenteFils, pere, PeriodeSemaineA));
  e.Lier(fa, GenreMoteurPartie, p1);
  e.Lier(fa, GenreMoteurProfesseur, t);
  const std::uint32_t relP2 = e.Lier(fb, GenreMoteurPartie, p2);
  e.Lier(fb, GenreMoteurSalle, s2);
  e.Lier(fc, GenreMoteurSalle, s3);
  e.Lier(fc, GenreMoteurClasse, c2);
  e.Lier(pere, GenreMoteurClasse, c);
  e.Lier(pere, GenreMoteurProfesseur, t);
  e.Lier(pere, GenreMoteurSalle, s3);
  e.Lier(pere, GenreMoteurClasse, c2);
  const std::uint32_t relR = e.Lier(pere, GenreMoteurSalle, r);
  e.Lier(pere, GenreMoteurPartie, q1);

  const std::vector<TDecrit> dDeux{{deux, 0, MotAnnee}};
  const std::vector<TDecrit> dPere{{fa, 0, a}, {fb, 2, b}, {fc, 2, a}, {pere, 0, MotAnnee, true}};
  const std::vector<TFiltre> filtres{
      {0, 0, {}},
      {GenreMoteurProfesseur, t, {}},
      {GenreMoteurClasse, c, {{GenreMoteurPartie, p1}, {GenreMoteurPartie, p2}}},
      {GenreMoteurClasse, c2, {{GenreMoteurGroupe, g}, {GenreMoteurPartie, q1}}},
      {GenreMoteurGroupe, g, {{GenreMoteurClasse, c2}, {GenreMoteurPartie, p2}}},
      {GenreMoteurPartie, p1, {{GenreMoteurClasse, c}, {GenreMoteurPartie, q1}}},
      {GenreMoteurPartie, q1, {{GenreMoteurClasse, c2}, {GenreMoteurPartie, p1}}},
      {GenreMoteurPartie, p2, {{GenreMoteurClasse, c}, {GenreMoteurGroupe, g}}},
      {GenreMoteurSalle, s1, {{GenreMoteurSalle, s2}, {GenreMoteurSalle, r}, {GenreMoteurSalle, r2}}},
      {GenreMoteurSalle, s3, {}},
      {GenreMoteurSalle, r, {{GenreMoteurSalle, s1}, {GenreMoteurSalle, s2}, {GenreMoteurSalle, r2}}},
      {GenreMoteurSalle, r2, {{GenreMoteurSalle, s1}, {GenreMoteurSalle, s2}, {GenreMoteurSalle, r}}},
  };
  struct TCas {
    std::uint32_t Cours;
    const std::vector<TDecrit>* Decrits;
    std::uint32_t Pas;
    TMotSemaines Demandees;
    bool PasUnique = false;
  };
  const std::vector<TCas> cas{
      {deux, &dDeux, 2, MotAnnee},
      {deux, &dDeux, 1, b, true},
      {pere, &dPere, 3, MotAnnee},
      {pere, &dPere, 3, b},
      {pere, &dPere, 1, MotAnnee, true},
  };
  TMasqueCours m;
  m.Frequences = {MotAnnee, a, b};
  auto verifier = [&](const char* etape) {
    for (std::size_t n = 0; n < cas.size(); ++n)
      for (std::size_t f = 0; f < filtres.size(); ++f) {
        SCOPED_TRACE(testing::Message() << etape << ", cas " << n << ", filtre " << f);
        const TCas& k = cas[n];
        const TFiltre& x = filtres[f];
        // Filter 1 counts the presence of the class, whose parts count with it.
        const std::uint32_t classe1 = f % 2 == 0 ? 0 : c;
        m.Construire(e, k.Cours, x.Genre, x.Ressource, GenreMoteurClasse, classe1, k.PasUnique, k.Demandees);
        Comparer(m, Lire(e, *k.Decrits, k.Pas, k.Demandees, x.Genre, x.Ressource, GenreMoteurClasse, classe1, x.Liees));
      }
  };
  verifier("lue");
  // Built last as the first construction after the changes: the same course, filters and weeks.
  m.Construire(e, deux, 0, 0, GenreMoteurClasse, 0, false, MotAnnee);
  // The same constructions once each course's relations changed: part 1's relation on the
  // second fortnight, room 1 become room 3, the father's room group become room 1, and the
  // second child's part 2 become the part linked to part 1, which the father holds too.
  e.Changees[relP1] = {b, 0};
  e.Changees[relP2] = {0, q1};
  e.Changees[relS1] = {0, s3};
  e.Changees[relR] = {0, s1};
  verifier("changee");
}

}  // namespace

namespace {

TEST(MasqueCoursReference, RelationsAuxMemesRemplissagesCommeUneLecturePlaine) {
  TEcoleModifiable e;
  const std::uint32_t t = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c = e.AjouterRessource(GenreMoteurClasse), c2 = e.AjouterRessource(GenreMoteurClasse);
  // Parts met in this order among a course's relations: one of class 1 linked to nothing, one
  // of class 2 linked to nothing, one of class 2 linked to the last, the last of class 1.
  const std::uint32_t u = e.AjouterPartie(c), v = e.AjouterPartie(c2), l = e.AjouterPartie(c2),
                      p = e.AjouterPartie(c);
  e.LierParties(p, l);
  const std::uint32_t s = e.AjouterRessource(GenreMoteurSalle);
  const TMotSemaines a = refSemaines(1, 51, 2), b = refSemaines(2, 52, 2);
  // Two steps whose relations fill alike but for their weeks: the unlinked part of class 1,
  // the linked part and class 1 every week, the unlinked part of class 2 on the second
  // fortnight, the last part, the room and the linked part again on the first fortnight.
  const std::uint32_t cours = e.AjouterCours(refCours(0, 2, ParenteSimple));
  e.Lier(cours, GenreMoteurProfesseur, t);
  e.Lier(cours, GenreMoteurClasse, c);
  e.Lier(cours, GenreMoteurPartie, u);
  const std::uint32_t relV = e.Lier(cours, GenreMoteurPartie, v, b);
  e.Lier(cours, GenreMoteurPartie, l);
  e.Lier(cours, GenreMoteurPartie, p, a);
  e.Lier(cours, GenreMoteurPartie, l, a);
  e.Lier(cours, GenreMoteurSalle, s, a);
  // A father of 2 steps with two children on the same steps and weeks, each its own fills.
  const std::uint32_t pere = e.AjouterCours(refCours(0, 2, ParentePere));
  const std::uint32_t f1 = e.AjouterCours(refCours(0, 2, ParenteFils, pere));
  const std::uint32_t f2 = e.AjouterCours(refCours(0, 2, ParenteFils, pere));
  e.Lier(f1, GenreMoteurPartie, u);
  e.Lier(f1, GenreMoteurPartie, p);
  e.Lier(f2, GenreMoteurPartie, l);
  e.Lier(f2, GenreMoteurSalle, s);
  const std::vector<TDecrit> dCours{{cours, 0, MotAnnee}};
  const std::vector<TDecrit> dPere{{f1, 0, MotAnnee}, {f2, 0, MotAnnee}, {pere, 0, MotAnnee, true}};
  const std::vector<TFiltre> filtres{
      {0, 0, {}},
      {GenreMoteurProfesseur, t, {}},
      {GenreMoteurClasse, c, {{GenreMoteurPartie, u}, {GenreMoteurPartie, p}}},
      {GenreMoteurClasse, c2, {{GenreMoteurPartie, v}, {GenreMoteurPartie, l}}},
      {GenreMoteurPartie, u, {{GenreMoteurClasse, c}}},
      {GenreMoteurPartie, v, {{GenreMoteurClasse, c2}}},
      {GenreMoteurPartie, l, {{GenreMoteurClasse, c2}, {GenreMoteurPartie, p}}},
      {GenreMoteurPartie, p, {{GenreMoteurClasse, c}, {GenreMoteurPartie, l}}},
      {GenreMoteurSalle, s, {}},
  };
  TMasqueCours m;
  auto verifier = [&](const char* etape) {
    for (const auto& [n, decrits] : {std::pair(cours, &dCours), std::pair(pere, &dPere)})
      for (std::size_t f = 0; f < filtres.size(); ++f)
        for (const TMotSemaines demandees : {MotAnnee, b}) {
          SCOPED_TRACE(testing::Message() << etape << ", course " << n << ", filter " << f << ", weeks " << demandees);
          const TFiltre& x = filtres[f];
          m.Construire(e, n, x.Genre, x.Ressource, 0, 0, false, demandees);
          Comparer(m, Lire(e, *decrits, 2, demandees, x.Genre, x.Ressource, 0, 0, x.Liees));
        }
  };
  verifier("read");
  // The unlinked part of class 2 on every week: its fill becomes that of the linked part.
  e.Changees[relV] = {MotAnnee, 0};
  verifier("changed");
}

}  // namespace
