// The day domains of an indirect rule: empty at each preparation, then exactly the union of
// the domains of the courses in the way applied since, day by day, evaluation after evaluation
// of a whole school in every mode; the domain each course in the way is applied with is the
// one recorded for it; and each domain recorded is the one written plainly from the courses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/OutilsPassagesJeu.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/OutilsRelations.h"

using namespace brevanor;

namespace {
// A rule that loads each course in the way's domain into its days and checks them against
// its own union of what it loaded since its preparation.
class TDomainesJoursEssai : public TContrainteIndirecteCours {
 public:
  TDomainesJoursEssai() : TContrainteIndirecteCours(TypeDiagnostics{}, 0, nullptr) {}
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    const TDimensionsGrille& g = Contexte()->Grille;
    Modele.assign(g.NombreJours, std::vector<TMotSemaines>(g.PlacesParJour, 0));
    Comparer();
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    TContexteContraintesCours& ctx = *ContexteCours();
    const std::span<const TMotSemaines> trouve = ctx.DomaineGenantCourant();
    const std::vector<TMotSemaines> copie(trouve.begin(), trouve.end());
    // The domain recorded for the course in the way, looked up again.
    const TCoursMoteur genant = ctx.CoursGenant();
    const TRelationMoteur relation = ctx.RelationGenante();
    ctx.ChercherDomaineGenant(genant, relation);
    const std::span<const TMotSemaines> relu = ctx.DomaineGenantCourant();
    if (!std::ranges::equal(copie, relu)) ++DomainesFaux;
    ChargerDomainesJourCourant();
    if (!copie.empty()) {
      ++Charges;
      const std::uint32_t jour = ctx.PlaceCours(genant) / ctx.Grille.PlacesParJour;
      if (jour < Modele.size())
        for (std::size_t k = 0; k < copie.size() && k < Modele[jour].size(); ++k) Modele[jour][k] |= copie[k];
    }
    Comparer();
  }
  void Comparer() {
    for (std::uint32_t j = 0; j < Modele.size(); ++j)
      if (!std::ranges::equal(DomainesJour(j), Modele[j])) ++JoursFaux;
  }
  std::vector<std::vector<TMotSemaines>> Modele;
  int Charges = 0, JoursFaux = 0, DomainesFaux = 0;
};

struct TBilanDomainesJours {
  int Charges = 0, JoursFaux = 0, DomainesFaux = 0;
};

// Every course in every mode, with and without diagnostics, twice over, the rule in the
// groups of the resources and of the room groups.
TBilanDomainesJours passerDomainesJours(ISourceCours& source, const TParametresGrilleMoteur& p, std::span<const std::uint32_t> lesCours) {
  auto r3 = std::make_unique<TDomainesJoursEssai>();
  auto r4 = std::make_unique<TDomainesJoursEssai>();
  const TDomainesJoursEssai* regles[] = {r3.get(), r4.get()};
  essai::TJeuDeuxGroupesEssai jeu(source, p, std::move(r3), std::move(r4));
  for (int tour = 0; tour < 2; ++tour) jeu.PasserCours(lesCours);
  TBilanDomainesJours r;
  for (const TDomainesJoursEssai* regle : regles) {
    r.Charges += regle->Charges;
    r.JoursFaux += regle->JoursFaux;
    r.DomainesFaux += regle->DomainesFaux;
  }
  return r;
}

class DomainesGenantsBaseEssai : public test::BaseRelationsEssai {};

// The domain of a course in the way written plainly from the source: the course keyed (its
// father for a child of another father), then the courses that stand for it (a father not
// homogeneous by the children holding the resource, else itself), and for each start of the
// evaluated course (or of each of its children) in the day, the weeks of each of those courses
// it meets.
std::vector<TMotSemaines> domaineEcritSimplement(TContexteContraintesCours& ctx, const TCoursMoteur& genant,
                                                 const TRelationMoteur& relation) {
  ISourceCours& source = ctx.Source();
  const std::int64_t pj = ctx.Grille.PlacesParJour;
  std::vector<TMotSemaines> domaine(static_cast<std::size_t>(pj), 0);
  TCoursMoteur cle;
  if (!source.LireCours(ctx.CleDomaineGenant(genant), cle)) return domaine;
  std::vector<TCoursMoteur> notes;
  if (cle.Parente == ParentePere && (cle.Homogeneite & HomogeneOccupation) == 0)
    for (std::uint32_t n : source.CoursFils(cle.Numero)) {
      TCoursMoteur f;
      if (!source.LireCours(n, f)) continue;
      for (std::uint32_t r : source.RelationsDuCours(n)) {
        TRelationMoteur rel;
        if (source.LireRelation(r, rel) && rel.Genre == relation.Genre && rel.Ressource == relation.Ressource) {
          notes.push_back(f);
          break;
        }
      }
    }
  if (notes.empty()) notes.push_back(cle);
  struct TDebut {
    std::int64_t Duree, Debut;
    std::uint8_t Periode;
  };
  std::vector<TDebut> debuts;
  if (ctx.GenreLien == ParentePere && (ctx.CoursEvalue.Homogeneite & HomogeneOccupation) == 0)
    for (std::uint32_t n : source.CoursFils(ctx.Element)) {
      TCoursMoteur e;
      if (source.LireCours(n, e)) debuts.push_back({e.Duree, e.Place, e.Periode});
    }
  else
    debuts.push_back({ctx.Duree, 0, ctx.Periode});
  for (const TCoursMoteur& h : notes) {
    std::int64_t place = h.Place;
    if (!ctx.SemainesPotentielles && h.Parente == ParenteFils) {
      TCoursMoteur pere;
      source.LireCours(h.CoursPere, pere);
      place += pere.Place;
    }
    const std::int64_t decalage = place % pj;
    for (const TDebut& d : debuts) {
      if (ctx.GenreLien == ParentePere && ctx.Periode == PeriodeSemaineAB && h.Periode != d.Periode &&
          h.Periode != PeriodeSemaineAB && d.Periode != PeriodeSemaineAB)
        continue;
      for (std::int64_t k = 0; k < pj; ++k) {
        const std::int64_t debut = d.Debut + k;
        if (debut <= decalage + h.Duree - 1 && debut + d.Duree - 1 >= decalage)
          domaine[static_cast<std::size_t>(k)] |= h.DomaineCours;
      }
    }
  }
  return domaine;
}

// A rule that compares the domain recorded for each course in the way it is applied with
// against the domain written plainly, and counts the cases met.
class TEnregistrementsEssai : public TContrainteIndirecteCours {
 public:
  TEnregistrementsEssai() : TContrainteIndirecteCours(TypeDiagnostics{}, 0, nullptr) {}
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    TContexteContraintesCours& ctx = *ContexteCours();
    const std::span<const TMotSemaines> trouve = ctx.DomaineGenantCourant();
    if (trouve.empty()) return;
    ++Compares;
    const TCoursMoteur genant = ctx.CoursGenant();
    if (ctx.CleDomaineGenant(genant) != genant.Numero) ++ParLePere;
    if (genant.Parente == ParentePere) ++Peres;
    if (ctx.GenreLien == ParentePere) ++EvaluesPeres;
    if (ctx.SemainesPotentielles) ++Potentielles;
    if (!std::ranges::equal(trouve, domaineEcritSimplement(ctx, genant, ctx.RelationGenante()))) ++Faux;
  }
  int Compares = 0, Faux = 0, ParLePere = 0, Peres = 0, EvaluesPeres = 0, Potentielles = 0;
};

// A small school of fathers (placed or not, homogeneous or not, with a resource of their own
// that no child holds) whose children have their own weeks, periods and places, and simple
// courses beside them, all on one teacher, one room and one class.
std::vector<std::uint32_t> ecolePeresEtFils(essai::TEcole& e, const TParametresGrilleMoteur& p) {
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  std::vector<std::uint32_t> cours;
  for (std::uint32_t k = 0; k < 4; ++k) {
    TCoursMoteur pere;
    pere.Parente = ParentePere;
    pere.Place = k == 3 ? p.Dimensions.NombrePlaces : 10 * (k % 2) + 1 + 2 * k;
    pere.Etat = k == 3 ? EtatNonPlace : EtatPose;
    pere.Duree = 4;
    pere.Periode = PeriodeSemaineAB;
    pere.DomaineCours = MotAnnee;
    pere.Homogeneite = k == 1 ? HomogeneOccupation : 0;
    const std::uint32_t n = e.AjouterCours(pere);
    e.Lier(n, GenreMoteurClasse, classe);
    cours.push_back(n);
    for (std::uint32_t j = 0; j < 2; ++j) {
      TCoursMoteur fils;
      fils.Parente = ParenteFils;
      fils.CoursPere = n;
      fils.Place = 2 * j;
      fils.Etat = pere.Etat;
      fils.Duree = 1 + j;
      fils.Periode = j == 0 ? PeriodeSemaineA : PeriodeSemaineB;
      // The children of the father not placed share their weeks: each hinders the other. They
      // may take any week of the year (their potential weeks), but only their real weeks are
      // recorded for them in the way.
      fils.DomaineCours = k == 3 ? p.Frequences[1] : p.Frequences[1 + j];
      if (k == 3) fils.DomainePotentiel = MotAnnee;
      const std::uint32_t f = e.AjouterCours(fils);
      e.Lier(f, GenreMoteurProfesseur, prof);
      if (j == 1) e.Lier(f, GenreMoteurSalle, salle);
      cours.push_back(f);
    }
  }
  for (std::uint32_t k = 0; k < 4; ++k) {
    TCoursMoteur c;
    c.Place = 3 * k + 2;
    c.Etat = EtatPose;
    c.Duree = 1 + k % 3;
    c.Periode = k == 2 ? PeriodeSemaineA : PeriodeSemaineAB;
    c.DomaineCours = k == 2 ? p.Frequences[1] : MotAnnee;
    const std::uint32_t n = e.AjouterCours(c);
    e.Lier(n, GenreMoteurProfesseur, prof);
    e.Lier(n, k % 2 == 0 ? GenreMoteurSalle : GenreMoteurClasse, k % 2 == 0 ? salle : classe);
    cours.push_back(n);
  }
  return cours;
}
}  // namespace

// Each domain recorded for a course in the way is the one written plainly, whatever the
// evaluated course (a father, a child of a father placed or not, a simple course) and the
// course in the way (a father or its own resource, a child keyed by its father, a simple
// course), in every mode.
TEST(DomainesGenantsJours, EnregistresCommeEcritsSimplement) {
  essai::TEcole ecole;
  TParametresGrilleMoteur p;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, p.Dimensions));
  p.Frequences = {MotAnnee, MotAnnee & 0x5555555555555554ull, MotAnnee & 0xAAAAAAAAAAAAAAAAull};
  const std::vector<std::uint32_t> cours = ecolePeresEtFils(ecole, p);
  auto r3 = std::make_unique<TEnregistrementsEssai>();
  auto r4 = std::make_unique<TEnregistrementsEssai>();
  const TEnregistrementsEssai* regle = r3.get();
  essai::TJeuDeuxGroupesEssai jeu(ecole, p, std::move(r3), std::move(r4));
  jeu.PasserCours(cours);
  EXPECT_EQ(regle->Faux, 0) << "of " << regle->Compares;
  EXPECT_GT(regle->Compares, 50);
  EXPECT_GT(regle->ParLePere, 0);
  EXPECT_GT(regle->Peres, 0);
  EXPECT_GT(regle->EvaluesPeres, 0);
  EXPECT_GT(regle->Potentielles, 0);
}

TEST(DomainesGenantsJours, VidesAChaquePreparationEtUnionDesGenantsDepuis) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 11, 200);
  const TBilanDomainesJours r = passerDomainesJours(g.Ecole, g.Parametres, g.Cours);
  EXPECT_GT(r.Charges, 1000);
  EXPECT_EQ(r.JoursFaux, 0);
  EXPECT_EQ(r.DomainesFaux, 0);
}

// The same school read from a base, whose gathering reads the courses in the way itself.
TEST_F(DomainesGenantsBaseEssai, VidesAChaquePreparationSurUneBase) {
  essai::TEcoleGenereeEnBase e(base, 11, 200);
  ASSERT_TRUE(e.Ecrite);
  const TBilanDomainesJours r = passerDomainesJours(e.Source, e.Generee.Parametres, e.Correspondances.Cours);
  EXPECT_GT(r.Charges, 1000);
  EXPECT_EQ(r.JoursFaux, 0);
  EXPECT_EQ(r.DomainesFaux, 0);
}
